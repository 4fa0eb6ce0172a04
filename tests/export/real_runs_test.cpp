// Whatever the generators write, the export leaves no line notation behind: every fraction and
// root becomes a field and every square a raised 2.
#include <gtest/gtest.h>

#include <tuple>

#include "export/word_export.h"
#include "gen/card_run.h"
#include "recording_word.h"

namespace quad {
namespace {

using Log = std::vector<std::string>;

class RealRuns : public testing::TestWithParam<std::tuple<EquationKind, RootKind, bool>> {};

TEST_P(RealRuns, LeaveNoNotationBehind) {
    const auto [kind, roots, vary] = GetParam();
    RunOptions options;
    options.first = 1;
    options.last = 24;
    options.equationKind = kind;
    options.rootKind = roots;
    options.varyOrder = vary;
    options.stamp = "(t)";
    SeededRandomSource rng(static_cast<uint64_t>(static_cast<int>(kind) * 100 + static_cast<int>(roots) * 10 + (vary ? 1 : 0)));
    GeneratorState st;
    CardList run;
    RunCards(st, rng, options, run);

    Log log;
    test::RecordingUi ui(log);
    ui.answers = {"/k/c.rtf", "/k/a.rtf"};
    FileBatch batch;
    ASSERT_TRUE(ExportCardsAndAnswers(run.cards, options, test::RecordingFactory(log), ui, batch));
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
    if (roots != RootKind::Integer) {
        EXPECT_GT(fields, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(KindsRootsAndRecords, RealRuns,
                         testing::Combine(testing::ValuesIn(kEquationKinds), testing::ValuesIn(kRootKinds),
                                          testing::Bool()));

}  // namespace
}  // namespace quad
