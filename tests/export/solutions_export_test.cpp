// The worked solutions as a document: against a recording word processor, a card's header kept
// with its first equation, each equation's lines kept together, every raised 2, fraction and root
// of a solution's line as the word processor's own; and the RTF made of cards.
#include <gtest/gtest.h>

#include <memory>

#include "export/rtf_engine.h"
#include "export/word_export.h"
#include "export/word_typing.h"
#include "recording_word.h"

namespace quad {
namespace {

using Log = std::vector<std::string>;
using test::RecordingFactory;
using test::RecordingUi;

const solve::CardSolutions kSolutions[] = {
    {.number = 3,
     .stamp = "(t)",
     .equations = {{.task = Formula("1) ").square().text(" = ").fraction(false, 0, 1, 4),
                    .steps = {Formula("x = ±").quotientRoot(1, 4).text(" = ±0,5"), Formula("Ответ: ±0,5")}}}}};

TEST(SolutionsDocument, KeepsEachEquationTogetherAndBuildsUpItsNotation) {
    Log log;
    RecordingUi ui(log);
    const std::unique_ptr<WordApplication> word = RecordingFactory(log)(kWordProgId, {});
    log.clear();
    TypeSolutionsDocument(*word, kSolutions, ui);
    const Log expected = {
        "status Идет преобразование и сохранение решений...", "progress 0", "maximum 6", "TextColumns=2",
        "KeepTogether=-1",
        // the header and the empty line below it stay with the first equation
        "KeepWithNext=-1", "Bold=-1", "Italic=-1", "Type ⟨Вариант 3. (t)⟩", "Type ⟨\r⟩", "progress 0",
        "KeepWithNext=-1", "Bold=0", "Italic=0", "Type ⟨\r⟩", "progress 1",
        // the equation and its work, each line kept with the next
        "KeepWithNext=-1", "Bold=0", "Italic=0", "Type ⟨1) x⟩", "Superscript=9999998", "Type ⟨2⟩",
        "Superscript=9999998", "Type ⟨ = ⟩", "Range", "Field EQ \\F(1;4)", "Type ⟨\r⟩", "progress 2",
        "KeepWithNext=-1", "Bold=0", "Italic=0", "Type ⟨x = ±⟩", "Range", "Field EQ \\R(;\\F(1;4))", "Type ⟨ = ±0,5⟩",
        "Type ⟨\r⟩", "progress 3",
        // the answer ends the equation's block
        "KeepWithNext=0", "Bold=0", "Italic=0", "Type ⟨Ответ: ±0,5⟩", "Type ⟨\r⟩", "progress 4",
        "KeepWithNext=0", "Bold=0", "Italic=0", "Type ⟨\r⟩", "progress 5",
        "KeepWithNext=0", "Bold=0", "Italic=0", "Type ⟨\r⟩", "progress 6"};
    EXPECT_EQ(log, expected);
}

TEST(SolutionsDocument, RtfOfCardsEndsEveryEquationWithItsAnswer) {
    Card card;
    card.number = 4;
    card.stamp = "(t)";
    card.equations.fill("x^ - 5x + 6 = 0");
    card.answers.fill("2; 3");
    const std::vector<Card> cards = {card};
    const std::string rtf = RtfFormat().render(cards, PaneKind::Solutions);
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0U);
    size_t answers = 0;
    // "Ответ: " as the RTF engine writes it, code page 1251 escapes.
    const std::string word = "\\u1054\\'ce\\u1090\\'f2\\u1074\\'e2\\u1077\\'e5\\u1090\\'f2: 2; 3";
    for (size_t at = rtf.find(word); at != std::string::npos; at = rtf.find(word, at + 1)) {
        ++answers;
    }
    EXPECT_EQ(answers, 8U);
    EXPECT_EQ(solve::SolutionDocumentLines(solve::SolveCards(cards)).size(), 2U + 8U * 6U);
}

}  // namespace
}  // namespace quad
