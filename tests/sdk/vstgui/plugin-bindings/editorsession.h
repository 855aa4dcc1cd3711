// An editor session as a host runs it: a module whose bundle holds a small UI description and a
// knob bitmap, entered so that VSTGUI runs; a controller with two parameters; the editor it
// shows, attached to a parent window that the offscreen platform takes.
#pragma once

#include "hostdoubles.h"

#include "public.sdk/source/vst/vsteditcontroller.h"
#include "vstgui/lib/cframe.h"
#include "vstgui/lib/controls/ccontrol.h"
#include "sorvanesdk/vstgui/lib/platform/offscreen/offscreenframe.h"
#include "vstgui/plugin-bindings/vst3editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Zemlo::Testing {

using namespace Steinberg;

/** The template "view" is 200 x 100 with the background colour kBackground. The knob "Rate"
    (control tag kRateId) lies at (10, 10, 50, 50) and the knob "Mix" (kMixId) at
    (100, 10, 140, 50); both show the frames of a four-frame bitmap, whose colours are
    kFrameColors. A third such knob at kUnboundKnobRect carries the tag 9, which names no
    parameter. */
constexpr Vst::ParamID kRateId = 3;
constexpr Vst::ParamID kMixId = 5;
constexpr Vst::ParamValue kRateDefault = 0.25;
constexpr Vst::ParamValue kMixDefault = 0.5;
extern const VSTGUI::CColor kBackground;
extern const VSTGUI::CColor kFrameColors[4];
extern const VSTGUI::CRect kRateKnobRect;
extern const VSTGUI::CRect kMixKnobRect;
extern const VSTGUI::CRect kUnboundKnobRect;
constexpr const char* kDescriptionFile = "editor.uidesc";
/** Rectangles that no window can have: empty, inverted, with a side longer than
    VSTGUIEditor::kMaxWindowLength, or with a side whose length leaves the 32-bit range. */
extern const std::vector<ViewRect> kNoWindowRects;

/** A VST 3 bundle in a temporary folder, with the UI description and its bitmap in
    Contents/Resources, recorded as the loaded module and entered as a host enters it. */
class EditorBundle
{
public:
    EditorBundle();
    ~EditorBundle();
    EditorBundle(const EditorBundle&) = delete;
    EditorBundle& operator=(const EditorBundle&) = delete;

    std::string modulePath() const;
    std::string resourcesFolder() const;

    /** The module handle the bundle's module is recorded with. */
    static void* moduleHandle();

private:
    std::filesystem::path folder;
};

class TestController : public Vst::EditController
{
public:
    /** Adds "Rate" (kRateId) and "Mix" (kMixId), continuous and automatable. */
    tresult PLUGIN_API initialize(FUnknown* context) override;
};

class EditorSession : public ::testing::Test
{
protected:
    EditorSession();
    ~EditorSession() override;

    /** A new editor for controller on the template "view" of the bundle's description. */
    static IPtr<VSTGUI::VST3Editor> makeEditor(Vst::EditController* controller);
    /** The host attaches the editor to its parent window; true when it opened. */
    bool attach();
    /** The offscreen window of the attached editor, or null. */
    VSTGUI::OffscreenFrame* window();
    /** The control of the open editor at a position in window coordinates, or null. */
    VSTGUI::CControl* controlAt(const VSTGUI::CPoint& where);
    /** The colour of a pixel of the window after it painted what waits. */
    VSTGUI::CColor paintedPixel(int32_t x, int32_t y);

    EditorBundle bundle;
    IPtr<RecordingComponentHandler> handler;
    IPtr<TestController> controller;
    IPtr<VSTGUI::VST3Editor> editor;
    /** Any object serves as the parent window of the offscreen platform. */
    int parentWindow{0};
};

} // namespace Zemlo::Testing
