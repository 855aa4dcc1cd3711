// sorvane-host: renders audio files through a VST 3 plug-in bundle from the command line.

#include "commandline.h"
#include "sorvanehost.h"

#include <exception>
#include <iostream>
#include <stdexcept>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    Zemlo::Host::HostOptions options;
    try
    {
        options = Zemlo::Host::parseCommandLine(arguments);
    }
    catch (const std::invalid_argument& error)
    {
        std::cerr << "sorvane-host: " << error.what() << " (see sorvane-host --help)\n";
        return 2;
    }
    if (options.help)
    {
        std::cout << Zemlo::Host::usageText();
        return 0;
    }
    try
    {
        Zemlo::Host::runHost(options, std::cout);
    }
    catch (const std::exception& error)
    {
        std::cout.flush();
        std::cerr << "sorvane-host: error: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
