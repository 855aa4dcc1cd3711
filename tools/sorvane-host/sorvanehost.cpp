/*
 * Runs one session of the host. It refuses overlapping files before anything is written, and can
 * write a demo input. It then loads the module, makes the plug-in, loads a state and resolves the
 * settings. Next it either renders a file or delivers the settings without audio. Last, it saves
 * the state and lists the parameters. Loading the state before the settings lets command-line
 * settings take effect over it. Saving after rendering or delivery lets the saved state hold what
 * the processor received.
 */
#include "sorvanehost.h"

#include "automationfile.h"
#include "demosignal.h"
#include "engine/meterscale.h"
#include "filebytes.h"
#include "fileidentity.h"
#include "hosting/moduleloader.h"
#include "outputformat.h"
#include "parameterassignment.h"
#include "parameterlist.h"
#include "plugininstance.h"
#include "plugin/identifiers.h"
#include "progressbar.h"
#include "renderer.h"
#include "replacementfile.h"
#include "soundfile.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace Zemlo::Host {

namespace {

// Files shorter than this render too fast to need a progress bar.
constexpr double kProgressBarSeconds = 10.0;
// The stereo set-up in which settings reach the processor when no file is rendered.
constexpr double kSettingsOnlySampleRate = 48000.0;

// Far more than the plug-in's 20 bytes, with room for what later versions may add.
constexpr std::size_t kMostStateBytes = 1 << 20;

// One file the run touches: its role, which appears in the refusal message, and its path.
struct RunFile
{
    const char* role;
    std::string path;
};

std::vector<RunFile> filesWritten(const HostOptions& options)
{
    std::vector<RunFile> files;
    if (!options.demoInput.empty())
        files.push_back({"demo input", options.demoInput});
    if (options.renders())
        files.push_back({"output", options.output});
    if (!options.saveStateFile.empty())
        files.push_back({"state file to save", options.saveStateFile});
    return files;
}

std::vector<RunFile> filesRead(const HostOptions& options)
{
    // The module file stays mapped while the plug-in runs: writing into it crashes the host.
    std::vector<RunFile> files{{"module file", Hosting::modulePathInBundle(options.bundle)}};
    if (options.renders() && options.demoInput.empty())
        files.push_back({"input file", options.input});
    if (!options.automationFile.empty())
        files.push_back({"automation file", options.automationFile});
    if (!options.loadStateFile.empty())
        files.push_back({"state file to load", options.loadStateFile});
    return files;
}

// Before anything is written: no file that the run writes may be one that it reads, nor one
// that it writes for another purpose.
void refuseOverwrites(const HostOptions& options)
{
    const std::vector<RunFile> written = filesWritten(options);
    const std::vector<RunFile> read = filesRead(options);
    // The message names both roles and both paths, e.g. the output and the input file.
    const auto refuse = [](const RunFile& file, const RunFile& other) {
        if (sameFile(file.path, other.path))
            throw std::runtime_error("the " + std::string(file.role) + " " + file.path + " is the "
                                     + other.role + " " + other.path + "; nothing was written");
    };
    // Each written file is checked against every file read and against each later written file, so
    // every pair of written files is compared once.
    for (std::size_t i = 0; i < written.size(); ++i) {
        for (const RunFile& other : read)
            refuse(written[i], other);
        for (std::size_t j = i + 1; j < written.size(); ++j)
            refuse(written[i], written[j]);
    }
}

std::string meterText(Steinberg::Vst::ParamValue value)
{
    // Otherwise the normalised value maps linearly onto kMeterMinDb to kMeterMaxDb. With -60 and 0
    // dB as the ends, 0.75 would print -15.0 dB.
    if (value <= 0.0)
        return "silent (below " + std::to_string(static_cast<int>(kMeterMinDb)) + " dB)";
    char text[32];
    std::snprintf(text, sizeof(text), "%+.1f dB%s", value * (kMeterMaxDb - kMeterMinDb) + kMeterMinDb,
                  value >= 1.0 ? " or more" : "");
    return text;
}

// The plug-in reads a state of any version as its own; a state of another version is loaded all
// the same, as a host would load it, but the user hears of it.
void warnOfOtherVersion(const std::vector<char>& state, const std::string& path, std::ostream& warnings)
{
    // With fewer than four bytes there is no version word to check; the bytes still go to the
    // plug-in.
    if (state.size() < 4)
        return;
    std::uint32_t bits = 0;
    // The first four bytes are read as a little-endian 32-bit word: 01 00 00 00 gives version 1.
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | static_cast<unsigned char>(state[static_cast<std::size_t>(i)]);
    const auto version = static_cast<std::int32_t>(bits);
    if (version != kStateVersion)
        warnings << "sorvane-host: warning: the state file " << path << " has version " << version
                 << ", not the plug-in's " << kStateVersion
                 << "; its settings may not load as they were saved\n";
}

void loadState(PluginInstance& plugin, const std::string& path, std::ostream& warnings)
{
    const std::vector<char> state = readFileBytes(path, "state file", kMostStateBytes);
    // An empty file is refused here. warnOfOtherVersion would pass it by silently, and the
    // processor would get no bytes at all.
    if (state.empty())
        throw std::runtime_error("the state file " + path + " is empty");
    warnOfOtherVersion(state, path, warnings);
    try {
        plugin.loadState(state);
    } catch (const std::runtime_error& error) {
        // The path is added to the processor's or controller's refusal message.
        throw std::runtime_error(std::string(error.what()) + " in " + path);
    }
}

std::vector<ParameterSetting> resolveSettings(PluginInstance& plugin,
                                              const std::vector<std::string>& assignments)
{
    std::vector<ParameterSetting> settings;
    for (const std::string& assignment : assignments)
        settings.push_back(resolveAssignment(plugin.controller(), assignment));
    // The controller shows the values the processor will play from the first block on.
    for (const ParameterSetting& setting : settings)
        plugin.controller().setParamNormalized(setting.id, setting.value);
    return settings;
}

void renderFile(PluginInstance& plugin, const HostOptions& options, RenderJob& job, std::ostream& out)
{
    SoundFileReader reader(options.input);
    if (reader.channels() < 1 || reader.channels() > 2)
        throw std::runtime_error("the input " + options.input + " has " + std::to_string(reader.channels())
                                 + " channels; only mono and stereo files can be rendered");
    const int format = outputFormatFor(options.output, reader.channels(), reader.frames());
    if (!options.automationFile.empty())
        job.automation = readAutomationFile(options.automationFile, plugin.controller(), reader.sampleRate());

    // An existing output stays as it is until the new one is complete.
    ReplacementFile replacement(options.output, "output");
    SoundFileWriter writer(replacement.temporaryPath(), options.output, format, reader.channels(),
                           reader.sampleRate());
    MeterReading meters;
    Steinberg::int64 frames = 0;
    {
        // The session and the bar live in this inner scope. Processing is stopped, the processor
        // deactivated and the bar's line ended before the writer closes and the summary prints.
        ProcessingSession session(plugin, reader.channels(), reader.sampleRate(), job.blockSize);
        // The bar is drawn only on a terminal and for input longer than kProgressBarSeconds: at
        // 48000 Hz, that is more than 480000 frames.
        ProgressBar progress(reader.frames(),
                             ProgressBar::canDraw()
                                 && reader.frames() > kProgressBarSeconds * reader.sampleRate());
        frames = render(plugin, reader, writer, job, progress, meters);
    }
    // The writer is closed before the commit so that the renamed file is complete. If either step
    // throws, the replacement is not committed and the old output stays.
    writer.close();
    replacement.commit();

    char seconds[32];
    // For example, 96000 frames at 48000 Hz print as 2.00.
    std::snprintf(seconds, sizeof(seconds), "%.2f", static_cast<double>(frames) / reader.sampleRate());
    out << "Rendered " << options.input << " (" << (reader.channels() == 1 ? "mono" : "stereo") << ", "
        << reader.sampleRate() << " Hz, " << seconds << " s) in blocks of " << job.blockSize << " into "
        << options.output << "\n";
    out << "Last meter values: input " << meterText(meters.input) << ", output left "
        << meterText(meters.outputLeft) << ", output right " << meterText(meters.outputRight) << "\n";
}

} // namespace

void runHost(const HostOptions& options, std::ostream& out, std::ostream& warnings)
{
    // The check runs before the demo signal, the first thing that may be written.
    refuseOverwrites(options);
    if (!options.demoInput.empty()) {
        writeDemoSignal(options.demoInput);
        out << "Wrote the demo signal " << options.demoInput << "\n";
    }

    const Hosting::ModuleLoader module(options.bundle);
    if (!module.isLoaded())
        throw std::runtime_error(module.errorMessage());
    // plugin is declared after module, so it is destroyed first, and its components shut down
    // while the module is still loaded.
    PluginInstance plugin(*module.factory());
    if (!options.loadStateFile.empty())
        loadState(plugin, options.loadStateFile, warnings);

    RenderJob job;
    job.blockSize = options.blockSize;
    job.initialSettings = resolveSettings(plugin, options.settings);

    if (options.renders()) {
        renderFile(plugin, options, job, out);
    } else if (!job.initialSettings.empty()) {
        // No file gives a channel count or a rate here, so a fixed stereo set-up is used. The
        // session ends with this block, after the delivery.
        ProcessingSession session(plugin, 2, kSettingsOnlySampleRate, job.blockSize);
        deliverWithoutAudio(plugin, job.initialSettings);
    }

    if (!options.saveStateFile.empty()) {
        // The state is taken after rendering or delivery, so it reflects the settings the
        // processor has received.
        writeFileBytes(options.saveStateFile, plugin.saveState(), "state file");
        out << "Saved the processor's state to " << options.saveStateFile << "\n";
    }
    if (options.list)
        printParameterList(plugin.controller(), out);
}

} // namespace Zemlo::Host
