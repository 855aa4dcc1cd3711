// sorvane-host: renders audio files through a VST 3 plug-in bundle from the command line.

#include "commandline.h"
#include "sorvanehost.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <stdexcept>

namespace {

// What was printed must have arrived: a full disk or a closed pipe behind standard output is a
// failure like any other.
int withStandardOutputWritten(int status)
{
    std::cout.flush();
    if (std::cout && std::fflush(stdout) == 0 && !std::ferror(stdout))
        return status;
    std::cerr << "sorvane-host: error: cannot write to standard output\n";
    return status != 0 ? status : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    Zemlo::Host::HostOptions options;
    try {
        options = Zemlo::Host::parseCommandLine(arguments);
    } catch (const std::invalid_argument& error) {
        std::cerr << "sorvane-host: " << error.what() << " (see sorvane-host --help)\n";
        return 2;
    }
    if (options.help) {
        std::cout << Zemlo::Host::usageText();
        return withStandardOutputWritten(0);
    }
    try {
        Zemlo::Host::runHost(options, std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cout.flush();
        std::cerr << "sorvane-host: error: " << error.what() << "\n";
        return 1;
    }
    return withStandardOutputWritten(0);
}
