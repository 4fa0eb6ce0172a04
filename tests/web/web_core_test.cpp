// The page's door to the core: requests read from fields and links, links written back, and
// runs that give the command line's texts and documents.
#include "web/web_core.h"

#include <gtest/gtest.h>

#include "notation/notation.h"

#include "gen/card_run.h"
#include "solve/solution_text.h"
#include "gen/generator_state.h"
#include "gen/random_source.h"

namespace quad::web {
namespace {

// Tests the path from a link to a finished run. Link text goes through ReadLink into
// RequestFields, ReadRequest turns the fields into a request or a FieldProblem, and MakeRun turns
// a request into cards from which FileOf takes documents. LinkOf goes the other way, so its output
// is read back and compared. The last two tests skip this path: they build a Card by hand and
// check the markup made from it. The cases of the link table share no state, as each reads into
// fresh fields.
struct LinkCase {
    const char* name;
    std::string link;
    // The field of the problem, or empty when the link makes a run.
    std::string field = "";
    // A piece of the message, or of nothing.
    std::string says = "";
};

class LinkReading : public testing::TestWithParam<LinkCase> {};

// Two stages can refuse a link, and the first to do so decides: ReadLink for the link's form, then
// ReadRequest for the values. With "to=2&to=3" the values are never looked at, and the problem
// names "link"; with "to=abc" the link reads well, and ReadRequest names "to".
TEST_P(LinkReading, TellsTheFieldOfTheFirstProblem) {
    RequestFields fields;
    FieldProblem problem;
    if (const auto linkProblem = ReadLink(GetParam().link, fields)) {
        problem = *linkProblem;
    } else {
        const RequestReading reading = ReadRequest(fields);
        // A request and a named field exclude each other: exactly one of them must come back.
        EXPECT_EQ(reading.request.has_value(), reading.problem.field.empty());
        problem = reading.problem;
    }
    EXPECT_EQ(problem.field, GetParam().field) << problem.message;
    // An empty piece is found at position 0, so a case without says passes here whatever the
    // message; only the field check above then tells success from failure.
    EXPECT_NE(problem.message.find(GetParam().says), std::string::npos) << problem.message;
}

// The leading "#" may be there or not, and an empty link is a valid request. The seed cases stand
// on both sides of the 64-bit limit: 18446744073709551615 is 2^64 - 1, and one more is refused.
// "+1" is decoded to a blank and a 1, and the blank is not trimmed, so the number is refused. In
// "%C3%28" the first byte opens a two-byte UTF-8 character that 28 cannot finish, while "%4" lacks
// its second hex digit.
INSTANTIATE_TEST_SUITE_P(
    Links, LinkReading,
    testing::Values(
        LinkCase{.name = "Whole", .link = "#from=1&to=30&kind=all&roots=real&vary=1&seed=123456&title=%28S%29"},
        LinkCase{.name = "OlderLinkWithStamp", .link = "#from=1&to=30&seed=123456&stamp=%28S%29"},
        LinkCase{.name = "TitleAndStamp", .link = "title=a&stamp=b", .field = "link", .says = "дважды «stamp»"},
        LinkCase{.name = "RussianWords",
                 .link = "from=3&to=5&kind=%D0%BF%D1%80%D0%B8%D0%B2%D0%B5%D0%B4%D0%B5%D0%BD%D0%BD%D1%8B%D0%B5"
                         "&roots=%D1%86%D0%B5%D0%BB%D1%8B%D0%B5"},
        LinkCase{.name = "Empty", .link = ""},
        LinkCase{.name = "LargestSeed", .link = "seed=18446744073709551615"},
        LinkCase{.name = "SeedBeyondAnyNumber", .link = "seed=18446744073709551616", .field = "seed", .says = "Серия:"},
        LinkCase{.name = "ZeroCard", .link = "from=0", .field = "from", .says = "Начальный №: нужно целое число от 1 до 9999, а не «0»"},
        LinkCase{.name = "LettersForACard", .link = "to=abc", .field = "to", .says = "Конечный №:"},
        LinkCase{.name = "BeyondTheLastCard", .link = "to=10000", .field = "to", .says = "«10000»"},
        LinkCase{.name = "PlusIsABlank", .link = "from=+1", .field = "from", .says = "« 1»"},
        LinkCase{.name = "LastBelowFirst", .link = "from=5&to=3", .field = "to", .says = "Конечный № (3) меньше начального (5)"},
        LinkCase{.name = "UnknownKind", .link = "kind=quadratic", .field = "kind", .says = "неполные, полные"},
        LinkCase{.name = "RootWordForKind", .link = "kind=real", .field = "kind", .says = "«real»"},
        LinkCase{.name = "VaryWord", .link = "vary=yes", .field = "vary", .says = "варьировать записи"},
        LinkCase{.name = "ControlInStamp", .link = "stamp=a%09b", .field = "stamp", .says = "управляющий"},
        LinkCase{.name = "UnknownParameter", .link = "from=1&color=red", .field = "link", .says = "«color»"},
        LinkCase{.name = "Twice", .link = "to=2&to=3", .field = "link", .says = "дважды «to»"},
        LinkCase{.name = "BrokenEscape", .link = "stamp=%4", .field = "link", .says = "неверная запись"},
        LinkCase{.name = "NotUtf8", .link = "stamp=%C3%28", .field = "link", .says = "UTF-8"}),
    [](const auto& p) { return std::string(p.param.name); });

// The fields of the page's form for a run without series or stamp.
RequestFields Fields(std::string from, std::string to, std::string kind, std::string roots) {
    // Series and stamp stay unset here, so MakeRun falls back on its own arguments for them unless
    // a test fills them in afterwards.
    RequestFields fields;
    fields.from = std::move(from);
    fields.to = std::move(to);
    fields.kind = std::move(kind);
    fields.roots = std::move(roots);
    return fields;
}

// A run's link read back asks for that very run, whatever its stamp holds.
TEST(WebLink, ReadBackGivesTheSameRun) {
    // The second stamp holds the characters a link uses itself: "&" and "=" part parameters, "+"
    // stands for a blank, "%" starts an escape and "#" starts the fragment. Left unescaped, they
    // would split or change the stamp on reading.
    for (const std::string stamp : {"(15.12.2026 13:45:07)", "(урок 5 & «итог» 100% + a=b#c)", ""}) {
        RunOptions options;
        options.first = 17;
        options.last = 9999;
        options.equationKind = EquationKind::Reduced;
        options.rootKind = RootKind::Rational;
        options.varyOrder = true;
        options.stamp = stamp;
        // The largest 64-bit series shows any detour through a signed or floating type, which
        // could not hold it exactly.
        const std::string link = LinkOf(options, 18446744073709551615ULL);
        // find_first_of looks for single bytes, so "«" stands for each of its bytes. The "#" in
        // the set also means that LinkOf returns the link without a leading one.
        EXPECT_EQ(link.find_first_of(" #()«"), std::string::npos) << link;
        RequestFields fields;
        // ReadLink returns the problem, so an empty result is the success.
        ASSERT_FALSE(ReadLink(link, fields)) << link;
        const RequestReading reading = ReadRequest(fields);
        ASSERT_TRUE(reading.request) << reading.problem.message;
        EXPECT_EQ(reading.request->options.first, 17);
        EXPECT_EQ(reading.request->options.last, 9999);
        EXPECT_EQ(reading.request->options.equationKind, EquationKind::Reduced);
        EXPECT_EQ(reading.request->options.rootKind, RootKind::Rational);
        EXPECT_TRUE(reading.request->options.varyOrder);
        EXPECT_EQ(reading.request->options.stamp, stamp);
        EXPECT_TRUE(reading.request->titleGiven);
        EXPECT_EQ(reading.request->series, 18446744073709551615ULL);
    }
}

// The series and the stamp of the request win; a request without them takes the page's.
TEST(WebRunTest, TakesTheNewSeriesAndTheTimeOnlyWhenNoneIsGiven) {
    RequestFields fields = Fields("2", "4", "complete", "real");
    const RequestReading fresh = ReadRequest(fields);
    ASSERT_TRUE(fresh.request);
    const WebRun made = MakeRun(*fresh.request, 77, "(now)");
    EXPECT_EQ(made.seed, 77U);
    // The request has neither series nor stamp, so the 77 and "(now)" passed to MakeRun are used.
    EXPECT_EQ(made.options.stamp, "(now)");
    // Every answer of the page's run is checked, as in the window and the command line.
    EXPECT_EQ(made.report.total, 3 * kCardLines);
    EXPECT_EQ(made.report.agreed, made.report.total);
    EXPECT_TRUE(made.report.mismatches.empty());

    // Now the request itself carries the values the first run fell back on. The 5 and "(later)"
    // given to MakeRun below must lose, or the seed and the texts would differ from the first
    // run's.
    fields.seed = "77";
    fields.stamp = "(now)";
    const RequestReading repeated = ReadRequest(fields);
    ASSERT_TRUE(repeated.request);
    int64_t lastProgress = 0;
    int64_t maximum = 0;
    const WebRun again = MakeRun(*repeated.request, 5, "(later)", [&](int64_t value, int64_t max) {
        lastProgress = value;
        maximum = max;
    });
    EXPECT_EQ(again.seed, 77U);
    // Both ends count: cards 2, 3 and 4.
    ASSERT_EQ(again.cards.size(), 3U);
    EXPECT_EQ(FileOf(again, FileKind::Text, PaneKind::Cards).bytes, FileOf(made, FileKind::Text, PaneKind::Cards).bytes);
    EXPECT_EQ(FileOf(again, FileKind::Text, PaneKind::Answers).bytes,
              FileOf(made, FileKind::Text, PaneKind::Answers).bytes);
    EXPECT_EQ(lastProgress, maximum);
    // Without this, a callback that was never called would pass the check above as 0 == 0.
    EXPECT_GT(maximum, 0);

    // The texts are the panes' texts of the same run made directly.
    SeededRandomSource rng(77);
    // Source and state both start afresh: the cards depend on the numbers drawn so far, so a used
    // source would give other texts from the same seed.
    GeneratorState st;
    TextPanes panes;
    RunCards(st, rng, again.options, panes);
    EXPECT_EQ(FileOf(again, FileKind::Text, PaneKind::Cards).bytes, panes.cards);
    EXPECT_EQ(FileOf(again, FileKind::Text, PaneKind::Answers).bytes, panes.answers);
}

TEST(WebRunTest, FilesAreNamedAsTheWindowProposes) {
    const RequestReading reading = ReadRequest(Fields("3", "7", "reduced", "rational"));
    ASSERT_TRUE(reading.request);
    const WebRun run = MakeRun(*reading.request, 1, "(S)");
    // The magic is what the file's bytes must begin with: a DOCX is a ZIP archive, hence "PK".
    // Plain text has no such mark, and its empty magic matches any bytes.
    const struct {
        FileKind kind;
        const char* extension;
        std::string magic;
    } kinds[] = {{FileKind::Rtf, ".rtf", "{\\rtf1"}, {FileKind::Docx, ".docx", "PK\x03\x04"}, {FileKind::Text, ".txt", ""}};
    const std::pair<PaneKind, const char*> panes[] = {
        {PaneKind::Cards, "карточки"}, {PaneKind::Answers, "ответы"}, {PaneKind::Solutions, "решения"}};
    for (const auto& kind : kinds) {
        for (const auto& [pane, word] : panes) {
            const Download file = FileOf(run, kind.kind, pane);
            // For the cards as RTF this gives "Зелк_Привед_рац_3-7_карточки.rtf": kind, roots,
            // card range, pane, extension.
            EXPECT_EQ(file.name, std::string("Зелк_Привед_рац_3-7_") + word + kind.extension);
            // rfind from position 0 can match only at the start, so this is a prefix test.
            EXPECT_EQ(file.bytes.rfind(kind.magic, 0), 0U) << file.name;
        }
    }
    EXPECT_EQ(FileOf(run, FileKind::Text, PaneKind::Solutions).bytes, solve::SolutionsText(run.cards));
}

// The worked solutions as the page shows them: each equation's numbered line and steps as
// formulas, the last the answer, a fraction under a root built up.
TEST(WebSolutionsView, EachEquationAFormulaALine) {
    Card card;
    card.number = 2;
    card.stamp = "(S)";
    // The answer fits the equation: x^2 = 19/8 = 38/16, so x = ±√38/4. The root of 19/8 is the
    // step that puts a fraction under a root.
    card.equations.fill(Formula("8").square().text(" - 19 = 0"));
    card.answers.fill(PlusMinusFormula(RadicalFormula(1, 38, 4)));
    const SolutionsView view = SolutionsViewOf(card);
    EXPECT_EQ(view.header, "Вариант 2. (S)");
    ASSERT_EQ(view.equations.size(), static_cast<size_t>(kCardLines));
    for (const std::vector<std::string>& lines : view.equations) {
        ASSERT_EQ(lines.size(), 4U);
        for (const std::string& line : lines) {
            EXPECT_EQ(line.rfind("<math", 0), 0U) << line;
        }
        EXPECT_NE(lines[2].find("<msqrt><mfrac>"), std::string::npos) << lines[2];
        EXPECT_NE(lines[3].find("<mtext>Ответ</mtext>"), std::string::npos) << lines[3];
    }
}

TEST(WebCardView, HeadersAreTextAndLinesAreFormulas) {
    Card card;
    card.number = 4;
    // The stamp holds markup on purpose: the headers must come out escaped, or the page would take
    // it for a tag.
    card.stamp = "(<i>)";
    card.equations.fill(Formula().square().text(" - 4 = 0"));
    card.answers.fill(PlusMinusFormula(WholeFormula(2)));
    const CardView view = ViewOf(card);
    EXPECT_EQ(view.header, "Вариант 4. (&lt;i&gt;)");
    EXPECT_EQ(view.answersHeader, "4. (&lt;i&gt;)");
    for (const std::string& line : view.lines) {
        EXPECT_EQ(line.rfind("<math", 0), 0U) << line;
        EXPECT_NE(line.find("<msup><mi>x</mi><mn>2</mn></msup>"), std::string::npos) << line;
    }
    // The answers are one string, not a list like the lines, so finding the number 8 shows that
    // the numbering reaches the last equation.
    EXPECT_NE(view.answers.find("<mtext>8)"), std::string::npos) << view.answers;
}

}  // namespace
}  // namespace quad::web
