#pragma once

#include <string>

namespace Zemlo {

// The attribute names of the custom views, spelled as UI descriptions spell them.

// ChorusKnob
extern const std::string kAttrStepCount;
extern const std::string kAttrCoarseStep;

// DepthSwitch
extern const std::string kAttrButtonRect;
extern const std::string kAttrLedSpot;
extern const std::string kAttrFrameRect;
extern const std::string kAttrLedBitmap;
extern const std::string kAttrGlowSpot;
extern const std::string kAttrGlowBitmap;

// LEDMeterView
extern const std::string kAttrNumSegments;
extern const std::string kAttrSegmentGap;
extern const std::string kAttrHorizontal;
extern const std::string kAttrInverted;
extern const std::string kAttrReductionScheme;

} // namespace Zemlo
