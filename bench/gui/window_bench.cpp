// A run of 9999 cards in the window, offscreen, beside the core alone and the widgets' floor.
//
// All use cards 1..9999 of all kinds with real roots and varied arrangement, one seed:
//   CoreRun      the card run into plain text, no Qt;
//   CoreRunChecked  the same with each card's answers checked, as the window checks them;
//   PanesFloor   the old panes' floor: two rich-text boxes (QTextEdit) given the run's final
//                text in one call each, laid out;
//   PanesFill    the window's sink given the run's cards: both panes' documents written, no view;
//   WindowRun    the generate button's handler from start to "Готово.", both panes painted;
//   WindowResize the window with 9999 cards shown, resized and painted at the new size;
//   JumpToEnd    Ctrl+End in the cards pane with 9999 cards shown, painted at the end.
// Targets: the window's run within twice the core's time, by the wall clock and by processor
// time (the whole process's: Qt paints with threads of its own); a resize or a jump under 0.2 s.
// The window's row gives its best times over the core's best of the same run of the program, and
// over the checked core's. Peak memory is reported at the end.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "app/card_panes.h"
#include "app/main_window.h"
#include "gen/card_run.h"
#include "solve/answer_check.h"

namespace {

constexpr uint64_t kSeed = 20261215;
const char* const kStamp = "(15.12.2026 10:15:30)";

quad::RunOptions Options() {
    quad::RunOptions options;
    options.first = 1;
    options.last = 9999;
    options.equationKind = quad::EquationKind::AllKinds;
    options.rootKind = quad::RootKind::Real;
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

// The best wall and processor times of a row's iterations, in milliseconds.
struct BestTimes {
    double wall = 0;
    double processor = 0;
};

BestTimes g_core;
BestTimes g_checkedCore;

double ProcessMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Times one iteration of a row into the row's best.
class Stopwatch {
public:
    explicit Stopwatch(BestTimes& best) : m_best(best) {}
    ~Stopwatch() {
        const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - m_wall;
        const double processor = ProcessMilliseconds() - m_processor;
        m_best.wall = m_best.wall == 0 ? wall.count() : std::min(m_best.wall, wall.count());
        m_best.processor = m_best.processor == 0 ? processor : std::min(m_best.processor, processor);
    }
    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;

private:
    BestTimes& m_best;
    std::chrono::steady_clock::time_point m_wall = std::chrono::steady_clock::now();
    double m_processor = ProcessMilliseconds();
};

// A row's best times over a core row's, as counters: what the window's target is stated in.
void ReportRatios(benchmark::State& state, const BestTimes& row, const BestTimes& core, const char* name) {
    if (core.wall > 0 && core.processor > 0) {
        state.counters[std::string("wall_to_") + name] = row.wall / core.wall;
        state.counters[std::string("cpu_to_") + name] = row.processor / core.processor;
    }
}

// Finishes the layout of a pane, as showing it all would.
void LayOut(QTextEdit& pane) { benchmark::DoNotOptimize(pane.document()->documentLayout()->documentSize()); }

// Paints a widget and everything in it now, as the screen would show it.
void Paint(QWidget& widget) {
    QCoreApplication::processEvents();
    widget.repaint();
}

// A key press with Ctrl, as the keyboard sends it.
void PressWithCtrl(QWidget& widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
    QCoreApplication::sendEvent(&widget, &press);
}

// The window with cards 1..9999 shown, its options set as the benchmark's run has them.
class ShownWindow {
public:
    ShownWindow() {
        quad::WindowServices services;
        services.seed = [] { return kSeed; };
        services.stamp = [] { return std::string(kStamp); };
        m_window =
            std::make_unique<quad::MainWindow>(m_dir.filePath(QStringLiteral("quadcards.INI")), services);
        child<QAbstractButton>("RadioButton7")->setChecked(true);
        child<QAbstractButton>("RadioButton3")->setChecked(true);
        child<QCheckBox>("CheckBox1")->setChecked(true);
        child<QSpinBox>("SpinEdit1")->setValue(1);
        child<QSpinBox>("SpinEdit2")->setValue(9999);
        m_window->show();
        QCoreApplication::processEvents();
    }
    ~ShownWindow() { m_window->close(); }

    template <typename T>
    T* child(const char* name) {
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }
    quad::MainWindow& window() { return *m_window; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<quad::MainWindow> m_window;
};

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void CoreRunBench(benchmark::State& state) {
    g_core = {};
    for (auto _ : state) {
        const Stopwatch watch(g_core);
        quad::TextPanes panes = CoreRun();
        benchmark::DoNotOptimize(panes.cards.data());
    }
}

void CoreRunCheckedBench(benchmark::State& state) {
    g_checkedCore = {};
    for (auto _ : state) {
        const Stopwatch watch(g_checkedCore);
        quad::GeneratorState generator;
        quad::SeededRandomSource rng(kSeed);
        quad::TextPanes panes;
        quad::solve::CheckingSink sink(panes);
        quad::RunCards(generator, rng, Options(), sink);
        benchmark::DoNotOptimize(panes.cards.data());
        if (!sink.report.mismatches.empty()) {
            state.SkipWithError("a key disagrees with its solution");
        }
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

std::vector<quad::Card> RunCardList() {
    quad::GeneratorState state;
    quad::SeededRandomSource rng(kSeed);
    quad::CardList list;
    quad::RunCards(state, rng, Options(), list);
    return std::move(list.cards);
}

void PanesFillBench(benchmark::State& state) {
    const std::vector<quad::Card> cards = RunCardList();
    QProgressBar gauge;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<quad::Card> run = cards;
        auto cardsDocument = std::unique_ptr<QTextDocument>(quad::NewPaneDocument(nullptr));
        auto answersDocument = std::unique_ptr<QTextDocument>(quad::NewPaneDocument(nullptr));
        state.ResumeTiming();
        // The cards are given as the run gives them, to be kept.
        quad::PaneRunSink sink(gauge, *cardsDocument, *answersDocument);
        sink.startRun(Options());
        for (quad::Card& card : run) {
            sink.takeCard(std::move(card));
        }
        sink.finish();
        benchmark::DoNotOptimize(cardsDocument->characterCount());
        state.PauseTiming();
        cardsDocument.reset();
        answersDocument.reset();
        state.ResumeTiming();
    }
}

void WindowRunBench(benchmark::State& state) {
    ShownWindow shown;
    auto* cards = shown.child<QPlainTextEdit>("RichEdit1");
    BestTimes window;
    for (auto _ : state) {
        const Stopwatch watch(window);
        shown.window().BitBtn1Click();
        Paint(shown.window());
    }
    state.counters["cards_chars"] = static_cast<double>(cards->document()->characterCount());
    ReportRatios(state, window, g_core, "core");
    ReportRatios(state, window, g_checkedCore, "checked_core");
}

void WindowResizeBench(benchmark::State& state) {
    ShownWindow shown;
    shown.window().BitBtn1Click();
    Paint(shown.window());
    bool larger = false;
    for (auto _ : state) {
        larger = !larger;
        shown.window().resize(larger ? QSize(1100, 900) : QSize(620, 545));
        Paint(shown.window());
    }
}

void JumpToEndBench(benchmark::State& state) {
    ShownWindow shown;
    shown.window().BitBtn1Click();
    auto* cards = shown.child<QPlainTextEdit>("RichEdit1");
    cards->setFocus();
    Paint(shown.window());
    for (auto _ : state) {
        PressWithCtrl(*cards, Qt::Key_End);
        Paint(*cards);
        state.PauseTiming();
        PressWithCtrl(*cards, Qt::Key_Home);
        Paint(*cards);
        state.ResumeTiming();
    }
}

BENCHMARK(CoreRunBench)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(3);
BENCHMARK(CoreRunCheckedBench)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(3);
BENCHMARK(PanesFloorBench)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(3);
BENCHMARK(PanesFillBench)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(3);
BENCHMARK(WindowRunBench)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(3);
BENCHMARK(WindowResizeBench)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);
BENCHMARK(JumpToEndBench)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);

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
