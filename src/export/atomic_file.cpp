// Writing a whole file safely: a temporary file beside it, then a rename.
#include "export/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace quad {

namespace {

// "out/a.txt" gives "out", "a.txt" gives "." and "/a.txt" gives "/". The temporary file must share
// the target's folder, since a rename cannot cross file systems.
std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    if (slash == 0) {
        return "/";
    }
    return path.substr(0, slash);
}

std::string Reason(int err) { return std::strerror(err); }

// Creates a unique temporary file in the folder of path; returns its descriptor or -1.
int CreateTemporary(const std::string& path, std::string& tempPath, std::string& error) {
    std::string pattern = FolderOf(path) + "/.quadcards-XXXXXX";
    // mkstemp writes the unique name over the X's, so it needs a writable buffer ended by a null.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        error = Reason(errno);
        return -1;
    }
    tempPath = name.data();
    return fd;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& content, std::string& error) {
    std::string tempPath;
    const int fd = CreateTemporary(path, tempPath, error);
    if (fd < 0) {
        return false;
    }
    const char* data = content.data();
    size_t left = content.size();
    int failure = 0;
    while (left > 0 && failure == 0) {
        // A write may take only part of the bytes: 10 left and 4 written leaves 6 for the next
        // turn. After EINTR nothing has moved, so the same bytes are tried again.
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno != EINTR) {
                failure = errno;
            }
        } else {
            data += written;
            left -= static_cast<size_t>(written);
        }
    }
    // The content must reach the disk before the rename gives it the real name.
    if (failure == 0 && ::fsync(fd) != 0) {
        failure = errno;
    }
    // A file the user already has keeps its permissions; a new one gets the usual ones.
    struct stat existing {};
    mode_t mode = 0;
    if (::stat(path.c_str(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives
        // 0644, where mkstemp's own file has 0600.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = static_cast<mode_t>(0666 & ~mask);
    }
    if (failure == 0 && ::fchmod(fd, mode) != 0) {
        failure = errno;
    }
    // Closed even after a failure, but the first failure's reason is kept.
    if (::close(fd) != 0 && failure == 0) {
        failure = errno;
    }
    if (failure == 0 && ::rename(tempPath.c_str(), path.c_str()) != 0) {
        failure = errno;
    }
    if (failure != 0) {
        ::unlink(tempPath.c_str());
        // Taken from failure, as unlink may have changed errno.
        error = Reason(failure);
        return false;
    }
    return true;
}

bool CanWriteBeside(const std::string& path, std::string& error) {
    struct stat info {};
    // A rename cannot put a file over a folder; a path that does not exist yet passes.
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        error = Reason(EISDIR);
        return false;
    }
    std::string tempPath;
    const int fd = CreateTemporary(path, tempPath, error);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(tempPath.c_str());
    return true;
}

}  // namespace quad
