// Reading and writing PNG files for bitmaps and snapshots.
#pragma once

#include "vstgui/lib/pixelbuffer.h"

#include <optional>
#include <string>

namespace VSTGUI {

/** The image of a PNG file; nothing when the file is missing or not a readable image. */
std::optional<PixelBuffer> readPNG (const std::string& path);
/** Writes the buffer as an 8-bit RGBA PNG file; false when it cannot be written. */
bool writePNG (const PixelBuffer& image, const std::string& path);

} // namespace VSTGUI
