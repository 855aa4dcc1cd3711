#include "soundfile.h"

#include "utf16text.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace Zemlo::Host {

namespace {

bool isReadableFormat(int format)
{
    switch (format & SF_FORMAT_TYPEMASK)
    {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX:
    case SF_FORMAT_AIFF:
    case SF_FORMAT_FLAC:
        return true;
    default:
        return false;
    }
}

std::string extensionOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return path.substr(dot);
}

std::string reasonFor(SNDFILE* file)
{
    return sf_strerror(file);
}

} // namespace

int outputFormatFor(const std::string& path)
{
    const std::string extension = extensionOf(path);
    if (equalsIgnoringCase(extension, ".wav"))
        return SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    if (equalsIgnoringCase(extension, ".aif") || equalsIgnoringCase(extension, ".aiff"))
        return SF_FORMAT_AIFF | SF_FORMAT_FLOAT;
    if (equalsIgnoringCase(extension, ".flac"))
        return SF_FORMAT_FLAC | SF_FORMAT_PCM_24;
    return 0;
}

SoundFileReader::SoundFileReader(const std::string& path) : path(path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        throw std::runtime_error("cannot read the input " + path + ": " + std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        throw std::runtime_error("the input " + path + " is not a file");
    file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr)
        throw std::runtime_error("cannot read the input " + path + " as WAV, FLAC or AIFF: " + reasonFor(nullptr));
    if (!isReadableFormat(info.format))
    {
        sf_close(file);
        file = nullptr;
        throw std::runtime_error("the input " + path + " is in a format other than WAV, FLAC or AIFF");
    }
}

SoundFileReader::~SoundFileReader()
{
    if (file != nullptr)
        sf_close(file);
}

std::int64_t SoundFileReader::read(float* interleaved, std::int64_t count)
{
    const sf_count_t frames = sf_readf_float(file, interleaved, count);
    if (frames < count && sf_error(file) != SF_ERR_NO_ERROR)
        throw std::runtime_error("reading the input " + path + " failed: " + reasonFor(file));
    return frames;
}

SoundFileWriter::SoundFileWriter(const std::string& path, int channels, int sampleRate) : path(path)
{
    SF_INFO info {};
    info.channels = channels;
    info.samplerate = sampleRate;
    info.format = outputFormatFor(path);
    if (info.format == 0)
        throw std::runtime_error("cannot write " + path + ": the output's name must end in .wav, .flac, .aif or .aiff");
    if (!sf_format_check(&info))
        throw std::runtime_error("cannot write " + path + " at " + std::to_string(sampleRate) + " Hz in its format");
    file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr)
        throw std::runtime_error("cannot write the output " + path + ": " + reasonFor(nullptr));
    // Float samples beyond full scale become full scale in integer formats instead of wrapping.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

SoundFileWriter::~SoundFileWriter()
{
    if (file != nullptr)
        sf_close(file);
}

void SoundFileWriter::write(const float* interleaved, std::int64_t count)
{
    if (sf_writef_float(file, interleaved, count) != count)
        throw std::runtime_error("writing the output " + path + " failed: " + reasonFor(file));
}

void SoundFileWriter::close()
{
    SNDFILE* closing = file;
    file = nullptr;
    if (sf_close(closing) != 0)
        throw std::runtime_error("finishing the output " + path + " failed");
}

} // namespace Zemlo::Host
