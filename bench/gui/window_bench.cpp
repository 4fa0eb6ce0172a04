// A run of 9999 cards in the window, offscreen, beside the core alone and the widgets' floor.
//
// All three use cards 1..9999 of all kinds with real roots and varied arrangement, one seed:
//   CoreRun    the card run into plain text, no Qt;
//   PanesFloor both panes given the run's final text as plain text in one call each, laid out;
//   WindowRun  the generate button's handler from start to "Готово.", both panes laid out.
// The window's run should stay within three times the floor. Peak memory is reported at the end.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "app/card_panes.h"
#include "app/main_window.h"
#include "gen/card_run.h"

namespace {

constexpr uint64_t kSeed = 20261215;
const char* const kStamp = "(15.12.2026 10:15:30)";

quad::RunOptions Options() {
    quad::RunOptions options;
    options.first = 1;
    options.last = 9999;
    options.equationKind = 4;
    options.rootKind = 3;
    options.varyOrder = true;
    options.stamp = kStamp;
    return options;
}

quad::TextPanes CoreRun() {
    quad::GeneratorState state;
    quad::SeededRandomSource rng(kSeed);
    quad::TextPanes panes;
    quad::RunCards(state, rng, Options(), panes);
    return panes;
}

// Finishes the layout of a pane, as showing it all would.
void LayOut(QTextEdit& pane) {
    benchmark::DoNotOptimize(pane.document()->documentLayout()->documentSize());
}

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void CoreRunBench(benchmark::State& state) {
    for (auto _ : state) {
        quad::TextPanes panes = CoreRun();
        benchmark::DoNotOptimize(panes.cards.data());
    }
}

void PanesFloorBench(benchmark::State& state) {
    const quad::TextPanes panes = CoreRun();
    QString cards = QString::fromStdString(panes.cards);
    cards.replace(QLatin1Char('^'), QLatin1Char('2'));
    const QString answers = QString::fromStdString(panes.answers);
    QWidget window;
    window.resize(620, 545);
    QTextEdit cardsPane(&window);
    QTextEdit answersPane(&window);
    cardsPane.setGeometry(290, 32, 306, 183);
    answersPane.setGeometry(290, 257, 306, 183);
    for (QTextEdit* pane : {&cardsPane, &answersPane}) {
        pane->setReadOnly(true);
        pane->setUndoRedoEnabled(false);
        pane->setFont(quad::PaneFont());
    }
    window.show();
    for (auto _ : state) {
        cardsPane.setPlainText(cards);
        answersPane.setPlainText(answers);
        LayOut(cardsPane);
        LayOut(answersPane);
        QCoreApplication::processEvents();
    }
}

void WindowRunBench(benchmark::State& state) {
    QTemporaryDir dir;
    quad::WindowServices services;
    services.seed = [] { return kSeed; };
    services.stamp = [] { return std::string(kStamp); };
    quad::MainWindow window(dir.filePath(QStringLiteral("quadcards.INI")), services);
    window.findChild<QAbstractButton*>(QStringLiteral("RadioButton7"))->setChecked(true);
    window.findChild<QAbstractButton*>(QStringLiteral("RadioButton3"))->setChecked(true);
    window.findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->setChecked(true);
    window.findChild<QSpinBox*>(QStringLiteral("SpinEdit1"))->setValue(1);
    window.findChild<QSpinBox*>(QStringLiteral("SpinEdit2"))->setValue(9999);
    window.show();
    QCoreApplication::processEvents();
    auto* cards = window.findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
    auto* answers = window.findChild<QTextEdit*>(QStringLiteral("RichEdit2"));
    for (auto _ : state) {
        window.BitBtn1Click();
        LayOut(*cards);
        LayOut(*answers);
        QCoreApplication::processEvents();
    }
    state.counters["cards_chars"] = static_cast<double>(cards->document()->characterCount());
    window.close();
}

BENCHMARK(CoreRunBench)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(PanesFloorBench)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(WindowRunBench)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("peak resident memory: %ld MB\n", PeakMegabytes());
    return 0;
}
