// Any bytes as the settings file's text: what the reader returns is what the window can show
// and place, and it reads back the same after it is written.
#include <string>
#include <string_view>

#include "settings/settings.h"
#include "checks.h"

namespace quad::fuzz {

namespace {

constexpr int32_t kFirstCard = 1;
constexpr int32_t kLastCard = 9999;

Verdict OutsideCards(const char* key, int32_t value) {
    if (value >= kFirstCard && value <= kLastCard) {
        return std::nullopt;
    }
    return std::string(key) + " = " + std::to_string(value) + " lies outside the card numbers " +
           std::to_string(kFirstCard) + ".." + std::to_string(kLastCard);
}

}  // namespace

Verdict CheckSettingsReader(std::string_view input, Settings (*parse)(const std::string&)) {
    const Settings settings = parse(std::string(input));
    // The kinds take any number: a number that names no button selects none.
    for (const Verdict& verdict :
         {OutsideCards("BNumber", settings.begNumber), OutsideCards("ENumber", settings.endNumber)}) {
        if (verdict) {
            return verdict;
        }
    }
    if (const auto& place = settings.place) {
        const auto within = [](int32_t value, int32_t least) {
            return value >= least && value <= kMaxWindowExtent;
        };
        if (!within(place->width, 1) || !within(place->height, 1) ||
            !within(place->left, -kMaxWindowExtent) || !within(place->top, -kMaxWindowExtent)) {
            return "window place " + std::to_string(place->left) + "," + std::to_string(place->top) + " " +
                   std::to_string(place->width) + "x" + std::to_string(place->height) +
                   " lies beyond any screen the window can take";
        }
    }
    const std::string written = FormatSettings(settings);
    if (!(parse(written) == settings)) {
        return "written settings read back differently:\n" + written + "---- written again:\n" +
               FormatSettings(parse(written));
    }
    return std::nullopt;
}

Verdict CheckSettings(std::string_view input) { return CheckSettingsReader(input, ParseSettings); }

}  // namespace quad::fuzz
