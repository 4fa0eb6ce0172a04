// Any bytes as the settings file's text: what the reader returns is what the window can show,
// and it reads back the same after it is written.
#include <string>
#include <string_view>

#include "app/settings.h"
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
    const std::string written = FormatSettings(settings);
    const std::string rewritten = FormatSettings(parse(written));
    if (rewritten != written) {
        return "written settings read back differently:\n" + written + "---- written again:\n" + rewritten;
    }
    return std::nullopt;
}

Verdict CheckSettings(std::string_view input) { return CheckSettingsReader(input, ParseSettings); }

}  // namespace quad::fuzz
