#pragma once

#include <string>

namespace Zemlo::Artwork {

// Puts the written bitmaps together as the editor shows them, at the positions of the UI
// description, with the meters drawn the way the meter view draws them, and writes the result
// at each zoom of the editor's menu for review. Throws std::runtime_error on a missing bitmap.
void writePreviews(const std::string& resourceFolder, const std::string& previewFolder);

} // namespace Zemlo::Artwork
