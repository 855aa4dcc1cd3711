#include "sorvanehost.h"

#include "automationfile.h"
#include "demosignal.h"
#include "engine/meterscale.h"
#include "filebytes.h"
#include "parameterassignment.h"
#include "parameterlist.h"
#include "plugininstance.h"
#include "progressbar.h"
#include "renderer.h"
#include "soundfile.h"
#include "vst3module.h"

#include <sys/stat.h>

#include <cstdio>
#include <stdexcept>

namespace Zemlo::Host {

namespace {

// Files shorter than this render too fast to need a progress bar.
constexpr double kProgressBarSeconds = 10.0;
// The stereo set-up in which settings reach the processor when no file is rendered.
constexpr double kSettingsOnlySampleRate = 48000.0;

bool sameFile(const std::string& a, const std::string& b)
{
    struct stat first {};
    struct stat second {};
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

std::string meterText(Steinberg::Vst::ParamValue value)
{
    if (value <= 0.0)
        return "silent (below " + std::to_string(static_cast<int>(kMeterMinDb)) + " dB)";
    char text[32];
    std::snprintf(text, sizeof(text), "%+.1f dB%s", value * (kMeterMaxDb - kMeterMinDb) + kMeterMinDb,
                  value >= 1.0 ? " or more" : "");
    return text;
}

void loadState(PluginInstance& plugin, const std::string& path)
{
    const std::vector<char> state = readFileBytes(path, "state file");
    if (state.empty())
        throw std::runtime_error("the state file " + path + " is empty");
    try
    {
        plugin.loadState(state);
    }
    catch (const std::runtime_error& error)
    {
        throw std::runtime_error(std::string(error.what()) + " in " + path);
    }
}

std::vector<ParameterSetting> resolveSettings(PluginInstance& plugin, const std::vector<std::string>& assignments)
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
        throw std::runtime_error("the input " + options.input + " has " + std::to_string(reader.channels()) +
                                 " channels; only mono and stereo files can be rendered");
    if (sameFile(options.input, options.output))
        throw std::runtime_error("the output " + options.output + " is the input file");
    if (!options.automationFile.empty())
        job.automation = readAutomationFile(options.automationFile, plugin.controller(), reader.sampleRate());

    SoundFileWriter writer(options.output, reader.channels(), reader.sampleRate());
    MeterReading meters;
    Steinberg::int64 frames = 0;
    try
    {
        ProcessingSession session(plugin, reader.channels(), reader.sampleRate(), job.blockSize);
        ProgressBar progress(reader.frames(),
                             ProgressBar::canDraw() && reader.frames() > kProgressBarSeconds * reader.sampleRate());
        frames = render(plugin, reader, writer, job, progress, meters);
        writer.close();
    }
    catch (...)
    {
        // No half-written output is left behind to be mistaken for a finished one.
        std::remove(options.output.c_str());
        throw;
    }

    char seconds[32];
    std::snprintf(seconds, sizeof(seconds), "%.2f", static_cast<double>(frames) / reader.sampleRate());
    out << "Rendered " << options.input << " (" << (reader.channels() == 1 ? "mono" : "stereo") << ", "
        << reader.sampleRate() << " Hz, " << seconds << " s) in blocks of " << job.blockSize << " into "
        << options.output << "\n";
    out << "Last meter values: input " << meterText(meters.input) << ", output left " << meterText(meters.outputLeft)
        << ", output right " << meterText(meters.outputRight) << "\n";
}

} // namespace

void runHost(const HostOptions& options, std::ostream& out)
{
    if (!options.demoInput.empty())
    {
        writeDemoSignal(options.demoInput);
        out << "Wrote the demo signal " << options.demoInput << "\n";
    }

    Vst3Module module(options.bundle);
    PluginInstance plugin(module.factory());
    if (!options.loadStateFile.empty())
        loadState(plugin, options.loadStateFile);

    RenderJob job;
    job.blockSize = options.blockSize;
    job.initialSettings = resolveSettings(plugin, options.settings);

    if (options.renders())
    {
        renderFile(plugin, options, job, out);
    }
    else if (!job.initialSettings.empty())
    {
        ProcessingSession session(plugin, 2, kSettingsOnlySampleRate, job.blockSize);
        deliverWithoutAudio(plugin, job.initialSettings);
    }

    if (!options.saveStateFile.empty())
    {
        writeFileBytes(options.saveStateFile, plugin.saveState(), "state file");
        out << "Saved the processor's state to " << options.saveStateFile << "\n";
    }
    if (options.list)
        printParameterList(plugin.controller(), out);
}

} // namespace Zemlo::Host
