// The settings check passes the real reader on hostile files and catches readers that let a
// bad number through or read their own file back differently.
#include <gtest/gtest.h>

#include <string>

#include "settings/settings.h"
#include "checks.h"

namespace {

using namespace std::string_literals;
using quad::Settings;

using Reader = Settings (*)(const std::string&);

// Lets a first card number of 0 through instead of bringing it into the range.
Settings UnclampedReader(const std::string& text) {
    Settings settings = quad::ParseSettings(text);
    if (text.find("BNumber=0") != std::string::npos) {
        settings.begNumber = 0;
    }
    return settings;
}

// Keeps a remembered place wherever it lies.
Settings FarPlaceReader(const std::string& text) {
    Settings settings = quad::ParseSettings(text);
    if (text.find("Left=2147483647") != std::string::npos) {
        settings.place = quad::WindowPlace{.left = 2147483647, .top = 0, .width = 600, .height = 400};
    }
    return settings;
}

// Reads only up to the second section, as a reader that stops too early would.
Settings FirstSectionReader(const std::string& text) {
    const auto second = text.find('[', text.find('[') + 1);
    return quad::ParseSettings(text.substr(0, second));
}

struct Case {
    const char* name;
    Reader reader;
    std::string text;
    bool faulty;
};

class SettingsCheck : public testing::TestWithParam<Case> {};

TEST_P(SettingsCheck, FindsExactlyTheFaultyReaders) {
    const Case& c = GetParam();
    const auto verdict = quad::fuzz::CheckSettingsReader(c.text, c.reader);
    EXPECT_EQ(verdict.has_value(), c.faulty) << verdict.value_or("no fault found");
}

INSTANTIATE_TEST_SUITE_P(
    Readers, SettingsCheck,
    testing::Values(
        Case{.name = "SoundReaderNumbersTooLarge",
             .reader = quad::ParseSettings,
             .text = "[BegNumber]\nBNumber=2147483647\n[EndNumber]\nENumber=99999999999\n",
             .faulty = false},
        Case{.name = "SoundReaderNegativeAndOddKinds",
             .reader = quad::ParseSettings,
             .text = "[begnumber]\r\nbnumber = -2147483648\r\n[TYPEQUAT]\nTEquat=-7\n[TypRout]\nTRout=+40\n",
             .faulty = false},
        Case{.name = "SoundReaderNulBytesAndBrokenSections",
             .reader = quad::ParseSettings,
             .text = "[EndNumber\0]\nENumber=\0 12\n[\n=\n[[TypRout]]]\nTRout=2"s,
             .faulty = false},
        Case{.name = "SoundReaderPlaceAtTheEndOfTheNumbers",
             .reader = quad::ParseSettings,
             .text = "[Window]\nLeft=2147483647\nTop=0\nWidth=600\nHeight=400\nVary=1\n",
             .faulty = false},
        Case{.name = "PlaceBeyondAnyScreenKept",
             .reader = FarPlaceReader,
             .text = "[Window]\nLeft=2147483647\nTop=0\nWidth=600\nHeight=400\n",
             .faulty = true},
        Case{.name = "CardNumberLeftOutsideTheRange",
             .reader = UnclampedReader,
             .text = "[BegNumber]\nBNumber=0\n",
             .faulty = true},
        Case{.name = "OwnFileReadBackDifferently",
             .reader = FirstSectionReader,
             .text = "[TypRout]\nTRout=3\n",
             .faulty = true}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
