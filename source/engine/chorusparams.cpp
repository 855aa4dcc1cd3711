#include "engine/chorusparams.h"

#include "engine/portablemath.h"

#include <algorithm>

namespace Zemlo {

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
