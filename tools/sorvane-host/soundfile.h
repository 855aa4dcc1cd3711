#pragma once

// Audio files through libsndfile: WAV, FLAC and AIFF, read and written as interleaved 32-bit
// float frames. Written files take their format from the name's extension: .wav and .aif/.aiff
// as 32-bit float, .flac as 24-bit integer (FLAC has no float samples).

#include <sndfile.h>

#include <cstdint>
#include <string>

namespace Zemlo::Host {

class SoundFileReader
{
public:
    // Throws std::runtime_error when the file cannot be read or is not WAV, FLAC or AIFF.
    explicit SoundFileReader(const std::string& path);
    ~SoundFileReader();

    SoundFileReader(const SoundFileReader&) = delete;
    SoundFileReader& operator=(const SoundFileReader&) = delete;

    int channels() const { return info.channels; }
    int sampleRate() const { return info.samplerate; }
    std::int64_t frames() const { return info.frames; }

    // Up to `count` frames into `interleaved`; answers how many were read, 0 at the end.
    // Throws when the file cannot be read further.
    std::int64_t read(float* interleaved, std::int64_t count);

private:
    std::string path;
    SF_INFO info {};
    SNDFILE* file = nullptr;
};

class SoundFileWriter
{
public:
    // Throws std::runtime_error for an extension other than .wav, .flac, .aif or .aiff, or when
    // the file cannot be created.
    SoundFileWriter(const std::string& path, int channels, int sampleRate);
    ~SoundFileWriter();

    SoundFileWriter(const SoundFileWriter&) = delete;
    SoundFileWriter& operator=(const SoundFileWriter&) = delete;

    void write(const float* interleaved, std::int64_t count);
    // Flushes and closes; throws when the last bytes cannot be written.
    void close();

private:
    std::string path;
    SNDFILE* file = nullptr;
};

// The libsndfile format for an output file name, or 0 when its extension is none of ours.
int outputFormatFor(const std::string& path);

} // namespace Zemlo::Host
