// The plug-in's editor as a host opens it: the built bundle loaded through its exports, the
// controller made by the module's factory and initialised with a host context and a component
// handler, its view "editor" attached to a parent window that the offscreen platform takes.
//
// The module keeps its own copy of VSTGUI and exports none of it. The test is compiled from the
// same headers with the same options, so it reaches the module's editor and window through
// those class definitions: virtual calls run the module's code, and the window's non-virtual
// input, painting and menu helpers run the test's identical copy on the module's objects.
#pragma once

#include "hostdoubles.h"

#include "hosting/moduleloader.h"
#include "public.sdk/source/vst/hosting/hostclasses.h"
#include "pluginterfaces/base/smartpointer.h"
#include "pluginterfaces/gui/iplugview.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"
#include "ui/vorneditor.h"
#include "sorvanesdk/vstgui/lib/platform/offscreen/offscreenframe.h"

#include "artwork/layout.h" // the editor panel's layout, from which the artwork is drawn

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zemlo::Testing {

inline VSTGUI::CRect toCRect(const Artwork::Rect& rect)
{
    return VSTGUI::CRect(rect.left, rect.top, rect.right, rect.bottom);
}

/** The template's size and the places of its controls, in template coordinates, where the artwork
    lays them out. */
constexpr double kTemplateWidth = Artwork::Layout::kPanelWidth;
constexpr double kTemplateHeight = Artwork::Layout::kPanelHeight;
const VSTGUI::CRect kSpeedKnob = toCRect(Artwork::Layout::knobRect(Artwork::Layout::kSpeedKnobCentre));
const VSTGUI::CPoint kSpeedKnobCentre = kSpeedKnob.getCenter();
const VSTGUI::CRect kDepthSwitch = toCRect(Artwork::Layout::kDepthSwitchRect);
/** The switch's button area, in the switch's own coordinates. */
const VSTGUI::CRect kDepthButton = toCRect(Artwork::Layout::kDepthButtonRect);
const VSTGUI::CRect kInputMeter = toCRect(Artwork::Layout::kInputMeterRect);
const VSTGUI::CRect kOutputMeterL = toCRect(Artwork::Layout::kOutputMeterLRect);
const VSTGUI::CRect kOutputMeterR = toCRect(Artwork::Layout::kOutputMeterRRect);
constexpr int kMeterSegments = Artwork::Layout::kMeterSegments;
constexpr double kMeterSegmentGap = Artwork::Layout::kMeterSegmentGap;
/** A spot of bare panel, away from every control. */
const VSTGUI::CPoint kBarePanel(330., 270.);

/** The editor window at `zoom`: the template's size scaled. */
inline VSTGUI::CRect windowRectAt(double zoom)
{
    return VSTGUI::CRect(0., 0., kTemplateWidth * zoom, kTemplateHeight * zoom);
}

/** The same size as the host's view gives it, in whole pixels. */
inline Steinberg::ViewRect viewRectAt(double zoom)
{
    return Steinberg::ViewRect(0, 0, static_cast<Steinberg::int32>(kTemplateWidth * zoom),
                               static_cast<Steinberg::int32>(kTemplateHeight * zoom));
}

/** A controller of the built module with the given component handler, and its editor. */
class EditorHost
{
public:
    explicit EditorHost(Steinberg::IPtr<RecordingComponentHandler> handler);
    ~EditorHost();
    EditorHost(const EditorHost&) = delete;
    EditorHost& operator=(const EditorHost&) = delete;

    /** Empty when the module, the controller and its editor are ready; else what failed. */
    std::string failure() const { return failureText; }

    /** Attaches the editor, as "HWND", to the host's parent window. */
    Steinberg::tresult attach();
    VSTGUI::OffscreenFrame& window();
    /** The editor object behind the view. */
    VornEditor& editor();
    /** A point of the template in window coordinates at the editor's present zoom. */
    VSTGUI::CPoint at(double x, double y);
    VSTGUI::CPoint at(const VSTGUI::CPoint& where) { return at(where.x, where.y); }

    Steinberg::IPluginFactory& factory() { return *module.factory(); }

    Hosting::ModuleLoader module;
    Steinberg::Vst::HostApplication hostContext;
    Steinberg::IPtr<RecordingComponentHandler> handler;
    Steinberg::IPtr<Steinberg::Vst::IEditController> controller;
    Steinberg::IPtr<RecordingPlugFrame> plugFrame;
    Steinberg::IPtr<Steinberg::IPlugView> view;

private:
    bool makeController();

    std::string failureText;
    /** Any object serves as the offscreen platform's parent window. */
    int parentWindow{0};
};

/** An open editor whose host records edits. */
class OpenEditor : public ::testing::Test
{
protected:
    explicit OpenEditor(Steinberg::IPtr<RecordingComponentHandler> handler
                        = Steinberg::owned(new RecordingComponentHandler));
    void SetUp() override;

    VSTGUI::OffscreenFrame& window() { return host.window(); }
    VornEditor& editor() { return host.editor(); }
    VSTGUI::CPoint at(double x, double y) { return host.at(x, y); }
    VSTGUI::CPoint at(const VSTGUI::CPoint& where) { return host.at(where); }
    std::vector<Edit>& edits() { return host.handler->edits; }

    EditorHost host;
};

/** Where a snapshot of the window goes: a folder in the build tree for the running test, made on
    first use. Tests run side by side, and two of them may take a picture of the same name. */
std::string snapshotPath(const std::string& name);

} // namespace Zemlo::Testing
