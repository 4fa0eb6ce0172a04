// The settings file: reading whatever is there, writing it whole.
#include "app/settings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quad {
namespace {

struct ParseCase {
    const char* name;
    const char* text;
    Settings expected;
};

class SettingsParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SettingsParseTest, ReadsTheFourOptions) {
    const Settings got = ParseSettings(GetParam().text);
    const Settings& want = GetParam().expected;
    EXPECT_EQ(got.begNumber, want.begNumber);
    EXPECT_EQ(got.endNumber, want.endNumber);
    EXPECT_EQ(got.typEquat, want.typEquat);
    EXPECT_EQ(got.typRout, want.typRout);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsParseTest,
    ::testing::Values(
        ParseCase{"EmptyFileReadsAsOnes", "", {1, 1, 1, 1}},
        ParseCase{
            "AllFourRead",
            "[BegNumber]\nBNumber=12\n[EndNumber]\nENumber=40\n[TypEquat]\nTEquat=6\n[TypRout]\nTRout=2\n",
            {12, 40, 6, 2}},
        ParseCase{"WindowsLineEndsAndSpaces",
                  "[BegNumber]\r\n BNumber = 7 \r\n[TypRout]\r\nTRout=3\r\n",
                  {7, 1, 1, 3}},
        ParseCase{"NamesIgnoreCase", "[begnumber]\nbnumber=5\n[TYPEQUAT]\nTEQUAT=7\n", {5, 1, 7, 1}},
        ParseCase{"GarbageValuesReadAsOne",
                  "[BegNumber]\nBNumber=abc\n[EndNumber]\nENumber=3x\n[TypEquat]\nTEquat=\n[TypRout]\n"
                  "TRout=99999999999\n",
                  {1, 1, 1, 1}},
        ParseCase{"BinaryGarbageReadsAsOnes", "\x01\xff[[[=\n=]\n\xd0\x9f", {1, 1, 1, 1}},
        ParseCase{"KeyInWrongSectionIgnored", "[EndNumber]\nBNumber=9\n", {1, 1, 1, 1}},
        ParseCase{"CardNumbersBroughtIntoRange",
                  "[BegNumber]\nBNumber=0\n[EndNumber]\nENumber=12345\n",
                  {1, 9999, 1, 1}},
        ParseCase{"NegativeCardNumberBroughtIntoRange", "[BegNumber]\nBNumber=-5\n", {1, 1, 1, 1}},
        ParseCase{"TagsOutsideTheirRangeKept", "[TypEquat]\nTEquat=2\n[TypRout]\nTRout=-4\n", {1, 1, 2, -4}},
        ParseCase{"FirstOccurrenceCounts", "[BegNumber]\nBNumber=3\nBNumber=4\n", {3, 1, 1, 1}}),
    [](const auto& test) { return std::string(test.param.name); });

std::string Slurp(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(SettingsFile, WritesSectionsAndKeysInOrder) {
    EXPECT_EQ(FormatSettings({3, 5, 6, 2}),
              "[BegNumber]\nBNumber=3\n[EndNumber]\nENumber=5\n[TypEquat]\nTEquat=6\n[TypRout]\nTRout=2\n");
}

TEST(SettingsFile, SavedFileReadsBackTheSame) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("sub/folder/quadcards.INI")).toStdString();
    std::string error;
    ASSERT_TRUE(SaveSettings(path, {17, 9999, 7, 3}, error)) << error;
    const Settings back = LoadSettings(path);
    EXPECT_EQ(back.begNumber, 17);
    EXPECT_EQ(back.endNumber, 9999);
    EXPECT_EQ(back.typEquat, 7);
    EXPECT_EQ(back.typRout, 3);
    // Nothing but the file is left in its folder.
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u);
}

TEST(SettingsFile, MissingFileReadsAsOnes) {
    const Settings s = LoadSettings("/nonexistent/folder/quadcards.INI");
    EXPECT_EQ(s.begNumber, 1);
    EXPECT_EQ(s.typRout, 1);
}

TEST(SettingsFile, FailedWriteKeepsTheOldFileWhole) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("quadcards.INI")).toStdString();
    std::string error;
    ASSERT_TRUE(SaveSettings(path, {2, 3, 4, 1}, error));
    const std::string before = Slurp(path);
    // A folder where a file should go: the new file cannot replace it.
    const std::string blocked = dir.filePath(QStringLiteral("blocked.INI")).toStdString();
    std::filesystem::create_directory(blocked);
    std::filesystem::create_directory(blocked + "/inside");
    EXPECT_FALSE(SaveSettings(blocked, {5, 6, 7, 2}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Slurp(path), before);
}

TEST(SettingsFile, FolderThatCannotBeCreatedIsReported) {
    QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("plain")).toStdString();
    std::ofstream(file) << "x";
    std::string error;
    EXPECT_FALSE(SaveSettings(file + "/quadcards.INI", {1, 1, 1, 1}, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace quad
