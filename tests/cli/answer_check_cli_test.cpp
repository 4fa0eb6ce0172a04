// Every run's answers are checked before anything is written, and --check checks a pair of
// files: exit 0 when every answer agrees, 3 with one line per mismatch, 2 for a file that is not
// in the panes' format.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "cli/run_tool.h"
#include "support/temp_files.h"

namespace quad::test {
namespace {

// Numbers 7 to 9 make three cards of eight equations each, which is where the 24 in the expected
// reports comes from. The fixed seed makes every run with these options produce the same cards, so
// output of one run can be compared with files of another. The stamp "(s)" ends up in the card
// headers that the tests search for.
const std::vector<std::string> kRun = {"--kind", "all", "--roots", "real", "--vary", "--from", "7", "--to", "9",
                                       "--seed", "2026", "--stamp", "(s)"};

// Takes args by value, so kRun is copied and stays unchanged for the next test.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The temporary stream is closed at the end of the statement, so the text is on disk before the
// tool is started. Binary mode keeps line ends as they are, and an existing file is overwritten.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Replaces the first occurrence only. A missing pattern fails the test but returns the text
// unedited, so the caller goes on; a fatal ASSERT cannot be used in a function that returns a
// value.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Generates a fresh pair of files for each test and keeps their text in memory, so tests edit
// copies and the pair on disk stays as the tool wrote it.
class CheckedRuns : public testing::Test {
protected:
    void SetUp() override {
        const ToolResult r = RunTool(With(kRun, {"--cards", path("cards.txt"), "--answers", path("answers.txt")}));
        // A fatal failure here makes gtest skip the test body, which would otherwise work on empty
        // cards and answers.
        ASSERT_EQ(r.code, 0) << r.err;
        cards = ReadWhole(path("cards.txt"));
        answers = ReadWhole(path("answers.txt"));
    }
    std::string path(const std::string& name) const { return (folder.path() / name).string(); }

    TempFolder folder;
    std::string cards;
    std::string answers;
};

TEST_F(CheckedRuns, EveryRunReportsItsAnswersChecked) {
    const ToolResult r = RunTool(kRun);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "Ответы проверены: 24 из 24\n");
}

TEST_F(CheckedRuns, SolutionsEndWithTheAnswersOfTheKey) {
    // The dash sends the solutions to standard output, while cards and answers go to files and
    // stay out of r.out.
    const ToolResult r = RunTool(With(kRun, {"--cards", path("c.txt"), "--answers", path("a.txt"), "--solutions", "-"}));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.rfind("Вариант 7. (s)\n\n1) ", 0), 0U) << r.out;
    // Each equation of the cards opens its solution, and each answer of the key closes it.
    size_t answersSeen = 0;
    const std::string word = "Ответ: ";
    for (size_t at = r.out.find(word); at != std::string::npos; at = r.out.find(word, at + 1)) {
        const size_t start = at + word.size();
        const std::string answer = r.out.substr(start, r.out.find('\n', at) - start);
        // The key comes from the run in SetUp, which matches this one because the seed is the
        // same. The leading ") " ties the match to the start of an answer in the key.
        EXPECT_NE(answers.find(") " + answer), std::string::npos) << answer;
        ++answersSeen;
    }
    // Without the count, the loop would also pass on output that holds no answers at all.
    EXPECT_EQ(answersSeen, 24U);
    // The same run with a file name in place of the dash must write exactly what went to standard
    // output.
    ToolResult file = RunTool(With(kRun, {"--cards", path("c.txt"), "--answers", path("a.txt"), "--solutions",
                                          path("s.txt")}));
    ASSERT_EQ(file.code, 0) << file.err;
    EXPECT_EQ(ReadWhole(path("s.txt")), r.out);
}

TEST_F(CheckedRuns, AnUntouchedPairAgrees) {
    const ToolResult r = RunTool({"--check", path("cards.txt"), path("answers.txt")});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Ответы проверены: 24 из 24\n");
}

TEST_F(CheckedRuns, EditedFilesAreCheckedOrRefused) {
    // The first answer line of card 8 and its first answer, whatever the seed made them.
    const size_t line = answers.find("8. (s)\n") + 7;
    // Skips the three characters of "1) " and stops at "; 2)" rather than at the first semicolon,
    // since two roots are themselves separated by one: from "1) 2; 3; 2) 5" it takes "2; 3".
    const std::string firstAnswer = answers.substr(line + 3, answers.find("; 2)", line) - line - 3);
    const std::string header = "Вариант 8. (s)\n1) ";
    // Holds everything from the first equation of card 8 to the end of the file; the case that
    // needs the equation alone cuts it at the first semicolon.
    const std::string firstEquation = cards.substr(cards.find(header) + header.size());
    const struct {
        const char* name;
        std::string cards;
        std::string answers;
        int code;
        std::string out;
        std::string err;
    } cases[] = {
        {.name = "answer changed",
         .cards = cards,
         .answers = Replaced(answers, "8. (s)\n1) " + firstAnswer, "8. (s)\n1) 12345"),
         .code = 3,
         .out = "Вариант 8, уравнение 1: в ответах «12345», по решению «" + firstAnswer + "»\n",
         .err = "Ответы проверены: 23 из 24\n"},
        {.name = "huge answer",
         .cards = cards,
         .answers = Replaced(answers, "8. (s)\n1) " + firstAnswer, "8. (s)\n1) 123456789012345678901234567890"),
         .code = 3,
         .out = "Вариант 8, уравнение 1: в ответах «123456789012345678901234567890», по решению «" + firstAnswer +
                "»\n",
         .err = "Ответы проверены: 23 из 24\n"},
        {.name = "huge number in an equation",
         .cards = Replaced(cards, "Вариант 8. (s)\n1) ", "Вариант 8. (s)\n1) 99999999999999999999x^ + "),
         .answers = answers,
         .code = 2,
         .out = "",
         .err = "quadcards-cli: " + path("c.txt") + ": строка 12: число слишком велико для точного счёта: «" +
                "99999999999999999999x^ + " + firstEquation.substr(0, firstEquation.find(';')) + "»\n"},
        {.name = "line of garbage",
         .cards = Replaced(cards, "Вариант 8. (s)\n", "Вариант 8. (s)\nмусор\n"),
         .answers = answers,
         .code = 2,
         .out = "",
         .err = "quadcards-cli: " + path("c.txt") + ": строка 12: ожидалось уравнение «1) …;»\n"},
        {.name = "truncated card",
         .cards = cards.substr(0, cards.find("6) ", cards.find("Вариант 9"))),
         .answers = answers,
         .code = 2,
         .out = "",
         .err = "quadcards-cli: " + path("c.txt") + ": строка 27: карточка 9 обрывается: нет уравнения 6\n"},
        {.name = "card numbers differ",
         .cards = cards,
         .answers = Replaced(answers, "8. (s)", "18. (s)"),
         .code = 2,
         .out = "",
         .err = "quadcards-cli: " + path("a.txt") + ": строка 4: ответы к карточке 18, а на этом месте карточка 8\n"},
    };
    // Both files are rewritten for every case, so no edit leaks into the next one. The names must
    // stay c.txt and a.txt, because the expected messages contain them.
    for (const auto& c : cases) {
        Write(path("c.txt"), c.cards);
        Write(path("a.txt"), c.answers);
        const ToolResult r = RunTool({"--check", path("c.txt"), path("a.txt")});
        EXPECT_EQ(r.code, c.code) << c.name;
        EXPECT_EQ(r.out, c.out) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
    }
}

TEST_F(CheckedRuns, MissingFilesAndOtherOptionsAreRefused) {
    const ToolResult missing = RunTool({"--check", path("none.txt"), path("answers.txt")});
    EXPECT_EQ(missing.code, 2);
    // Only the start of the message is compared; the reason after the last colon is left open.
    EXPECT_EQ(missing.err.rfind("quadcards-cli: --check: нельзя прочитать файл " + path("none.txt") + ": ", 0), 0U)
        << missing.err;
    const ToolResult alone = RunTool({"--check", path("cards.txt")});
    EXPECT_EQ(alone.code, 2);
    EXPECT_EQ(alone.err, "quadcards-cli: --check: нужны два файла: карточки и ответы\n");
    // The option --vary is accepted in kRun, so it is the combination with --check that is
    // refused.
    const ToolResult mixed = RunTool({"--check", path("cards.txt"), path("answers.txt"), "--vary"});
    EXPECT_EQ(mixed.code, 2);
    EXPECT_EQ(mixed.err, "quadcards-cli: --check: проверка файлов не сочетается с другими параметрами\n");
}

// What --check cannot read or cannot check is refused with its reason and exit 2, never hangs,
// never crashes and never passes for a checked pair or for a wrong answer.
TEST_F(CheckedRuns, HostileFilesAreRefusedWithTheirReason) {
    Write(path("empty1.txt"), "");
    Write(path("empty2.txt"), "");
    // Sparse: five gigabytes that take no room on the disk.
    Write(path("huge.txt"), "");
    // resize_file needs an existing file, hence the empty write before it. The shift is done in
    // uintmax_t because 5 * 2^30 = 5368709120 does not fit a 32-bit int.
    std::filesystem::resize_file(path("huge.txt"), std::uintmax_t{5} << 30);
    // Swaps the first equation of card 7 for one whose coefficients each fit a signed 64-bit
    // integer, while the square of 6000000000 is 36000000000000000000 and does not. The file
    // therefore reads well, and the refusal names the card and equation instead of a line.
    std::string overflow = Replaced(cards, cards.substr(cards.find("1) ") + 3, cards.find(";") - cards.find("1) ") - 3),
                                    "x^ - 6000000000x + 8999999999000000000 = 0");
    const size_t answer = answers.find("1) ") + 3;
    std::string overflowAnswers = answers;
    overflowAnswers.replace(answer, answers.find("; 2)") - answer, "2999999999; 3000000001");
    Write(path("overflow.txt"), overflow);
    Write(path("overflow-answers.txt"), overflowAnswers);
    // In this table cards and answers are paths, not contents as in the table of edited files.
    // There is no code column because every case must end with 2.
    const struct {
        const char* name;
        std::string cards;
        std::string answers;
        std::string err;
    } cases[] = {
        {.name = "folder",
         .cards = folder.path().string(),
         .answers = path("answers.txt"),
         .err = "quadcards-cli: --check: нельзя прочитать файл " + folder.path().string() + ": это папка, а не файл\n"},
        {.name = "device",
         .cards = path("cards.txt"),
         .answers = "/dev/zero",
         .err = "quadcards-cli: --check: нельзя прочитать файл /dev/zero: это не обычный файл\n"},
        {.name = "beyond the size limit",
         .cards = path("huge.txt"),
         .answers = path("answers.txt"),
         .err = "quadcards-cli: --check: нельзя прочитать файл " + path("huge.txt") + ": файл больше 64 МБ\n"},
        {.name = "empty pair",
         .cards = path("empty1.txt"),
         .answers = path("empty2.txt"),
         .err = "quadcards-cli: --check: в файле " + path("empty1.txt") + " нет ни одной карточки\n"},
        {.name = "right answer of an equation too large to solve exactly",
         .cards = path("overflow.txt"),
         .answers = path("overflow-answers.txt"),
         .err = "quadcards-cli: Вариант 7, уравнение 1: нельзя проверить: число слишком велико для точного счёта "
                "«x^ - 6000000000x + 8999999999000000000 = 0»\n"},
    };
    for (const auto& c : cases) {
        const ToolResult r = RunTool({"--check", c.cards, c.answers});
        EXPECT_EQ(r.code, 2) << c.name;
        // Standard output is where mismatches are listed, so it must stay empty when nothing could
        // be checked.
        EXPECT_EQ(r.out, "") << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
    }
}

}  // namespace
}  // namespace quad::test
