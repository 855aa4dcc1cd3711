#include "pngfile.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_IMPLEMENTATION
// Paths are UTF-8 everywhere; on Windows the files are then opened by their wide names, not in the
// system's ANSI code page, which would miss folders named with other letters.
#define STBI_WINDOWS_UTF8
#define STBIW_WINDOWS_UTF8
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <limits>

namespace VSTGUI {

std::optional<PixelBuffer> readPNG (const std::string& path)
{
	int width = 0;
	int height = 0;
	int channels = 0;
	stbi_uc* data = stbi_load (path.c_str (), &width, &height, &channels, 4);
	if (!data)
		return std::nullopt;
	PixelBuffer image = PixelBuffer::fromRGBA8 (data, width, height);
	stbi_image_free (data);
	return image;
}

bool writePNG (const PixelBuffer& image, const std::string& path)
{
	if (image.empty () || image.getWidth () > std::numeric_limits<int>::max () / 4)
		return false;
	const auto bytes = image.toRGBA8 ();
	return stbi_write_png (path.c_str (), image.getWidth (), image.getHeight (), 4, bytes.data (),
	                       image.getWidth () * 4) != 0;
}

} // namespace VSTGUI
