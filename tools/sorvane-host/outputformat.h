#pragma once

// The format in which an output is written: chosen by its name's extension, .wav and .aif/.aiff
// as 32-bit float and .flac as 24-bit integer (FLAC has no float samples), and by the amount of
// audio it will hold. WAV and AIFF count their sizes in 32 bits, so a .wav whose samples would not
// fit is written as RF64, the WAV form with 64-bit sizes, and such an .aif/.aiff is refused.

#include <cstdint>
#include <string>

namespace Zemlo::Host {

// The libsndfile format for `frames` frames of `channels` channels into `path`. Throws
// std::runtime_error for an extension other than .wav, .flac, .aif or .aiff, and for an AIFF
// file too large to be counted.
int outputFormatFor(const std::string& path, int channels, std::int64_t frames);

} // namespace Zemlo::Host
