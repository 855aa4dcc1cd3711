/*
 * Captures a window's client area by copying it from the window's device context into a top-down
 * 32-bit DIB section and converting each pixel into an opaque VSTGUI PixelBuffer. looksLike
 * compares such a picture with a reference PNG, allowing a small per-channel difference and a
 * small share of differing pixels. DibSection owns the memory DC and its bitmap, and puts the DC's
 * previous object back before deleting them.
 */
#include "screenshot.h"

#include "sorvanesdk/vstgui/lib/pngfile.h"

#include <algorithm>
#include <cstdlib>

namespace Zemlo::Testing {

namespace {

// A pixel counts as differing when any of its four channels is more than this many steps away.
constexpr int kChannelTolerance = 4;
// E.g. a 400 x 300 reference (120000 pixels) passes with up to 120 differing pixels.
constexpr double kDifferingShareAllowed = 0.001;

int largestChannelDifference(const VSTGUI::CColor& a, const VSTGUI::CColor& b)
{
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue),
                     std::abs(a.alpha - b.alpha)});
}

/** A device-independent bitmap of 32-bit pixels, rows from the top, and a memory DC on it. */
class DibSection
{
public:
    DibSection(HDC compatibleWith, int width, int height) : dc(CreateCompatibleDC(compatibleWith))
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        // A negative height makes the bitmap top-down, so row y starts at bits[y * width].
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* memory = nullptr;
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
        bits = static_cast<const uint32_t*>(memory);
        // The bitmap must be selected into the DC for BitBlt to draw into it; the old object is
        // kept for the destructor.
        if (bitmap)
            previous = SelectObject(dc, bitmap);
    }
    ~DibSection()
    {
        if (bitmap) {
            // The bitmap has to leave the DC before DeleteObject can free it.
            SelectObject(dc, previous);
            DeleteObject(bitmap);
        }
        DeleteDC(dc);
    }
    DibSection(const DibSection&) = delete;
    DibSection& operator=(const DibSection&) = delete;

    HDC dc;
    HBITMAP bitmap{nullptr};
    HGDIOBJ previous{nullptr};
    const uint32_t* bits{nullptr};
};

} // namespace

VSTGUI::PixelBuffer captureWindow(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    // Client rectangles start at 0,0, so right and bottom are the width and height.
    const int width = client.right;
    const int height = client.bottom;
    VSTGUI::PixelBuffer picture(width, height);
    HDC windowDC = GetDC(window);
    {
        DibSection copy(windowDC, width, height);
        // When the DIB or the copy fails, no pixel of picture is set.
        if (copy.bitmap && BitBlt(copy.dc, 0, 0, width, height, windowDC, 0, 0, SRCCOPY)) {
            // GdiFlush makes batched GDI drawing reach the bits before they are read.
            GdiFlush();
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    // A 32-bit BI_RGB pixel reads as 0x00RRGGBB, so red is bits 16 to 23 and blue
                    // the low byte; the unused top byte is replaced by alpha 255.
                    const uint32_t bgr = copy.bits[y * width + x];
                    picture.setPixel(x, y,
                                     VSTGUI::CColor(static_cast<uint8_t>(bgr >> 16),
                                                    static_cast<uint8_t>(bgr >> 8), static_cast<uint8_t>(bgr),
                                                    255));
                }
            }
        }
    }
    ReleaseDC(window, windowDC);
    return picture;
}

::testing::AssertionResult looksLike(const VSTGUI::PixelBuffer& picture, const std::string& picturePath,
                                     const std::string& referenceFile)
{
    // Written before any check, so the picture can be looked at even when the comparison fails or
    // there is no reference.
    VSTGUI::writePNG(picture, picturePath);
    const auto expected = VSTGUI::readPNG(referenceFile);
    if (!expected)
        return ::testing::AssertionFailure() << "no reference image at " << referenceFile;
    if (picture.getWidth() != expected->getWidth() || picture.getHeight() != expected->getHeight())
        return ::testing::AssertionFailure()
            << "the window is " << picture.getWidth() << " x " << picture.getHeight() << ", the reference "
            << expected->getWidth() << " x " << expected->getHeight();
    int differing = 0;
    int largest = 0;
    for (int32_t y = 0; y < expected->getHeight(); ++y) {
        for (int32_t x = 0; x < expected->getWidth(); ++x) {
            const int difference = largestChannelDifference(picture.getPixel(x, y), expected->getPixel(x, y));
            largest = std::max(largest, difference);
            if (difference > kChannelTolerance)
                ++differing;
        }
    }
    if (differing > kDifferingShareAllowed * expected->getWidth() * expected->getHeight())
        return ::testing::AssertionFailure()
            << differing << " pixels differ from " << referenceFile << " by more than " << kChannelTolerance
            << " (largest difference " << largest << "); see " << picturePath;
    return ::testing::AssertionSuccess() << "largest difference " << largest;
}

} // namespace Zemlo::Testing
