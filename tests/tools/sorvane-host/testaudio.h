#pragma once

// Small audio files for the host's tests, written and read back with libsndfile.

#include <sndfile.h>

#include <string>
#include <vector>

namespace Zemlo::Testing {

struct TestAudio
{
    int channels = 0;
    int sampleRate = 0;
    int format = 0;             // libsndfile's SF_FORMAT_* bits
    std::vector<float> samples; // interleaved

    long frames() const { return channels > 0 ? static_cast<long>(samples.size()) / channels : 0; }
};

// A sine of `amplitude` at `frequency` Hz on every channel, each channel a little later in phase.
TestAudio sineAudio(int channels, int sampleRate, long frames, double frequency = 440.0,
                    double amplitude = 0.5);

// Writes in `format` (for example SF_FORMAT_WAV | SF_FORMAT_PCM_16); false on failure.
bool writeAudio(const std::string& path, const TestAudio& audio, int format);
// Reads the whole file; channels stays 0 when it cannot be read.
TestAudio readAudio(const std::string& path);

// The largest magnitude of the sample-wise difference of a frame range, over all channels.
float maxDifference(const TestAudio& a, const TestAudio& b, long firstFrame, long endFrame);

} // namespace Zemlo::Testing
