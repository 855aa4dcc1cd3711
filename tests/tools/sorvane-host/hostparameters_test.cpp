// The host's parameter list and the processor's state through the host's files.

#include "hostrun.h"
#include "testaudio.h"

#include <gtest/gtest.h>

#include <regex>

namespace Zemlo::Testing {
namespace {

// One row of `--list`, with the title's padding removed. `value` is the displayed text, not a
// number.
struct ListedParameter
{
    int id;
    std::string title;
    int flags;
    int steps;
    std::string value;
};

// The rows of --list: ID, title, numeric flags, flag names, step count, value text.
std::vector<ListedParameter> listedParameters(const std::string& out)
{
    std::vector<ListedParameter> rows;
    // The groups are: ID, two spaces, a title padded to 16 characters, two spaces, numeric flags,
    // flag names, step count, two spaces, then the rest as the value text. Headers and other lines
    // do not match and are skipped.
    const std::regex row(R"(^ *([0-9]+)  (.{16})  ([0-9]+) +[a-z,-]+ +([0-9]+)  (.*)$)");
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_match(line, match, row)) {
            std::string title = match[2];
            // Removes the title's padding: "Speed" followed by 11 spaces becomes "Speed". An
            // all-space title gives npos, and npos + 1 is 0, so the whole title is erased.
            title.erase(title.find_last_not_of(' ') + 1);
            // The groups can only be digits where stoi reads them, so stoi sees only digit strings
            // here.
            rows.push_back({std::stoi(match[1]), title, std::stoi(match[3]), std::stoi(match[4]), match[5]});
        }
    }
    return rows;
}

// Value texts in listing order, so a whole listing can be compared with one vector.
std::vector<std::string> valueTexts(const std::vector<ListedParameter>& rows)
{
    std::vector<std::string> texts;
    for (const ListedParameter& row : rows)
        texts.push_back(row.value);
    return texts;
}

class HostParameters : public ::testing::Test
{
protected:
    // Uses EXPECT rather than ASSERT, so a failed run is reported and its result is still returned
    // for the checks that follow.
    HostRun run(const std::vector<std::string>& arguments)
    {
        HostRun result = runHost(arguments, folder);
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result;
    }

    ScratchFolder folder;
};

TEST_F(HostParameters, ListShowsTheSixParametersWithIdsFlagsStepsAndTexts)
{
    const std::vector<ListedParameter> rows = listedParameters(run({"--list", SORVANE_BUNDLE}).out);
    // After this assert, `rows` has exactly as many entries as `expected`, so indexing both in the
    // loop stays in range.
    ASSERT_EQ(rows.size(), 6u);
    const ListedParameter expected[] = {
        {0, "Speed", 1, 64, "5.0  (0.71 Hz)"}, {1, "Depth", 9, 1, "SHALLOW"},
        {2, "Mode", 1, 64, "CHORUS"},          {3, "Input Meter", 2, 0, "0.0000"},
        {4, "Output Meter L", 2, 0, "0.0000"}, {5, "Output Meter R", 2, 0, "0.0000"},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].title);
        EXPECT_EQ(rows[i].id, expected[i].id);
        EXPECT_EQ(rows[i].title, expected[i].title);
        EXPECT_EQ(rows[i].flags, expected[i].flags);
        EXPECT_EQ(rows[i].steps, expected[i].steps);
        EXPECT_EQ(rows[i].value, expected[i].value);
    }
}

TEST_F(HostParameters, ListAfterARenderShowsTheSettingsAndTheMetersTheControllerReceived)
{
    ASSERT_TRUE(
        writeAudio(folder.path("in.wav"), sineAudio(2, 44100, 8000), SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    // A render and `--list` in one run: the listing comes after processing, so it shows what the
    // controller holds at the end.
    const std::vector<ListedParameter> rows
        = listedParameters(run({"--set", "Mode=VIB", "--list", SORVANE_BUNDLE, "in.wav", "out.wav"}).out);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[2].value, "VIB");
    // The meter starts at 0.0000 in a plain listing. Any other text shows that a value travelled
    // from the processor back to the controller.
    EXPECT_NE(rows[3].value, "0.0000") << "the input meter never reached the controller";
}

TEST_F(HostParameters, SavedStateHoldsTheStepsAndLoadsIntoProcessorAndController)
{
    // The settings mix forms: a typed number, a lowercase name and value ("depth=deep"), and a
    // value text with its unit ("45 deg").
    run({"--set", "Speed=7.5", "--set", "depth=deep", "--set", "Mode=45 deg", "--save-state", "song.state",
         SORVANE_BUNDLE});
    // readText reads binary, so the state's zero bytes are kept.
    const std::string state = readText(folder.path("song.state"));
    // The length 20 is given explicitly because the literal holds zero bytes; without it, the
    // string would end at the first one.
    const std::string expected("\x01\0\0\0"
                               "\x41\0\0\0"
                               "\x30\0\0\0"
                               "\x01\0\0\0"
                               "\x10\0\0\0",
                               20);
    EXPECT_EQ(state, expected);

    const std::vector<ListedParameter> loaded
        = listedParameters(run({"--load-state", "song.state", "--list", SORVANE_BUNDLE}).out);
    // The listing after the load matches the saved settings, so the controller received the state
    // too.
    EXPECT_EQ(valueTexts(loaded),
              (std::vector<std::string>{"7.5  (2.66 Hz)", "DEEP", "45 deg", "0.0000", "0.0000", "0.0000"}));

    // The processor plays the loaded steps: the render equals one with the same settings.
    ASSERT_TRUE(
        writeAudio(folder.path("in.wav"), sineAudio(2, 44100, 20000), SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    run({"--load-state", "song.state", SORVANE_BUNDLE, "in.wav", "fromstate.wav"});
    run({"--set", "Speed=7.5", "--set", "Depth=DEEP", "--set", "Mode=45", SORVANE_BUNDLE, "in.wav",
         "fromsettings.wav"});
    run({SORVANE_BUNDLE, "in.wav", "defaults.wav"});
    const TestAudio fromState = readAudio(folder.path("fromstate.wav"));
    // The render from the loaded state equals the render from the same settings sample for sample.
    EXPECT_EQ(maxDifference(fromState, readAudio(folder.path("fromsettings.wav")), 0, 20000), 0.0f);
    // The render also differs from the defaults, so the equality above is not two default renders
    // agreeing.
    EXPECT_GT(maxDifference(fromState, readAudio(folder.path("defaults.wav")), 0, 20000), 1.0e-3f);

    // Saved again after the load, the state is unchanged.
    run({"--load-state", "song.state", "--save-state", "again.state", SORVANE_BUNDLE});
    // The round trip gives back the same 20 bytes.
    EXPECT_EQ(readText(folder.path("again.state")), expected);
}

TEST_F(HostParameters, SettingsAfterALoadOverrideTheLoadedSteps)
{
    // first.state holds Depth=DEEP and Speed=10.
    run({"--set", "Depth=DEEP", "--set", "Speed=10", "--save-state", "first.state", SORVANE_BUNDLE});
    const std::vector<ListedParameter> rows = listedParameters(
        run({"--load-state", "first.state", "--set", "Speed=0.0", "--list", SORVANE_BUNDLE}).out);
    // The later `--set` replaces the loaded Speed.
    EXPECT_EQ(valueTexts(rows)[0], "0.0  (0.05 Hz)");
    // Depth, which was not set again, keeps its loaded value.
    EXPECT_EQ(valueTexts(rows)[1], "DEEP");
}

// The plug-in reads a state of any version as its own; the host loads it too but says that the
// version is not the plug-in's.
TEST_F(HostParameters, StateOfAnotherVersionLoadsWithAWarning)
{
    struct Version
    {
        std::string firstField;
        const char* warning; // nullptr: none
    };
    // Only the first four bytes vary. The warning quotes the field as a signed number, so all ones
    // reads as -1.
    const Version versions[] = {
        {std::string("\x01\0\0\0", 4), nullptr},
        {std::string("\x07\0\0\0", 4), "has version 7, not the plug-in's 1"},
        {std::string("\xff\xff\xff\xff", 4), "has version -1, not the plug-in's 1"},
    };
    for (const Version& version : versions) {
        SCOPED_TRACE(version.warning != nullptr ? version.warning : "version 1");
        // Each version's first field is followed by the same 16 bytes that song.state holds after
        // its own first field.
        writeText(folder.path("other.state"),
                  version.firstField
                      + std::string("\x41\0\0\0"
                                    "\x30\0\0\0"
                                    "\x01\0\0\0"
                                    "\x10\0\0\0",
                                    16));
        const HostRun loaded = run({"--load-state", "other.state", "--list", SORVANE_BUNDLE});
        // Every version loads the same steps: Speed shows 7.5 in each case.
        EXPECT_EQ(valueTexts(listedParameters(loaded.out))[0], "7.5  (2.66 Hz)");
        if (version.warning == nullptr) {
            // A state of the plug-in's own version loads without a word on stderr.
            EXPECT_EQ(loaded.err, "");
            continue;
        }
        const std::vector<std::string> lines = loaded.errorLines();
        ASSERT_EQ(lines.size(), 1u) << loaded.err;
        // rfind with position 0 returns 0 only when the line starts with the prefix.
        EXPECT_EQ(lines[0].rfind("sorvane-host: warning: the state file other.state ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(version.warning), std::string::npos) << lines[0];
    }
}

} // namespace
} // namespace Zemlo::Testing
