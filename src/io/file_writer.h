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
    // Another run of the program was writing into the file's folder, and the write was told
    // not to wait for it: nothing was written.
    bool busy = false;
};

// The system steps of a write at which a test can make the system fail.
// Journal comes before a group's journal is written, ForgetJournal before it is removed once
// every file of the group is in place.
enum class FileStep { Open, TempFile, Write, Sync, Link, Rename, SyncFolder, Close, Journal, ForgetJournal };
// Asked before every step with the file's path; a nonzero errno value makes that step fail
// with it, as a full disk or a broken device would.
using FileFaults = std::function<int(FileStep step, const std::string& path)>;

// One line for the person who started the run: that the write waits for another run, or what
// became of a group a killed run left unfinished.
using FileNotes = std::function<void(const std::string& line)>;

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
//
// One run at a time writes into a folder: a write holds an advisory lock on each folder it
// writes into (flock on the folder itself) from preparing its files until they are in place,
// and waits for a run that holds one. Under the lock it first finishes or undoes what a killed
// run left there (RecoverFolder). A group of more than one file is put in place after a
// journal in each of its folders names the group's temporary files and their final names, so
// that a kill during the renames is finished by the next run.
class FileWriter {
public:
    FileWriter() = default;
    explicit FileWriter(FileFaults faults) : m_faults(std::move(faults)) {}

    // With false, a folder that another run holds fails the write at once (FileError::busy).
    FileWriter& waitForOthers(bool wait) {
        m_wait = wait;
        return *this;
    }
    // Where the lines about waiting and about a killed run's group go; nowhere when not given.
    FileWriter& tellUser(FileNotes notes) {
        m_notes = std::move(notes);
        return *this;
    }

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
    FileNotes m_notes;
    bool m_wait = true;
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

// Finishes or undoes a group that a killed run left in folder, and removes the temporary files
// such a run left there, unless another run holds the folder now (it does so itself). Returns
// the line that says what was done ("folder: ..."), empty when there was nothing to do.
std::string RecoverFolder(const std::string& folder);

}  // namespace quad
