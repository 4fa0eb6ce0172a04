// The command-line tool: options, output, errors, and files written whole or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "cli/cli_app.h"
#include "run_tool.h"
#include "support/temp_files.h"

namespace quad {
namespace {

namespace fs = std::filesystem;

using Result = test::ToolResult;
using test::RunTool;

using test::ReadWhole;
// A reference to the function itself, so calls go straight to ReadWhole. auto can deduce this only
// while ReadWhole names a single function; an overload would stop the file compiling.
const auto& ReadFile = ReadWhole;

class CliFiles : public ::testing::Test {
protected:
    test::TempFolder m_folder{"quadcards-cli"};
    // Initialised from m_folder, so it has to stay declared after it: members are initialised in
    // the order of declaration.
    fs::path m_dir = m_folder.path();
};

TEST(Cli, BadInputNamesTheOptionAndExitsWithTwo) {
    // The option is the one the message must name, which need not be the first one typed: with
    // --from 5 --to 3 it is --to.
    const struct {
        std::vector<std::string> args;
        const char* option;
    } cases[] = {
        {{"--from", "x"}, "--from"},
        {{"--from", "0"}, "--from"},
        {{"--to", "10000"}, "--to"},
        {{"--to", "3.5"}, "--to"},
        {{"--to"}, "--to"},
        {{"--kind", "cubic"}, "--kind"},
        {{"--kind", "Полный"}, "--kind"},
        {{"--from", "5", "--to", "3"}, "--to"},
        {{"--kind", "все виды"}, "--kind"},
        {{"--roots", "complex"}, "--roots"},
        {{"--roots", "целый"}, "--roots"},
        {{"--seed", "-1"}, "--seed"},
        {{"--colour"}, "--colour"},
        {{"--cards", "/nonexistent-folder/cards.txt"}, "--cards"},
        // Strips are a layout of the PDF sheets and the DOCX only.
        {{"--key", "strips"}, "--key"},
        {{"--key", "strips", "--save-dir", "/tmp", "--format", "rtf"}, "--key"},
    };
    for (const auto& c : cases) {
        const Result r = RunTool(c.args);
        EXPECT_EQ(r.code, 2) << c.option;
        EXPECT_EQ(r.out, "") << c.option;
        EXPECT_NE(r.err.find(c.option), std::string::npos) << r.err;
        // The first newline is also the last character, so the message is one line. An empty
        // message would pass here, since size() - 1 wraps round to npos; the search for the option
        // above is what rejects it.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
}

TEST(Cli, SameSeedAndStampGiveIdenticalOutput) {
    // The stamp is fixed along with the seed because the default one holds the date and time,
    // which could differ between the two runs.
    const std::vector<std::string> args = {"--kind", "all", "--roots", "real", "--vary",  "--from", "3",
                                           "--to",   "6",   "--seed",  "17",   "--stamp", "(s)"};
    const Result a = RunTool(args);
    const Result b = RunTool(args);
    ASSERT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    // rfind with position 0 looks at the start alone, so this reads as "starts with"; a match
    // further on gives npos, not 0.
    EXPECT_EQ(a.out.rfind("Вариант 3. (s)\n", 0), 0u);
    // The cards text, then the answers text.
    EXPECT_NE(a.out.find("\n3. (s)\n"), std::string::npos);
    // The last card's heading stands before the first answers' heading. The leading newline in
    // "\n3. (s)\n" matters: "Вариант 3. (s)" holds the same text after a space, and without the
    // newline the card itself would match.
    EXPECT_LT(a.out.find("Вариант 6. (s)"), a.out.find("\n3. (s)\n"));
}

TEST(Cli, DefaultStampIsParenthesisedDateAndTime) {
    // No --stamp and no --from: the heading shows the default stamp and the first number, 1. The
    // clock decides the rest, so just the shape is checked.
    const Result r = RunTool({"--seed", "1"});
    ASSERT_EQ(r.code, 0);
    const std::string header = r.out.substr(0, r.out.find('\n'));
    EXPECT_EQ(header.rfind("Вариант 1. (", 0), 0u) << header;
    EXPECT_EQ(header.back(), ')');
}

TEST(Cli, HelpListsTheOptionWordsAsAcceptedAndVersionIsTheProjects) {
    const Result help = RunTool({"--help"});
    EXPECT_EQ(help.code, 0);
    // The words are looked for as one run of text joined by "|", so their order and separators in
    // the help count too.
    for (const char* words : {"неполные|полные|приведенные|все", "incomplete|complete|reduced|all",
                              "целые|рациональные|вещественные", "integer|rational|real"}) {
        EXPECT_NE(help.out.find(words), std::string::npos) << words;
    }
    const Result version = RunTool({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, "quadcards-cli 2.0\n");
}

// Every word of --kind and --roots, in either language, makes the run that its English word
// makes, and the words of one option make different runs.
TEST(Cli, RussianAndEnglishOptionWordsGiveTheSameRun) {
    const struct {
        const char* option;
        const char* english;
        const char* russian;
    } cases[] = {
        {.option = "--kind", .english = "incomplete", .russian = "неполные"},
        {.option = "--kind", .english = "complete", .russian = "полные"},
        {.option = "--kind", .english = "reduced", .russian = "приведенные"},
        {.option = "--kind", .english = "all", .russian = "все"},
        {.option = "--roots", .english = "integer", .russian = "целые"},
        {.option = "--roots", .english = "rational", .russian = "рациональные"},
        {.option = "--roots", .english = "real", .russian = "вещественные"},
    };
    // Everything but the option and its word is fixed, so a difference between two outputs comes
    // from the word.
    const auto run = [](const char* option, const char* word) {
        return RunTool(
            {"--from", "4", "--to", "6", "--seed", "29", "--stamp", "(s)", "--vary", option, word});
    };
    // Outputs seen so far, by option. insert().second is false when the output is already there,
    // which means two words of one option made the same run. At the end --kind holds four outputs
    // and --roots three.
    std::map<std::string, std::set<std::string>> runsPerOption;
    for (const auto& c : cases) {
        const Result english = run(c.option, c.english);
        const Result russian = run(c.option, c.russian);
        // Checked before the outputs are compared: two refused runs could both print nothing and
        // pass for equal.
        ASSERT_EQ(english.code, 0) << english.err;
        ASSERT_EQ(russian.code, 0) << russian.err;
        EXPECT_EQ(russian.out, english.out) << c.option << " " << c.russian;
        EXPECT_TRUE(runsPerOption[c.option].insert(english.out).second) << c.option << " " << c.english;
    }
}

// People type "ё" for "е" and capitals; the word is the same word.
TEST(Cli, OptionWordsTakeYoAndAnyLetterCase) {
    const struct {
        const char* option;
        const char* word;
        const char* typed;
    } cases[] = {
        {.option = "--kind", .word = "приведенные", .typed = "приведённые"},
        {.option = "--kind", .word = "все", .typed = "Все"},
        {.option = "--kind", .word = "полные", .typed = "ПОЛНЫЕ"},
        {.option = "--roots", .word = "real", .typed = "Real"},
    };
    for (const auto& c : cases) {
        // The canonical spelling sets the expected output; with the same seed and stamp, the typed
        // form has to reproduce it byte for byte.
        const Result word = RunTool({"--from", "2", "--to", "3", "--seed", "8", "--stamp", "(s)", c.option, c.word});
        const Result typed = RunTool({"--from", "2", "--to", "3", "--seed", "8", "--stamp", "(s)", c.option, c.typed});
        ASSERT_EQ(typed.code, 0) << typed.err;
        EXPECT_EQ(typed.out, word.out) << c.typed;
    }
}

TEST_F(CliFiles, ReversedRangeWritesNothing) {
    // Two formats are asked for, so a document of either kind written before the range check would
    // show in the folder.
    const Result r = RunTool({"--from", "5", "--to", "3", "--save-dir", m_dir.string(), "--format", "rtf,pdf"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "quadcards-cli: --to: Конечный № (3) меньше начального (5)\n");
    EXPECT_TRUE(fs::is_empty(m_dir));
}

TEST_F(CliFiles, CardsAndAnswersGoToTheirFiles) {
    const fs::path cards = m_dir / "cards.txt";
    const fs::path answers = m_dir / "answers.txt";
    const Result r = RunTool({"--from", "2", "--to", "3", "--seed", "4", "--stamp", "(s)", "--cards",
                              cards.string(), "--answers", answers.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const Result both = RunTool({"--from", "2", "--to", "3", "--seed", "4", "--stamp", "(s)"});
    // The run without file options prints the cards and then the answers, so the two files joined
    // must equal it. That holds wherever the split falls; the next check pins the answers file to
    // its own first heading.
    EXPECT_EQ(ReadFile(cards) + ReadFile(answers), both.out);
    EXPECT_EQ(ReadFile(answers).rfind("2. (s)\n", 0), 0u);

    // With one text sent to a file and the other to "-", standard output carries the answers
    // alone. The cards file of the first run is replaced on the way.
    const Result dash = RunTool({"--from", "2", "--to", "3", "--seed", "4", "--stamp", "(s)", "--cards",
                                 cards.string(), "--answers", "-"});
    EXPECT_EQ(dash.out, ReadFile(answers));
}

TEST_F(CliFiles, UnwritableFileLeavesNothingBehind) {
    // A folder stands where the file should go. Unlike permission bits, this stops root as well,
    // so the test does not depend on who runs it.
    const fs::path folder = m_dir / "dir-as-file";
    fs::create_directories(folder);
    const Result r = RunTool({"--cards", folder.string()});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("--cards"), std::string::npos);
    // Only the folder itself: no temporary or partial file.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
    // Nothing was put inside the folder either, which the count of entries above would not show.
    EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
}  // namespace quad
