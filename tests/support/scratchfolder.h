#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace Zemlo::Testing {

// A new, empty folder under the system's temporary folder, its name `prefix` and a random number;
// a name that is taken is drawn again, so that tests running side by side never share a folder.
inline std::filesystem::path makeScratchFolder(const std::string& prefix)
{
    std::random_device random;
    for (;;) {
        std::filesystem::path candidate
            = std::filesystem::temp_directory_path() / (prefix + std::to_string(random()));
        if (std::filesystem::create_directory(candidate))
            return candidate;
    }
}

} // namespace Zemlo::Testing
