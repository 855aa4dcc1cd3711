/*
 * Reads a whole file into memory in 64 KiB chunks, stopping once it passes a byte limit, and
 * writes a whole file through a ReplacementFile, so the file at the path is replaced only after
 * every byte is written and the close succeeds. Both report failures as std::runtime_error naming
 * the action, the kind of file and the path, with the system's reason taken from errno.
 */
#include "filebytes.h"

#include "replacementfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace Zemlo::Host {

namespace {

// Lets the unique_ptr close the stream on every way out of a function, including the throws below.
struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePointer = std::unique_ptr<std::FILE, FileCloser>;

std::runtime_error fileError(const std::string& action, const std::string& what, const std::string& path)
{
    // errno is read when the error is built, so each caller builds it straight after the call that
    // failed.
    return std::runtime_error("cannot " + action + " the " + what + " " + path + ": " + std::strerror(errno));
}

} // namespace

std::vector<char> readFileBytes(const std::string& path, const std::string& what, std::size_t mostBytes)
{
    FilePointer file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw fileError("read", what, path);
    std::vector<char> bytes;
    char buffer[65536];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof(buffer), file.get())) > 0) {
        bytes.insert(bytes.end(), buffer, buffer + count);
        // The limit is checked after each chunk, so at most one chunk beyond mostBytes is ever
        // held: with mostBytes 100, a 200-byte file is refused after the first read.
        if (bytes.size() > mostBytes)
            throw std::runtime_error("the " + what + " " + path + " is too large (more than "
                                     + std::to_string(mostBytes) + " bytes)");
    }
    // fread returns 0 both at the end of the file and on an error; ferror tells them apart, so a
    // failed read is not taken for a short file.
    if (std::ferror(file.get()))
        throw fileError("read", what, path);
    return bytes;
}

void writeFileBytes(const std::string& path, const std::vector<char>& bytes, const std::string& what)
{
    ReplacementFile replacement(path, what);
    FilePointer file(std::fopen(replacement.temporaryPath().c_str(), "wb"));
    if (!file)
        throw fileError("write", what, path);
    // An empty vector writes nothing and gives an empty file.
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        throw fileError("write", what, path);
    // release() hands the stream to fclose so that its result can be checked, because buffered
    // data is only flushed at close and a full disk may show only then; the FilePointer no longer
    // holds the stream, so it does not close it a second time.
    if (std::fclose(file.release()) != 0)
        throw fileError("write", what, path);
    replacement.commit();
}

} // namespace Zemlo::Host
