// Rendering files through the built bundle with the built sorvane-host.

#include "hostrun.h"
#include "testaudio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

namespace Zemlo::Testing {
namespace {

constexpr int kWav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

// Each render passes the extra arguments first, then the bundle, input and output. `lastRun` keeps
// the last run's output text for checks on what the host printed.
class HostRender : public ::testing::Test
{
protected:
    // Renders `input` with the extra arguments into `outputName` and answers what was written.
    TestAudio render(const std::string& inputName, const std::string& outputName,
                     const std::vector<std::string>& extra = {})
    {
        std::vector<std::string> arguments = extra;
        // Input and output go through folder.path, so renders do not depend on the working folder
        // that runHost sets.
        arguments.insert(arguments.end(), {SORVANE_BUNDLE, folder.path(inputName), folder.path(outputName)});
        lastRun = runHost(arguments, folder);
        EXPECT_TRUE(lastRun.exited);
        EXPECT_EQ(lastRun.exitCode, 0) << lastRun.err;
        // The output is read even after a failed run; the failure has already been reported above.
        return readAudio(folder.path(outputName));
    }

    ScratchFolder folder;
    HostRun lastRun;
};

TEST_F(HostRender, StereoFileComesOutStereoAtItsRateWithTheLastMeters)
{
    const TestAudio input = sineAudio(2, 44100, 30000);
    ASSERT_TRUE(writeAudio(folder.path("in.wav"), input, kWav16));

    const TestAudio output = render("in.wav", "out.wav", {"--set", "Depth=DEEP"});
    EXPECT_EQ(output.channels, 2);
    EXPECT_EQ(output.sampleRate, 44100);
    // A 16-bit input still gives a float WAV output.
    EXPECT_EQ(output.format, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
    EXPECT_EQ(output.frames(), input.frames());
    // A difference over 0.01 shows that the effect changed the signal.
    EXPECT_GT(maxDifference(output, input, 0, output.frames()), 0.01f) << "the output is the input unchanged";

    // The input meter follows (left + right) / 2 of two sines 0.3 rad apart: about -6.2 dB.
    std::smatch meters;
    // Meters are parsed from the summary line; each value carries a sign.
    ASSERT_TRUE(std::regex_search(
        lastRun.out, meters,
        std::regex(
            R"(Last meter values: input ([-+][0-9.]+) dB, output left ([-+][0-9.]+) dB, output right ([-+][0-9.]+) dB)")))
        << lastRun.out;
    EXPECT_NEAR(std::stod(meters[1]), -6.2, 0.5);
    // The output meters only get loose bounds, unlike the input meter.
    EXPECT_LT(std::stod(meters[2]), 6.0);
    EXPECT_GT(std::stod(meters[2]), -30.0);
    EXPECT_GT(std::stod(meters[3]), -30.0);
}

TEST_F(HostRender, MonoFileIsRenderedOnMonoBuses)
{
    // Mono at 48000 Hz differs from the stereo 44100 Hz input of the other tests in both channel
    // count and rate.
    ASSERT_TRUE(writeAudio(folder.path("mono.wav"), sineAudio(1, 48000, 20000), kWav16));
    const TestAudio output = render("mono.wav", "out.wav");
    EXPECT_EQ(output.channels, 1);
    EXPECT_EQ(output.sampleRate, 48000);
    EXPECT_EQ(output.frames(), 20000);
}

TEST_F(HostRender, ReadsAndWritesFlacAndAiff)
{
    const TestAudio input = sineAudio(2, 32000, 9000);
    ASSERT_TRUE(writeAudio(folder.path("in.flac"), input, SF_FORMAT_FLAC | SF_FORMAT_PCM_16));
    ASSERT_TRUE(writeAudio(folder.path("in.aiff"), input, SF_FORMAT_AIFF | SF_FORMAT_PCM_16));

    const TestAudio fromFlac = render("in.flac", "out.aiff");
    // The output format follows the output name, not the input: a FLAC input gives a float AIFF.
    EXPECT_EQ(fromFlac.format, SF_FORMAT_AIFF | SF_FORMAT_FLOAT);
    EXPECT_EQ(fromFlac.frames(), 9000);
    const TestAudio fromAiff = render("in.aiff", "out.flac");
    // A FLAC output is 24-bit, since FLAC does not hold float samples.
    EXPECT_EQ(fromAiff.format, SF_FORMAT_FLAC | SF_FORMAT_PCM_24);
    EXPECT_EQ(fromAiff.sampleRate, 32000);
    // The same 16-bit samples went in; the 24-bit output differs from the float one by rounding.
    EXPECT_LT(maxDifference(fromFlac, fromAiff, 0, 9000), 1.0e-6f * 20);
}

TEST_F(HostRender, LastBlockMayBeShorterThanTheBlockSize)
{
    ASSERT_TRUE(writeAudio(folder.path("in.wav"), sineAudio(2, 44100, 2500), kWav16));
    // A block size of 1000 splits the 2500 frames as 1000, 1000 and 500.
    EXPECT_EQ(render("in.wav", "out.wav", {"--block", "1000"}).frames(), 2500);
    // The `--block=1` form, with an equals sign, renders one frame per block.
    EXPECT_EQ(render("in.wav", "out1.wav", {"--block=1"}).frames(), 2500);
}

TEST_F(HostRender, RendersAreRepeatableAndSettingsReachTheProcessor)
{
    ASSERT_TRUE(writeAudio(folder.path("in.wav"), sineAudio(2, 44100, 20000), kWav16));
    const TestAudio shallow = render("in.wav", "shallow.wav", {"--set", "Depth=SHALLOW"});
    const TestAudio again = render("in.wav", "again.wav");
    const TestAudio deep = render("in.wav", "deep.wav", {"--set", "Depth=DEEP"});
    // Identical samples show that rendering twice gives the same result and that SHALLOW adds
    // nothing to the defaults.
    EXPECT_EQ(maxDifference(shallow, again, 0, 20000), 0.0f) << "SHALLOW is the default";
    EXPECT_GT(maxDifference(shallow, deep, 0, 20000), 1.0e-3f);

    // One position reached three ways: the typed number, the value text, the normalised value.
    const TestAudio typed = render("in.wav", "typed.wav", {"--set", "Speed=7.5", "--set", "Mode=45"});
    // `--set=` carries the whole setting in one argument, including the value text's spaces.
    const TestAudio texts
        = render("in.wav", "texts.wav", {"--set=Speed=7.5  (2.66 Hz)", "--set", "Mode=45 deg"});
    // The suffix n marks a normalised value: 0.75n and 0.25n reach the same positions as 7.5 and
    // 45.
    const TestAudio normalised
        = render("in.wav", "normalised.wav", {"--set", "Speed=0.75n", "--set", "Mode=0.25n"});
    EXPECT_EQ(maxDifference(typed, texts, 0, 20000), 0.0f);
    EXPECT_EQ(maxDifference(typed, normalised, 0, 20000), 0.0f);
    // The typed settings also differ from the defaults, so the equalities above are not trivially
    // true.
    EXPECT_GT(maxDifference(typed, again, 0, 20000), 1.0e-3f);
}

TEST_F(HostRender, AutomationTakesEffectInTheBlockThatHoldsItsTime)
{
    ASSERT_TRUE(writeAudio(folder.path("in.wav"), sineAudio(2, 44100, 44100), kWav16));
    // The automation text mixes a comment line, a blank line, leading spaces and a CRLF line end.
    // The render must succeed with all of them.
    writeText(folder.path("changes.txt"), "# seconds  change\n\n0.5 Depth=DEEP\n  0.75 Mode=VIB\r\n");
    const TestAudio plain = render("in.wav", "plain.wav");
    const TestAudio automated
        = render("in.wav", "automated.wav", {"--automation", folder.path("changes.txt")});

    // 0.5 s is frame 22050, inside the block of 512 frames that starts at frame 21504.
    EXPECT_EQ(maxDifference(plain, automated, 0, 21504), 0.0f);
    EXPECT_GT(maxDifference(plain, automated, 21504, 44100), 1.0e-3f);
}

TEST_F(HostRender, DemoInputIsWrittenAndRendered)
{
    // With `--demo-input`, no input is named: the host writes its own input to dry.wav, then
    // renders it into wet.wav.
    lastRun = runHost({"--demo-input", "dry.wav", SORVANE_BUNDLE, "wet.wav"}, folder);
    ASSERT_EQ(lastRun.exitCode, 0) << lastRun.err;
    const TestAudio dry = readAudio(folder.path("dry.wav"));
    const TestAudio wet = readAudio(folder.path("wet.wav"));
    EXPECT_EQ(dry.channels, 2);
    EXPECT_EQ(wet.channels, 2);
    EXPECT_EQ(wet.frames(), dry.frames());
    EXPECT_GT(maxDifference(dry, wet, 0, wet.frames()), 0.01f);
    // The summary on standard output names the output file.
    EXPECT_NE(lastRun.out.find("into wet.wav"), std::string::npos) << lastRun.out;
}

} // namespace
} // namespace Zemlo::Testing
