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

// How the host is started, beyond its arguments and folder.
struct HostStart
{
    // Where standard output goes, e.g. /dev/full; empty: to a file that HostRun::out is read from.
    std::string standardOutput;
    // A limit on the size of the files that the host writes, in blocks of `ulimit -f`; writes
    // beyond it fail as on a full disk. 0: no limit.
    int fileSizeBlocks = 0;
};

// Runs SORVANE_HOST with `arguments` in `workingFolder`.
HostRun runHost(const std::vector<std::string>& arguments, const ScratchFolder& workingFolder,
                const HostStart& start = {});

std::string readText(const std::string& path);
void writeText(const std::string& path, const std::string& text);
bool fileExists(const std::string& path);

} // namespace Zemlo::Testing
