/*
 * Spells out the names the custom-view creators list, compare byte for byte and read from
 * descriptions, so renaming one here changes what every UI description must write for that
 * attribute.
 */
#include "ui/customviewattributes.h"

namespace Zemlo {

const std::string kAttrStepCount = "step-count";
const std::string kAttrCoarseStep = "coarse-step";

const std::string kAttrButtonRect = "button-rect";
const std::string kAttrLedSpot = "led-spot";
const std::string kAttrFrameRect = "frame-rect";
const std::string kAttrLedBitmap = "led-bitmap";
const std::string kAttrGlowSpot = "glow-spot";
const std::string kAttrGlowBitmap = "glow-bitmap";

const std::string kAttrNumSegments = "num-segments";
const std::string kAttrSegmentGap = "segment-gap";
const std::string kAttrHorizontal = "horizontal";
const std::string kAttrInverted = "inverted";
const std::string kAttrReductionScheme = "reduction-scheme";

} // namespace Zemlo
