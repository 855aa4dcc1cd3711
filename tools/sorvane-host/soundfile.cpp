/*
 * Wraps libsndfile for the host. SoundFileReader accepts only a regular file whose container is
 * WAV, RF64, AIFF or FLAC, and then hands out interleaved float frames. SoundFileWriter checks the
 * format, channel count and rate before creating its file and counts every frame written. On
 * close, it reopens the file to confirm the header holds that count. Each libsndfile failure
 * becomes a one-line std::runtime_error naming the file.
 */
#include "soundfile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace Zemlo::Host {

namespace {

bool isReadableFormat(int format)
{
    // Only the container part of the format is compared, so any sample encoding in the subtype
    // bits is accepted.
    switch (format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX:
    case SF_FORMAT_RF64:
    case SF_FORMAT_AIFF:
    case SF_FORMAT_FLAC:
        return true;
    default:
        return false;
    }
}

std::string reasonFor(SNDFILE* file)
{
    // With a null file, libsndfile reports the last error from an open that failed, which is why
    // the constructors pass nullptr.
    return sf_strerror(file);
}

} // namespace

SoundFileReader::SoundFileReader(const std::string& path) : path(path)
{
    struct stat status
    {};
    // Checked before sf_open so that a missing path or a directory gets its own message instead of
    // a libsndfile one.
    if (stat(path.c_str(), &status) != 0)
        throw std::runtime_error("cannot read the input " + path + ": " + std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        throw std::runtime_error("the input " + path + " is not a file");
    file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr)
        throw std::runtime_error("cannot read the input " + path
                                 + " as WAV, FLAC or AIFF: " + reasonFor(nullptr));
    if (!isReadableFormat(info.format)) {
        // The destructor does not run when a constructor throws, so the file is closed here.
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
    // A short count with no error is just the end of the file; only a short count with libsndfile
    // in an error state throws.
    if (frames < count && sf_error(file) != SF_ERR_NO_ERROR)
        throw std::runtime_error("reading the input " + path + " failed: " + reasonFor(file));
    return frames;
}

SoundFileWriter::SoundFileWriter(const std::string& path, const std::string& shownPath, int format,
                                 int channels, int sampleRate)
    : path(path), shownPath(shownPath)
{
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = sampleRate;
    info.format = format;
    // Rejects an impossible combination of format, channel count and rate before sf_open, so no
    // file is created for it.
    if (!sf_format_check(&info))
        throw std::runtime_error("cannot write " + shownPath + " at " + std::to_string(sampleRate)
                                 + " Hz in its format");
    file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr)
        throw std::runtime_error("cannot write the output " + shownPath + ": " + reasonFor(nullptr));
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
        throw std::runtime_error("writing the output " + shownPath + " failed: " + reasonFor(file));
    // Only whole successful writes are counted; close compares this total with the frame count
    // read back from the header.
    framesWritten += count;
}

void SoundFileWriter::close()
{
    SNDFILE* closing = file;
    // Cleared before closing so the destructor never closes the handle a second time, even when
    // this throws.
    file = nullptr;
    if (sf_close(closing) != 0)
        throw std::runtime_error("finishing the output " + shownPath + " failed");
    // A file whose sizes could not hold what was written reads back short: it is no finished output.
    // (A device or a pipe cannot be read back.)
    struct stat status
    {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return;
    SF_INFO info{};
    SNDFILE* written = sf_open(path.c_str(), SFM_READ, &info);
    if (written != nullptr)
        sf_close(written);
    if (written == nullptr || info.frames != framesWritten)
        throw std::runtime_error(
            "the output " + shownPath + " would read back as "
            + (written == nullptr ? std::string("no audio") : std::to_string(info.frames) + " frames")
            + " instead of the " + std::to_string(framesWritten) + " written");
}

} // namespace Zemlo::Host
