// How the host writes an output file: the format that the name and the length choose, and the
// check that what was written reads back whole. Hours of audio are not rendered for this: the
// format is chosen from the frame count before anything is written.

#include "outputformat.h"
#include "soundfile.h"
#include "hostrun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <stdexcept>
#include <vector>

using namespace Zemlo::Host;

namespace Zemlo::Testing {
namespace {

constexpr std::int64_t kFramesOf(double seconds)
{
    return static_cast<std::int64_t>(seconds * 48000.0);
}

TEST(HostOutputFile, FormatFollowsTheNameAndWavBecomesRf64PastWhatItsSizesCount)
{
    struct Case
    {
        const char* name;
        int channels;
        std::int64_t frames;
        int format;
    };
    // 4 GiB of 32-bit float samples: 536,870,912 stereo frames (3.1 hours at 48 kHz).
    const Case cases[] = {
        {"short.wav", 2, kFramesOf(335.0), SF_FORMAT_WAV | SF_FORMAT_FLOAT},
        {"SHORT.WAV", 1, kFramesOf(335.0), SF_FORMAT_WAV | SF_FORMAT_FLOAT},
        {"just-fits.wav", 2, 536'870'000, SF_FORMAT_WAV | SF_FORMAT_FLOAT},
        {"long.wav", 2, kFramesOf(11520.0), SF_FORMAT_RF64 | SF_FORMAT_FLOAT},
        {"long-mono.wav", 1, kFramesOf(23000.0), SF_FORMAT_RF64 | SF_FORMAT_FLOAT},
        {"just-too-long.wav", 2, 536'870'912, SF_FORMAT_RF64 | SF_FORMAT_FLOAT},
        {"long.flac", 2, kFramesOf(11520.0), SF_FORMAT_FLAC | SF_FORMAT_PCM_24},
        {"short.aiff", 2, kFramesOf(335.0), SF_FORMAT_AIFF | SF_FORMAT_FLOAT},
        {"short.aif", 2, kFramesOf(335.0), SF_FORMAT_AIFF | SF_FORMAT_FLOAT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outputFormatFor(c.name, c.channels, c.frames), c.format);
    }
}

TEST(HostOutputFile, RefusesAnAiffTooLongAndNamesWithoutAFormat)
{
    EXPECT_THROW(outputFormatFor("long.aiff", 2, kFramesOf(11520.0)), std::runtime_error);
    EXPECT_THROW(outputFormatFor("out.mp3", 2, 100), std::runtime_error);
    EXPECT_THROW(outputFormatFor("folder.wav/out", 2, 100), std::runtime_error);
}

// A file that no longer holds what was written to it, as one whose sizes wrapped past 4 GiB,
// is not reported as finished.
TEST(HostOutputFile, WriterRefusesAFileThatReadsBackShort)
{
    ScratchFolder folder;
    const std::string path = folder.path("out.wav");
    const std::vector<float> frames(2 * 1000, 0.25f);

    SoundFileWriter whole(path, "out.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 48000);
    whole.write(frames.data(), 1000);
    EXPECT_NO_THROW(whole.close());

    SoundFileWriter cut(path, "out.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 48000);
    cut.write(frames.data(), 1000);
    ASSERT_EQ(truncate(path.c_str(), 4000), 0);
    EXPECT_THROW(cut.close(), std::runtime_error);
}

} // namespace
} // namespace Zemlo::Testing
