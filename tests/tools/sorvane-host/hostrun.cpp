/*
 * Runs the built sorvane-host as a child process and collects what it did, for the host tests.
 * runHost builds the command, sometimes wrapped in a shell that sets a file size limit. It points
 * the child's stdin at /dev/null, sends stdout and stderr to hidden files in the scratch folder,
 * starts the child there, waits for it, and fills a HostRun. It then deletes the capture files, so
 * folder snapshots never see them. ScratchFolder owns a temporary folder that is removed when the
 * object is destroyed, and the small file helpers read and write bytes unchanged.
 */
#include "hostrun.h"
#include "scratchfolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

// The child is given the test's own environment.
extern char** environ;

namespace Zemlo::Testing {

// Lines are split on '\n' only, so a trailing newline adds no empty line, a "\r" stays in place,
// and empty stderr gives no lines.
std::vector<std::string> HostRun::errorLines() const
{
    std::vector<std::string> lines;
    std::istringstream stream(err);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// A new, uniquely named temporary folder, made with the prefix "sorvane-host-".
ScratchFolder::ScratchFolder() : folder(makeScratchFolder("sorvane-host-").string()) {}

ScratchFolder::~ScratchFolder()
{
    // The error_code overload keeps the destructor from throwing; a folder that cannot be removed
    // becomes a test failure.
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (error)
        ADD_FAILURE() << "cannot remove " << folder << ": " << error.message();
}

namespace {

// The host's command, through a shell that limits the file size when asked. The shell ignores
// SIGXFSZ for the host, so that a write beyond the limit fails with EFBIG instead of ending it.
std::vector<std::string> commandLine(const std::vector<std::string>& arguments, const HostStart& start)
{
    std::vector<std::string> command;
    // With no limit asked for (zero or less), the host is started directly, without a shell.
    if (start.fileSizeBlocks > 0)
        command
            = {"/bin/sh", "-c",
               "trap '' XFSZ; ulimit -f " + std::to_string(start.fileSizeBlocks) + " && exec \"$0\" \"$@\""};
    command.push_back(SORVANE_HOST);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

} // namespace

HostRun runHost(const std::vector<std::string>& arguments, const ScratchFolder& workingFolder,
                const HostStart& start)
{
    // A given standard output, such as /dev/full, is opened as it is; otherwise output goes to a
    // hidden capture file.
    const std::string outPath
        = start.standardOutput.empty() ? workingFolder.path(".host-stdout") : start.standardOutput;
    const std::string errPath = workingFolder.path(".host-stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With stdin on /dev/null, a host that reads input gets end of file immediately and cannot
    // block on the terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // File actions run in order, so both opens above are resolved before this change of folder.
    // The host then sees relative argument names inside the scratch folder.
    posix_spawn_file_actions_addchdir_np(&actions, workingFolder.path(".").c_str());

    std::vector<std::string> command = commandLine(arguments, start);
    // The pointers point into `command`'s strings, so `command` must stay alive until posix_spawn
    // returns.
    std::vector<char*> argv;
    for (std::string& argument : command)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    HostRun run;
    pid_t pid = 0;
    // posix_spawn does not search PATH, so argv[0] must be a path. It reports failure through its
    // return value.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << command.front();
        return run;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    run.exited = WIFEXITED(status);
    // A run ended by a signal gets exit code -1.
    run.exitCode = run.exited ? WEXITSTATUS(status) : -1;
    run.err = readText(errPath);
    // Removing the capture files keeps them out of folder snapshots and out of the next run.
    std::remove(errPath.c_str());
    // Output sent to a given file is neither read back nor removed.
    if (start.standardOutput.empty()) {
        run.out = readText(outPath);
        std::remove(outPath.c_str());
    }
    return run;
}

// Reads bytes unchanged. A file that cannot be opened yields an empty string.
std::string readText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeText(const std::string& path, const std::string& text)
{
    // Binary mode writes "\r\n" and zero bytes as they are; an existing file is truncated.
    std::ofstream file(path, std::ios::binary);
    file << text;
}

bool fileExists(const std::string& path)
{
    struct stat info
    {};
    // stat follows links, so a link whose target is missing counts as absent.
    return stat(path.c_str(), &info) == 0;
}

} // namespace Zemlo::Testing
