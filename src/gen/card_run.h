// The card run: seeds the counters, then writes every card of a range and its answers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gen/generator_state.h"
#include "gen/random_source.h"

namespace quad {

struct RunOptions {
    int32_t first = 1;
    int32_t last = 1;
    // 0 means no button of the group is selected: the state keeps the kind it had.
    int32_t equationKind = 0;
    int32_t rootKind = 0;
    bool varyOrder = false;
    // The run's time stamp, parentheses included: the same on every card.
    std::string stamp;
};

// Where a run's text goes: the window's two panes or the command line's two texts.
class RunSink {
public:
    virtual ~RunSink() = default;
    virtual void setProgressMaximum(int64_t maximum) = 0;
    virtual void setProgress(int64_t value) = 0;
    // One line of the cards pane, in the line notation; carets holds the byte offsets of the
    // "^" marks, each of which is shown as a raised, smaller "2".
    virtual void appendCardLine(const std::string& line, const std::vector<size_t>& carets) = 0;
    virtual void appendAnswerLine(const std::string& line) = 0;
};

// Collects both panes as text, one "\n"-terminated line per pane line, "^" kept.
class TextPanes final : public RunSink {
public:
    void setProgressMaximum(int64_t maximum) override { progressMaximum = maximum; }
    void setProgress(int64_t value) override { progress = value; }
    void appendCardLine(const std::string& line, const std::vector<size_t>& carets) override;
    void appendAnswerLine(const std::string& line) override;

    std::string cards;
    std::string answers;
    int64_t progressMaximum = 0;
    int64_t progress = 0;
};

// Seeds altZeroEq ... altMixed and decimalMode, drawing in their fixed order.
void SeedCounters(GeneratorState& st);
// A random permutation of 1..8 into slotOrder.
void ShuffleOrder(GeneratorState& st);
// Empties the eight slot texts.
void ClearVariant(GeneratorState& st);
// Byte offsets of the "^" marks of a line, where the panes show a raised "2".
std::vector<size_t> CaretOffsets(const std::string& line);

// The whole run: draws from rng (seeded by the caller), writes to sink.
void RunCards(GeneratorState& st, RandomSource& rng, const RunOptions& options, RunSink& sink);

}  // namespace quad
