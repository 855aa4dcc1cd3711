#include "demosignal.h"

#include "outputformat.h"
#include "replacementfile.h"
#include "soundfile.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Zemlo::Host {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kNoteSeconds = 0.25;
constexpr int kHarmonics = 10;

// Am, F, C, G as arpeggios of MIDI notes, two seconds per chord.
constexpr int kArpeggio[4][8] = {
    {57, 60, 64, 69, 72, 69, 64, 60},
    {53, 57, 60, 65, 69, 65, 60, 57},
    {48, 52, 55, 60, 64, 60, 55, 52},
    {55, 59, 62, 67, 71, 67, 62, 59},
};

double frequencyOf(int midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

// A plucked string: harmonics falling off in level, the upper ones dying away faster.
double pluck(double frequency, double t)
{
    double sample = 0.0;
    for (int h = 1; h <= kHarmonics; ++h) {
        if (frequency * h > 16000.0)
            break;
        sample += std::sin(2.0 * kPi * frequency * h * t) * std::exp(-t * (2.5 + 1.5 * h)) / h;
    }
    const double attack = std::min(1.0, t / 0.003);
    return sample * attack;
}

} // namespace

void writeDemoSignal(const std::string& path)
{
    const auto frames = static_cast<std::size_t>(kDemoSeconds * kDemoSampleRate);
    const auto noteFrames = static_cast<std::size_t>(kNoteSeconds * kDemoSampleRate);
    std::vector<double> mono(frames, 0.0);
    // Each note rings on under the following ones for up to two seconds.
    const std::size_t ringFrames = static_cast<std::size_t>(2 * kDemoSampleRate);
    for (std::size_t note = 0; note * noteFrames < frames; ++note) {
        const int midiNote = kArpeggio[(note / 8) % 4][note % 8];
        const double frequency = frequencyOf(midiNote);
        const std::size_t start = note * noteFrames;
        for (std::size_t i = 0; i < ringFrames && start + i < frames; ++i)
            mono[start + i] += pluck(frequency, static_cast<double>(i) / kDemoSampleRate);
    }

    double peak = 0.0;
    for (double sample : mono)
        peak = std::max(peak, std::abs(sample));
    const double gain = peak > 0.0 ? 0.5 / peak : 0.0; // about -6 dB full scale

    std::vector<float> stereo(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        // A short fade at the end so the file stops without a click.
        const double fade = std::min(1.0, static_cast<double>(frames - i) / (0.05 * kDemoSampleRate));
        const auto sample = static_cast<float>(mono[i] * gain * fade);
        stereo[2 * i] = sample;
        stereo[2 * i + 1] = sample;
    }
    ReplacementFile replacement(path, "demo input");
    SoundFileWriter writer(replacement.temporaryPath(), path,
                           outputFormatFor(path, 2, static_cast<std::int64_t>(frames)), 2, kDemoSampleRate);
    writer.write(stereo.data(), static_cast<std::int64_t>(frames));
    writer.close();
    replacement.commit();
}

} // namespace Zemlo::Host
