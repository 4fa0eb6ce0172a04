// One run at a time per folder: advisory locks on the folders a write goes into.
#include "io/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <tuple>

#include "io/io_texts.h"

namespace quad {

namespace {

constexpr auto kQuietWait = std::chrono::seconds(1);
// The time between two tries for a lock: a folder that another run lets go is taken up to about
// this much later.
constexpr auto kPoll = std::chrono::milliseconds(20);

}  // namespace

// On EWOULDBLOCK the folders taken so far stay in m_held with their locks, and the busy one stays
// there with locked false, so the caller still has them to let go.
int FolderLocks::take(const std::vector<std::string>& folders, bool wait, const FileNotes& notes,
                      std::string& busy) {
    struct Candidate {
        dev_t device;
        ino_t inode;
        Held held;
    };
    std::vector<Candidate> candidates;
    for (const std::string& path : folders) {
        // flock belongs to the open file description, which a child process would share; closing
        // on exec keeps a started program from prolonging the lock.
        file_steps::Descriptor fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat info {};
        if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) {
            continue;  // the write itself says why the folder cannot take its files
        }
        // Paths are compared by device and inode because a second open of one folder has its own
        // description, and its flock would conflict with the first: the run would wait for itself.
        const bool seen = std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& c) {
            return c.device == info.st_dev && c.inode == info.st_ino;
        });
        if (!seen) {
            candidates.push_back({info.st_dev, info.st_ino, {path, std::move(fd), false}});
        }
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return std::tie(a.device, a.inode) < std::tie(b.device, b.inode);
    });
    for (Candidate& c : candidates) {
        Held& h = m_held.emplace_back(std::move(c.held));
        const auto started = std::chrono::steady_clock::now();
        bool told = false;
        for (;;) {
            // Tried without blocking, since a blocking flock could neither return at once when
            // wait is false nor tell the user about the delay.
            if (::flock(h.folder.get(), LOCK_EX | LOCK_NB) == 0) {
                h.locked = true;
                break;
            }
            if (errno == EINTR) {
                continue;
            }
            if (errno != EWOULDBLOCK) {
                break;  // no locks here: written as before
            }
            if (!wait) {
                busy = h.path;
                return EWOULDBLOCK;
            }
            // Both the clock and told start anew for each folder, so a write waiting long for two
            // folders gives two lines.
            if (!told && std::chrono::steady_clock::now() - started >= kQuietWait) {
                told = true;
                if (notes) {
                    notes(io_texts::kWaitingForOtherRun + h.path + "…");
                }
            }
            std::this_thread::sleep_for(kPoll);
        }
    }
    return 0;
}

}  // namespace quad
