// The one reader of a small file a person names.
#include "io/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>

namespace quad {

std::optional<std::string> ReadSmallFile(const std::string& path, size_t mostBytes, ReadablePipes pipes,
                                         SmallFileProblem& problem) {
    problem = {};
    // With pipes refused, O_NONBLOCK lets the open of a pipe that has no writer return at once, so
    // the type check below can turn it away. With pipes allowed, the open waits for a writer.
    const int wait = pipes == ReadablePipes::Read ? 0 : O_NONBLOCK;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC | wait);
    const auto failed = [&problem](SmallFileProblem::Kind kind) {
        problem.kind = kind;
        // errno is taken here, so this must run straight after the failing call, before close can
        // overwrite it.
        problem.error = kind == SmallFileProblem::Kind::System ? errno : 0;
    };
    if (fd < 0) {
        failed(SmallFileProblem::Kind::System);
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> text;
    if (::fstat(fd, &info) != 0) {
        failed(SmallFileProblem::Kind::System);
    } else if (S_ISDIR(info.st_mode)) {
        failed(SmallFileProblem::Kind::Folder);
    } else if (!S_ISREG(info.st_mode) && !(S_ISFIFO(info.st_mode) && pipes == ReadablePipes::Read)) {
        failed(SmallFileProblem::Kind::NotRegular);
    } else if (S_ISREG(info.st_mode) && static_cast<uint64_t>(info.st_size) > mostBytes) {
        // Only a regular file's size is known beforehand; a pipe is bounded by the count in the
        // loop alone.
        failed(SmallFileProblem::Kind::TooLarge);
    } else {
        // An empty file therefore gives an empty string, not nullopt.
        text.emplace();
        std::array<char, 64 * 1024> buffer{};
        for (;;) {
            const ssize_t got = ::read(fd, buffer.data(), buffer.size());
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                if (got < 0) {
                    failed(SmallFileProblem::Kind::System);
                    text.reset();
                }
                break;
            }
            // Checked before appending, so text never exceeds mostBytes: with a limit of 100 and
            // 90 bytes held, 10 more are kept but 11 refuse the whole file.
            if (text->size() + static_cast<size_t>(got) > mostBytes) {
                failed(SmallFileProblem::Kind::TooLarge);
                text.reset();
                break;
            }
            text->append(buffer.data(), static_cast<size_t>(got));
        }
    }
    ::close(fd);
    return text;
}

}  // namespace quad
