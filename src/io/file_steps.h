// The writer's system steps, each open to a test's fault, shared by the files and the journal.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "io/file_writer.h"

namespace quad::file_steps {

// Temporary files are named ".quadcards-" and ten of these letters; nothing else is taken for
// one of ours.
inline constexpr std::string_view kTempPrefix = ".quadcards-";
inline constexpr size_t kTempLetters = 10;
// The journal of a group being put in place: one per folder, under the folder's lock.
inline constexpr const char* kJournalName = ".quadcards-journal";

std::string TempName();
bool IsTempName(std::string_view name);

// A descriptor closed on scope exit unless it was handed on.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        reset();
        m_fd = std::exchange(other.m_fd, -1);
        return *this;
    }
    ~Descriptor() { reset(); }
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    void reset();

private:
    int m_fd = -1;
};

// The folder a file is made in, open for the calls that work relative to it: for reading, or,
// in a folder the program may write into but not list (-wx), by its path alone, which is all
// that making, linking and renaming files in it need. -1 with errno set when neither opens.
Descriptor OpenFolder(const std::string& path);

class Steps {
public:
    explicit Steps(const FileFaults& faults) : m_faults(faults) {}

    // Zero, or the errno value that a test wants this step to fail with.
    int fault(FileStep step, const std::string& path) const { return m_faults ? m_faults(step, path) : 0; }

    // Writes all of bytes from the descriptor's current offset; 0 or the errno of the failure.
    int writeAll(int fd, std::string_view bytes, const std::string& path) const;
    // Flushes to the disk; streams (terminals, pipes, devices) have nothing to flush, and a
    // folder opened by its path alone cannot be flushed (its names are as durable as the file
    // system makes them by itself).
    int sync(int fd, const std::string& path, FileStep step, bool stream) const;
    int close(Descriptor& fd, const std::string& path) const;
    // Gives an anonymous file a name in its folder; fails with EEXIST when the name is taken.
    int link(int file, int folder, const std::string& name, const std::string& path) const;

private:
    const FileFaults& m_faults;
};

}  // namespace quad::file_steps
