#pragma once

// The command line of sorvane-host.

#include <string>
#include <vector>

namespace Zemlo::Host {

struct HostOptions
{
    std::string bundle;
    std::string input;  // empty: nothing to render
    std::string output; // empty: nothing to render
    std::string demoInput;
    std::vector<std::string> settings; // TITLE=VALUE, in the order given
    std::string automationFile;
    std::string saveStateFile;
    std::string loadStateFile;
    int blockSize = 512;
    bool list = false;
    bool help = false;

    bool renders() const { return !output.empty(); }
};

// Throws std::invalid_argument with a one-line reason for a command line that cannot be used.
HostOptions parseCommandLine(const std::vector<std::string>& arguments);

// The text of --help.
std::string usageText();

} // namespace Zemlo::Host
