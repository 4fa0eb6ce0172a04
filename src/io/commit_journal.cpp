// The journal of a group being put in place, and what the next run does with one a kill left.
#include "io/commit_journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>

#include "io/io_texts.h"

namespace quad::commit_journal {

using file_steps::Descriptor;
using file_steps::kJournalName;

namespace {

constexpr std::string_view kHeader = "quadcards-journal 1\n";
constexpr std::string_view kEnd = "end ";
constexpr std::string_view kHexDigits = "0123456789abcdef";

// Final names are written in hexadecimal, so that any name the folder can hold is one field.
std::string Hex(std::string_view text) {
    std::string hex;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        hex += kHexDigits[byte >> 4];
        hex += kHexDigits[byte & 15];
    }
    return hex;
}

bool FromHex(std::string_view hex, std::string& text) {
    if (hex.size() % 2 != 0) {
        return false;
    }
    text.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        const auto high = kHexDigits.find(hex[i]);
        const auto low = kHexDigits.find(hex[i + 1]);
        if (high == std::string_view::npos || low == std::string_view::npos) {
            return false;
        }
        text += static_cast<char>((high << 4) | low);
    }
    return true;
}

template <typename Number>
bool ReadNumber(std::string_view text, Number& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Whether name is, without following a link, a regular file with this inode.
bool IsOurFile(int folder, const std::string& name, uint64_t inode) {
    struct stat info {};
    return ::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
           info.st_ino == inode;
}

void SyncFolder(int folder) { ::fsync(folder); }

// Removes every temporary file of ours in the folder: under the lock no run of ours is
// preparing one, so each is what a killed run left. A link under such a name goes itself, never
// what it leads to; folders and other kinds of entry stay. Returns how many went.
size_t RemoveLeftovers(int folder) {
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) {
        return 0;
    }
    DIR* dir = ::fdopendir(listing);
    if (dir == nullptr) {
        ::close(listing);
        return 0;
    }
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(dir)) {
        struct stat info {};
        if (file_steps::IsTempName(entry->d_name) &&
            ::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode))) {
            leftovers.emplace_back(entry->d_name);
        }
    }
    ::closedir(dir);
    size_t removed = 0;
    for (const std::string& name : leftovers) {
        removed += ::unlinkat(folder, name.c_str(), 0) == 0 ? 1 : 0;
    }
    if (removed > 0) {
        SyncFolder(folder);
    }
    return removed;
}

// Reads the journal without following a link or waiting on a special file, and only up to
// the largest journal of ours. Empty when it is none of ours.
std::optional<std::string> ReadJournal(int folder) {
    const Descriptor fd(
        ::openat(folder, kJournalName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size > static_cast<off_t>(kMaxBytes)) {
        return std::nullopt;
    }
    std::string text(kMaxBytes + 1, '\0');
    size_t size = 0;
    while (size < text.size()) {
        const ssize_t got = ::read(fd.get(), text.data() + size, text.size() - size);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        size += static_cast<size_t>(got);
    }
    if (size > kMaxBytes) {
        return std::nullopt;
    }
    text.resize(size);
    return text;
}

// Follows a whole journal: every file still under its temporary name goes in place, unless
// some file of the group is neither there nor in place and none is in place yet (nothing was
// renamed: the group stays old).
const char* Follow(int folder, const std::vector<Entry>& entries) {
    enum class State { Waiting, Placed, Lost };
    std::vector<State> states;
    bool anyPlaced = false;
    bool anyLost = false;
    for (const Entry& e : entries) {
        State state = State::Lost;
        if (IsOurFile(folder, e.temp, e.inode)) {
            state = State::Waiting;
        } else if (IsOurFile(folder, e.final, e.inode)) {
            state = State::Placed;
        }
        anyPlaced = anyPlaced || state == State::Placed;
        anyLost = anyLost || state == State::Lost;
        states.push_back(state);
    }
    if (anyLost && !anyPlaced) {
        return io_texts::kUnfinishedUndone;  // the temporaries go with the other leftovers
    }
    bool whole = !anyLost;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (states[i] == State::Waiting &&
            ::renameat(folder, entries[i].temp.c_str(), folder, entries[i].final.c_str()) != 0) {
            whole = false;
        }
    }
    SyncFolder(folder);
    return whole ? io_texts::kUnfinishedCompleted : io_texts::kUnfinishedPartly;
}

}  // namespace

bool IsPlainName(std::string_view name) {
    return !name.empty() && name.size() <= NAME_MAX && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos &&
           name != kJournalName && !file_steps::IsTempName(name);
}

std::string Format(std::span<const Entry> entries) {
    std::string text(kHeader);
    for (const Entry& e : entries) {
        text += e.temp + " " + std::to_string(e.inode) + " " + Hex(e.final) + "\n";
    }
    text += std::string(kEnd) + std::to_string(entries.size()) + "\n";
    return text;
}

Parsed Parse(std::string_view text) {
    Parsed parsed;
    if (text.substr(0, kHeader.size()) != kHeader) {
        parsed.wellFormed = false;
        return parsed;
    }
    text.remove_prefix(kHeader.size());
    while (!text.empty()) {
        const auto newline = text.find('\n');
        if (newline == std::string_view::npos) {
            return parsed;  // cut short: not whole
        }
        const std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline + 1);
        if (line.substr(0, kEnd.size()) == kEnd) {
            size_t count = 0;
            parsed.whole = ReadNumber(line.substr(kEnd.size()), count) && count == parsed.entries.size() &&
                           text.empty() && count > 0;
            parsed.wellFormed = parsed.whole;
            return parsed;
        }
        const auto first = line.find(' ');
        const auto second = first == std::string_view::npos ? first : line.find(' ', first + 1);
        Entry e;
        if (second == std::string_view::npos || parsed.entries.size() >= kMaxEntries ||
            !ReadNumber(line.substr(first + 1, second - first - 1), e.inode) ||
            !FromHex(line.substr(second + 1), e.final)) {
            parsed.wellFormed = false;
            return parsed;
        }
        e.temp = std::string(line.substr(0, first));
        if (!file_steps::IsTempName(e.temp) || !IsPlainName(e.final) || e.inode == 0) {
            parsed.wellFormed = false;
            return parsed;
        }
        parsed.entries.push_back(std::move(e));
    }
    return parsed;
}

int Write(const file_steps::Steps& steps, int folder, const std::string& folderPath,
          std::span<const Entry> entries) {
    const std::string path = folderPath + "/" + kJournalName;
    if (const int err = steps.fault(FileStep::Journal, path)) {
        return err;
    }
    Descriptor file;
    std::string name;
    for (int attempt = 0; attempt < 100 && file.get() < 0; ++attempt) {
        name = file_steps::TempName();
        file = Descriptor(
            ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (file.get() < 0 && errno != EEXIST) {
            return errno;
        }
    }
    if (file.get() < 0) {
        return EEXIST;
    }
    int err = steps.writeAll(file.get(), Format(entries), path);
    if (err == 0) {
        err = steps.sync(file.get(), path, FileStep::Sync, false);
    }
    if (err == 0) {
        err = steps.close(file, path);
    }
    // The journal's name is replaced whatever stands there, a link included: never followed.
    if (err == 0 && ::renameat(folder, name.c_str(), folder, kJournalName) != 0) {
        err = errno;
    }
    if (err == 0) {
        err = steps.sync(folder, path, FileStep::SyncFolder, false);
        if (err != 0) {
            ::unlinkat(folder, kJournalName, 0);
        }
        return err;
    }
    ::unlinkat(folder, name.c_str(), 0);
    return err;
}

void Forget(const file_steps::Steps& steps, int folder, const std::string& folderPath) {
    if (steps.fault(FileStep::ForgetJournal, folderPath + "/" + kJournalName) != 0) {
        return;
    }
    if (::unlinkat(folder, kJournalName, 0) == 0) {
        SyncFolder(folder);
    }
}

std::string Recover(int folder) {
    const char* said = nullptr;
    struct stat info {};
    if (::fstatat(folder, kJournalName, &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(info.st_mode)) {
        const std::optional<std::string> text = ReadJournal(folder);
        const Parsed parsed = text ? Parse(*text) : Parsed{{}, false, false};
        if (!parsed.wellFormed) {
            said = io_texts::kJournalRefused;
        } else if (!parsed.whole) {
            said = io_texts::kUnfinishedUndone;
        } else {
            said = Follow(folder, parsed.entries);
        }
        // A link or special file under the journal's name goes itself, never what it leads to.
        ::unlinkat(folder, kJournalName, 0);
        SyncFolder(folder);
    }
    const size_t removed = RemoveLeftovers(folder);
    if (said == nullptr && removed > 0) {
        said = io_texts::kLeftoversRemoved;
    }
    return said == nullptr ? std::string() : std::string(said);
}

}  // namespace quad::commit_journal
