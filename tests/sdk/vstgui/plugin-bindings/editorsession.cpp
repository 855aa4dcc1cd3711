/*
 * Builds a host-like editor session on the offscreen platform for the tests. EditorBundle writes
 * the UI description and a generated four-frame knob strip into a scratch bundle, records a module
 * handle and path, and enters the module; its destructor undoes these steps in reverse and deletes
 * the folder. EditorSession creates the recording component handler, a TestController with its two
 * parameters, and a VST3Editor on the template "view". Teardown removes an attached editor before
 * releasing it and terminating the controller. The constants below repeat the colours, tags and
 * positions in the description string, so the two must be changed together.
 */
#include "editorsession.h"
#include "scratchfolder.h"

#include "public.sdk/source/main/moduleinit.h"
#include "vstgui/lib/pixelbuffer.h"
#include "sorvanesdk/vstgui/lib/pngfile.h"

#include <fstream>
#include <limits>

namespace Zemlo::Testing {

using namespace VSTGUI;
namespace fs = std::filesystem;

// Matches the panel colour "#202030FF" in the description, with the channels written in decimal.
const CColor kBackground(32, 32, 48, 255);
const CColor kFrameColors[4]
    = {CColor(255, 0, 0, 255), CColor(0, 255, 0, 255), CColor(0, 0, 255, 255), CColor(255, 255, 255, 255)};
// Each rect is the knob's origin plus its 40 x 40 size, e.g. Rate at origin (10, 10) gives (10,
// 10, 50, 50).
const CRect kRateKnobRect(10., 10., 50., 50.);
const CRect kMixKnobRect(100., 10., 140., 50.);
const CRect kUnboundKnobRect(150., 10., 190., 50.);

namespace {
constexpr int32 kMax = std::numeric_limits<int32>::max();
constexpr int32 kMin = std::numeric_limits<int32>::min();
constexpr int32 kLongest = Vst::VSTGUIEditor::kMaxWindowLength;
} // namespace

// Examples: (10, 10, 5, 500) is inverted horizontally, (-1, 0, kLongest, 100) is kLongest + 1
// wide, and (-1, 0, kMax, 100) has a width that does not fit in int32.
const std::vector<ViewRect> kNoWindowRects = {
    ViewRect(0, 0, 0, 0),
    ViewRect(0, 0, 0, 100),
    ViewRect(0, 0, 200, 0),
    ViewRect(0, 0, -200, -100),
    ViewRect(200, 100, 0, 0),
    ViewRect(10, 10, 5, 500),
    ViewRect(0, 0, kLongest + 1, 100),
    ViewRect(0, 0, 100, kLongest + 1),
    ViewRect(-1, 0, kLongest, 100),
    ViewRect(-1, 0, kMax, 100),
    ViewRect(0, 0, kMax, kMax),
    ViewRect(kMin, kMin, kMax, kMax),
    ViewRect(kMax, kMax, kMin, kMin),
    ViewRect(kMin, kMin, kMin + kLongest + 1, kMin + 100),
    ViewRect(kMax - 100, kMax - 100, kMin, kMin),
    ViewRect(kMin, 0, kMax, 100),
};

namespace {

// The control-tag names map Rate to 3 and Mix to 5, the values of kRateId and kMixId; the third
// knob uses the literal tag 9, which the controller never registers.
constexpr const char* kDescription = R"(<?xml version="1.0" encoding="UTF-8"?>
<vstgui-ui-description version="1">
	<bitmaps>
		<bitmap name="knob" path="knob.png" frames="4"/>
	</bitmaps>
	<colors>
		<color name="panel" rgba="#202030FF"/>
	</colors>
	<control-tags>
		<control-tag name="Rate" tag="3"/>
		<control-tag name="Mix" tag="5"/>
	</control-tags>
	<template name="view" class="CViewContainer" size="200, 100" background-color="panel">
		<view class="CAnimKnob" origin="10, 10" size="40, 40" control-tag="Rate" bitmap="knob" height-of-one-image="40"/>
		<view class="CAnimKnob" origin="100, 10" size="40, 40" control-tag="Mix" bitmap="knob" height-of-one-image="40"/>
		<view class="CAnimKnob" origin="150, 10" size="40, 40" control-tag="9" bitmap="knob" height-of-one-image="40"/>
	</template>
</vstgui-ui-description>
)";

// The strip is 40 wide and 160 tall, four 40-pixel frames stacked vertically; row y takes
// kFrameColors[y / 40], so row 85 belongs to frame 2.
PixelBuffer knobStrip()
{
    PixelBuffer strip(40, 160);
    for (int32_t y = 0; y < 160; ++y)
        for (int32_t x = 0; x < 40; ++x)
            strip.setPixel(x, y, kFrameColors[y / 40]);
    return strip;
}

// Only this variable's address is used, as a module handle that stays the same for the whole
// process.
int moduleAnchor;

} // namespace

EditorBundle::EditorBundle()
{
    // The description and the bitmap are written to disk before the module is entered.
    folder = makeScratchFolder("sorvane-editor-");
    fs::create_directories(resourcesFolder());
    std::ofstream(fs::path(resourcesFolder()) / kDescriptionFile) << kDescription;
    writePNG(knobStrip(), (fs::path(resourcesFolder()) / "knob.png").string());
    // The handle and the bundle path are recorded before enterModule.
    Steinberg::setPlatformModule(moduleHandle(), modulePath());
    Steinberg::enterModule();
}

EditorBundle::~EditorBundle()
{
    // Reverses the constructor's steps in the opposite order; the folder is deleted last.
    Steinberg::exitModule();
    Steinberg::setPlatformModule(nullptr, {});
    fs::remove_all(folder);
}

std::string EditorBundle::modulePath() const
{
    // The binary sits under Contents/x86_64-linux, and the resources sit in Contents/Resources
    // next to it.
    return (folder / "Test.vst3" / "Contents" / "x86_64-linux" / "Test.so").string();
}

std::string EditorBundle::resourcesFolder() const
{
    return (folder / "Test.vst3" / "Contents" / "Resources").string();
}

void* EditorBundle::moduleHandle()
{
    return &moduleAnchor;
}

tresult PLUGIN_API TestController::initialize(FUnknown* context)
{
    // When the base initialisation fails, its result is returned and no parameters are added.
    const tresult result = EditController::initialize(context);
    if (result != kResultOk)
        return result;
    // A step count of 0 makes the parameter continuous.
    parameters.addParameter(STR16("Rate"), nullptr, 0, kRateDefault, Vst::ParameterInfo::kCanAutomate,
                            kRateId);
    parameters.addParameter(STR16("Mix"), nullptr, 0, kMixDefault, Vst::ParameterInfo::kCanAutomate, kMixId);
    return kResultOk;
}

EditorSession::EditorSession()
    : handler(Steinberg::owned(new RecordingComponentHandler)),
      controller(Steinberg::owned(new TestController))
{
    // Initialised with a null context; the recording handler is attached afterwards, so it
    // receives the edits of every test.
    controller->initialize(nullptr);
    controller->setComponentHandler(handler);
    editor = makeEditor(controller);
}

EditorSession::~EditorSession()
{
    // Only an editor that still has a frame (one that was attached) is removed, as a host would
    // close it first; it is released before the controller terminates.
    if (editor && editor->getFrame())
        editor->removed();
    editor = nullptr;
    controller->terminate();
    // The knob mode is shared across controllers, so it is reset here to keep one test's mode from
    // reaching the next.
    controller->setKnobMode(Vst::kCircularMode);
}

IPtr<VST3Editor> EditorSession::makeEditor(Vst::EditController* forController)
{
    return Steinberg::owned(new VST3Editor(forController, "view", kDescriptionFile));
}

bool EditorSession::attach()
{
    // The offscreen platform accepts the address of parentWindow as the HWND parent.
    return editor->attached(&parentWindow, kPlatformTypeHWND) == kResultOk;
}

OffscreenFrame* EditorSession::window()
{
    // Looks the window up by the parent's address, so the result is null until attach succeeds.
    return OffscreenFrame::forParent(&parentWindow);
}

CControl* EditorSession::controlAt(const CPoint& where)
{
    auto frame = editor->getFrame();
    // The deep search returns the innermost view at the point; views that are not controls, and a
    // closed editor, both give null.
    return frame ? dynamic_cast<CControl*>(frame->getViewAt(where, GetViewOptions().deep())) : nullptr;
}

CColor EditorSession::paintedPixel(int32_t x, int32_t y)
{
    // Paints the pending invalid area first, so the pixel reflects the latest changes.
    window()->paint();
    return window()->getPixels().getPixel(x, y);
}

} // namespace Zemlo::Testing
