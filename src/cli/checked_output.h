// Standard output and error written straight to their descriptors, every failure remembered.
#pragma once

#include <array>
#include <streambuf>
#include <string>
#include <vector>

namespace quad {

// A stream buffer over a descriptor that keeps the first write error (errno), after which it
// accepts nothing more; so a full disk or a closed output is known at the end, not lost.
class DescriptorBuffer final : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd) : m_fd(fd) { setp(m_buffer.data(), m_buffer.data() + m_buffer.size()); }
    ~DescriptorBuffer() override { sync(); }

    // The errno of the first failed write, or 0.
    int error() const { return m_error; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    int sync() override;

private:
    bool drain();
    bool writeAll(const char* data, size_t size);

    int m_fd;
    int m_error = 0;
    std::array<char, 64 * 1024> m_buffer{};
};

// A standard descriptor (0, 1 or 2) that is closed at start is held by one that fails every
// write, so that no file the program opens takes its number and receives its text.
void HoldClosedStandardDescriptors();

// Exit code when standard output was closed by its reader, as other tools end on SIGPIPE.
inline constexpr int kBrokenPipeExit = 141;

// The whole command-line program on the process's own descriptors: runs the tool, then
// flushes and checks standard output. A write error gives exit code 1 and a one-line message;
// a reader that went away (EPIPE) ends quietly with kBrokenPipeExit.
int CliMain(const std::vector<std::string>& args);

}  // namespace quad
