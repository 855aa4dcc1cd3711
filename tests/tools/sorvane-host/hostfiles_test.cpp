// The files around a run: sorvane-host never writes over a file that it reads, replaces an
// output only with a finished one, and fails when what it prints cannot be written.

#include "hostrun.h"
#include "testaudio.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <map>

namespace Zemlo::Testing {
namespace {

namespace fs = std::filesystem;

// Test inputs are written as 16-bit PCM WAV. The host itself writes WAV outputs as float, so an
// input and an output of the same render never share a format.
constexpr int kWav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

// Every entry under a folder: a regular file by its bytes, a link by where it points.
std::map<std::string, std::string> snapshot(const std::string& folder)
{
    // Keys are paths as the iterator gives them under `folder`. Two snapshots of the same folder
    // can therefore be compared entry by entry.
    std::map<std::string, std::string> entries;
    // The iterator does not follow links to folders, so a link into `renders/` is recorded once,
    // as a link, and not walked a second time.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().string();
        // The link test must come before is_regular_file, which follows the link. Otherwise
        // link-to-in.wav would be recorded as a copy of in.wav's bytes, and a change of where it
        // points would go unseen.
        if (entry.is_symlink())
            entries[path] = "link to " + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file())
            entries[path] = readText(path);
    }
    // Comparing two of these maps catches a new file, a removed file, changed bytes and a
    // retargeted link. A leftover temporary file shows up as a new key.
    return entries;
}

// Permission bits of the file that `path` leads to. stat follows links, so a link reports its
// target's mode.
mode_t permissionsOf(const std::string& path)
{
    struct stat info
    {};
    // The result is not checked: on failure `info` stays zeroed and the function answers 0, which
    // fails any comparison with a real mode.
    stat(path.c_str(), &info);
    // 07777 keeps the permission bits and setuid, setgid and sticky, and drops the file-type bits.
    // For example, 0100640 becomes 0640.
    return info.st_mode & 07777;
}

// Each test gets a fresh ScratchFolder holding in.wav (20000 stereo frames at 44100 Hz) and
// short.wav (500 frames). Host runs name files relative to that folder.
class HostFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp ends the test before its body runs, so no test starts without its
        // inputs.
        ASSERT_TRUE(writeAudio(folder.path("in.wav"), sineAudio(2, 44100, 20000), kWav16));
        ASSERT_TRUE(writeAudio(folder.path("short.wav"), sineAudio(2, 44100, 500), kWav16));
    }

    // Renders short.wav into `output`, as the output of an earlier run.
    void renderEarlierOutput(const std::string& output)
    {
        // Rendering the 500-frame short.wav makes an earlier output easy to tell apart from a
        // 20000-frame render of in.wav.
        const HostRun run = runHost({SORVANE_BUNDLE, "short.wav", output}, folder);
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }

    // Removed with everything in it when the fixture is destroyed.
    ScratchFolder folder;
};

TEST_F(HostFiles, RefusesToWriteOverAFileThatTheRunReadsOrWrites)
{
    // A bundle of its own, so that a write into its module file harms nothing else.
    ASSERT_EQ(mkdir(folder.path("copy").c_str(), 0755), 0);
    const std::string bundle = folder.path("copy/Sorvane.vst3");
    // The copy goes under `copy/`, inside the scratch folder. A link to its module file then
    // points only at files that this test owns.
    ASSERT_EQ(std::system(("cp -r '" + std::string(SORVANE_BUNDLE) + "' '" + bundle + "'").c_str()), 0);
    // The module file inside the copied bundle; HOST_ARCH_FOLDER picks the architecture folder.
    // The assert that follows checks this layout before any case depends on it.
    const std::string module = bundle + "/Contents/" + HOST_ARCH_FOLDER + "/Sorvane.so";
    ASSERT_TRUE(fileExists(module));
    // old.wav is an existing output for the case where the demo input names the output.
    renderEarlierOutput("old.wav");
    // song.state is made with the shared bundle; its bytes are only read here, by `--load-state`.
    const HostRun saved = runHost({"--set", "Speed=1", "--save-state", "song.state", SORVANE_BUNDLE}, folder);
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    // Automation text under a .wav name. As an output name it passes the format check, so the
    // clash with the automation file is what must refuse the run.
    writeText(folder.path("changes.wav"), "0.1 Speed=5\n");
    // The relative target "in.wav" is resolved from the link's own folder, which is the scratch
    // folder.
    ASSERT_EQ(symlink("in.wav", folder.path("link-to-in.wav").c_str()), 0);
    // A hard link has another name but the same file. A check by name alone would miss it; the
    // host must compare the files themselves.
    ASSERT_EQ(link(folder.path("in.wav").c_str(), folder.path("hard-in.wav").c_str()), 0);
    // module.wav leads to the module file under a name that the output format check accepts.
    ASSERT_EQ(symlink(module.c_str(), folder.path("module.wav").c_str()), 0);
    ASSERT_EQ(symlink("song.state", folder.path("state.wav").c_str()), 0);

    struct Clash
    {
        const char* label;
        std::vector<std::string> arguments;
        const char* message; // a part of the error line
    };
    // Each case names the same file in two roles, sometimes under another spelling ("./out.wav"),
    // through a link, or through a hard link. The expected text is a part of the single error
    // line.
    const Clash cases[] = {
        {"state over the input",
         {"--save-state", "in.wav", bundle, "in.wav", "out.wav"},
         "the state file to save in.wav is the input file in.wav"},
        {"state over the output",
         {"--save-state", "./out.wav", bundle, "in.wav", "out.wav"},
         "the output out.wav is the state file to save ./out.wav"},
        {"state over the module file",
         {"--set", "Speed=1", "--save-state", module, bundle},
         "is the module file"},
        {"state over a link to the input",
         {"--save-state", "link-to-in.wav", bundle, "in.wav", "out.wav"},
         "is the input file in.wav"},
        {"state over a hard link of the input",
         {"--save-state", "hard-in.wav", bundle, "in.wav", "out.wav"},
         "is the input file in.wav"},
        {"state over the loaded state",
         {"--load-state", "song.state", "--save-state", "song.state", bundle},
         "is the state file to load song.state"},
        {"state over the automation",
         {"--automation", "changes.wav", "--save-state", "changes.wav", bundle, "in.wav", "out.wav"},
         "is the automation file"},
        {"output over the automation",
         {"--automation", "changes.wav", bundle, "in.wav", "changes.wav"},
         "the output changes.wav is the automation file"},
        {"output over the loaded state",
         {"--load-state", "song.state", bundle, "in.wav", "state.wav"},
         "is the state file to load"},
        {"output over a hard link of the input", {bundle, "in.wav", "hard-in.wav"}, "is the input file"},
        {"output over the module file", {bundle, "in.wav", "module.wav"}, "is the module file"},
        {"demo input over the output",
         {"--demo-input", "old.wav", bundle, "old.wav"},
         "the demo input old.wav is the output old.wav"},
        {"demo input over the state",
         {"--demo-input", "dry.wav", "--save-state", "dry.wav", bundle, "wet.wav"},
         "the demo input dry.wav is the state file to save"},
        {"demo input over the module file",
         {"--demo-input", "module.wav", bundle, "wet.wav"},
         "is the module file"},
    };
    // One snapshot for all cases: each refused run must leave every file as it was, and create
    // none of out.wav, wet.wav or dry.wav.
    const std::map<std::string, std::string> before = snapshot(folder.path("."));
    for (const Clash& c : cases) {
        SCOPED_TRACE(c.label);
        // Each call waits for the host and deletes its stdout and stderr capture files. Those
        // hidden files are gone before the next snapshot is taken.
        const HostRun run = runHost(c.arguments, folder);
        // A signal means no exit code to check, so the loop stops here instead of reporting on a
        // run that did not end normally.
        ASSERT_TRUE(run.exited) << "ended by a signal";
        EXPECT_EQ(run.exitCode, 1);
        const std::vector<std::string> lines = run.errorLines();
        // Exactly one line: the refusal is the only thing printed, and no partial render reports
        // anything.
        ASSERT_EQ(lines.size(), 1u) << run.err;
        EXPECT_NE(lines[0].find(c.message), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("nothing was written"), std::string::npos) << lines[0];
        EXPECT_TRUE(snapshot(folder.path(".")) == before) << "a file was written";
    }
}

// The render fails part way when the output grows past a file size limit, as on a full disk.
TEST_F(HostFiles, FailedRenderLeavesTheEarlierOutputAndNoTemporaryFile)
{
    // `renders/` holds the link's target. A temporary file left beside that target would show up
    // as a new snapshot key.
    ASSERT_EQ(mkdir(folder.path("renders").c_str(), 0755), 0);
    renderEarlierOutput("out.wav");
    renderEarlierOutput("renders/target.wav");
    ASSERT_EQ(symlink("renders/target.wav", folder.path("link.wav").c_str()), 0);
    // Taken after both earlier outputs exist, so the failed runs must leave them byte for byte.
    const std::map<std::string, std::string> before = snapshot(folder.path("."));

    // A plain output and an output through a link. For link.wav, the target renders/target.wav
    // must survive the failure.
    for (const char* output : {"out.wav", "link.wav"}) {
        SCOPED_TRACE(output);
        // An empty standard output means capture as usual. The 64 is a file size limit in the
        // shell's `ulimit -f` blocks. 20000 float stereo frames need 160000 bytes of samples, well
        // past that limit.
        const HostRun run = runHost({SORVANE_BUNDLE, "in.wav", output}, folder, {"", 64});
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.exitCode, 1);
        const std::vector<std::string> lines = run.errorLines();
        ASSERT_EQ(lines.size(), 1u) << run.err;
        // The error line names the output as it was given on the command line.
        EXPECT_NE(lines[0].find(output), std::string::npos) << lines[0];
        EXPECT_TRUE(snapshot(folder.path(".")) == before)
            << "the earlier output was touched or a file was left";
    }
}

TEST_F(HostFiles, OutputThroughALinkReplacesItsTargetAndKeepsTheLink)
{
    ASSERT_EQ(mkdir(folder.path("renders").c_str(), 0755), 0);
    renderEarlierOutput("renders/target.wav");
    // 0640 differs from a usual new-file mode, so keeping it shows that the replacement copied the
    // old file's mode.
    ASSERT_EQ(chmod(folder.path("renders/target.wav").c_str(), 0640), 0);
    // The link's target is relative to the link, which sits in the scratch folder.
    ASSERT_EQ(symlink("renders/target.wav", folder.path("link.wav").c_str()), 0);

    const HostRun run = runHost({SORVANE_BUNDLE, "in.wav", "link.wav"}, folder);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(folder.path("link.wav")));
    // 20000 frames is in.wav's length, so the target now holds the new render and not the earlier
    // 500-frame one.
    EXPECT_EQ(readAudio(folder.path("renders/target.wav")).frames(), 20000);
    EXPECT_EQ(permissionsOf(folder.path("renders/target.wav")), 0640u) << "the replaced file's permissions";
    // Exactly one entry in `renders/`: no temporary or leftover file beside the replaced target.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path("renders")), fs::directory_iterator()), 1);

    // A device cannot be replaced: it is written as it is.
    ASSERT_EQ(symlink("/dev/null", folder.path("null.wav").c_str()), 0);
    const HostRun toDevice = runHost({SORVANE_BUNDLE, "in.wav", "null.wav"}, folder);
    EXPECT_EQ(toDevice.exitCode, 0) << toDevice.err;
    // The link to /dev/null is still there after the run.
    EXPECT_TRUE(fs::is_symlink(folder.path("null.wav")));

    // A new output gets the permissions that any new file gets.
    const mode_t mask = umask(0);
    umask(mask);
    ASSERT_EQ(runHost({SORVANE_BUNDLE, "in.wav", "new.wav"}, folder).exitCode, 0);
    // With a mask of 022, for example, 0666 & ~022 gives 0644.
    EXPECT_EQ(permissionsOf(folder.path("new.wav")), 0666u & ~mask);
}

TEST_F(HostFiles, WriteErrorOnStandardOutputEndsInFailure)
{
    // Both commands print only to standard output, so a failed write there is the only way for
    // them to fail.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--list", SORVANE_BUNDLE}, std::vector<std::string>{"--help"}}) {
        SCOPED_TRACE(arguments.front());
        // Standard output is opened on /dev/full, where every write fails. The host's output is
        // neither read back nor removed.
        const HostRun run = runHost(arguments, folder, {"/dev/full"});
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.exitCode, 1);
        const std::vector<std::string> lines = run.errorLines();
        ASSERT_EQ(lines.size(), 1u) << run.err;
        // The one line on stderr reports the write failure.
        EXPECT_NE(lines[0].find("cannot write to standard output"), std::string::npos) << lines[0];
    }
}

} // namespace
} // namespace Zemlo::Testing
