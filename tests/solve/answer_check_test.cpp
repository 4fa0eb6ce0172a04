// The check of a key finds every corrupted answer or equation and names its card and line; the
// texts of a pair of files are read back or refused with the line at fault.
#include <gtest/gtest.h>

#include "notation/notation.h"

#include <string>
#include <vector>

#include "solve/answer_check.h"
#include "solve/pane_text_read.h"
#include "solve/roots.h"

namespace quad::solve {
namespace {

// A card whose eight answers are right: each method and kind of roots once.
Card GoodCard() {
    Card card;
    // The number is repeated in the expected messages and in the header of both pane texts below,
    // so it has to change in all of them together.
    card.number = 12;
    card.stamp = "(15.12.2026 10:00:00)";
    card.equations = {"3x^ - 5x = 0",  "4x^ - 9 = 0",       "x^ - 5x + 6 = 0", "2x^ + 3x - 1 = 0",
                      "x^ + 4 = 0",    "9x^ - 12x + 4 = 0", "1 = 3x - 2x^",    "x^ - 8x + 2 = 0"};
    // Each answer belongs to the equation at the same index. For the fourth, D = 9 + 8 = 17 gives
    // (-3 ± KK(17))/4; the seventh is 2x^ - 3x + 1 = 0 once its terms are on one side, with roots
    // 0,5 and 1.
    card.answers = {"0; 1 2/3", "±1,5", "2; 3", "(-3 ± KK(17))/4", "корней нет", "2/3", "0,5; 1", "4 ± KK(14)"};
    return card;
}

TEST(AnswerCheck, AgreesWithARightKey) {
    const std::vector<Card> cards = {GoodCard()};
    const CheckReport report = CheckAnswers(cards);
    EXPECT_EQ(report.agreed, 8);
    EXPECT_EQ(report.total, 8);
    EXPECT_TRUE(report.mismatches.empty());
    EXPECT_EQ(CheckedText(report), "Ответы проверены: 8 из 8");
}

// A key states the roots as a set: in any order and any equivalent exact form, by the same rule
// for every kind of answer. Cyrillic letters in the root's mark read as the Latin ones.
TEST(AnswerCheck, AgreesWithRootsInAnyOrderAndAnyExactForm) {
    const struct {
        // Counted from 1 as on the card, so the loop takes 1 off for the index; a 0 here would
        // wrap round to a huge index.
        size_t line;
        const char* answer;
    } cases[] = {
        {3, "3; 2"},
        {7, "1; 0,5"},
        {7, "1; 1/2"},
        {1, "5/3; 0"},
        {1, "1 4/6; 0"},
        {2, "±3/2"},
        {2, "±1 1/2"},
        {6, "4/6"},
        {4, "-0,75 ± KK(17)/4"},
        {8, "(8 ± 2 KK(14))/2"},
        {8, "4 ± КК(14)"},
    };
    for (const auto& c : cases) {
        Card card = GoodCard();
        card.answers[c.line - 1] = c.answer;
        const std::vector<Card> cards = {card};
        const CheckReport report = CheckAnswers(cards);
        EXPECT_EQ(report.agreed, 8) << c.answer;
        EXPECT_TRUE(report.mismatches.empty()) << c.answer;
    }
}

// One fault to put into GoodCard: either the equation or the answer is replaced, and nullptr
// leaves the other as it was.
struct Corruption {
    // Ends the name of the generated test, so it has to be unique and made of letters, digits or
    // underscores, as GoogleTest demands.
    const char* name;
    size_t line;  // 1..8
    const char* equation;
    const char* answer;
    // What the mismatch must give as the solver's side: the roots of the equation as it then
    // stands, or the reason it could not be solved.
    const char* solved;
};

// A changed answer leaves the good card's roots as the expected solution, while a changed equation
// moves them. For EquationSideSwapped, 1 = 2x^ - 3x becomes 2x^ - 3x - 1 = 0 with D = 9 + 8 = 17,
// hence (3 ± KK(17))/4 against a key that still says 0,5; 1.
const Corruption kCorruptions[] = {
    {.name = "Sign", .line = 3, .equation = nullptr, .answer = "-2; 3", .solved = "2; 3"},
    {.name = "Fraction", .line = 1, .equation = nullptr, .answer = "0; 1 1/3", .solved = "0; 1 2/3"},
    {.name = "Decimal", .line = 7, .equation = nullptr, .answer = "0,4; 1", .solved = "0,5; 1"},
    {.name = "RootDropped", .line = 1, .equation = nullptr, .answer = "1 2/3", .solved = "0; 1 2/3"},
    {.name = "Radicand", .line = 4, .equation = nullptr, .answer = "(-3 ± KK(13))/4", .solved = "(-3 ± KK(17))/4"},
    {.name = "RadicalFactor", .line = 8, .equation = nullptr, .answer = "4 ± 2 KK(14)", .solved = "4 ± KK(14)"},
    {.name = "Centre", .line = 8, .equation = nullptr, .answer = "-4 ± KK(14)", .solved = "4 ± KK(14)"},
    {.name = "NoRootsRemoved", .line = 5, .equation = nullptr, .answer = "±2", .solved = "корней нет"},
    {.name = "NoRootsAdded", .line = 2, .equation = nullptr, .answer = "корней нет", .solved = "±1,5"},
    {.name = "PlusMinusDropped", .line = 2, .equation = nullptr, .answer = "1,5", .solved = "±1,5"},
    {.name = "Garbage", .line = 6, .equation = nullptr, .answer = "две третьих", .solved = "2/3"},
    {.name = "Empty", .line = 6, .equation = nullptr, .answer = "", .solved = "2/3"},
    {.name = "EquationCoefficient", .line = 3, .equation = "x^ - 5x + 4 = 0", .answer = nullptr, .solved = "1; 4"},
    {.name = "EquationSign", .line = 5, .equation = "x^ - 4 = 0", .answer = nullptr, .solved = "±2"},
    {.name = "EquationSideSwapped", .line = 7, .equation = "1 = 2x^ - 3x", .answer = nullptr,
     .solved = "(3 ± KK(17))/4"},
    {.name = "EquationUnreadable", .line = 4, .equation = "2x^ + 3y - 1 = 0", .answer = nullptr,
     .solved = "не уравнение в записи карточек"},
    {.name = "EquationHugeNumber", .line = 2, .equation = "4x^ - 99999999999999999999 = 0", .answer = nullptr,
     .solved = "число слишком велико для точного счёта"},
};

class CorruptedKeys : public testing::TestWithParam<Corruption> {};

TEST_P(CorruptedKeys, AreReportedWithCardAndEquation) {
    const Corruption& c = GetParam();
    Card card = GoodCard();
    if (c.equation) {
        card.equations[c.line - 1] = c.equation;
    }
    if (c.answer) {
        card.answers[c.line - 1] = c.answer;
    }
    // The good card goes first, so seven pairs of the second card repeat ones that have already
    // agreed, and the faulty pair must still be found among them.
    const std::vector<Card> cards = {GoodCard(), card};
    const CheckReport report = CheckAnswers(cards);
    EXPECT_EQ(report.total, 16);
    EXPECT_EQ(report.agreed, 15);
    // The report is indexed by its front below, which needs at least one mismatch.
    ASSERT_EQ(report.mismatches.size(), 1U);
    const Mismatch& m = report.mismatches.front();
    EXPECT_EQ(m.line, static_cast<int32_t>(c.line));
    EXPECT_EQ(m.solved, c.solved);
    // The key is quoted as it stands on the card, also when the equation is at fault: EquationSign
    // gives «корней нет» from the key and «±2» from the solution.
    EXPECT_EQ(MismatchText(m), "Вариант 12, уравнение " + std::to_string(c.line) + ": в ответах «" +
                                   NotationOf(card.answers[c.line - 1]) + "», по решению «" + c.solved + "»");
    EXPECT_EQ(CheckedText(report), "Ответы проверены: 15 из 16");
}

INSTANTIATE_TEST_SUITE_P(Faults, CorruptedKeys, testing::ValuesIn(kCorruptions),
                         [](const auto& test) { return std::string(test.param.name); });

// The check keeps the pairs that agreed; a fault is found however often its line came before,
// and however many pairs came between.
TEST(AnswerCheck, FindsFaultsAmongRepeatedAndManyPairs) {
    // A line too long for the kept pairs, checked each time all the same.
    const std::string longLine = "x^" + std::string(70, ' ') + "- 5x + 6 = 0";
    std::vector<Card> cards;
    for (int32_t n = 1; n <= 2500; ++n) {
        Card card;
        card.number = n;
        for (size_t k = 0; k < 8; ++k) {
            // With k below 8 no root comes twice: card 1 has 8 to 15, card 2 has 16 to 23, and
            // card 2500 ends at 20007. That makes 20000 different pairs.
            const int32_t root = 8 * n + static_cast<int32_t>(k);
            // The equation factors to x(x - root) = 0, so its key is 0 and the root.
            card.equations[k] = "x^ - " + std::to_string(root) + "x = 0";
            card.answers[k] = "0; " + std::to_string(root);
        }
        cards.push_back(card);
    }
    // The same pairs again, more than the kept ones: three corrupted, one of them twice.
    std::vector<Card> again = cards;
    // Indexes are one less than card numbers: this is card 1, whose first equation is x^ - 8x = 0
    // with the right key 0; 8.
    again[0].answers[0] = "0; 9";
    again[1200].answers[3] = "0; 1";
    // Here the equation changes and the key stays: card 2401 still says 0; 19215 where the long
    // line has the roots 2 and 3.
    again[2400].equations[7] = longLine;
    cards.insert(cards.end(), again.begin(), again.end());
    // Card 1201 comes again with its fault, which must be reported a second time and not only
    // where it was first met.
    cards.push_back(again[1200]);
    Card longCard = GoodCard();
    // The same long line that disagreed on card 2401 agrees here, since the third answer of
    // GoodCard is 2; 3.
    longCard.equations[2] = longLine;
    cards.push_back(longCard);
    const CheckReport report = CheckAnswers(cards);
    // 2500 cards, the same number again and two more are 5002 cards of 8 lines, or 40016 pairs.
    EXPECT_EQ(report.total, 8 * 5002);
    ASSERT_EQ(report.mismatches.size(), 4U);
    EXPECT_EQ(report.agreed, 8 * 5002 - 4);
    // Mismatches come in the order of the cards given, not of their numbers, so the second 1201
    // stands after 2401.
    const std::pair<int32_t, int32_t> expected[] = {{1, 1}, {1201, 4}, {2401, 8}, {1201, 4}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(report.mismatches[i].card, expected[i].first) << i;
        EXPECT_EQ(report.mismatches[i].line, expected[i].second) << i;
    }
    EXPECT_EQ(report.mismatches[0].solved, "0; 8");
    EXPECT_EQ(report.mismatches[2].solved, "2; 3");
}

// A slot left empty where no equation could be drawn is no equation, however the check keeps
// what agreed: never an agreement, with its problem said.
TEST(AnswerCheck, EmptyLinesNeverAgree) {
    Card card = GoodCard();
    card.equations[4] = "";
    card.answers[4] = "";
    // The card is given twice so that the line is also checked when it has been met before; seven
    // agreements on each card make the 14.
    const std::vector<Card> cards = {card, card};
    const CheckReport report = CheckAnswers(cards);
    EXPECT_EQ(report.agreed, 14);
    ASSERT_EQ(report.mismatches.size(), 2U);
    for (const Mismatch& m : report.mismatches) {
        EXPECT_EQ(m.line, 5);
        // Here solved holds a reason instead of roots, and unsolved is the mark of that.
        EXPECT_TRUE(m.unsolved);
        EXPECT_EQ(m.solved, "не уравнение в записи карточек");
    }
}

// An answer's text and whether ReadAnswer must return a value for it.
struct AnswerForm {
    const char* name;
    const char* text;
    bool read;
};

// Every form of the notation is read, and a number beyond the exact range is no answer at all,
// never a wrong value.
const AnswerForm kAnswerForms[] = {
    {.name = "NoRoots", .text = "корней нет", .read = true},
    {.name = "Double", .text = "-2 1/3", .read = true},
    {.name = "Pair", .text = "-7; 40", .read = true},
    {.name = "PlusMinusDecimal", .text = "±0,0625", .read = true},
    {.name = "PlusMinusRadical", .text = "±2 KK(3)/3", .read = true},
    {.name = "CentreRadical", .text = "0,5 ± KK(6)/2", .read = true},
    {.name = "Formula", .text = "(-3 ± 2 KK(5))/7", .read = true},
    {.name = "HugeNumber", .text = "123456789012345678901234567890", .read = false},
    {.name = "HugeRadicand", .text = "±KK(99999999999999999999)", .read = false},
    {.name = "ZeroDenominator", .text = "1/0", .read = false},
    {.name = "RootNotClosed", .text = "±KK(3", .read = false},
    {.name = "Words", .text = "x = 2", .read = false},
};

class AnswerForms : public testing::TestWithParam<AnswerForm> {};

// Only the presence of a value is compared; what the forms are worth is tested through
// CheckAnswers above.
TEST_P(AnswerForms, AreReadOrRefused) { EXPECT_EQ(ReadAnswer(GetParam().text).has_value(), GetParam().read); }

INSTANTIATE_TEST_SUITE_P(Texts, AnswerForms, testing::ValuesIn(kAnswerForms),
                         [](const auto& test) { return std::string(test.param.name); });

const char* const kCardsText =
    "Вариант 12. (15.12.2026 10:00:00)\n"
    "1) 3x^ - 5x = 0;\n2) 4x^ - 9 = 0;\n3) x^ - 5x + 6 = 0;\n4) 2x^ + 3x - 1 = 0;\n"
    "5) x^ + 4 = 0;\n6) 9x^ - 12x + 4 = 0;\n7) 1 = 3x - 2x^;\n8) x^ - 8x + 2 = 0.\n\n";
// The semicolon parts both the answers and the two roots within one, as in "3) 2; 3; 4)", so an
// answer ends only where the next number with its bracket begins.
const char* const kAnswersText =
    "12. (15.12.2026 10:00:00)\n"
    "1) 0; 1 2/3; 2) ±1,5; 3) 2; 3; 4) (-3 ± KK(17))/4; 5) корней нет; 6) 2/3; 7) 0,5; 1; 8) 4 ± KK(14).\n\n";

// Reading is compared with GoodCard and writing GoodCard with the same two texts, so a change of
// form on one side alone fails.
TEST(PaneTexts, ReadBackTheCardsTheyWrite) {
    CardsReading reading = ReadCardsText(kCardsText);
    ASSERT_FALSE(reading.problem) << reading.problem->what;
    // The answers are filled into the cards just read, so the cards text has to be read first; an
    // empty result means that no problem was met.
    ASSERT_FALSE(ReadAnswersText(kAnswersText, reading.cards));
    ASSERT_EQ(reading.cards.size(), 1U);
    const Card good = GoodCard();
    EXPECT_EQ(reading.cards[0].equations, good.equations);
    EXPECT_EQ(reading.cards[0].answers, good.answers);
    EXPECT_EQ(reading.firstEquationLines, std::vector<int64_t>{2});
    std::string text;
    AppendCardText(text, good);
    EXPECT_EQ(text, kCardsText);
    // The writers append, so the card's text must go before the answers are compared.
    text.clear();
    AppendAnswersText(text, good);
    EXPECT_EQ(text, kAnswersText);
}

// A pair of texts with one fault, and the line and words of its refusal.
struct BadText {
    const char* name;
    std::string cards;
    std::string answers;
    // Counted from 1 within whichever of the two texts is at fault.
    int64_t line;
    const char* what;
};

// Changes the first occurrence only. The text must contain from: otherwise find gives npos and
// replace throws std::out_of_range.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

const BadText kBadTexts[] = {
    {.name = "TruncatedCard",
     .cards = std::string(kCardsText).substr(0, std::string(kCardsText).find("6)")),
     .answers = kAnswersText,
     .line = 7,
     .what = "карточка 12 обрывается: нет уравнения 6"},
    {.name = "GarbageHeader",
     .cards = "Здравствуйте!\n" + std::string(kCardsText),
     .answers = kAnswersText,
     .line = 1,
     .what = "ожидался заголовок карточки «Вариант N. …»"},
    {.name = "EquationLineMisnumbered",
     .cards = Replaced(kCardsText, "3) x^", "4) x^"),
     .answers = kAnswersText,
     .line = 4,
     .what = "ожидалось уравнение «3) …;»"},
    {.name = "CardNumbersDiffer",
     .cards = kCardsText,
     .answers = Replaced(kAnswersText, "12. ", "13. "),
     .line = 1,
     .what = "ответы к карточке 13, а на этом месте карточка 12"},
    {.name = "AnswerMissing",
     .cards = kCardsText,
     .answers = Replaced(kAnswersText, "; 5) корней нет", ""),
     .line = 2,
     .what = "нет ответа «5) …» карточки 12"},
    {.name = "AnswersOfACardMissing",
     .cards = kCardsText,
     .answers = "",
     .line = 1,
     .what = "нет ответов к карточке 12"},
    {.name = "AnswersBeyondTheCards",
     .cards = kCardsText,
     .answers = std::string(kAnswersText) + Replaced(kAnswersText, "12. ", "13. "),
     .line = 4,
     .what = "ответы к карточке 13, которой нет в карточках"},
    {.name = "HugeCardNumber",
     .cards = Replaced(kCardsText, "Вариант 12.", "Вариант 123456789012345."),
     .answers = kAnswersText,
     .line = 1,
     .what = "ожидался заголовок карточки «Вариант N. …»"},
};

class BadTexts : public testing::TestWithParam<BadText> {};

TEST_P(BadTexts, AreRefusedAtTheirLine) {
    const BadText& bad = GetParam();
    CardsReading reading = ReadCardsText(bad.cards);
    std::optional<TextProblem> problem = reading.problem;
    // The answers are read only against cards that were read without a problem, so a fault in the
    // cards is the one reported.
    if (!problem) {
        problem = ReadAnswersText(bad.answers, reading.cards);
    }
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->line, bad.line);
    EXPECT_EQ(problem->what, bad.what);
}

// The name Texts is used for AnswerForms too; the suite's name after it keeps the generated tests
// apart.
INSTANTIATE_TEST_SUITE_P(Texts, BadTexts, testing::ValuesIn(kBadTexts),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace quad::solve
