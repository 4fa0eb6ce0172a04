// What a run's documents are called.
#include "model/document_names.h"

#include <cstddef>

#include "model/kind_words.h"

namespace quad {

// Only the run's options shape the stem, so one stem serves the documents of all panes, and
// ProposedName adds what tells them apart: all kinds, real roots, varied order and cards 1 to 24
// give "Зелк_ВсеВиды_вещ_v_1-24", then "_ответы" for the answers.
std::string FileStem(const RunOptions& run) {
    std::string stem = "Зелк_";
    if (run.equationKind) {
        stem += FilePieceOf(*run.equationKind, kKindWords);
    }
    if (run.rootKind) {
        stem += FilePieceOf(*run.rootKind, kRootWords);
    }
    if (run.varyOrder) {
        stem += "_v";
    }
    stem += "_" + std::to_string(run.first) + "-" + std::to_string(run.last);
    return stem;
}

std::string ProposedName(const std::string& stem, PaneKind pane) {
    // Indexed by the pane's number, so the entries must keep the order of PaneKind.
    static constexpr const char* kSuffixes[] = {document_texts::kCardsSuffix, document_texts::kAnswersSuffix,
                                                document_texts::kSolutionsSuffix};
    return stem + kSuffixes[static_cast<size_t>(pane)];
}

const char* DocumentName(PaneKind pane) {
    static constexpr const char* kNames[] = {document_texts::kCardsName, document_texts::kAnswersName,
                                             document_texts::kSolutionsName};
    return kNames[static_cast<size_t>(pane)];
}

}  // namespace quad
