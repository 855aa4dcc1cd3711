#pragma once

// Runs the built sorvane-host as a user would, in a scratch folder of its own, and keeps what it
// printed and how it ended.

#include <string>
#include <vector>

namespace Zemlo::Testing {

struct HostRun
{
    bool exited = false; // false when a signal ended it (a crash)
    int exitCode = -1;
    std::string out;
    std::string err;

    // The lines of standard error.
    std::vector<std::string> errorLines() const;
};

// A fresh, empty folder under the test temporary folder, removed with its contents on
// destruction.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string path(const std::string& name) const { return folder + "/" + name; }

private:
    std::string folder;
};

// Runs SORVANE_HOST with `arguments` in `workingFolder`.
HostRun runHost(const std::vector<std::string>& arguments, const ScratchFolder& workingFolder);

std::string readText(const std::string& path);
void writeText(const std::string& path, const std::string& text);
bool fileExists(const std::string& path);

} // namespace Zemlo::Testing
