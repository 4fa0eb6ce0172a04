// The settings file: reading whatever is there, writing it whole.
#include "settings/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "io/io_texts.h"

namespace quad {

// Failures show the settings as fields.
void PrintTo(const Settings& s, std::ostream* out) {
    *out << "{" << s.begNumber << ", " << s.endNumber << ", " << s.typEquat << ", " << s.typRout << ", vary "
         << s.vary << ", maximized " << s.maximized << ", title \"" << s.title << "\", strips "
         << s.keyStrips << ", " << s.recent.size() << " recent sets";
    // The place is optional, and reading its fields while it is empty would be undefined, so a
    // value without one prints no such part.
    if (s.place) {
        *out << ", place " << s.place->left << "," << s.place->top << " " << s.place->width << "x"
             << s.place->height;
    }
    *out << "}";
}

namespace {

// A file's text and the whole Settings it has to give. Fields that expected does not name keep the
// defaults of Settings, so a case also claims that the text changed nothing else.
struct ParseCase {
    const char* name;
    const char* text;
    Settings expected;
};

class SettingsParseTest : public ::testing::TestWithParam<ParseCase> {};

// Works on text and not on a path, so these cases touch no file. Comparing whole values also
// catches a number that strays into the wrong field.
TEST_P(SettingsParseTest, ReadsTheOptions) { EXPECT_EQ(ParseSettings(GetParam().text), GetParam().expected); }

// The values 12, 40, 6 and 2 differ from one another and from the default 1, so a swapped or
// skipped field shows up.
constexpr const char* kFourSections =
    "[BegNumber]\nBNumber=12\n[EndNumber]\nENumber=40\n[TypEquat]\nTEquat=6\n[TypRout]\nTRout=2\n";

// The rules by example: ENumber=12345 is brought down to 9999 and BNumber=0 up to 1, while the
// tags 2 and -4 are kept, since picking a valid button is left to the window. A value that is no
// number, such as "3x", or one too large, such as 99999999999, counts as 1 and leaves the other
// keys alone. A place is taken whole or not at all: it needs all four keys, a width and height of
// at least 1, and numbers of at most 16777215 in size.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsParseTest,
    ::testing::Values(
        ParseCase{.name = "EmptyFileReadsAsDefaults", .text = "", .expected = {}},
        ParseCase{.name = "OlderFileWithTheFourSectionsOnly",
                  .text = kFourSections,
                  .expected = {.begNumber = 12, .endNumber = 40, .typEquat = 6, .typRout = 2}},
        ParseCase{.name = "WindowSectionRead",
                  .text = "[TypRout]\nTRout=3\n[Window]\nVary=1\nLeft=-8\nTop=30\nWidth=900\nHeight=700\n"
                          "Maximized=1\n",
                  .expected = {.typRout = 3,
                               .vary = true,
                               .place = WindowPlace{.left = -8, .top = 30, .width = 900, .height = 700},
                               .maximized = true}},
        ParseCase{.name = "PlaceMissingAKeyIsNoPlace",
                  .text = "[Window]\nVary=1\nLeft=10\nTop=30\nWidth=900\n",
                  .expected = {.vary = true}},
        ParseCase{.name = "PlaceOfNoSizeIsNoPlace",
                  .text = "[Window]\nLeft=10\nTop=30\nWidth=0\nHeight=700\n",
                  .expected = {}},
        // The window adds to the place it reads: a place at the end of the numbers would overflow.
        ParseCase{.name = "PlaceBeyondAnyScreenIsNoPlace",
                  .text = "[Window]\nLeft=2147483647\nTop=30\nWidth=900\nHeight=700\n",
                  .expected = {}},
        ParseCase{.name = "PlaceTooLargeIsNoPlace",
                  .text = "[Window]\nLeft=0\nTop=-16777215\nWidth=16777216\nHeight=700\n",
                  .expected = {}},
        ParseCase{
            .name = "PlaceAtTheFarthestEdgesRead",
            .text = "[Window]\nLeft=-16777215\nTop=16777215\nWidth=16777215\nHeight=1\n",
            .expected =
                {.place = WindowPlace{.left = -16777215, .top = 16777215, .width = 16777215, .height = 1}}},
        ParseCase{.name = "GarbageInTheWindowSectionReadsAsDefaults",
                  .text = "[Window]\nVary=yes\nLeft=x\nTop=30\nWidth=900\nHeight=700\nMaximized=\n",
                  .expected = {}},
        ParseCase{.name = "WindowKeysOutsideTheirSectionIgnored",
                  .text = "[TypRout]\nVary=1\nMaximized=1\n",
                  .expected = {}},
        ParseCase{.name = "WindowsLineEndsAndSpaces",
                  .text = "[BegNumber]\r\n BNumber = 7 \r\n[TypRout]\r\nTRout=3\r\n[window]\r\n vary = 1\r\n",
                  .expected = {.begNumber = 7, .typRout = 3, .vary = true}},
        ParseCase{.name = "NamesIgnoreCase",
                  .text = "[begnumber]\nbnumber=5\n[TYPEQUAT]\nTEQUAT=7\n",
                  .expected = {.begNumber = 5, .typEquat = 7}},
        ParseCase{
            .name = "GarbageValuesReadAsOne",
            .text = "[BegNumber]\nBNumber=abc\n[EndNumber]\nENumber=3x\n[TypEquat]\nTEquat=\n[TypRout]\n"
                    "TRout=99999999999\n",
            .expected = {}},
        ParseCase{
            .name = "BinaryGarbageReadsAsDefaults", .text = "\x01\xff[[[=\n=]\n\xd0\x9f", .expected = {}},
        ParseCase{.name = "OnePlusSignTakenASecondSignNot",
                  .text = "[BegNumber]\nBNumber=+7\n[TypRout]\nTRout=+-4\n[TypEquat]\nTEquat=-+5\n",
                  .expected = {.begNumber = 7}},
        ParseCase{.name = "KeyInWrongSectionIgnored", .text = "[EndNumber]\nBNumber=9\n", .expected = {}},
        ParseCase{.name = "CardNumbersBroughtIntoRange",
                  .text = "[BegNumber]\nBNumber=0\n[EndNumber]\nENumber=12345\n",
                  .expected = {.begNumber = 1, .endNumber = 9999}},
        ParseCase{.name = "NegativeCardNumberBroughtIntoRange",
                  .text = "[BegNumber]\nBNumber=-5\n",
                  .expected = {}},
        ParseCase{.name = "TagsOutsideTheirRangeKept",
                  .text = "[TypEquat]\nTEquat=2\n[TypRout]\nTRout=-4\n",
                  .expected = {.typEquat = 2, .typRout = -4}},
        ParseCase{.name = "SheetsSectionRead",
                  .text = "[Sheets]\nTitle = 8А класс. Самостоятельная работа \nKeyStrips=1\n",
                  .expected = {.title = "8А класс. Самостоятельная работа", .keyStrips = true}},
        // A title edited by hand into what no header can show is no title.
        ParseCase{.name = "TitleWithADirectionMarkReadsAsNone",
                  .text = "[Sheets]\nTitle=8\xe2\x80\xae\xd0\x90\nKeyStrips=yes\n",
                  .expected = {}},
        ParseCase{
            .name = "TitleOfBytesNotUtf8ReadsAsNone", .text = "[Sheets]\nTitle=\xff\xfe\n", .expected = {}},
        ParseCase{.name = "FirstOccurrenceCounts",
                  .text = "[BegNumber]\nBNumber=3\nBNumber=4\n[Window]\nVary=1\nVary=0\n",
                  .expected = {.begNumber = 3, .vary = true}},
        // The stamp keeps every character between its quotes; the sets keep their order, and one
        // that cannot be made again is left out.
        ParseCase{.name = "RecentSetsRead",
                  .text = "[RecentSets]\nSet1=41;3;4;6;2;1;15.12.2026 16:41;\" (Контрольная; 9 \"Б\") \"\n"
                          "Set2=7;1;1;7;1;0;;\"(01.02.2026 10:15:30)\"\n",
                  .expected = {.recent = {RecentSet{.series = 41,
                                                    .first = 3,
                                                    .last = 4,
                                                    .typEquat = 6,
                                                    .typRout = 2,
                                                    .vary = true,
                                                    .made = "15.12.2026 16:41",
                                                    .stamp = " (Контрольная; 9 \"Б\") "},
                                          RecentSet{.series = 7, .typEquat = 7, .stamp = "(01.02.2026 10:15:30)"}}}},
        ParseCase{.name = "RecentSetsThatNameNothingLeftOut",
                  .text = "[RecentSets]\nSet1=41;3;4;8;2;1;d;\"s\"\nSet2=41;5;4;6;2;1;d;\"s\"\n"
                          "Set3=41;0;4;6;2;1;d;\"s\"\nSet4=41;3;4;6;2;2;d;\"s\"\nSet5=41;3;4;6;2;1;d;s\n"
                          "Set6=-1;3;4;6;2;1;d;\"s\"\nSet7=41;3;4;6;2;1;d\nSet8=9;2;2;4;3;0;d;\"\"\n",
                  .expected = {.recent = {RecentSet{.series = 9, .first = 2, .last = 2, .typEquat = 4,
                                                    .typRout = 3, .made = "d"}}}}),
    [](const auto& test) { return std::string(test.param.name); });

// Binary mode keeps the bytes as they lie in the file, so two readings can be compared exactly. A
// file that does not open gives an empty string.
std::string Slurp(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(SettingsFile, WritesTheFourSectionsFirstThenTheWindow) {
    // Without a place the keys Left, Top, Width and Height are left out, and with an empty title,
    // no strips and no recent sets there is no section for those either. The text is compared
    // whole, so the order of the sections counts.
    EXPECT_EQ(FormatSettings({.begNumber = 3, .endNumber = 5, .typEquat = 6, .typRout = 2}),
              "[BegNumber]\nBNumber=3\n[EndNumber]\nENumber=5\n[TypEquat]\nTEquat=6\n[TypRout]\nTRout=2\n"
              "[Window]\nVary=0\nMaximized=0\n");
    // With a place its four keys stand between Vary and Maximized, and a negative Top keeps its
    // sign. The options left unset are still written, as 1.
    EXPECT_EQ(FormatSettings({.vary = true,
                              .place = WindowPlace{.left = 4, .top = -2, .width = 800, .height = 600},
                              .maximized = true}),
              "[BegNumber]\nBNumber=1\n[EndNumber]\nENumber=1\n[TypEquat]\nTEquat=1\n[TypRout]\nTRout=1\n"
              "[Window]\nVary=1\nLeft=4\nTop=-2\nWidth=800\nHeight=600\nMaximized=1\n");
}

TEST(SettingsFile, SavedFileReadsBackTheSame) {
    QTemporaryDir dir;
    // Neither "sub" nor "folder" exists yet, so the save has to create both before it can write
    // the file.
    const std::string path = dir.filePath(QStringLiteral("sub/folder/quadcards.INI")).toStdString();
    std::string error;
    // The title holds ";" and "=", which have a meaning in INI files, along with letters and
    // quotation marks outside ASCII. All of them have to come back unchanged.
    const Settings saved{.begNumber = 17,
                         .endNumber = 9999,
                         .typEquat = 7,
                         .typRout = 3,
                         .vary = true,
                         .place = WindowPlace{.left = 20, .top = 40, .width = 700, .height = 580},
                         .maximized = false,
                         .title = "Контрольная работа; вариант = «ключ»",
                         .keyStrips = true};
    // Stops the test when nothing was saved; LoadSettings would then give defaults, and the
    // comparison would hide the real reason, which is in error.
    ASSERT_TRUE(SaveSettings(path, saved, error)) << error;
    EXPECT_EQ(LoadSettings(path), saved);
    // Nothing but the file is left in its folder.
    size_t entries = 0;
    // A temporary file that the save forgot would be counted here as a second entry.
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u);
}

TEST(SettingsFile, RecentSetsReadBackTheSameAndTheNewestTwentyAreKept) {
    Settings settings;
    // One set more than the twenty that are kept, so that exactly one has to fall away.
    for (uint64_t series = 1; series <= 21; ++series) {
        // The stamp holds the separator ";", quotes and "=", so a reader that cut at the first of
        // them would lose part of it.
        settings.recent.push_back({.series = series, .first = 2, .last = 5, .made = "15.12.2026 16:41",
                                   .stamp = "(; \"x\" =)"});
    }
    Settings kept = settings;
    // Cuts from the back and leaves series 1 to 20: the front of the list counts as the newest,
    // and series 21 is the one dropped.
    kept.recent.resize(20);
    EXPECT_EQ(ParseSettings(FormatSettings(settings)), kept);
    // One line in full: series 1, cards 2 to 5, then the unset fields at their defaults (equation
    // 7, roots 1, vary 0), the time, and the stamp in quotes. The quotes inside the stamp are
    // written as they are, without an escape.
    EXPECT_NE(FormatSettings(settings).find("[RecentSets]\nSet1=1;2;5;7;1;0;15.12.2026 16:41;\"(; \"x\" =)\"\n"),
              std::string::npos);
}

TEST(SettingsFile, MissingFileReadsAsOnes) {
    // The folder is missing as well as the file. LoadSettings still returns usable settings, so a
    // caller needs no check of its own before a first start.
    const Settings s = LoadSettings("/nonexistent/folder/quadcards.INI");
    EXPECT_EQ(s.begNumber, 1);
    EXPECT_EQ(s.typRout, 1);
}

// Only a regular file of a reasonable size is read: a pipe would hold the window up before it
// appears, a device of zeros would fill the memory. Either gives the defaults and says why.
TEST(SettingsFile, OnlyARegularFileOfAtMostOneMegabyteIsRead) {
    // The files that hold a setting say 7, so begNumber tells whether the content was used: 7 if
    // it was, 1 if the defaults were given instead. A case that names no refused expects an empty
    // reason.
    const struct {
        const char* name;
        // Builds the file in the folder of its case and returns the path to read. It need not use
        // the folder, as the device case shows.
        std::function<std::string(const QTemporaryDir& dir)> make;
        std::string refused;
        int32_t begNumber;
    } cases[] = {
        {.name = "regular file",
         .make = [](const QTemporaryDir& dir) {
             const std::string path = dir.filePath(QStringLiteral("q.INI")).toStdString();
             // The temporary stream closes at the end of the statement, so the text is in the file
             // before the path is returned.
             std::ofstream(path) << "[BegNumber]\nBNumber=7\n";
             return path;
         },
         .begNumber = 7},
        {.name = "missing file: a first start, nothing to say",
         .make = [](const QTemporaryDir& dir) { return dir.filePath(QStringLiteral("нет.INI")).toStdString(); },
         .begNumber = 1},
        {.name = "named pipe without a writer",
         .make = [](const QTemporaryDir& dir) {
             // No process opens the other end of this pipe. A reader that opened it in the
             // ordinary way would wait for a writer, so the test would hang here and not fail on a
             // comparison.
             const std::string path = dir.filePath(QStringLiteral("fifo.INI")).toStdString();
             ::mkfifo(path.c_str(), 0600);
             return path;
         },
         .refused = io_texts::kSettingsNotRegular,
         .begNumber = 1},
        {.name = "device of endless zeros",
         .make = [](const QTemporaryDir&) { return std::string("/dev/zero"); },
         .refused = io_texts::kSettingsNotRegular,
         .begNumber = 1},
        {.name = "two megabytes",
         .make = [](const QTemporaryDir& dir) {
             const std::string path = dir.filePath(QStringLiteral("big.INI")).toStdString();
             // The valid setting comes first on purpose: a reader that took just the first part of
             // a large file would give 7. The expected 1 asks for the file to be refused as a
             // whole.
             std::ofstream(path) << "[BegNumber]\nBNumber=7\n" << std::string(2 * 1024 * 1024, ';');
             return path;
         },
         .refused = io_texts::kSettingsTooLarge,
         .begNumber = 1},
    };
    for (const auto& c : cases) {
        // Declared inside the loop, so a case starts with an empty folder that lasts until its
        // file has been read.
        QTemporaryDir dir;
        const SettingsRead read = ReadSettingsFile(c.make(dir));
        EXPECT_EQ(read.refused, c.refused) << c.name;
        EXPECT_EQ(read.settings.begNumber, c.begNumber) << c.name;
    }
}

TEST(SettingsFile, FailedWriteKeepsTheOldFileWhole) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("quadcards.INI")).toStdString();
    std::string error;
    ASSERT_TRUE(SaveSettings(path, {.begNumber = 2, .endNumber = 3, .typEquat = 4}, error));
    const std::string before = Slurp(path);
    // A folder where a file should go: the new file cannot replace it.
    const std::string blocked = dir.filePath(QStringLiteral("blocked.INI")).toStdString();
    std::filesystem::create_directory(blocked);
    // With an entry inside, the folder cannot be removed the way an empty one could, so a save
    // that tried to delete its target first would fail too.
    std::filesystem::create_directory(blocked + "/inside");
    EXPECT_FALSE(SaveSettings(blocked, {.begNumber = 5}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Slurp(path), before);
}

TEST(SettingsFile, FolderThatCannotBeCreatedIsReported) {
    QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("plain")).toStdString();
    // A plain file takes the name that the save needs as a folder. Creating the folder then fails
    // whatever rights the user has, which a folder closed by its permissions would not ensure.
    std::ofstream(file) << "x";
    std::string error;
    EXPECT_FALSE(SaveSettings(file + "/quadcards.INI", {}, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace quad
