// The one writer of the program's files: whole files put in place safely, alone or together.
#include "io/file_writer.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "io/commit_journal.h"
#include "io/file_steps.h"
#include "io/folder_lock.h"
#include "io/io_texts.h"

namespace quad {

namespace {

using file_steps::Descriptor;
using file_steps::Steps;
using file_steps::TempName;

// Where the writer finds a path leads, after its symbolic links.
enum class Kind {
    Missing,  // nothing yet: made in its folder
    Regular,  // replaced by a complete new file
    Stream,   // a device, pipe or socket: written in place
};

struct Target {
    std::string given;   // as the caller named it
    std::string final;   // where the content goes (the given path itself for streams)
    std::string folder;  // the folder of final
    std::string name;    // the last part of final
    Kind kind = Kind::Missing;
    struct stat info {};
};

constexpr int kMaxLinkHops = 40;
constexpr int kNameAttempts = 5;

std::string Reason(int err) { return std::strerror(err); }

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where an existing regular file opened as fd lives by name, found through the process's own
// view of its descriptors; none when no name leads to it any more.
std::optional<std::string> NameOfOpenFile(int fd, const struct stat& info) {
    std::vector<char> buffer(PATH_MAX);
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t size = ::readlink(link.c_str(), buffer.data(), buffer.size());
    if (size <= 0 || static_cast<size_t>(size) >= buffer.size() || buffer[0] != '/') {
        return std::nullopt;
    }
    std::string name(buffer.data(), static_cast<size_t>(size));
    struct stat named {};
    if (::lstat(name.c_str(), &named) != 0 || named.st_dev != info.st_dev || named.st_ino != info.st_ino) {
        return std::nullopt;
    }
    return name;
}

bool Classify(const struct stat& info, std::string& reason) {
    if (S_ISDIR(info.st_mode)) {
        reason = Reason(EISDIR);
        return false;
    }
    if (S_ISBLK(info.st_mode)) {
        reason = io_texts::kBlockDevice;
        return false;
    }
    return true;
}

bool Resolve(const std::string& path, Target& t, std::string& reason) {
    t.given = path;
    if (path.empty()) {
        reason = Reason(ENOENT);
        return false;
    }
    // What the path leads to, whatever links lead there, the process's own descriptors
    // (/dev/stdout, /proc/self/fd/3, /proc/self/cwd/...) included: a regular file is judged
    // and replaced as that file, under the name it has; anything else is written through the
    // path as given.
    // Another run may replace the file between the open and the look at its name: the path is
    // opened again then, and only a file that stays without a name is refused.
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const Descriptor opened(::open(path.c_str(), O_PATH | O_CLOEXEC));
        if (opened.get() >= 0) {
            if (::fstat(opened.get(), &t.info) != 0) {
                reason = Reason(errno);
                return false;
            }
            if (!Classify(t.info, reason)) {
                return false;
            }
            if (!S_ISREG(t.info.st_mode)) {
                t.final = path;
                t.kind = Kind::Stream;
                return true;
            }
            const std::optional<std::string> name = NameOfOpenFile(opened.get(), t.info);
            if (!name) {
                // A file that no name leads to any more could only be written in place.
                reason = io_texts::kNoNameLeft;
                continue;
            }
            t.final = *name;
            t.folder = FolderOf(*name);
            t.name = NameOf(*name);
            t.kind = Kind::Regular;
            return true;
        }
        if (errno != ENOENT) {
            reason = Reason(errno);
            return false;
        }
        reason.clear();
        break;
    }
    if (!reason.empty()) {
        return false;
    }
    // Nothing there yet: the file is made where the links lead, a dangling link's target
    // included.
    std::string p = path;
    for (int hops = 0;; ++hops) {
        if (::lstat(p.c_str(), &t.info) != 0) {
            if (errno != ENOENT) {
                reason = Reason(errno);
                return false;
            }
            t.kind = Kind::Missing;
            break;
        }
        if (!S_ISLNK(t.info.st_mode)) {
            if (!Classify(t.info, reason)) {
                return false;
            }
            if (S_ISREG(t.info.st_mode)) {
                t.kind = Kind::Regular;
            } else {
                t.kind = Kind::Stream;
            }
            break;
        }
        if (hops >= kMaxLinkHops) {
            reason = Reason(ELOOP);
            return false;
        }
        std::vector<char> buffer(PATH_MAX);
        const ssize_t size = ::readlink(p.c_str(), buffer.data(), buffer.size());
        if (size < 0 || static_cast<size_t>(size) >= buffer.size()) {
            reason = Reason(size < 0 ? errno : ENAMETOOLONG);
            return false;
        }
        const std::string link(buffer.data(), static_cast<size_t>(size));
        p = link.front() == '/' ? link : FolderOf(p) + "/" + link;
    }
    t.final = t.kind == Kind::Stream ? path : p;
    t.folder = FolderOf(p);
    t.name = NameOf(p);
    if (t.kind == Kind::Missing && t.name.empty()) {
        reason = Reason(EISDIR);
        return false;
    }
    return true;
}

// A file the program would replace or rewrite must be one its owner may write, and one this
// process may write: root included, a read-only file stays as it is.
bool Writable(const Target& t, std::string& reason) {
    if (t.kind != Kind::Regular) {
        return true;
    }
    if ((t.info.st_mode & S_IWUSR) == 0) {
        reason = io_texts::kReadOnlyFile;
        return false;
    }
    if (::faccessat(AT_FDCWD, t.final.c_str(), W_OK, AT_EACCESS) != 0) {
        reason = Reason(errno);
        return false;
    }
    return true;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

// A file that the writer prepared and has not yet put in place.
struct Prepared {
    Target target;
    Descriptor folder;
    Descriptor file;
    bool anonymous = false;  // made with O_TMPFILE: it has no name until it is linked
    std::string tempName;    // its temporary name in the folder, while it has one
    const std::string* bytes = nullptr;
};

bool Fail(FileError& error, const Target& t, int err) {
    error = {t.given, Reason(err)};
    return false;
}

// Gives the new file the extended attributes of the one it replaces (access lists among them),
// as it gets its owner and mode. Attributes the process may not set, or a file system without
// them, leave the new file without; any other failure is the write's. Returns an errno value.
int CopyExtendedAttributes(const std::string& from, int to) {
    ssize_t size = ::llistxattr(from.c_str(), nullptr, 0);
    if (size <= 0) {
        return 0;
    }
    std::vector<char> names(static_cast<size_t>(size));
    size = ::llistxattr(from.c_str(), names.data(), names.size());
    if (size < 0) {
        return errno == ERANGE ? EAGAIN : 0;
    }
    std::vector<char> value;
    for (size_t at = 0; at < static_cast<size_t>(size);) {
        const char* name = names.data() + at;
        at += std::strlen(name) + 1;
        const ssize_t length = ::lgetxattr(from.c_str(), name, nullptr, 0);
        if (length < 0) {
            continue;
        }
        value.resize(static_cast<size_t>(length));
        const ssize_t got = ::lgetxattr(from.c_str(), name, value.data(), value.size());
        if (got < 0) {
            continue;
        }
        if (::fsetxattr(to, name, value.data(), static_cast<size_t>(got), 0) != 0 && errno != EPERM &&
            errno != ENOTSUP && errno != EACCES) {
            return errno;
        }
    }
    return 0;
}

// Linking anonymous files needs either the privilege or the /proc view of descriptors.
bool CanLinkAnonymous() { return ::geteuid() == 0 || ::access("/proc/self/fd", X_OK) == 0; }

// Makes the new content complete and durable without touching the target: a temporary file in
// the target's folder, or, for a stream, the target opened.
bool Prepare(const Steps& steps, Prepared& p, FileError& error) {
    const Target& t = p.target;
    if (t.kind == Kind::Stream) {
        if (const int err = steps.fault(FileStep::Open, t.given)) {
            return Fail(error, t, err);
        }
        p.file = Descriptor(::open(t.final.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
        if (p.file.get() < 0) {
            return Fail(error, t, errno);
        }
        return true;
    }

    if (const int err = steps.fault(FileStep::Open, t.given)) {
        return Fail(error, t, err);
    }
    p.folder = file_steps::OpenFolder(t.folder);
    if (p.folder.get() < 0) {
        return Fail(error, t, errno);
    }
    int err = steps.fault(FileStep::TempFile, t.given);
    if (err == 0 && CanLinkAnonymous()) {
        p.file = Descriptor(::openat(p.folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        err = p.file.get() < 0 ? errno : 0;
        p.anonymous = err == 0;
    }
    if (!p.anonymous) {
        // File systems without anonymous files get a named one, removed on every failure.
        if (err != 0 && err != EOPNOTSUPP && err != EISDIR && err != EINVAL) {
            return Fail(error, t, err);
        }
        for (int attempt = 0; attempt < 100 && p.file.get() < 0; ++attempt) {
            const std::string name = TempName();
            p.file = Descriptor(
                ::openat(p.folder.get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
            if (p.file.get() >= 0) {
                p.tempName = name;
            } else if (errno != EEXIST) {
                return Fail(error, t, errno);
            }
        }
        if (p.file.get() < 0) {
            return Fail(error, t, EEXIST);
        }
    }
    if ((err = steps.writeAll(p.file.get(), *p.bytes, t.given)) != 0) {
        return Fail(error, t, err);
    }
    if (t.kind == Kind::Regular) {
        // The owner only where the process may set it; the permission bits always.
        if (::fchown(p.file.get(), t.info.st_uid, t.info.st_gid) != 0 && errno != EPERM) {
            return Fail(error, t, errno);
        }
        if (::fchmod(p.file.get(), t.info.st_mode & 07777) != 0) {
            return Fail(error, t, errno);
        }
        if (const int copied = CopyExtendedAttributes(t.final, p.file.get()); copied != 0) {
            return Fail(error, t, copied);
        }
    } else if (!p.anonymous && ::fchmod(p.file.get(), NewFileMode()) != 0) {
        return Fail(error, t, errno);
    }
    if ((err = steps.sync(p.file.get(), t.given, FileStep::Sync, false)) != 0) {
        return Fail(error, t, err);
    }
    return true;
}

// Removes what a prepared file left in its folder; the target is untouched.
void Discard(Prepared& p) {
    if (!p.tempName.empty()) {
        ::unlinkat(p.folder.get(), p.tempName.c_str(), 0);
        p.tempName.clear();
    }
    p.file.reset();
    p.folder.reset();
}

// Gives an anonymous file that will replace an existing one a temporary name, so that the
// replacement itself is one rename; in a journaled group every file gets one, so that the
// journal can name it.
bool NameForRename(const Steps& steps, Prepared& p, bool journaled, FileError& error) {
    if (!p.anonymous || p.target.kind == Kind::Stream || (p.target.kind == Kind::Missing && !journaled)) {
        return true;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = TempName();
        const int err = steps.link(p.file.get(), p.folder.get(), name, p.target.given);
        if (err == 0) {
            p.tempName = name;
            return true;
        }
        if (err != EEXIST) {
            return Fail(error, p.target, err);
        }
    }
    return Fail(error, p.target, EEXIST);
}

// Puts a prepared file in place.
bool Commit(const Steps& steps, Prepared& p, FileError& error) {
    const Target& t = p.target;
    const std::string& bytes = *p.bytes;
    int err = 0;
    if (t.kind == Kind::Stream) {
        if ((err = steps.writeAll(p.file.get(), bytes, t.given)) == 0 &&
            (err = steps.sync(p.file.get(), t.given, FileStep::Sync, true)) == 0) {
            err = steps.close(p.file, t.given);
        }
        return err == 0 || Fail(error, t, err);
    }
    bool named = !p.tempName.empty();
    if (p.anonymous && t.kind == Kind::Missing && !named) {
        err = steps.link(p.file.get(), p.folder.get(), t.name, t.given);
        if (err == EEXIST) {
            // Someone made the file meanwhile: it is replaced as any existing file would be.
            p.target.kind = Kind::Regular;
            if (!NameForRename(steps, p, false, error)) {
                return false;
            }
            named = true;
            err = 0;
        }
    }
    if (err == 0 && named) {
        err = steps.fault(FileStep::Rename, t.given);
        if (err == 0 && ::renameat(p.folder.get(), p.tempName.c_str(), p.folder.get(), t.name.c_str()) != 0) {
            err = errno;
        }
        if (err == 0) {
            p.tempName.clear();
        }
    }
    return err == 0 || Fail(error, t, err);
}

// Makes a file's new name durable and lets go of it; runs once every file of a group is in
// place, so that the renames of a group follow each other without waiting for the disk.
bool Finish(const Steps& steps, Prepared& p, FileError& error) {
    if (p.folder.get() < 0 || p.file.get() < 0) {
        return true;
    }
    int err = steps.sync(p.folder.get(), p.target.given, FileStep::SyncFolder, false);
    if (err == 0) {
        err = steps.close(p.file, p.target.given);
    }
    return err == 0 || Fail(error, p.target, err);
}

// What makes two targets one file: the inode of an existing file, or the folder and name of a
// new one. Streams have none.
std::optional<std::string> Identity(const Target& t) {
    switch (t.kind) {
        case Kind::Regular:
            return std::to_string(t.info.st_dev) + ":" + std::to_string(t.info.st_ino);
        case Kind::Missing: {
            struct stat folder {};
            if (::stat(t.folder.c_str(), &folder) != 0) {
                return t.folder + "/" + t.name;
            }
            return std::to_string(folder.st_dev) + ":" + std::to_string(folder.st_ino) + "/" + t.name;
        }
        default:
            return std::nullopt;
    }
}

// A folder's journal of a group.
struct Journal {
    Descriptor folder;
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
    std::vector<commit_journal::Entry> entries;
};

// Writes, in every folder of the group, the journal of the files that go in place there.
bool WriteJournals(const Steps& steps, const std::vector<Prepared>& prepared, std::vector<Journal>& journals,
                   FileError& error) {
    for (const Prepared& p : prepared) {
        if (p.target.kind == Kind::Stream) {
            continue;
        }
        struct stat folder {};
        struct stat file {};
        if (::fstat(p.folder.get(), &folder) != 0 || ::fstat(p.file.get(), &file) != 0) {
            return Fail(error, p.target, errno);
        }
        auto j = std::find_if(journals.begin(), journals.end(), [&](const Journal& seen) {
            return seen.device == folder.st_dev && seen.inode == folder.st_ino;
        });
        if (j == journals.end()) {
            journals.push_back({Descriptor(::fcntl(p.folder.get(), F_DUPFD_CLOEXEC, 0)),
                                p.target.folder,
                                folder.st_dev,
                                folder.st_ino,
                                {}});
            j = journals.end() - 1;
        }
        j->entries.push_back({p.tempName, static_cast<uint64_t>(file.st_ino), p.target.name});
    }
    for (size_t i = 0; i < journals.size(); ++i) {
        if (const int err = commit_journal::Write(steps, journals[i].folder.get(), journals[i].path,
                                                  journals[i].entries)) {
            for (size_t k = 0; k < i; ++k) {
                ::unlinkat(journals[k].folder.get(), file_steps::kJournalName, 0);
            }
            error = {journals[i].path + "/" + file_steps::kJournalName, Reason(err)};
            return false;
        }
    }
    return true;
}

// Holds back the signals that end a program politely while a group is being put in place.
class HeldSignals {
public:
    HeldSignals() {
        sigset_t set;
        sigemptyset(&set);
        for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
            sigaddset(&set, sig);
        }
        pthread_sigmask(SIG_BLOCK, &set, &m_old);
    }
    ~HeldSignals() { pthread_sigmask(SIG_SETMASK, &m_old, nullptr); }

private:
    sigset_t m_old{};
};

}  // namespace

std::string RecoverFolder(const std::string& folder) {
    FolderLocks locks;
    std::string busy;
    if (locks.take({folder}, false, nullptr, busy) != 0 || locks.held().empty() ||
        !locks.held().front().locked) {
        return {};
    }
    const std::string said = commit_journal::Recover(locks.held().front().folder.get());
    return said.empty() ? said : folder + ": " + said;
}

bool FileWriter::write(const std::string& path, std::string_view bytes, FileError& error) const {
    const FileContent one{path, std::string(bytes)};
    return writeTogether(std::span(&one, 1), error);
}

bool FileWriter::writeTogether(std::span<const FileContent> files, FileError& error,
                               std::vector<std::string>* separated) const {
    const Steps steps(m_faults);
    std::vector<Prepared> prepared(files.size());
    std::vector<std::string> identities;
    const auto discardAll = [&]() {
        for (Prepared& p : prepared) {
            Discard(p);
        }
        return false;
    };
    // One run at a time per folder, from judging the targets to the last rename, so that no
    // other run replaces a file between; what a killed run left there is finished or undone
    // first.
    std::vector<std::string> folders;
    for (const FileContent& file : files) {
        Target t;
        std::string reason;
        if (!Resolve(file.path, t, reason)) {
            folders.push_back(FolderOf(file.path));
        } else if (t.kind != Kind::Stream) {
            folders.push_back(t.folder);
        }
    }
    FolderLocks locks;
    std::string busy;
    if (locks.take(folders, m_wait, m_notes, busy) != 0) {
        error = {busy, io_texts::kOtherRunWrites, true};
        return false;
    }
    for (FolderLocks::Held& held : locks.held()) {
        if (!held.locked) {
            continue;
        }
        const std::string said = commit_journal::Recover(held.folder.get());
        if (!said.empty() && m_notes) {
            m_notes(held.path + ": " + said);
        }
    }
    for (size_t i = 0; i < files.size(); ++i) {
        Prepared& p = prepared[i];
        p.bytes = &files[i].bytes;
        std::string reason;
        if (!Resolve(files[i].path, p.target, reason) || !Writable(p.target, reason)) {
            error = {files[i].path, reason};
            return discardAll();
        }
        if (const auto id = Identity(p.target)) {
            for (const std::string& seen : identities) {
                if (seen == *id) {
                    error = {files[i].path, io_texts::kSameFileTwice};
                    return discardAll();
                }
            }
            identities.push_back(*id);
        }
    }
    for (Prepared& p : prepared) {
        if (!Prepare(steps, p, error)) {
            return discardAll();
        }
    }
    // Streams (a pipe, a terminal, a device) take their text first and with no signal held: a
    // reader that stalls can be interrupted at once, and no file has changed yet.
    const auto isStream = [](const Prepared& p) { return p.target.kind == Kind::Stream; };
    for (Prepared& p : prepared) {
        if (isStream(p) && !Commit(steps, p, error)) {
            return discardAll();
        }
    }
    // The files go in place one right after the other, with the termination signals held so
    // that a group is never left half new by them; against a kill, a group of more than one
    // file is named in a journal first.
    const HeldSignals held;
    const bool journaled = std::count_if(prepared.begin(), prepared.end(), isStream) + 1 <
                           static_cast<std::ptrdiff_t>(prepared.size());
    for (Prepared& p : prepared) {
        if (!NameForRename(steps, p, journaled, error)) {
            return discardAll();
        }
    }
    std::vector<Journal> journals;
    if (journaled && !WriteJournals(steps, prepared, journals, error)) {
        return discardAll();
    }
    size_t renamed = 0;
    for (Prepared& p : prepared) {
        if (!isStream(p)) {
            if (!Commit(steps, p, error)) {
                if (renamed > 0) {
                    // Some files of the group are in place: the journal and the temporary
                    // files stay, and the next run puts the rest in place.
                    return false;
                }
                for (Journal& j : journals) {
                    ::unlinkat(j.folder.get(), file_steps::kJournalName, 0);
                }
                return discardAll();
            }
            ++renamed;
        }
    }
    for (Prepared& p : prepared) {
        if (!Finish(steps, p, error)) {
            return false;
        }
    }
    for (Journal& j : journals) {
        commit_journal::Forget(steps, j.folder.get(), j.path);
    }
    if (separated != nullptr) {
        for (const Prepared& p : prepared) {
            if (p.target.kind == Kind::Regular && p.target.info.st_nlink > 1) {
                separated->push_back(p.target.given);
            }
        }
    }
    return true;
}

bool WriteFile(const std::string& path, std::string_view bytes, FileError& error) {
    return FileWriter().write(path, bytes, error);
}

bool WriteFilesTogether(std::span<const FileContent> files, FileError& error) {
    return FileWriter().writeTogether(files, error);
}

bool WriteFileAtomically(const std::string& path, const std::string& content, std::string& error) {
    FileError failure;
    if (WriteFile(path, content, failure)) {
        return true;
    }
    error = failure.reason;
    return false;
}

bool CheckTarget(const std::string& path, FileError& error) {
    Target t;
    std::string reason;
    if (!Resolve(path, t, reason) || !Writable(t, reason)) {
        error = {path, reason};
        return false;
    }
    if (t.kind != Kind::Missing && t.kind != Kind::Regular) {
        return true;
    }
    struct stat folder {};
    if (::stat(t.folder.c_str(), &folder) != 0) {
        return Fail(error, t, errno);
    }
    if (!S_ISDIR(folder.st_mode)) {
        return Fail(error, t, ENOTDIR);
    }
    if (::access(t.folder.c_str(), W_OK | X_OK) != 0) {
        return Fail(error, t, errno);
    }
    return true;
}

bool IsStandardOutput(const std::string& path) {
    struct stat out {};
    if (::fstat(STDOUT_FILENO, &out) != 0) {
        return false;
    }
    const Descriptor opened(::open(path.c_str(), O_PATH | O_CLOEXEC));
    struct stat info {};
    return opened.get() >= 0 && ::fstat(opened.get(), &info) == 0 && info.st_dev == out.st_dev &&
           info.st_ino == out.st_ino;
}

bool SameTarget(const std::string& a, const std::string& b) {
    Target first;
    Target second;
    std::string reason;
    if (!Resolve(a, first, reason) || !Resolve(b, second, reason)) {
        return false;
    }
    const auto one = Identity(first);
    return one && one == Identity(second);
}

}  // namespace quad
