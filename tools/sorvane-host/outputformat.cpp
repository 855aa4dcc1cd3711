#include "outputformat.h"

#include "utf16text.h"

#include <sndfile.h>

#include <stdexcept>

namespace Zemlo::Host {

namespace {

constexpr std::int64_t kBytesPerSample = 4; // float samples; 24-bit FLAC is never near the limit
// The most that WAV's and AIFF's 32-bit size fields can count, less room for the chunks
// around the samples (format, fact, peak and the headers), which take well under a kilobyte.
constexpr std::int64_t kMostSampleBytesIn32Bits = 0xFFFFFFFFll - 4096;

std::string extensionOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return path.substr(dot);
}

bool fitsIn32BitSizes(int channels, std::int64_t frames)
{
    return frames <= kMostSampleBytesIn32Bits / (kBytesPerSample * channels);
}

} // namespace

int outputFormatFor(const std::string& path, int channels, std::int64_t frames)
{
    const std::string extension = extensionOf(path);
    if (equalsIgnoringCase(extension, ".wav"))
        return (fitsIn32BitSizes(channels, frames) ? SF_FORMAT_WAV : SF_FORMAT_RF64) | SF_FORMAT_FLOAT;
    if (equalsIgnoringCase(extension, ".aif") || equalsIgnoringCase(extension, ".aiff")) {
        if (!fitsIn32BitSizes(channels, frames))
            throw std::runtime_error(
                "cannot write " + path
                + ": the audio is too long for an AIFF file (4 GiB); write a .wav or .flac");
        return SF_FORMAT_AIFF | SF_FORMAT_FLOAT;
    }
    if (equalsIgnoringCase(extension, ".flac"))
        return SF_FORMAT_FLAC | SF_FORMAT_PCM_24;
    throw std::runtime_error("cannot write " + path
                             + ": the output's name must end in .wav, .flac, .aif or .aiff");
}

} // namespace Zemlo::Host
