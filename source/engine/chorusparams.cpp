#include "engine/chorusparams.h"

#include "engine/portablemath.h"

#include <algorithm>
#include <cmath>

namespace Zemlo {

std::int32_t normalizedToStep(double value, std::int32_t topStep)
{
    // Limited in double, so that values far outside 0 .. 1, infinities and not-a-number never
    // reach the conversion to an integer, which would be undefined for them.
    const double step = std::trunc(value * static_cast<double>(topStep) + 0.5);
    if (!(step > 0.0))
        return 0;
    if (step > static_cast<double>(topStep))
        return topStep;
    return static_cast<std::int32_t>(step);
}

double stepToNormalized(std::int32_t step, std::int32_t topStep)
{
    return static_cast<double>(step) / static_cast<double>(topStep);
}

std::int32_t positionToStep(std::int32_t position, std::int32_t positionCount)
{
    const std::int32_t lastPosition = positionCount - 1;
    const std::int32_t limited = std::clamp(position, std::int32_t{0}, lastPosition);
    if (lastPosition == kMaxStep)
        return limited;
    // 64-bit product: no stored count or position can overflow, and the quotient stays in 0 .. kMaxStep.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(limited) * kMaxStep / lastPosition);
}

double speedStepToHz(std::int32_t speedStep)
{
    return PortableMath::pow(200.0, static_cast<double>(speedStep) * 0.015625) * 0.05;
}

float depthStepToDepth(std::int32_t depthStep)
{
    return depthStep == 1 ? kDeepDepth : kShallowDepth;
}

float modeStepToPhaseOffset(std::int32_t modeStep)
{
    const std::int32_t step = std::clamp(modeStep, std::int32_t{0}, kMaxStep);
    return static_cast<float>(static_cast<double>(step) * 0.0078125);
}

} // namespace Zemlo
