// Whatever the user gets wrong, sorvane-host ends with one line of error and a non-zero status,
// never a crash, and leaves no output file behind.

#include "hostrun.h"
#include "testaudio.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace Zemlo::Testing {
namespace {

// One wrong invocation: its arguments, the exit status expected, and a piece that the single error
// line must contain.
struct BadInput
{
    const char* label;
    std::vector<std::string> arguments;
    int exitCode;
    const char* message; // a part of the error line
};

class HostBadInput : public ::testing::Test
{
protected:
    // Creates the files the cases refer to in the scratch folder. These are a 4000-frame stereo
    // sine in WAV and AU, a three-channel WAV, and files that only pretend to be audio or state.
    // It also writes automation files with one bad line and two fake bundles.
    void SetUp() override
    {
        const TestAudio stereo = sineAudio(2, 44100, 4000);
        ASSERT_TRUE(writeAudio(folder.path("in.wav"), stereo, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        ASSERT_TRUE(writeAudio(folder.path("three.wav"), sineAudio(3, 44100, 4000),
                               SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        ASSERT_TRUE(writeAudio(folder.path("in.au"), stereo, SF_FORMAT_AU | SF_FORMAT_PCM_16));
        writeText(folder.path("text.wav"), "these are not samples\n");
        writeText(folder.path("empty.state"), "");
        writeText(folder.path("bad-time.txt"), "0.1 Speed=5\nsoon Depth=DEEP\n");
        writeText(folder.path("bad-value.txt"), "# fine so far\n0.1 Speed=5\n0.2 Mode=sideways\n");
        // A bundle folder with no Contents at all, for the missing-module case.
        ASSERT_EQ(mkdir(folder.path("Empty.vst3").c_str(), 0755), 0);
        const std::string fakeModuleFolder
            = folder.path("Fake.vst3/Contents/" + std::string(HOST_ARCH_FOLDER));
        // mkdir -p builds the nested Contents/<arch> path in one call, and the single quotes keep
        // the scratch path as one shell argument.
        ASSERT_EQ(std::system(("mkdir -p '" + fakeModuleFolder + "'").c_str()), 0);
        // A file with the module's expected name but text inside, so the load itself fails.
        writeText(fakeModuleFolder + "/Fake.so", "not a shared library");
    }

    ScratchFolder folder;
};

TEST_F(HostBadInput, EndsWithOneErrorLineAndNoOutput)
{
    // The other bundle names are relative, like the files SetUp writes into the scratch folder.
    const std::string bundle = SORVANE_BUNDLE;
    // In this table, status 2 goes with command lines the host cannot parse and status 1 with
    // every other failure. Many cases also fix the exact wording, including the hint that follows
    // a rejected value.
    const BadInput cases[] = {
        {"missing bundle", {"nowhere.vst3", "in.wav", "out.wav"}, 1, "no VST 3 bundle at nowhere.vst3"},
        {"bundle without module file", {"Empty.vst3", "in.wav", "out.wav"}, 1, "holds no module file"},
        {"module file that cannot load", {"Fake.vst3", "in.wav", "out.wav"}, 1, "cannot load"},
        {"module without the exports",
         {NO_EXPORTS_BUNDLE, "in.wav", "out.wav"},
         1,
         "does not export ModuleEntry"},
        {"unknown parameter title",
         {"--set", "Volume=3", bundle, "in.wav", "out.wav"},
         1,
         "no parameter titled 'Volume'"},
        {"read-only parameter",
         {"--set", "Output Meter L=0.5n", bundle, "in.wav", "out.wav"},
         1,
         "read-only"},
        {"text that does not parse",
         {"--set", "Depth=LOUD", bundle, "in.wav", "out.wav"},
         1,
         "'LOUD' is no value of Depth"},
        {"number outside a list's range",
         {"--set", "Mode=400", bundle, "in.wav", "out.wav"},
         1,
         "'400' is no value of Mode"},
        {"normalised value outside 0 to 1",
         {"--set", "Speed=2n", bundle, "in.wav", "out.wav"},
         1,
         "outside 0 to 1"},
        {"number with letters after it",
         {"--set", "Speed=3abc", bundle, "in.wav", "out.wav"},
         1,
         "'3abc' is no value of Speed (give a number from 0 to 10,"},
        {"decimal comma",
         {"--set", "Speed=7,5", bundle, "in.wav", "out.wav"},
         1,
         "'7,5' is no value of Speed"},
        {"second equals sign",
         {"--set", "Speed=3=4", bundle, "in.wav", "out.wav"},
         1,
         "'3=4' is no value of Speed"},
        {"not a number",
         {"--set", "Speed=NaN", bundle, "in.wav", "out.wav"},
         1,
         "'NaN' is no value of Speed"},
        {"number below the range",
         {"--set", "Speed=-1", bundle, "in.wav", "out.wav"},
         1,
         "'-1' is no value of Speed (give a number from 0 to 10,"},
        {"number beyond the range",
         {"--set", "Speed=10.5", bundle, "in.wav", "out.wav"},
         1,
         "'10.5' is no value of Speed"},
        {"number beyond double",
         {"--set", "Speed=1e400", bundle, "in.wav", "out.wav"},
         1,
         "'1e400' is no value of Speed"},
        {"typed number beyond 0 to 1",
         {"--set", "Depth=2", bundle, "in.wav", "out.wav"},
         1,
         "'2' is no value of Depth (give a number from 0 to 1,"},
        {"nan with an n",
         {"--set", "Depth=nann", bundle, "in.wav", "out.wav"},
         1,
         "'nann' is no value of Depth (give a number from 0 to 1, the value text 'SHALLOW' or 'DEEP', or a "
         "normalised value"},
        {"hexadecimal normalised value",
         {"--set", "Mode=0x1p-1n", bundle, "in.wav", "out.wav"},
         1,
         "'0x1p-1n' is no value of Mode (give a number from 0 to 1, a value text from 'VIB' to 'CHORUS'"},
        {"assignment without =", {"--set", "Speed", bundle, "in.wav", "out.wav"}, 1, "TITLE=VALUE"},
        {"missing input", {bundle, "absent.wav", "out.wav"}, 1, "cannot read the input absent.wav"},
        {"input that is no audio", {bundle, "text.wav", "out.wav"}, 1, "as WAV, FLAC or AIFF"},
        {"input in another format", {bundle, "in.au", "out.wav"}, 1, "format other than WAV, FLAC or AIFF"},
        {"more than two channels", {bundle, "three.wav", "out.wav"}, 1, "has 3 channels"},
        {"unsupported output format",
         {bundle, "in.wav", "out.mp3"},
         1,
         "must end in .wav, .flac, .aif or .aiff"},
        {"unwritable output", {bundle, "in.wav", "no-such-folder/out.wav"}, 1, "cannot write the output"},
        {"output over the input", {bundle, "in.wav", "./in.wav"}, 1, "is the input file"},
        {"missing state file",
         {"--load-state", "absent.state", "--list", bundle},
         1,
         "cannot read the state file"},
        {"empty state file", {"--load-state", "empty.state", "--list", bundle}, 1, "is empty"},
        {"endless state file",
         {"--load-state", "/dev/zero", "--list", bundle},
         1,
         "state file /dev/zero is too large"},
        {"unwritable state file",
         {"--set", "Speed=1", "--save-state", "no-such-folder/s", bundle},
         1,
         "cannot write the state file"},
        {"missing automation file",
         {"--automation", "absent.txt", bundle, "in.wav", "out.wav"},
         1,
         "cannot read the automation file"},
        {"endless automation file",
         {"--automation", "/dev/zero", bundle, "in.wav", "out.wav"},
         1,
         "automation file /dev/zero is too large"},
        {"automation time",
         {"--automation", "bad-time.txt", bundle, "in.wav", "out.wav"},
         1,
         "bad-time.txt line 2: 'soon'"},
        {"automation value",
         {"--automation", "bad-value.txt", bundle, "in.wav", "out.wav"},
         1,
         "bad-value.txt line 3: 'sideways'"},
        {"block size zero", {"--block", "0", bundle, "in.wav", "out.wav"}, 2, "--block needs a whole number"},
        {"block size not a number",
         {"--block=big", bundle, "in.wav", "out.wav"},
         2,
         "--block needs a whole number"},
        {"unknown option", {"--wet", bundle, "in.wav", "out.wav"}, 2, "unknown option --wet"},
        {"option without value", {bundle, "in.wav", "out.wav", "--set"}, 2, "--set needs a value"},
        {"input without output", {bundle, "in.wav"}, 2, "give both an INPUT and an OUTPUT"},
        {"nothing to do", {bundle}, 2, "nothing to do"},
        {"no bundle", {}, 2, "no bundle given"},
    };
    // Every case runs in the same folder, and out.wav is never removed, so one case that wrongly
    // wrote it would also fail every case after it.
    for (const BadInput& c : cases) {
        // The label is added to every failure message in this iteration, naming the case that
        // failed.
        SCOPED_TRACE(c.label);
        const HostRun run = runHost(c.arguments, folder);
        // ASSERT ends the test at once, since a host killed by a signal has no exit status to
        // compare.
        ASSERT_TRUE(run.exited) << "ended by a signal";
        EXPECT_EQ(run.exitCode, c.exitCode);
        const std::vector<std::string> lines = run.errorLines();
        // Exactly one line is allowed, so an error followed by usage text or a second message
        // fails here; err is printed to show what came instead.
        ASSERT_EQ(lines.size(), 1u) << run.err;
        // rfind from position 0 matches only at the start, so this checks that the line begins
        // with the program's prefix.
        EXPECT_EQ(lines[0].rfind("sorvane-host: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.message), std::string::npos) << lines[0];
        // Neither output name may exist after a failure, including the .mp3 name the host was told
        // to refuse.
        EXPECT_FALSE(fileExists(folder.path("out.wav")));
        EXPECT_FALSE(fileExists(folder.path("out.mp3")));
    }
    // The input that was named as the output is still the input.
    EXPECT_EQ(readAudio(folder.path("in.wav")).frames(), 4000);
}

// A line of an input file quoted in an error shows as printable text, cut when it is long, so
// that it can neither spoil the terminal nor flood it.
TEST_F(HostBadInput, QuotesLinesOfInputFilesPrintableAndShort)
{
    // One automation file with a bad line, and the quoted form the error must show for it.
    struct QuotedLine
    {
        const char* label;
        std::string automation;
        std::string shown; // a part of the error line
    };
    // Control characters and bytes that are not UTF-8 must appear as \r or uppercase \xHH escapes;
    // a C1 control is escaped byte by byte even though it is valid UTF-8. UTF-8 letters pass
    // unchanged, and a quote longer than 60 characters is cut, with "..." after its closing quote.
    const QuotedLine cases[] = {
        {"terminal controls", "0.1 Mode=\x1b[2J\x07\x7f\n", R"('\x1B[2J\x07\x7F' is no value of Mode)"},
        {"a carriage return inside", "0.1 Mode=VIB\rCHORUS\n", R"('VIB\rCHORUS' is no value)"},
        {"a zero byte", std::string("0.1 Mode=VIB\0x\n", 15), R"('VIB\x00x' is no value)"},
        {"a stray byte", "0.1 Mode=caf\xe9\n", R"('caf\xE9' is no value)"},
        {"a C1 control",
         "0.1 Mode=\xc2\x9b"
         "2J\n",
         R"('\xC2\x9B2J' is no value)"},
        {"UTF-8 letters", "0.1 Mode=gr\xc3\xbcn\n", "'gr\xc3\xbcn' is no value"},
        {"a long value", "0.1 Mode=" + std::string(100000, 'x') + "\n",
         "'" + std::string(60, 'x') + "'... is no value"},
        {"a long time", std::string(5000, '1') + " Mode=VIB\n",
         "'" + std::string(60, '1') + "'... is not a time"},
    };
    for (const QuotedLine& c : cases) {
        SCOPED_TRACE(c.label);
        // Rewritten for each case. The zero-byte case builds its string with an explicit length of
        // 15, so the embedded zero and the text after it stay in.
        writeText(folder.path("changes.txt"), c.automation);
        // The bundle, input and output are all valid, so the automation file is the only thing
        // wrong.
        const HostRun run
            = runHost({"--automation", "changes.txt", SORVANE_BUNDLE, "in.wav", "out.wav"}, folder);
        EXPECT_EQ(run.exitCode, 1);
        const std::vector<std::string> lines = run.errorLines();
        ASSERT_EQ(lines.size(), 1u) << run.err;
        EXPECT_NE(lines[0].find("changes.txt line 1: " + c.shown), std::string::npos) << lines[0];
        // Even the 100000-character value must leave an error line under 400 bytes.
        EXPECT_LT(lines[0].size(), 400u);
        // No byte below 0x20 and no 0x7f may reach the line; bytes from 0x80 up are allowed so
        // that UTF-8 letters can pass.
        for (const char byte : lines[0])
            EXPECT_TRUE(static_cast<unsigned char>(byte) >= 0x20 && byte != 0x7f) << lines[0];
    }
}

// --help must exit with status 0 and name each option in the standard output it prints.
TEST_F(HostBadInput, HelpDescribesTheOptions)
{
    const HostRun run = runHost({"--help"}, folder);
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option :
         {"--set", "--automation", "--block", "--list", "--save-state", "--load-state", "--demo-input"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

} // namespace
} // namespace Zemlo::Testing
