/*
 * Builds, writes, reads and compares interleaved float audio for the host's tests, through
 * libsndfile. sineAudio fills a buffer in which the sample of frame i and channel c sits at i *
 * channels + c. writeAudio and readAudio move such a buffer to or from a file in one call each.
 * maxDifference compares two buffers frame by frame over the channels they share.
 */
#include "testaudio.h"

#include <algorithm>
#include <cmath>

namespace Zemlo::Testing {

TestAudio sineAudio(int channels, int sampleRate, long frames, double frequency, double amplitude)
{
    TestAudio audio;
    audio.channels = channels;
    audio.sampleRate = sampleRate;
    audio.samples.resize(static_cast<size_t>(frames * channels));
    for (long i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            // Each channel is 0.3 radians further on per channel index. For example, at 48000 Hz
            // and 440 Hz, frame 1 of channel 2 has phase 2π·440/48000 + 0.6 ≈ 0.0576 + 0.6.
            const double phase = 2.0 * M_PI * frequency * static_cast<double>(i) / sampleRate + 0.3 * c;
            audio.samples[static_cast<size_t>(i * channels + c)]
                = static_cast<float>(amplitude * std::sin(phase));
        }
    }
    return audio;
}

bool writeAudio(const std::string& path, const TestAudio& audio, int format)
{
    SF_INFO info{};
    info.channels = audio.channels;
    info.samplerate = audio.sampleRate;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr)
        return false;
    const sf_count_t written = sf_writef_float(file, audio.samples.data(), audio.frames());
    // The close is checked even when the write fell short, and both checks must pass for true.
    return sf_close(file) == 0 && written == audio.frames();
}

TestAudio readAudio(const std::string& path)
{
    TestAudio audio;
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr)
        return audio;
    // The frame count that sf_open reports sizes the buffer for the whole file in one read.
    audio.samples.resize(static_cast<size_t>(info.frames * info.channels));
    const sf_count_t read = sf_readf_float(file, audio.samples.data(), info.frames);
    sf_close(file);
    // A short read gives an empty TestAudio with channels 0, the same result as a file that could
    // not be opened.
    if (read != info.frames)
        return TestAudio{};
    audio.channels = info.channels;
    audio.sampleRate = info.samplerate;
    audio.format = info.format;
    return audio;
}

float maxDifference(const TestAudio& a, const TestAudio& b, long firstFrame, long endFrame)
{
    float largest = 0.0f;
    // The end is clipped to the shorter buffer so that every index is valid in both; an empty or
    // reversed range returns 0.
    const long end = std::min({endFrame, a.frames(), b.frames()});
    for (long i = firstFrame; i < end; ++i) {
        for (int c = 0; c < std::min(a.channels, b.channels); ++c) {
            // Each buffer is indexed with its own channel count: frame 3, channel 1 is sample 7 in
            // stereo and sample 13 in four channels.
            const size_t ia = static_cast<size_t>(i * a.channels + c);
            const size_t ib = static_cast<size_t>(i * b.channels + c);
            largest = std::max(largest, std::abs(a.samples[ia] - b.samples[ib]));
        }
    }
    return largest;
}

} // namespace Zemlo::Testing
