// The journal of a group being put in place, and what the next run does with one a kill left.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/file_steps.h"

namespace quad::commit_journal {

// Larger journals are none of ours: a group has a handful of files.
inline constexpr size_t kMaxBytes = 64 * 1024;
inline constexpr size_t kMaxEntries = 256;

// A prepared file of the group: its temporary name and inode, and the name it goes to, both in
// the journal's folder.
struct Entry {
    std::string temp;
    uint64_t inode = 0;
    std::string final;

    bool operator==(const Entry&) const = default;
};

std::string Format(std::span<const Entry> entries);

// What a journal's text says. A journal is followed only when it is whole and every line is
// in our form: a temporary name of ours, and a final name that is one plain name in the folder.
struct Parsed {
    std::vector<Entry> entries;
    bool whole = false;      // ended by its count line
    bool wellFormed = true;  // no line that a journal of ours would not hold
};
Parsed Parse(std::string_view text);

// Whether name is one entry of the folder that a group may put a file under.
bool IsPlainName(std::string_view name);

// Writes the journal of entries into folder (complete and durable before its name appears).
// Returns 0 or an errno value; nothing is left behind on failure.
int Write(const file_steps::Steps& steps, int folder, const std::string& folderPath,
          std::span<const Entry> entries);

// Removes the journal once every file of its group is in place (left when the fault seam says so:
// the next run finds all its files in place).
void Forget(const file_steps::Steps& steps, int folder, const std::string& folderPath);

// Under the folder's lock: finishes the group of a journal whose temporary files are all there
// or in place, undoes one that is not whole, and removes every temporary file of ours a killed
// run left. Returns what was done in one line without the folder's name, empty when nothing.
std::string Recover(int folder);

}  // namespace quad::commit_journal
