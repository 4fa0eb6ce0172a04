// The one writer of the program's files: whole files put in place safely, alone or together.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/utf8_text.h"

namespace quad {

// One file to write: where, and its whole new content.
struct FileContent {
    std::string path;
    std::string bytes;
};

// Why a write failed: the file as the caller named it, and one line saying why (the system's
// reason in the user's language where the system gives one).
struct FileError {
    std::string path;
    std::string reason;
};

// The system steps of a write at which a test can make the system fail.
enum class FileStep { Open, TempFile, Write, Sync, Link, Rename, SyncFolder, Close };
// Asked before every step with the file's path; a nonzero errno value makes that step fail
// with it, as a full disk or a broken device would.
using FileFaults = std::function<int(FileStep step, const std::string& path)>;

// How the writer treats what it finds at a path:
// - nothing: the file is made in its folder, complete before its name appears;
// - a regular file: a complete new file takes its place in one rename, keeping its permission
//   bits and, where the process may set them, its owner; a file without the owner's write
//   permission is refused, whoever runs the program;
// - a regular file with other hard links: replaced like any other under the name given, in one
//   rename; its other names keep the old text (writeTogether tells which files had them);
// - a symbolic link: followed, and its final target treated as above in its own folder;
// - a device, a pipe, a socket, or a descriptor of the process (/dev/stdout): written in
//   place, never replaced; a block device and a folder are refused.
// Temporary files are anonymous where the file system allows, so a killed run leaves nothing
// behind; otherwise they are removed on every failure. Every write, flush and close is checked.
class FileWriter {
public:
    FileWriter() = default;
    explicit FileWriter(FileFaults faults) : m_faults(std::move(faults)) {}

    bool write(const std::string& path, std::string_view bytes, FileError& error) const;

    // Prepares every file in full first; only when all are ready do the streams among them
    // (pipes, terminals, devices) take their texts, with every signal free to end the run, and
    // then the files go in place, in the order given, with the usual termination signals held
    // back meanwhile. A failure while preparing or writing to a stream changes no file.
    // separated, when given, receives the paths whose files had other hard links: those names
    // keep the old text.
    bool writeTogether(std::span<const FileContent> files, FileError& error,
                       std::vector<std::string>* separated = nullptr) const;

private:
    FileFaults m_faults;
};

bool WriteFile(const std::string& path, std::string_view bytes, FileError& error);
bool WriteFilesTogether(std::span<const FileContent> files, FileError& error);
// WriteFile for callers that name the file themselves: error receives the reason only.
bool WriteFileAtomically(const std::string& path, const std::string& content, std::string& error);

// Whether path can take a file, checked before long work starts: a name or path the system
// cannot hold, a missing folder, a folder or block device in its place, a read-only file.
bool CheckTarget(const std::string& path, FileError& error);

// Whether path leads to what the process's standard output writes to (/dev/stdout, or the file
// or pipe it was sent to, by any name): text for it belongs to standard output, in its order.
bool IsStandardOutput(const std::string& path);

// Whether two paths lead to the same file that a write would replace or create, so that one
// write would undo the other. Devices, pipes and the process's own descriptors are streams
// that take both texts one after the other, and never count.
bool SameTarget(const std::string& a, const std::string& b);

}  // namespace quad
