/*
 * Brings up the plug-in's editor the way a host would. The constructor loads the bundle, has its
 * factory make a controller and initialise it with the recording handler, asks the controller for
 * the editor view and gives the view the recording plug frame. It stops at the first step that
 * fails and keeps that step's message for failure(). OpenEditor's SetUp then asserts that nothing
 * failed and attaches the view, so each test starts with a frame. The destructor undoes these
 * steps in reverse order.
 */
#include "openeditor.h"

#include "hosting/factoryinstance.h"

#include "plugin/identifiers.h"

#include <filesystem>

namespace Zemlo::Testing {

using namespace Steinberg;

// Members are built in declaration order, so module is loaded before makeController asks it for
// the factory.
EditorHost::EditorHost(IPtr<RecordingComponentHandler> handler)
    : module(SORVANE_BUNDLE), handler(std::move(handler)), plugFrame(owned(new RecordingPlugFrame))
{
    if (!module.isLoaded()) {
        failureText = module.errorMessage();
        return;
    }
    if (!makeController())
        return;
    // owned takes over the reference that createView returns, so clearing view in the destructor
    // releases the view.
    view = owned(controller->createView(Vst::ViewType::kEditor));
    if (!view) {
        failureText = "createView (\"editor\") answered null";
        return;
    }
    view->setFrame(plugFrame);
}

EditorHost::~EditorHost()
{
    if (view) {
        // A frame exists only once attach has run, so a view that was never attached is not told
        // it was removed.
        if (editor().getFrame())
            view->removed();
        view->setFrame(nullptr);
        view = nullptr;
    }
    if (controller) {
        // The host's knob mode belongs to the module, not to this controller: back to the
        // circular mode every host starts with, for the next test in the process.
        if (FUnknownPtr<Vst::IEditController2> withKnobMode{controller})
            withKnobMode->setKnobMode(Vst::kCircularMode);
        // The handler is taken back before terminate, so the controller holds no pointer to it
        // beyond this host.
        controller->setComponentHandler(nullptr);
        controller->terminate();
        controller = nullptr;
    }
}

bool EditorHost::makeController()
{
    controller = Hosting::createFromFactory<Vst::IEditController>(factory(), SorvaneControllerUID.toTUID());
    if (!controller) {
        failureText = "the factory made no controller";
        return false;
    }
    if (controller->initialize(&hostContext) != kResultOk) {
        failureText = "the controller's initialize failed";
        return false;
    }
    controller->setComponentHandler(handler);
    return true;
}

tresult EditorHost::attach()
{
    return view->attached(&parentWindow, kPlatformTypeHWND);
}

VSTGUI::OffscreenFrame& EditorHost::window()
{
    // The module's window: no dynamic_cast, whose type test would compare the two copies' types.
    return *static_cast<VSTGUI::OffscreenFrame*>(editor().getFrame()->getPlatformFrame());
}

VornEditor& EditorHost::editor()
{
    return *static_cast<VornEditor*>(view.get());
}

VSTGUI::CPoint EditorHost::at(double x, double y)
{
    // Template coordinates scale by the editor's zoom: at zoom 1.5, the template point (100, 40)
    // is (150, 60) in the window.
    const double zoom = editor().getZoomFactor();
    return VSTGUI::CPoint(x * zoom, y * zoom);
}

OpenEditor::OpenEditor(IPtr<RecordingComponentHandler> handler) : host(std::move(handler)) {}

void OpenEditor::SetUp()
{
    ASSERT_EQ(host.failure(), "");
    ASSERT_EQ(host.attach(), kResultOk);
    ASSERT_NE(editor().getFrame(), nullptr);
}

std::string snapshotPath(const std::string& name)
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path folder(SORVANE_EDITOR_SNAPSHOTS);
    // With no test running, the snapshot goes straight into the snapshot folder.
    if (test)
        folder /= std::string(test->test_suite_name()) + "." + test->name();
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

} // namespace Zemlo::Testing
