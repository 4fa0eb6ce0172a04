// The writer's system steps, each open to a test's fault, shared by the files and the journal.
#include "io/file_steps.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>

namespace quad::file_steps {

namespace {

constexpr size_t kChunk = 64 * 1024;
constexpr std::string_view kTempLetterSet = "abcdefghijklmnopqrstuvwxyz012345";

}  // namespace

std::string TempName() {
    static std::atomic<uint64_t> counter{0};
    const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The counter keeps names apart when two calls in one process see the same clock value. Names
    // can still collide, so callers create or link them exclusively and try again on EEXIST.
    uint64_t value =
        now ^ (static_cast<uint64_t>(::getpid()) << 32) ^ (counter.fetch_add(1) * 0x9E3779B97F4A7C15u);
    std::string name(kTempPrefix);
    for (size_t i = 0; i < kTempLetters; ++i) {
        // Each letter takes five bits, lowest first, so ten letters use the low 50 bits of value:
        // 33 would give "bb" followed by eight times "a".
        name += kTempLetterSet[value % kTempLetterSet.size()];
        value /= kTempLetterSet.size();
    }
    return name;
}

bool IsTempName(std::string_view name) {
    // The exact length, 11 + 10 characters, also keeps the journal's name, which shares the
    // prefix, from passing as a temporary file.
    if (name.size() != kTempPrefix.size() + kTempLetters ||
        name.substr(0, kTempPrefix.size()) != kTempPrefix) {
        return false;
    }
    name.remove_prefix(kTempPrefix.size());
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return kTempLetterSet.find(c) != std::string_view::npos; });
}

void Descriptor::reset() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

int Steps::writeAll(int fd, std::string_view bytes, const std::string& path) const {
    while (!bytes.empty()) {
        // Asked before every chunk, so a test can fail a write midway: 150000 bytes take at least
        // three rounds, of 65536, 65536 and 18928. Empty bytes never ask.
        if (const int err = fault(FileStep::Write, path)) {
            return err;
        }
        const ssize_t written = ::write(fd, bytes.data(), std::min(bytes.size(), kChunk));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // A write may take fewer bytes than offered; the next round continues with the rest.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

Descriptor OpenFolder(const std::string& path) {
    Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0 && errno == EACCES) {
        folder = Descriptor(::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    return folder;
}

int Steps::sync(int fd, const std::string& path, FileStep step, bool stream) const {
    if (const int err = fault(step, path)) {
        return err;
    }
    if (::fsync(fd) == 0) {
        return 0;
    }
    // Saved because the fcntl below may overwrite errno.
    const int err = errno;
    if (err == EBADF && step == FileStep::SyncFolder && (::fcntl(fd, F_GETFL) & O_PATH) != 0) {
        return 0;
    }
    return stream && (err == EINVAL || err == EROFS || err == ENOTSUP) ? 0 : err;
}

int Steps::close(Descriptor& fd, const std::string& path) const {
    const int err = fault(FileStep::Close, path);
    // Released first so that the destructor cannot close the same number again, by then perhaps
    // another file's. The descriptor is closed even when a fault is injected, and the fault is
    // what gets reported.
    const int raw = fd.release();
    if (::close(raw) != 0 && err == 0) {
        return errno;
    }
    return err;
}

int Steps::link(int file, int folder, const std::string& name, const std::string& path) const {
    if (const int err = fault(FileStep::Link, path)) {
        return err;
    }
    if (::linkat(file, "", folder, name.c_str(), AT_EMPTY_PATH) == 0) {
        return 0;
    }
    // Other errors go straight back, EEXIST among them, on which NameForRename picks another name.
    if (errno != ENOENT && errno != EPERM) {
        return errno;
    }
    // Without the privilege of linking a descriptor directly, through its /proc entry.
    const std::string proc = "/proc/self/fd/" + std::to_string(file);
    // The /proc entry is a symbolic link, so AT_SYMLINK_FOLLOW is needed to link the open file and
    // not the entry itself.
    return ::linkat(AT_FDCWD, proc.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

}  // namespace quad::file_steps
