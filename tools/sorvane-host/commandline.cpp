/*
 * Turns the argument list into HostOptions and holds the usage text. parseCommandLine walks the
 * arguments once. Help stops the walk, --list is a flag, anything not starting with "--" is
 * positional, and a known option takes its value after '=' or from the next argument. After the
 * walk, assignPositionals checks how many positionals the mode needs and fills in the bundle,
 * input and output. Each rejected command line throws std::invalid_argument with a one-line
 * message.
 */
#include "commandline.h"

#include "quotedtext.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace Zemlo::Host {

namespace {

constexpr int kMaxBlockSize = 65536;

int parseBlockSize(const std::string& text)
{
    char* end = nullptr;
    errno = 0;
    // errno is cleared first so that an overflow reported as ERANGE can be told apart. The empty
    // check is needed because strtol on "" leaves end at a '\0'. "12abc", "0" and "65537" are
    // refused; leading spaces are skipped by strtol.
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || value < 1 || value > kMaxBlockSize)
        throw std::invalid_argument("--block needs a whole number of samples from 1 to "
                                    + std::to_string(kMaxBlockSize) + ", not " + quoted(text));
    return static_cast<int>(value);
}

// Options that take a value accept it as the next argument or after '='.
bool takesValue(const std::string& name)
{
    // The name is the part before any '=', so "--block=256" is checked as "--block".
    return name == "--set" || name == "--automation" || name == "--block" || name == "--save-state"
        || name == "--load-state" || name == "--demo-input";
}

void applyOption(HostOptions& options, const std::string& name, const std::string& value)
{
    // Repeated --set options accumulate; every other option keeps the last value given. An invalid
    // block size throws inside the argument loop.
    if (name == "--set")
        options.settings.push_back(value);
    else if (name == "--automation")
        options.automationFile = value;
    else if (name == "--block")
        options.blockSize = parseBlockSize(value);
    else if (name == "--save-state")
        options.saveStateFile = value;
    else if (name == "--load-state")
        options.loadStateFile = value;
    else if (name == "--demo-input")
        options.demoInput = value;
}

void assignPositionals(HostOptions& options, const std::vector<std::string>& positionals)
{
    // Two positionals after the bundle are needed normally (INPUT and OUTPUT), and one with
    // --demo-input (OUTPUT).
    const std::size_t files = options.demoInput.empty() ? 2 : 1;
    if (positionals.empty())
        throw std::invalid_argument("no bundle given");
    options.bundle = positionals[0];
    // A bundle alone is accepted only with --list or --save-state and without --demo-input.
    if (positionals.size() == 1) {
        if (!options.demoInput.empty())
            throw std::invalid_argument("--demo-input needs an OUTPUT file after the bundle");
        if (!options.list && options.saveStateFile.empty())
            throw std::invalid_argument("nothing to do: give INPUT and OUTPUT files, --list or --save-state");
        return;
    }
    // For example, --demo-input with a bundle and two files gives 3 positionals where 2 are
    // expected, and is refused.
    if (positionals.size() != 1 + files)
        throw std::invalid_argument(options.demoInput.empty()
                                        ? "give both an INPUT and an OUTPUT file after the bundle"
                                        : "with --demo-input, give only an OUTPUT file after the bundle");
    // With --demo-input, the demo file's path becomes the input.
    options.input = files == 2 ? positionals[1] : options.demoInput;
    // The last positional is the output in both modes.
    options.output = positionals.back();
}

} // namespace

HostOptions parseCommandLine(const std::vector<std::string>& arguments)
{
    HostOptions options;
    std::vector<std::string> positionals;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Help answers at once with whatever was parsed so far. Later arguments, even invalid
        // ones, are not looked at, and the positional checks are skipped.
        if (argument == "-h" || argument == "--help") {
            options.help = true;
            return options;
        }
        // --list takes no value; "--list=x" reaches takesValue as "--list" and is refused as
        // unknown.
        if (argument == "--list") {
            options.list = true;
            continue;
        }
        // A lone "-" or a single-dash argument such as "-x" is treated as positional.
        if (argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
            positionals.push_back(argument);
            continue;
        }
        // Only the first '=' splits, so "--set=Mode=45 deg" gives the name "--set" and the value
        // "Mode=45 deg".
        const auto equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        if (!takesValue(name))
            throw std::invalid_argument("unknown option " + name);
        if (equals != std::string::npos)
            applyOption(options, name, argument.substr(equals + 1));
        else if (i + 1 < arguments.size())
            applyOption(options, name, arguments[++i]);
        else
            throw std::invalid_argument(name + " needs a value");
    }
    // With --demo-input, the bundle and OUTPUT already make two positionals, so automation passes
    // this check; with a bundle alone it fails.
    if (!options.automationFile.empty() && positionals.size() < 2)
        throw std::invalid_argument("--automation needs an audio file to render");
    assignPositionals(options, positionals);
    return options;
}

std::string usageText()
{
    // The --block range stated here repeats kMaxBlockSize and must be changed with it.
    return R"(Usage: sorvane-host [options] BUNDLE.vst3 INPUT OUTPUT
       sorvane-host [options] --demo-input DRY.wav BUNDLE.vst3 OUTPUT
       sorvane-host [options] --list BUNDLE.vst3

Loads a VST 3 plug-in bundle through its exports (ModuleEntry, GetPluginFactory), makes its audio
processor and edit controller through its factory and renders INPUT through it into OUTPUT, at
INPUT's sample rate, with a mono bus for a one-channel file and a stereo bus for a two-channel one.

INPUT may be WAV, FLAC or AIFF. OUTPUT's name chooses its format: .wav or .aif/.aiff (32-bit float)
or .flac (24-bit); a .wav too long for WAV's 4 GiB is written as RF64. An existing OUTPUT is
replaced only when the render has succeeded. No file that the run writes may be one that it reads
(INPUT, the bundle's module, --automation, --load-state) or another one that it writes.

Options:
  --set TITLE=VALUE     Set a parameter from the first block on. May be repeated. VALUE is
                          - a value as the plug-in reads a typed one: Speed on its 0 to 10 scale
                            (Speed=7.5), Depth and Mode as a number from 0 to 1 (Mode=0.5), or
                          - a value text as the plug-in shows it, whole or its first word, letters
                            in any case (Depth=DEEP, Mode=CHORUS, Mode=VIB, Mode="45 deg", Mode=45),
                          - or a normalised value from 0 to 1 with a trailing n (Speed=0.25n).
                        Anything else is refused, also a number outside those ranges.
  --automation FILE     Time-stamped changes during the render, one a line:
                            SECONDS TITLE=VALUE
                          for example "2.5 Speed=7.5" or "4 Mode=45 deg". VALUE as for --set;
                          blank lines and lines beginning with # are skipped. A change reaches
                          the processor in the block that holds its time; changes after the end
                          of INPUT are not used.
  --block N             Samples per processing block, 1 to 65536 (default 512).
  --list                Print the parameters: ID, title, flags, step count and current value,
                          after any --load-state, --set and render.
  --save-state FILE     Write the processor's state (what a host keeps in a project) at the end.
  --load-state FILE     Give a saved state to the processor and the controller before anything
                          else, as a host does when it opens a project. A state whose version is
                          not the plug-in's is loaded with a warning.
  --demo-input DRY.wav  Write an 8-second stereo demo signal to DRY.wav and render it into OUTPUT.
  -h, --help            Show this text.

At the end of a render the last meter values are printed in dB; on a terminal a progress bar
shows the progress of long files. Errors are reported on one line and end with a non-zero exit
status: 1 for a failure, 2 for a command line that cannot be used.
)";
}

} // namespace Zemlo::Host
