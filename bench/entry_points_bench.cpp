// The command line's entry points as a teacher meets them, each beside its floors.
//
//   BM_CliTexts     cards 1..9999 of a combination into the two texts on standard output (run,
//                   check and texts), beside two floors measured in the same run: the bare cost
//                   of its draws, and the cost of writing the same bytes from memory (line by
//                   line into a fresh buffer of the run's size, then to an empty device);
//                   target_ms is twice the larger floor plus the draws.
//   BM_CliDocuments the same run saved as RTF documents or as PDF sheets (--save-dir).
//   BM_Start        the program started for one card, beside a C++ program that prints a line.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "bench_runs.h"
#include "cli/cli_app.h"
#include "model/kind_words.h"

extern char** environ;

namespace {

using quad::bench::kCards;
using quad::bench::ThreadSeconds;

// Standard output that keeps nothing: what a fast reader of a pipe costs the program.
class NullBuffer final : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize size) override { return size; }
};

// The command line's options for cards 1..last of the benchmark's combination.
std::vector<std::string> CliArgs(const benchmark::State& state, int32_t last) {
    const quad::RunOptions options = quad::bench::Options(state);
    std::vector<std::string> args = {"--from", "1", "--to", std::to_string(last), "--seed", "9", "--stamp", "(s)",
                                     "--kind", quad::EnglishWord(*options.equationKind, quad::kKindWords),
                                     "--roots", quad::EnglishWord(*options.rootKind, quad::kRootWords)};
    if (options.varyOrder) {
        args.emplace_back("--vary");
    }
    return args;
}

// Counts the draws of a source it passes on.
class DrawCounter final : public quad::RandomSource {
public:
    explicit DrawCounter(quad::RandomSource& inner) : m_inner(inner) {}
    int32_t RandomBelow(int32_t n) override {
        ++count;
        return m_inner.RandomBelow(n);
    }
    int64_t count = 0;

private:
    quad::RandomSource& m_inner;
};

// The texts' bytes written from memory as the run writes them: line by line into a fresh
// buffer of their size, then to the empty device.
double WriteFloorSeconds(const std::vector<std::string_view>& lines, size_t bytes, int device) {
    const double start = ThreadSeconds();
    std::string text;
    text.reserve(bytes);
    for (const std::string_view line : lines) {
        text += line;
    }
    const ssize_t written = ::write(device, text.data(), text.size());
    const double seconds = ThreadSeconds() - start;
    benchmark::DoNotOptimize(written);
    return seconds;
}

void BM_CliTexts(benchmark::State& state) {
    std::vector<std::string> args = CliArgs(state, kCards);
    args.insert(args.end(), {"--cards", "-", "--answers", "-"});
    // The texts and the draws of the run, made once.
    quad::TextPanes panes;
    int64_t draws = 0;
    {
        quad::SeededRandomSource source(9);
        DrawCounter counter(source);
        quad::GeneratorState st;
        quad::RunOptions options = quad::bench::Options(state);
        options.stamp = "(s)";
        quad::RunCards(st, counter, options, panes);
        draws = counter.count;
    }
    std::vector<std::string_view> lines;
    for (const std::string* text : {&panes.cards, &panes.answers}) {
        for (size_t at = 0; at < text->size();) {
            const size_t end = text->find('\n', at) + 1;
            lines.emplace_back(text->data() + at, end - at);
            at = end;
        }
    }
    const size_t bytes = panes.cards.size() + panes.answers.size();
    const int device = ::open("/dev/null", O_WRONLY);
    NullBuffer null;
    std::ostream out(&null);
    std::ostream err(&null);
    double runSeconds = 0;
    double drawSeconds = 0;
    double writeSeconds = 0;
    for (auto _ : state) {
        const double start = ThreadSeconds();
        const int code = quad::RunCli(args, out, err);
        const double seconds = ThreadSeconds() - start;
        if (code != 0) {
            state.SkipWithError("the run failed");
            break;
        }
        state.SetIterationTime(seconds);
        runSeconds += seconds;
        drawSeconds += quad::bench::BareDrawSeconds(draws, 9);
        writeSeconds += WriteFloorSeconds(lines, bytes, device);
    }
    ::close(device);
    const auto iterations = static_cast<double>(state.iterations());
    const double target = 2 * std::max(drawSeconds, writeSeconds) + drawSeconds;
    state.counters["bare_draws_ms"] = drawSeconds / iterations * 1e3;
    state.counters["write_floor_ms"] = writeSeconds / iterations * 1e3;
    state.counters["target_ms"] = target / iterations * 1e3;
    state.counters["ratio_to_target"] = runSeconds / target;
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
}

// Arguments: 0 RTF or 1 PDF, then the number of cards.
void BM_CliDocuments(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("quadcards-entry-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::vector<std::string> args = {"--from",     "1",          "--to",     std::to_string(state.range(1)),
                                     "--seed",     "9",          "--stamp",  "(s)",
                                     "--kind",     "all",        "--roots",  "real",
                                     "--vary",     "--save-dir", dir.string(), "--format",
                                     state.range(0) == 0 ? "rtf" : "pdf"};
    NullBuffer null;
    std::ostream out(&null);
    std::ostream err(&null);
    for (auto _ : state) {
        if (quad::RunCli(args, out, err) != 0) {
            state.SkipWithError("the run failed");
            break;
        }
    }
    std::filesystem::remove_all(dir);
}

// Starts program with args, its output to the empty device, and waits for it; the wall time.
double StartSeconds(const char* program, std::vector<std::string> args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program));
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int status = -1;
    if (posix_spawn(&child, program, &actions, nullptr, argv.data(), environ) == 0) {
        ::waitpid(child, &status, 0);
    }
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    return status == 0 ? std::chrono::duration<double>(end - start).count() : -1;
}

// Argument: 0 the bare program, 1 the command line for one card. Wall time, best reported by
// the minimum of the repetitions.
void BM_Start(benchmark::State& state) {
    const bool cli = state.range(0) != 0;
    for (auto _ : state) {
        const double seconds = cli ? StartSeconds(QUADCARDS_CLI_PROGRAM, {"--seed", "1", "--stamp", "(s)"})
                                   : StartSeconds(QUADCARDS_BARE_PROGRAM, {});
        if (seconds < 0) {
            state.SkipWithError("the program failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

BENCHMARK(BM_CliTexts)
    ->Apply(quad::bench::AllCombinations)
    ->ArgNames({"kind", "roots", "vary"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_CliDocuments)->ArgNames({"pdf", "cards"})->Args({0, 9999})->Args({1, 100})->Unit(benchmark::kMillisecond);

BENCHMARK(BM_Start)
    ->ArgNames({"cli"})
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(50)
    ->Repetitions(3)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
