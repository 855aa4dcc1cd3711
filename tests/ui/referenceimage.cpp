/*
 * Compares a PNG snapshot, pixel by pixel, with the reference image of the given name in the
 * reference folder. When the update switch is set in the environment, it copies the snapshot over
 * the reference instead. A pixel differs when any of its four channels moves by more than the
 * tolerance. The match fails only when the differing pixels exceed the allowed share of the image.
 */
#include "referenceimage.h"

#include "sorvanesdk/vstgui/lib/pngfile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace Zemlo::Testing {

namespace {

// Small differences in floating-point library functions between builds may move a channel by a
// step or two; a drawing fault changes far more pixels, and by far more.
constexpr int kChannelTolerance = 4;
// One pixel in a thousand: a 400 x 300 image allows 120 differing pixels.
constexpr double kDifferingShareAllowed = 0.001;

bool updatingReferences()
{
    const char* update = std::getenv("SORVANE_UPDATE_REFERENCE");
    // Only the exact text "1" turns updating on; any other value, or none, compares.
    return update && std::strcmp(update, "1") == 0;
}

int largestChannelDifference(const VSTGUI::CColor& a, const VSTGUI::CColor& b)
{
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue),
                     std::abs(a.alpha - b.alpha)});
}

} // namespace

::testing::AssertionResult matchesReferenceImage(const std::string& snapshotFile,
                                                 const std::string& referenceName)
{
    const std::filesystem::path reference = std::filesystem::path(SORVANE_EDITOR_REFERENCE) / referenceName;
    if (updatingReferences()) {
        // In update mode the snapshot is copied without being read or compared, and the check
        // always passes.
        std::filesystem::copy_file(snapshotFile, reference,
                                   std::filesystem::copy_options::overwrite_existing);
        std::cout << "Wrote the reference image " << reference.string() << "\n";
        return ::testing::AssertionSuccess();
    }

    const auto snapshot = VSTGUI::readPNG(snapshotFile);
    const auto expected = VSTGUI::readPNG(reference.string());
    if (!snapshot)
        return ::testing::AssertionFailure() << "no snapshot at " << snapshotFile;
    if (!expected)
        return ::testing::AssertionFailure() << "no reference image at " << reference.string();
    // Different sizes fail before the pixel loop, which reads both images within the reference's
    // bounds.
    if (snapshot->getWidth() != expected->getWidth() || snapshot->getHeight() != expected->getHeight())
        return ::testing::AssertionFailure()
            << "the snapshot is " << snapshot->getWidth() << " x " << snapshot->getHeight()
            << ", the reference " << expected->getWidth() << " x " << expected->getHeight();

    int differing = 0;
    int largest = 0;
    for (int32_t y = 0; y < expected->getHeight(); ++y) {
        for (int32_t x = 0; x < expected->getWidth(); ++x) {
            const int difference
                = largestChannelDifference(snapshot->getPixel(x, y), expected->getPixel(x, y));
            // largest keeps the worst difference of any pixel, within tolerance or not, so a
            // failure message shows how far the image moved.
            largest = std::max(largest, difference);
            if (difference > kChannelTolerance)
                ++differing;
        }
    }
    const double allowed = kDifferingShareAllowed * expected->getWidth() * expected->getHeight();
    // The count is compared with a fractional limit: with 120 allowed, 120 differing pixels pass
    // and 121 fail.
    if (differing > allowed)
        return ::testing::AssertionFailure()
            << differing << " pixels differ from " << reference.string() << " by more than "
            << kChannelTolerance << " (largest difference " << largest << "); see " << snapshotFile
            << ". If the change is meant, run tools/update-editor-reference.sh";
    return ::testing::AssertionSuccess();
}

} // namespace Zemlo::Testing
