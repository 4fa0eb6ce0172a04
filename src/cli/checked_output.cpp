// Standard output and error written straight to their descriptors, every failure remembered.
#include "cli/checked_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>

#include "cli/cli_app.h"

namespace quad {

bool DescriptorBuffer::writeAll(const char* data, size_t size) {
    while (size > 0 && m_error == 0) {
        const ssize_t written = ::write(m_fd, data, size);
        if (written < 0) {
            if (errno != EINTR) {
                m_error = errno;
            }
            continue;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return m_error == 0;
}

bool DescriptorBuffer::drain() {
    const auto size = static_cast<size_t>(pptr() - pbase());
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return writeAll(m_buffer.data(), size);
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
    if (!drain()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize DescriptorBuffer::xsputn(const char* data, std::streamsize size) {
    const auto count = static_cast<size_t>(size);
    if (count <= static_cast<size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), data, count);
        pbump(static_cast<int>(count));
        return size;
    }
    // Large texts go straight through once what is buffered has gone before them.
    if (!drain() || !writeAll(data, count)) {
        return 0;
    }
    return size;
}

int DescriptorBuffer::sync() { return drain() ? 0 : -1; }

void HoldClosedStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            // Opened for reading only: every write to it fails with "bad file descriptor",
            // which is what writing to the closed descriptor would have said.
            const int holder = ::open("/dev/null", O_RDONLY);
            if (holder >= 0 && holder != fd) {
                ::dup2(holder, fd);
                ::close(holder);
            }
        }
    }
}

int CliMain(const std::vector<std::string>& args) {
    HoldClosedStandardDescriptors();
    DescriptorBuffer outBuffer(STDOUT_FILENO);
    DescriptorBuffer errBuffer(STDERR_FILENO);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    int code = RunCli(args, out, err);
    out.flush();
    if (const int failure = outBuffer.error()) {
        if (failure == EPIPE) {
            return kBrokenPipeExit;
        }
        err << "quadcards-cli: стандартный вывод: " << std::strerror(failure) << '\n';
        code = code == 0 ? 1 : code;
    }
    err.flush();
    return code;
}

}  // namespace quad
