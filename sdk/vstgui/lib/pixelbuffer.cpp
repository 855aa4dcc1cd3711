/*
 * Keeps an image as premultiplied float pixels and converts at its edges. Colours come in through
 * fromRGBA8, setPixel and fill via premultiply, and leave through getPixel and toRGBA8 via
 * unpremultiply. blend composites directly on the stored premultiplied values.
 */
#include "pixelbuffer.h"

#include <algorithm>
#include <cmath>

namespace VSTGUI {

namespace {
// Clamps before scaling, so out-of-range floats give 0 or 255; 0.5 gives 127.5, which rounds to
// 128.
uint8_t toByte (float channel)
{
	return static_cast<uint8_t> (std::lround (std::clamp (channel, 0.f, 1.f) * 255.f));
}
} // namespace

// Negative sizes become 0, which makes an empty buffer; the pixel count uses the clamped members,
// not the parameters.
PixelBuffer::PixelBuffer (int32_t width, int32_t height)
: width (std::max (width, 0))
, height (std::max (height, 0))
, pixels (static_cast<size_t> (this->width) * static_cast<size_t> (this->height))
{
}

// data must hold at least width times height times four bytes.
PixelBuffer PixelBuffer::fromRGBA8 (const uint8_t* data, int32_t width, int32_t height)
{
	PixelBuffer buffer (width, height);
	for (size_t i = 0; i < buffer.pixels.size (); ++i)
	{
		const uint8_t* p = data + i * 4;
		buffer.pixels[i] = premultiply (CColor (p[0], p[1], p[2], p[3]));
	}
	return buffer;
}

PixelBuffer::Premultiplied PixelBuffer::premultiply (const CColor& color)
{
	const float alpha = color.normAlpha ();
	return {color.normRed () * alpha, color.normGreen () * alpha, color.normBlue () * alpha, alpha};
}

CColor PixelBuffer::unpremultiply (const Premultiplied& pixel)
{
	// With no alpha the colour cannot be recovered, so the result is transparent black; this also
	// avoids dividing by zero.
	if (pixel.a <= 0.f)
		return CColor (0, 0, 0, 0);
	return CColor (toByte (pixel.r / pixel.a), toByte (pixel.g / pixel.a), toByte (pixel.b / pixel.a),
	               toByte (pixel.a));
}

CColor PixelBuffer::getPixel (int32_t x, int32_t y) const { return unpremultiply (at (x, y)); }

void PixelBuffer::setPixel (int32_t x, int32_t y, const CColor& color) { at (x, y) = premultiply (color); }

void PixelBuffer::fill (const CColor& color) { std::fill (pixels.begin (), pixels.end (), premultiply (color)); }

void PixelBuffer::blend (int32_t x, int32_t y, const Premultiplied& source, float coverage)
{
	auto& d = at (x, y);
	// keep is the share of the destination that survives: a source alpha of 1 at coverage 0.5
	// gives keep 0.5, an even mix.
	const float keep = 1.f - source.a * coverage;
	d.r = source.r * coverage + d.r * keep;
	d.g = source.g * coverage + d.g * keep;
	d.b = source.b * coverage + d.b * keep;
	d.a = source.a * coverage + d.a * keep;
}

std::vector<uint8_t> PixelBuffer::toRGBA8 () const
{
	std::vector<uint8_t> bytes;
	bytes.reserve (pixels.size () * 4);
	for (const auto& p : pixels)
	{
		const CColor c = unpremultiply (p);
		bytes.insert (bytes.end (), {c.red, c.green, c.blue, c.alpha});
	}
	return bytes;
}

} // namespace VSTGUI
