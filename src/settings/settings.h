// The remembered options and the INI file that keeps them between starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quad {

// The farthest a remembered place may lie from the origin, and the largest size it may have,
// in pixels: Qt's largest widget size. The window computes with the place it reads, so a
// place beyond this is not read at all.
constexpr int32_t kMaxWindowExtent = 16777215;

// Where the window stood and how large it was, in screen pixels, as not maximized.
struct WindowPlace {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;

    bool operator==(const WindowPlace&) const = default;
};

// A set of cards made before, with all it takes to make it again exactly: the series, the
// options, the stamp of its headers, the card range; and when it was made, to tell sets apart.
struct RecentSet {
    uint64_t series = 0;
    int32_t first = 1;
    int32_t last = 1;
    int32_t typEquat = 7;  // Tag of the equation-kind button, 4..7
    int32_t typRout = 1;   // Tag of the root-kind button, 1..3
    bool vary = false;
    std::string made;   // the local date and time the set was made, as shown in the list
    std::string stamp;  // the text of its headers, exactly

    bool operator==(const RecentSet&) const = default;
};

// How many sets the window remembers, the newest first.
inline constexpr size_t kMaxRecentSets = 20;

struct Settings {
    int32_t begNumber = 1;  // [BegNumber] BNumber
    int32_t endNumber = 1;  // [EndNumber] ENumber
    int32_t typEquat = 1;   // [TypEquat] TEquat: Tag of the equation-kind button, 4..7
    int32_t typRout = 1;    // [TypRout] TRout: Tag of the root-kind button, 1..3
    // [Window]: what the window remembers besides the four options. Older files lack the
    // section and read as these defaults.
    bool vary = false;                                // Vary: "варьировать записи"
    std::optional<WindowPlace> place = std::nullopt;  // Left, Top, Width, Height: all four, or none
    bool maximized = false;                           // Maximized
    // [RecentSets] Set1..Set20: the sets made last, the newest first. A set that cannot be
    // made again as it stands (a kind or a range that names nothing) is left out.
    std::vector<RecentSet> recent;
    // SaveFolder: where the last documents were saved, so that the window can finish a save a
    // kill left half done there. Empty when none.
    std::string saveFolder;
    // [Sheets]: what the printed sheets carry. Title: the "Подпись" that stands in every card's
    // header instead of the time stamp (empty: the time stamp); a title that could not stand on
    // one line of a header reads as empty. KeyStrips: the answers cut into strips like the cards.
    std::string title;
    bool keyStrips = false;

    bool operator==(const Settings&) const = default;
};

// The largest settings file that is read; ours are a few hundred bytes.
inline constexpr size_t kMaxSettingsBytes = 1024 * 1024;

// What reading the settings file gave: its settings, and why the file was not read when it is
// something other than a regular file of at most kMaxSettingsBytes (empty when it was read, or
// when there is none yet).
struct SettingsRead {
    Settings settings;
    std::string refused;
};

// Reads the file at path. A missing file, section or key, or a value that is not an
// integer, gives the default; card numbers are brought into 1..9999. Only a regular file is
// read, never waited for (a pipe, a device): anything else gives the defaults and a reason.
SettingsRead ReadSettingsFile(const std::string& path);
Settings LoadSettings(const std::string& path);

// Parses INI text the way LoadSettings does (sections and keys match without regard to case).
Settings ParseSettings(const std::string& text);

// The INI text that SaveSettings writes: the four sections first, as older versions wrote them.
std::string FormatSettings(const Settings& settings);

// Writes the file atomically, creating its folder when missing. On failure returns false,
// leaves any old file whole and puts the system's reason into error.
bool SaveSettings(const std::string& path, const Settings& settings, std::string& error);

}  // namespace quad
