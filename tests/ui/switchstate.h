#pragma once

#include "ui/depthswitch.h"

#include <string>
#include <vector>

namespace Zemlo::Testing {

/** The switch's button, frame, LED and glow rectangles, in this order. */
inline std::vector<VSTGUI::CRect> rectsOf(const DepthSwitch& s)
{
    return {s.getButtonRect(), s.getFrameRect(), s.getLedSpot(), s.getGlowSpot()};
}

/** The texts that gave those rectangles, in the same order. */
inline std::vector<std::string> textsOf(const DepthSwitch& s)
{
    return {s.getButtonRectText(), s.getFrameRectText(), s.getLedSpotText(), s.getGlowSpotText()};
}

} // namespace Zemlo::Testing
