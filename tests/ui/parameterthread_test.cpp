// Parameter changes that a host makes on a thread other than the editor's: the open editor takes
// them over on its own thread, at the window's next idle tick or paint, and its views are never
// touched from the host's thread. Built for ThreadSanitizer as well.
#include "openeditor.h"

#include "plugin/identifiers.h"
#include "vstgui/lib/controls/ccontrol.h"

#include <atomic>
#include <thread>

namespace Zemlo::Testing {
namespace {

using namespace Steinberg;
using VSTGUI::CControl;
using VSTGUI::CPoint;

class ParametersFromAnotherThread : public OpenEditor
{
protected:
    /** The control of the open editor at a point of the template. */
    CControl* controlAt(const CPoint& where)
    {
        auto view = editor().getFrame()->getViewAt(at(where), VSTGUI::GetViewOptions().deep());
        return dynamic_cast<CControl*>(view);
    }

    /** The host sets id to value on a thread of its own, and that thread ends. */
    void setOnAnotherThread(Vst::ParamID id, Vst::ParamValue value)
    {
        std::thread([this, id, value] { host.controller->setParamNormalized(id, value); }).join();
    }
};

TEST_F(ParametersFromAnotherThread, AreShownAtTheWindowsNextIdleTickOrPaint)
{
    CControl* speed = controlAt(kSpeedKnob.getCenter());
    CControl* meter = controlAt(kInputMeter.getCenter());
    ASSERT_NE(speed, nullptr);
    ASSERT_NE(meter, nullptr);
    const float speedBefore = speed->getValueNormalized();
    ASSERT_NE(speedBefore, 1.f);

    setOnAnotherThread(kSpeedId, 1.);
    setOnAnotherThread(kInputMeterId, 0.5);
    EXPECT_EQ(speed->getValueNormalized(), speedBefore) << "the host's thread left the knob alone";
    EXPECT_EQ(meter->getValueNormalized(), 0.f);
    window().idle();
    EXPECT_EQ(speed->getValueNormalized(), 1.f);
    EXPECT_EQ(meter->getValueNormalized(), 0.5f);

    setOnAnotherThread(kInputMeterId, 0.25);
    EXPECT_EQ(meter->getValueNormalized(), 0.5f);
    window().paint();
    EXPECT_EQ(meter->getValueNormalized(), 0.25f) << "a paint shows it too";

    host.controller->setParamNormalized(kInputMeterId, 0.75);
    EXPECT_EQ(meter->getValueNormalized(), 0.75f) << "on the editor's own thread a change shows at once";
}

TEST_F(ParametersFromAnotherThread, RunBesideTheWindowsOwnWorkAndEndAtTheLastValue)
{
    constexpr int kChanges = 2000;
    std::atomic<bool> done{false};
    std::thread hostThread([this, &done] {
        for (int i = 0; i <= kChanges; ++i) {
            const double level = static_cast<double>(i % 100) / 100.;
            host.controller->setParamNormalized(kInputMeterId, level);
            host.controller->setParamNormalized(kOutputMeterLId, 1. - level);
            host.controller->setParamNormalized(kSpeedId, (i % 2) ? 1. : 0.);
        }
        done = true;
    });
    while (!done) {
        window().idle();
        window().mouseMove(at(kSpeedKnob.getCenter()));
        window().paint();
    }
    hostThread.join();
    window().idle();

    EXPECT_EQ(controlAt(kInputMeter.getCenter())->getValueNormalized(), 0.f);
    EXPECT_EQ(controlAt(kOutputMeterL.getCenter())->getValueNormalized(), 1.f);
    EXPECT_EQ(controlAt(kSpeedKnob.getCenter())->getValueNormalized(), 0.f);
}

} // namespace
} // namespace Zemlo::Testing
