#pragma once

// Audio files through libsndfile: WAV (and its RF64 form), FLAC and AIFF, read and written as
// interleaved 32-bit float frames.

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
    SF_INFO info{};
    SNDFILE* file = nullptr;
};

class SoundFileWriter
{
public:
    // Writes `format` (see outputformat.h) into `path`; errors name the file `shownPath`, what the
    // written file is to become. Throws std::runtime_error when the file cannot be made.
    SoundFileWriter(const std::string& path, const std::string& shownPath, int format, int channels,
                    int sampleRate);
    ~SoundFileWriter();

    SoundFileWriter(const SoundFileWriter&) = delete;
    SoundFileWriter& operator=(const SoundFileWriter&) = delete;

    void write(const float* interleaved, std::int64_t count);
    // Flushes and closes, then reads the file's header back. Throws when the last bytes cannot be
    // written or when the file would not read back as every frame written.
    void close();

private:
    std::string path;
    std::string shownPath;
    SNDFILE* file = nullptr;
    std::int64_t framesWritten = 0;
};

} // namespace Zemlo::Host
