// The remembered options and the INI file that keeps them between starts.
#include "app/settings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include "gen/card_run.h"
#include "io/file_writer.h"
#include "text/integer_text.h"

namespace quad {

namespace {


// The four options of the first version, one section each, written first and in this order.
struct Entry {
    const char* section;
    const char* key;
    // A pointer to member, so ParseSettings and FormatSettings reach the option through the same
    // row and need no branch for each one.
    int32_t Settings::*field;
};

// A row added here is read and written by both loops with no other change. Each row shares the
// fallback of 1, and a range has to be applied after the loop in ParseSettings.
constexpr Entry kEntries[] = {
    {"BegNumber", "BNumber", &Settings::begNumber},
    {"EndNumber", "ENumber", &Settings::endNumber},
    {"TypEquat", "TEquat", &Settings::typEquat},
    {"TypRout", "TRout", &Settings::typRout},
};

constexpr const char* kWindowSection = "Window";
// Paired by index with kPlaceFields: entry 2 is "Width" here and &WindowPlace::width there.
// Reordering one array alone would swap the values without a compile error.
constexpr const char* kPlaceKeys[] = {"Left", "Top", "Width", "Height"};
constexpr int32_t WindowPlace::*kPlaceFields[] = {&WindowPlace::left, &WindowPlace::top, &WindowPlace::width,
                                                  &WindowPlace::height};

// Narrows the half-open range from both ends, so text that is all blanks gives an empty string. It
// also drops the '\r' that a CRLF file leaves at each line's end.
std::string Trim(const std::string& text) {
    // Takes unsigned char because std::isspace is undefined for negative values, which UTF-8 bytes
    // become where char is signed.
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
    // The sizes are compared first: std::equal reads as many characters from other as a has, and
    // would run past the end of a shorter one.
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
            // Tested after trimming, so an indented ';' still starts a comment; a ';' after a
            // value stays part of the value. Dropping empty lines here also keeps front() below
            // valid.
            if (line.empty() || line[0] == ';') {
                continue;
            }
            if (line.front() == '[') {
                const auto close = line.find(']');
                // For "[Window]" close is 7, so six characters from index 1 are taken. Without a
                // ']' the rest of the line is the name.
                section = Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
                continue;
            }
            // Only the first '=' splits the line: "a=b=c" is key "a" with the value "b=c".
            const auto eq = line.find('=');
            if (eq != std::string::npos) {
                m_values.push_back({section, Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))});
            }
        }
    }

    // The key's value as an integer; nullopt when it is missing or not an integer.
    std::optional<int32_t> integer(const char* section, const char* key) const {
        // The first match decides even when its text is no integer; a later duplicate is not
        // tried.
        for (const Value& value : m_values) {
            if (SameName(value.section, section) && SameName(value.key, key)) {
                return ParseInteger<int32_t>(value.text, PlusSign::Allowed);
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

}  // namespace

Settings ParseSettings(const std::string& text) {
    const IniValues ini(text);
    Settings settings;
    for (const Entry& entry : kEntries) {
        // A missing or malformed value falls back to 1, so bad text never makes the parse fail.
        settings.*entry.field = ini.integer(entry.section, entry.key).value_or(1);
    }
    // Only the card numbers are clamped; the two kinds are passed on as read.
    settings.begNumber = std::clamp(settings.begNumber, kMinCard, kMaxCard);
    settings.endNumber = std::clamp(settings.endNumber, kMinCard, kMaxCard);
    settings.vary = ini.integer(kWindowSection, "Vary").value_or(0) != 0;
    settings.maximized = ini.integer(kWindowSection, "Maximized").value_or(0) != 0;
    WindowPlace place;
    // The place is taken whole or not at all: one missing key of the four rejects it.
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
    // A size starts at 1, but left and top may be negative, as on a screen to the left of or above
    // the main one.
    if (whole && within(place.width, 1) && within(place.height, 1) && within(place.left, -kMaxWindowExtent) &&
        within(place.top, -kMaxWindowExtent)) {
        settings.place = place;
    }
    return settings;
}

Settings LoadSettings(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // A file that cannot be opened gives the same settings as an empty one, and the caller is
        // not told which it was.
        return ParseSettings("");
    }
    std::ostringstream text;
    text << file.rdbuf();
    return ParseSettings(text.str());
}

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
    // Has to stay under the [Window] header written above, because ParseSettings looks for it in
    // that section.
    text += std::string("Maximized=") + (settings.maximized ? "1" : "0") + "\n";
    return text;
}

bool SaveSettings(const std::string& path, const Settings& settings, std::string& error) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent, which create_directories would report as an error.
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
    }
    // The file is replaced by the formatted text alone, so comments and unknown keys in the old
    // one are not kept.
    return WriteFileAtomically(path, FormatSettings(settings), error);
}

}  // namespace quad
