// One run at a time per folder: advisory locks on the folders a write goes into.
#pragma once

#include <string>
#include <vector>

#include "io/file_steps.h"
#include "io/file_writer.h"

namespace quad {

// The lock is flock on the folder itself, not on a file in it: it leaves nothing behind, needs
// no name that another user could take first, and goes with the process however it ends.
class FolderLocks {
public:
    struct Held {
        std::string path;
        file_steps::Descriptor folder;  // open for reading, and locked when locked is true
        bool locked = false;
    };

    // Locks every folder of folders (one lock for two paths of one folder), in the order of
    // their device and inode so that two runs never wait for each other. A folder held by
    // another run is waited for, with one line to notes after a second; with wait false it
    // makes take return EWOULDBLOCK and busy name it. A folder that cannot be opened for
    // reading, or a file system without locks, is written unlocked. Returns 0 or an errno value.
    int take(const std::vector<std::string>& folders, bool wait, const FileNotes& notes, std::string& busy);

    std::vector<Held>& held() { return m_held; }

private:
    std::vector<Held> m_held;
};

}  // namespace quad
