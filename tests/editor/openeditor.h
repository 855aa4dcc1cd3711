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

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zemlo::Testing {

/** The template's size and the places of its controls, in template coordinates. */
constexpr double kTemplateWidth = 660.;
constexpr double kTemplateHeight = 300.;
const VSTGUI::CRect kSpeedKnob (116., 130., 204., 218.);
const VSTGUI::CRect kDepthSwitch (264., 86., 376., 226.);
/** The switch's button area, in the switch's own coordinates. */
const VSTGUI::CRect kDepthButton (20., 36., 92., 140.);
const VSTGUI::CRect kInputMeter (22., 94., 40., 254.);
const VSTGUI::CRect kOutputMeterL (574., 94., 592., 254.);
const VSTGUI::CRect kOutputMeterR (620., 94., 638., 254.);
constexpr int kMeterSegments = 12;
constexpr double kMeterSegmentGap = 2.;

/** A controller of the built module with the given component handler, and its editor. */
class EditorHost
{
public:
    explicit EditorHost (Steinberg::IPtr<RecordingComponentHandler> handler);
    ~EditorHost ();
    EditorHost (const EditorHost&) = delete;
    EditorHost& operator= (const EditorHost&) = delete;

    /** Empty when the module, the controller and its editor are ready; else what failed. */
    std::string failure () const { return failureText; }

    /** Attaches the editor, as "HWND", to the host's parent window. */
    Steinberg::tresult attach ();
    VSTGUI::OffscreenFrame& window ();
    /** The editor object behind the view. */
    VornEditor& editor ();
    /** A point of the template in window coordinates at the editor's present zoom. */
    VSTGUI::CPoint at (double x, double y);
    VSTGUI::CPoint at (const VSTGUI::CPoint& where) { return at (where.x, where.y); }

    Steinberg::IPluginFactory& factory () { return *module.factory (); }

    Hosting::ModuleLoader module;
    Steinberg::Vst::HostApplication hostContext;
    Steinberg::IPtr<RecordingComponentHandler> handler;
    Steinberg::IPtr<Steinberg::Vst::IEditController> controller;
    Steinberg::IPtr<RecordingPlugFrame> plugFrame;
    Steinberg::IPtr<Steinberg::IPlugView> view;

private:
    bool makeController ();

    std::string failureText;
    /** Any object serves as the offscreen platform's parent window. */
    int parentWindow {0};
};

/** An open editor whose host records edits. */
class OpenEditor : public ::testing::Test
{
protected:
    explicit OpenEditor (Steinberg::IPtr<RecordingComponentHandler> handler = Steinberg::owned (
                             new RecordingComponentHandler));
    void SetUp () override;

    VSTGUI::OffscreenFrame& window () { return host.window (); }
    VornEditor& editor () { return host.editor (); }
    VSTGUI::CPoint at (double x, double y) { return host.at (x, y); }
    VSTGUI::CPoint at (const VSTGUI::CPoint& where) { return host.at (where); }
    std::vector<Edit>& edits () { return host.handler->edits; }

    EditorHost host;
};

/** Where snapshots of the window go: a folder in the build tree, made on first use. */
std::string snapshotPath (const std::string& name);

} // namespace Zemlo::Testing
