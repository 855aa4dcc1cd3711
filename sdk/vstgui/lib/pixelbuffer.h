// An RGBA image in memory: the target of the software renderer and the pixels of a bitmap.
#pragma once

#include "ccolor.h"

#include <cstddef>
#include <vector>

namespace VSTGUI {

/** Pixels are stored premultiplied by alpha, as floats in 0 .. 1, so that blending and filtering
    do not lose precision; they are read and written as straight-alpha 8-bit colours. */
class PixelBuffer
{
public:
	struct Premultiplied
	{
		float r {0.f};
		float g {0.f};
		float b {0.f};
		float a {0.f};
	};

	PixelBuffer () = default;
	/** A buffer of the given size, fully transparent. */
	PixelBuffer (int32_t width, int32_t height);
	/** A buffer from straight-alpha RGBA bytes, four a pixel, rows from the top. */
	static PixelBuffer fromRGBA8 (const uint8_t* data, int32_t width, int32_t height);

	int32_t getWidth () const { return width; }
	int32_t getHeight () const { return height; }
	bool empty () const { return width <= 0 || height <= 0; }

	/** The pixel as a straight-alpha colour, each channel rounded to the nearest byte. */
	CColor getPixel (int32_t x, int32_t y) const;
	void setPixel (int32_t x, int32_t y, const CColor& color);
	void fill (const CColor& color);

	const Premultiplied& at (int32_t x, int32_t y) const { return pixels[index (x, y)]; }
	Premultiplied& at (int32_t x, int32_t y) { return pixels[index (x, y)]; }
	/** Composites source over the pixel, weighted by coverage (0 .. 1). */
	void blend (int32_t x, int32_t y, const Premultiplied& source, float coverage);

	/** Straight-alpha RGBA bytes, four a pixel, rows from the top. */
	std::vector<uint8_t> toRGBA8 () const;

	static Premultiplied premultiply (const CColor& color);
	static CColor unpremultiply (const Premultiplied& pixel);

private:
	size_t index (int32_t x, int32_t y) const
	{
		return static_cast<size_t> (y) * static_cast<size_t> (width) + static_cast<size_t> (x);
	}

	int32_t width {0};
	int32_t height {0};
	std::vector<Premultiplied> pixels;
};

} // namespace VSTGUI
