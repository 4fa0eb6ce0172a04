// The remembered options and the INI file that keeps them between starts.
#include "settings/settings.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include "model/card.h"
#include "model/kinds.h"
#include "io/file_reader.h"
#include "io/file_writer.h"
#include "io/io_texts.h"
#include "text/integer_text.h"
#include "text/utf8_text.h"

namespace quad {

namespace {


// The four options of the first version, one section each, written first and in this order.
struct Entry {
    const char* section;
    const char* key;
    int32_t Settings::*field;
};

constexpr Entry kEntries[] = {
    {"BegNumber", "BNumber", &Settings::begNumber},
    {"EndNumber", "ENumber", &Settings::endNumber},
    {"TypEquat", "TEquat", &Settings::typEquat},
    {"TypRout", "TRout", &Settings::typRout},
};

constexpr const char* kWindowSection = "Window";
constexpr const char* kRecentSection = "RecentSets";
constexpr const char* kSaveFolderKey = "SaveFolder";
constexpr const char* kSheetsSection = "Sheets";
constexpr const char* kPlaceKeys[] = {"Left", "Top", "Width", "Height"};
constexpr int32_t WindowPlace::*kPlaceFields[] = {&WindowPlace::left, &WindowPlace::top, &WindowPlace::width,
                                                  &WindowPlace::height};

std::string Trim(const std::string& text) {
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isSpace(static_cast<unsigned char>(text[begin]))) {
        ++begin;
    }
    while (end > begin && isSpace(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    return text.substr(begin, end - begin);
}

bool SameName(const std::string& a, const char* b) {
    const std::string other(b);
    return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The first value of each key in its section, as the profile functions read them.
class IniValues {
public:
    explicit IniValues(const std::string& text) {
        std::istringstream in(text);
        std::string line;
        std::string section;
        while (std::getline(in, line)) {
            line = Trim(line);
            if (line.empty() || line[0] == ';') {
                continue;
            }
            if (line.front() == '[') {
                const auto close = line.find(']');
                section = Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
                continue;
            }
            const auto eq = line.find('=');
            if (eq != std::string::npos) {
                m_values.push_back({section, Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))});
            }
        }
    }

    // The key's value as an integer; nullopt when it is missing or not an integer.
    std::optional<int32_t> integer(const char* section, const char* key) const {
        const std::optional<std::string> value = text(section, key);
        return value ? ParseInteger<int32_t>(*value, PlusSign::Allowed) : std::nullopt;
    }

    // The key's value as it stands, without the blanks around it; nullopt when it is missing.
    std::optional<std::string> text(const char* section, const std::string& key) const {
        for (const Value& value : m_values) {
            if (SameName(value.section, section) && SameName(value.key, key.c_str())) {
                return value.text;
            }
        }
        return std::nullopt;
    }

private:
    struct Value {
        std::string section;
        std::string key;
        std::string text;
    };
    std::vector<Value> m_values;
};

// A set as one value: series;first;last;kind;roots;vary;made;"stamp". The stamp comes last and
// in quotes, so that it keeps every character it has, semicolons and blanks at its ends too.
std::string FormatRecentSet(const RecentSet& set) {
    return std::to_string(set.series) + ";" + std::to_string(set.first) + ";" + std::to_string(set.last) + ";" +
           std::to_string(set.typEquat) + ";" + std::to_string(set.typRout) + ";" + (set.vary ? "1" : "0") +
           ";" + set.made + ";\"" + set.stamp + "\"";
}

std::optional<RecentSet> ParseRecentSet(const std::string& text) {
    std::vector<std::string> fields;
    size_t at = 0;
    for (int i = 0; i < 7; ++i) {
        const size_t end = text.find(';', at);
        if (end == std::string::npos) {
            return std::nullopt;
        }
        fields.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    const std::string quoted = text.substr(at);
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"' ||
        fields[6].find('"') != std::string::npos) {
        return std::nullopt;
    }
    RecentSet set;
    const auto series = ParseInteger<uint64_t>(fields[0]);
    const auto first = ParseInteger<int32_t>(fields[1]);
    const auto last = ParseInteger<int32_t>(fields[2]);
    const auto kind = ParseInteger<int32_t>(fields[3]);
    const auto roots = ParseInteger<int32_t>(fields[4]);
    if (!series || !first || !last || !kind || !roots || (fields[5] != "0" && fields[5] != "1") ||
        *first < kMinCard || *last > kMaxCard || *last < *first || !EquationKindFromTag(*kind) ||
        !RootKindFromTag(*roots)) {
        return std::nullopt;
    }
    set.series = *series;
    set.first = *first;
    set.last = *last;
    set.typEquat = *kind;
    set.typRout = *roots;
    set.vary = fields[5] == "1";
    set.made = fields[6];
    set.stamp = quoted.substr(1, quoted.size() - 2);
    return set;
}

std::string RecentKey(size_t index) { return "Set" + std::to_string(index + 1); }

}  // namespace

Settings ParseSettings(const std::string& text) {
    const IniValues ini(text);
    Settings settings;
    for (const Entry& entry : kEntries) {
        settings.*entry.field = ini.integer(entry.section, entry.key).value_or(1);
    }
    settings.begNumber = std::clamp(settings.begNumber, kMinCard, kMaxCard);
    settings.endNumber = std::clamp(settings.endNumber, kMinCard, kMaxCard);
    settings.vary = ini.integer(kWindowSection, "Vary").value_or(0) != 0;
    settings.maximized = ini.integer(kWindowSection, "Maximized").value_or(0) != 0;
    settings.saveFolder = ini.text(kWindowSection, kSaveFolderKey).value_or("");
    if (const std::optional<std::string> title = ini.text(kSheetsSection, "Title");
        title && !OneLineTextProblem(*title)) {
        settings.title = *title;
    }
    settings.keyStrips = ini.integer(kSheetsSection, "KeyStrips").value_or(0) != 0;
    WindowPlace place;
    bool whole = true;
    for (size_t i = 0; i < std::size(kPlaceKeys); ++i) {
        const auto value = ini.integer(kWindowSection, kPlaceKeys[i]);
        whole = whole && value.has_value();
        place.*kPlaceFields[i] = value.value_or(0);
    }
    // A size of nothing is no place to open the window, nor is one beyond any screen.
    const auto within = [](int32_t value, int32_t least) {
        return value >= least && value <= kMaxWindowExtent;
    };
    if (whole && within(place.width, 1) && within(place.height, 1) && within(place.left, -kMaxWindowExtent) &&
        within(place.top, -kMaxWindowExtent)) {
        settings.place = place;
    }
    for (size_t i = 0; i < kMaxRecentSets; ++i) {
        if (const auto value = ini.text(kRecentSection, RecentKey(i))) {
            if (const auto set = ParseRecentSet(*value)) {
                settings.recent.push_back(*set);
            }
        }
    }
    return settings;
}

SettingsRead ReadSettingsFile(const std::string& path) {
    SettingsRead read{ParseSettings(""), {}};
    SmallFileProblem problem;
    const std::optional<std::string> text = ReadSmallFile(path, kMaxSettingsBytes, ReadablePipes::Refused, problem);
    if (text) {
        read.settings = ParseSettings(*text);
        return read;
    }
    switch (problem.kind) {
        case SmallFileProblem::Kind::System:
            // Nothing there (no file, or no folder for it) is a first start; a file that is there
            // but cannot be read is kept, never written over.
            if (problem.error != ENOENT && problem.error != ENOTDIR) {
                read.refused = std::strerror(problem.error);
            }
            break;
        case SmallFileProblem::Kind::TooLarge:
            read.refused = io_texts::kSettingsTooLarge;
            break;
        default:
            read.refused = io_texts::kSettingsNotRegular;
            break;
    }
    return read;
}

Settings LoadSettings(const std::string& path) { return ReadSettingsFile(path).settings; }

std::string FormatSettings(const Settings& settings) {
    std::string text;
    for (const Entry& entry : kEntries) {
        text += std::string("[") + entry.section + "]\n" + entry.key + "=" +
                std::to_string(settings.*entry.field) + "\n";
    }
    text += std::string("[") + kWindowSection + "]\nVary=" + (settings.vary ? "1" : "0") + "\n";
    if (settings.place) {
        for (size_t i = 0; i < std::size(kPlaceKeys); ++i) {
            text +=
                std::string(kPlaceKeys[i]) + "=" + std::to_string((*settings.place).*kPlaceFields[i]) + "\n";
        }
    }
    text += std::string("Maximized=") + (settings.maximized ? "1" : "0") + "\n";
    // A folder is kept only as one line that reads back the same.
    const std::string& folder = settings.saveFolder;
    if (!folder.empty() && folder.find_first_of("\r\n") == std::string::npos && Trim(folder) == folder) {
        text += std::string(kSaveFolderKey) + "=" + folder + "\n";
    }
    // Only what differs from the defaults, so that a file of an older version stays as it was.
    // The title is one line without control characters (the window refuses any other), and
    // blanks around it do not survive the file.
    const std::string title = OneLineTextProblem(settings.title) ? std::string() : settings.title;
    if (!title.empty() || settings.keyStrips) {
        text += std::string("[") + kSheetsSection + "]\nTitle=" + title +
                "\nKeyStrips=" + (settings.keyStrips ? "1" : "0") + "\n";
    }
    if (!settings.recent.empty()) {
        text += std::string("[") + kRecentSection + "]\n";
        for (size_t i = 0; i < settings.recent.size() && i < kMaxRecentSets; ++i) {
            text += RecentKey(i) + "=" + FormatRecentSet(settings.recent[i]) + "\n";
        }
    }
    return text;
}

bool SaveSettings(const std::string& path, const Settings& settings, std::string& error) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
    }
    return WriteFileAtomically(path, FormatSettings(settings), error);
}

}  // namespace quad
