// The host's side of an editor in a real window: a top-level window without a border, whose size
// follows the editor's resize requests as a host's plug-in window does, the plug frame through
// which the editor asks, and a component handler that records the edits.
#pragma once

#include "base/source/fobject.h"
#include "pluginterfaces/gui/iplugview.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"

#include <windows.h>

#include <vector>

namespace Zemlo::Testing {

class HostWindow
{
public:
    /** A shown window at the screen's top left corner; isOpen tells whether the system made it
        (it cannot without a display). */
    HostWindow ();
    ~HostWindow ();
    HostWindow (const HostWindow&) = delete;
    HostWindow& operator= (const HostWindow&) = delete;

    bool isOpen () const { return window != nullptr; }
    HWND handle () const { return window; }
    void resize (int width, int height);
    /** Handles the messages that wait for the thread's windows, as a host's message loop does. */
    static void processMessages ();

private:
    HWND window {nullptr};
};

/** Resizes the host window to each size the editor asks for, tells the view, and grants it. */
class WindowPlugFrame : public Steinberg::FObject, public Steinberg::IPlugFrame
{
public:
    explicit WindowPlugFrame (HostWindow& window) : window (window) {}

    Steinberg::tresult PLUGIN_API resizeView (Steinberg::IPlugView* view, Steinberg::ViewRect* newSize) override;

    std::vector<Steinberg::ViewRect> requests;

    OBJ_METHODS (WindowPlugFrame, FObject)
    DEFINE_INTERFACES
        DEF_INTERFACE (Steinberg::IPlugFrame)
    END_DEFINE_INTERFACES (FObject)
    REFCOUNT_METHODS (FObject)

private:
    HostWindow& window;
};

struct Edit
{
    enum Kind
    {
        kBegin,
        kPerform,
        kEnd
    };
    Kind kind;
    Steinberg::Vst::ParamID id;
    Steinberg::Vst::ParamValue value; // performEdit's only
};

class RecordingComponentHandler : public Steinberg::FObject, public Steinberg::Vst::IComponentHandler
{
public:
    Steinberg::tresult PLUGIN_API beginEdit (Steinberg::Vst::ParamID id) override;
    Steinberg::tresult PLUGIN_API performEdit (Steinberg::Vst::ParamID id,
                                               Steinberg::Vst::ParamValue valueNormalized) override;
    Steinberg::tresult PLUGIN_API endEdit (Steinberg::Vst::ParamID id) override;
    Steinberg::tresult PLUGIN_API restartComponent (Steinberg::int32 flags) override;

    std::vector<Edit> edits;

    OBJ_METHODS (RecordingComponentHandler, FObject)
    DEFINE_INTERFACES
        DEF_INTERFACE (Steinberg::Vst::IComponentHandler)
    END_DEFINE_INTERFACES (FObject)
    REFCOUNT_METHODS (FObject)
};

} // namespace Zemlo::Testing
