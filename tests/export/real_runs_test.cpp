// Whatever the generators write, the export leaves no line notation behind: every fraction and
// root becomes a field and every square a raised 2; a run's cards and the panes that show them
// make the same documents.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "export/word_export.h"
#include "gen/card_run.h"
#include "recording_word.h"

namespace quad {
namespace {

using Log = std::vector<std::string>;

class RealRuns : public testing::TestWithParam<std::tuple<int32_t, int32_t, bool>> {};

TEST_P(RealRuns, LeaveNoNotationBehind) {
    const auto [kind, roots, vary] = GetParam();
    RunOptions options;
    options.first = 1;
    options.last = 24;
    // The parameters count along the lists of kinds from 1.
    options.equationKind = kEquationKinds[static_cast<size_t>(kind - 1)];
    options.rootKind = kRootKinds[static_cast<size_t>(roots - 1)];
    options.varyOrder = vary;
    options.stamp = "(t)";
    SeededRandomSource rng(static_cast<uint64_t>(kind * 100 + roots * 10 + (vary ? 1 : 0)));
    GeneratorState st;
    CardList run;
    RunCards(st, rng, options, run);

    Log log;
    test::RecordingUi ui(log);
    ui.answers = {"/k/c.rtf", "/k/a.rtf"};
    const ExportChoices choices{options.equationKind, options.rootKind, vary, options.first, options.last};
    ASSERT_TRUE(ExportCardsAndAnswers(run.cards, choices, test::RecordingFactory(log), ui));

    // The window saves what its panes show: each "^" of an equation as a raised "2" that reads
    // back as "2". Its documents are the same, call for call.
    std::vector<std::string> shownCards = PaneLines(CardsText(run.cards));
    for (std::string& line : shownCards) {
        if (line.rfind(kVariantWord, 0) != 0) {
            std::replace(line.begin(), line.end(), kSquareMark, '2');
        }
    }
    Log shownLog;
    test::RecordingUi shownUi(shownLog);
    shownUi.answers = ui.answers;
    ASSERT_TRUE(ExportCardsAndAnswers(shownCards, PaneLines(AnswersText(run.cards)), choices,
                                      test::RecordingFactory(shownLog), shownUi));
    EXPECT_EQ(log, shownLog);
    size_t fields = 0;
    size_t raised = 0;
    for (const std::string& line : log) {
        if (line.rfind("Type ⟨", 0) == 0) {
            EXPECT_EQ(line.find('/'), std::string::npos) << line;
            EXPECT_EQ(line.find("KK("), std::string::npos) << line;
            EXPECT_EQ(line.find("x2"), std::string::npos) << line;
        }
        if (line.rfind("Field", 0) == 0) {
            EXPECT_EQ(line.rfind("Field EQ \\", 0), 0u) << line;
            ++fields;
        }
        raised += line == "Superscript=9999998" ? 1 : 0;
    }
    // Every equation has its one square, raised by a pair of toggles.
    EXPECT_EQ(raised, 2u * 8u * 24u);
    if (roots != 1) {
        EXPECT_GT(fields, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(KindsRootsAndRecords, RealRuns,
                         testing::Combine(testing::Values(1, 2, 3, 4), testing::Values(1, 2, 3),
                                          testing::Bool()));

}  // namespace
}  // namespace quad
