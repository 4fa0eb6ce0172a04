// Saving the cards and answers documents of many cards: through our RTF engine, as PDF sheets
// and as Word documents.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "export/docx_document.h"
#include "export/rtf_engine.h"
#include "export/word_export.h"
#include "notation/notation_read.h"
#include "gen/card_run.h"
#include "typeset/pdf_sheets.h"

namespace {

namespace fs = std::filesystem;

class QuietDialogs final : public quad::ExportUi {
public:
    explicit QuietDialogs(fs::path dir, std::string suffix = "rtf")
        : m_dir(std::move(dir)), m_suffix(std::move(suffix)) {}
    bool chooseFile(const std::string&, const std::string& proposedName, std::string& chosen) override {
        chosen = (m_dir / (proposedName + "." + m_suffix)).string();
        return true;
    }
    void setStatus(const std::string&) override {}
    void setProgress(int64_t) override {}
    void setProgressMaximum(int64_t) override {}
    void showError(const std::string& message) override { throw std::runtime_error(message); }

private:
    fs::path m_dir;
    std::string m_suffix;
};

// Cards 1..count of all kinds, real roots, varied records: the richest notation.
quad::RunOptions RichOptions(int64_t count) {
    quad::RunOptions options;
    options.first = 1;
    options.last = static_cast<int32_t>(count);
    options.equationKind = quad::EquationKind::AllKinds;
    options.rootKind = quad::RootKind::Real;
    options.varyOrder = true;
    options.stamp = "(15.12.2026 10:00:00)";
    return options;
}

quad::CardList RichRun(const quad::RunOptions& options) {
    quad::SeededRandomSource rng(12345);
    quad::GeneratorState st;
    quad::CardList run;
    quad::RunCards(st, rng, options, run);
    return run;
}

// Both documents of those cards, saved in the format of suffix: RTF through our engine, or the
// PDF sheets, or the Word documents.
void SaveDocuments(benchmark::State& state, int64_t count, const std::string& suffix) {
    const quad::RunOptions options = RichOptions(count);
    const quad::CardList run = RichRun(options);

    std::string pattern = (fs::temp_directory_path() / "quadcards-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    QuietDialogs ui(pattern, suffix);
    const quad::PdfFormat pdf;
    const quad::DocxFormat docx;
    for (auto _ : state) {
        quad::FileBatch batch;
        benchmark::DoNotOptimize(quad::ExportCardsAndAnswers(run.cards, options, quad::RtfWordFactory(), ui, batch,
                                                             {.pdf = &pdf, .docx = &docx}));
    }
    fs::remove_all(pattern);
    state.SetComplexityN(count);
    // Each card fills a header, its equations and an empty line, and three lines of answers.
    state.counters["lines"] = static_cast<double>(run.cards.size() * (quad::kCardLines + 2 + 3));
}

// 1000 to 9999 cards, in milliseconds, with how the time grows.
void CardCounts(benchmark::internal::Benchmark* counts) {
    counts->Arg(1000)->Arg(2500)->Arg(5000)->Arg(9999)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

void BM_ExportDocuments(benchmark::State& state) { SaveDocuments(state, state.range(0), "rtf"); }
BENCHMARK(BM_ExportDocuments)->Apply(CardCounts);

// The same through panes written by hand with every notation form on every card, so the
// measure does not depend on which generators a build has.
void BM_ExportEveryForm(benchmark::State& state) {
    std::vector<std::string> cards;
    std::vector<std::string> answers;
    for (int64_t n = 1; n <= state.range(0); ++n) {
        const std::string number = std::to_string(n);
        cards.push_back("Вариант " + number + ". (15.12.2026 10:00:00)");
        for (const char* line : {"1) 2/3x2 - 5 = 0;", "2) - 1 1/2x2 + 1/4 = 0;", "3) 0,25x2 - 4x = 0;",
                                 "4) x2 - 1/6x - 2 1/3 = 0;", "5) 0 = 2 1/3x2 + 7;", "6) - 9 = - 4x2;",
                                 "7) 1/3x2 + 2x - 0,5 = 0;"}) {
            cards.emplace_back(line);
        }
        cards.emplace_back("8) 3x2 = 5x.");
        cards.emplace_back("");
        answers.push_back(number + ". (15.12.2026 10:00:00)");
        answers.emplace_back(
            "1) ±7; 2) ±KK(13); 3) ±2 KK(3)/3; 4) ±1 2/3; 5) -1/6; 2; 6) (3 ± KK(5))/2; 7) корней нет; "
            "8) -1/2 ± KK(5)/2.");
        answers.emplace_back("");
    }
    std::string pattern = (fs::temp_directory_path() / "quadcards-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    QuietDialogs ui(pattern);
    const quad::RunOptions run{.first = 1,
                               .last = static_cast<int32_t>(state.range(0)),
                               .equationKind = quad::EquationKind::AllKinds,
                               .rootKind = quad::RootKind::Real,
                               .varyOrder = true};
    // The lines as the documents take them, read once from the hand-written text.
    std::vector<quad::ReadCardLine> cardLines;
    std::vector<quad::ReadCardLine> answerLines;
    for (const std::string& line : cards) {
        cardLines.push_back(quad::ReadCardNotation(line));
    }
    for (const std::string& line : answers) {
        answerLines.push_back(quad::ReadCardLine{.header = false, .pieces = quad::ReadAnswerNotation(line)});
    }
    for (auto _ : state) {
        quad::FileBatch batch;
        benchmark::DoNotOptimize(quad::ExportPaneLines(cardLines, answerLines, run, quad::RtfWordFactory(), ui, batch));
    }
    fs::remove_all(pattern);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ExportEveryForm)->Apply(CardCounts);

// The PDF sheets of the same runs: to be read beside BM_ExportDocuments (the goal is within
// three times its time, growing linearly).
void BM_PdfSheets(benchmark::State& state) { SaveDocuments(state, state.range(0), "pdf"); }
BENCHMARK(BM_PdfSheets)->Apply(CardCounts)->Iterations(1);

// The Word documents of the same runs, to be read beside BM_ExportDocuments (the goal is at most
// its time).
void BM_DocxDocuments(benchmark::State& state) { SaveDocuments(state, state.range(0), "docx"); }
BENCHMARK(BM_DocxDocuments)->Apply(CardCounts);

// The worked solutions of the same runs as PDF sheets in two columns, solved as they are set;
// "bytes" is the document's size.
void BM_SolutionsPdf(benchmark::State& state) {
    const quad::CardList run = RichRun(RichOptions(state.range(0)));
    const quad::PdfFormat pdf;
    size_t bytes = 0;
    for (auto _ : state) {
        const auto document = pdf.render(run.cards, quad::PaneKind::Solutions);
        benchmark::DoNotOptimize(document.data());
        bytes = document.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SolutionsPdf)->Arg(24)->Arg(1000)->Arg(9999)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    // Painting text needs a GUI application object, drawn offscreen.
    const auto application = quad::PaintingApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
