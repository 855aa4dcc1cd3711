// An sRGB colour with 8-bit channels and straight (not premultiplied) alpha.
#pragma once

#include "vstguibase.h"

namespace VSTGUI {

struct CColor
{
	// The member initialisers make a default colour opaque white.
	constexpr CColor () = default;
	constexpr CColor (uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
	: red (red), green (green), blue (blue), alpha (alpha)
	{
	}

	uint8_t red {255};
	uint8_t green {255};
	uint8_t blue {255};
	uint8_t alpha {255};

	// Each channel maps from 0..255 onto 0..1, so 127 gives about 0.498.
	constexpr float normRed () const { return red / 255.f; }
	constexpr float normGreen () const { return green / 255.f; }
	constexpr float normBlue () const { return blue / 255.f; }
	constexpr float normAlpha () const { return alpha / 255.f; }

	constexpr bool operator== (const CColor& o) const
	{
		return red == o.red && green == o.green && blue == o.blue && alpha == o.alpha;
	}
	constexpr bool operator!= (const CColor& o) const { return !(*this == o); }
};

// Omitted channels here default to 0, so MakeCColor () is opaque black, whereas CColor () is
// opaque white.
constexpr CColor MakeCColor (uint8_t red = 0, uint8_t green = 0, uint8_t blue = 0, uint8_t alpha = 255)
{
	return CColor (red, green, blue, alpha);
}

// Equality compares all four channels, so a transparent black is not equal to this transparent
// white.
constexpr CColor kTransparentCColor = CColor (255, 255, 255, 0);
constexpr CColor kBlackCColor = CColor (0, 0, 0, 255);
constexpr CColor kWhiteCColor = CColor (255, 255, 255, 255);
// Grey uses 127, not 128, in each colour channel.
constexpr CColor kGreyCColor = CColor (127, 127, 127, 255);
constexpr CColor kRedCColor = CColor (255, 0, 0, 255);
constexpr CColor kGreenCColor = CColor (0, 255, 0, 255);
constexpr CColor kBlueCColor = CColor (0, 0, 255, 255);
constexpr CColor kYellowCColor = CColor (255, 255, 0, 255);

} // namespace VSTGUI
