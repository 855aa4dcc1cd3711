#pragma once

// The three parameter steps as the processor shares them between the host's main thread (state
// loads and saves) and its audio thread (parameter changes, hand-over to the engine).

#include "engine/chorusparams.h"

#include <atomic>
#include <cstdint>

namespace Zemlo {

static_assert(std::atomic<std::int32_t>::is_always_lock_free, "steps are shared with the audio thread");

// Each step is its own atomic, not the three as a unit: a block that starts during a state load may
// take some loaded steps now and the others at the next block.
struct AtomicChorusParams
{
    std::atomic<std::int32_t> speedStep{kDefaultSpeedStep};
    std::atomic<std::int32_t> depthStep{kDefaultDepthStep};
    std::atomic<std::int32_t> modeStep{kDefaultModeStep};

    ChorusParams load() const
    {
        ChorusParams steps;
        steps.speedStep = speedStep.load();
        steps.depthStep = depthStep.load();
        steps.modeStep = modeStep.load();
        return steps;
    }

    void store(const ChorusParams& steps)
    {
        speedStep.store(steps.speedStep);
        depthStep.store(steps.depthStep);
        modeStep.store(steps.modeStep);
    }
};

} // namespace Zemlo
