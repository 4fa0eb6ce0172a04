// The command-line program as a process: a run killed at any moment of its save is put right
// by the next one, runs on one pair at once never mix, and a run kept waiting says so or, with
// --no-wait, writes nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "io/io_texts.h"
#include "support/held_folder.h"
#include "support/temp_files.h"

extern char** environ;

namespace quad {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using test::Leftovers;
using test::ReadWhole;

std::string Program() {
    return fs::exists(QUADCARDS_RELEASE_CLI) ? QUADCARDS_RELEASE_CLI : QUADCARDS_TREE_CLI;
}

// Starts the program with args, its standard output thrown away and its errors kept in err.
pid_t Start(const std::vector<std::string>& args, const fs::path& err) {
    std::vector<std::string> all{Program()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(failed, 0) << Program();
    return pid;
}

// The exit code, or 128 and the signal.
int Wait(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int RunProgram(const std::vector<std::string>& args, const fs::path& err) { return Wait(Start(args, err)); }

// What a PDF says, as pdftotext reads it: its bytes hold the time it was made and differ
// between two runs with the same options, seed and stamp.
std::string PdfText(const fs::path& path) {
    const std::string command = "pdftotext -q '" + path.string() + "' -";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return "<unread>";
    }
    std::string text;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        text.append(buffer, got);
    }
    return ::pclose(pipe) == 0 ? text : "<unread>";
}

// Every file of a folder with its content (a PDF's text).
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        files[entry.path().filename().string()] =
            entry.path().extension() == ".pdf" ? PdfText(entry.path()) : ReadWhole(entry.path());
    }
    return files;
}

// Which files of a folder are neither as in one state nor as in the other.
std::string Differences(const std::map<std::string, std::string>& files,
                        const std::map<std::string, std::string>& one,
                        const std::map<std::string, std::string>& other) {
    std::string found;
    for (const auto& [name, text] : files) {
        const auto a = one.find(name);
        const auto b = other.find(name);
        found += " " + name + (a != one.end() && a->second == text ? " old" : "") +
                 (b != other.end() && b->second == text ? " new" : "") + ";";
    }
    return found;
}

std::string FirstLine(const fs::path& path) {
    const std::string text = ReadWhole(path);
    return text.substr(0, text.find('\n'));
}

// The stamp in the first line of a text: what stands in its parentheses.
std::string StampOf(const fs::path& path) {
    const std::string line = FirstLine(path);
    const auto open = line.find('(');
    return open == std::string::npos ? line : line.substr(open);
}

// The program's messages in its errors, one a line, without the summary of the answers' check
// that every run gives.
std::vector<std::string> Messages(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        std::string line = text.substr(at, end - at);
        if (line.rfind("quadcards-cli: ", 0) == 0) {
            lines.push_back(std::move(line));
        }
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

class Process : public testing::Test {
protected:
    test::TempFolder m_folder{"quadcards-process"};
    fs::path root = m_folder.path();
};

// Where a kill lands: after a share of a whole run's time, or as soon as the writer's journal
// or one of its temporary files shows in the folder (and then a little later).
struct KillPoint {
    double share = 0;    // of a whole run's time; used when watch is false
    bool watch = false;  // wait for the writer's own files to show
    int afterSeen = 0;   // microseconds after they show
};

std::vector<KillPoint> KillPoints(int timed, int watched) {
    std::vector<KillPoint> points;
    for (int i = 1; i <= timed; ++i) {
        points.push_back({.share = static_cast<double>(i) / (timed + 1)});
    }
    for (int i = 0; i < watched; ++i) {
        points.push_back({.watch = true, .afterSeen = i * 150});
    }
    return points;
}

struct KillCase {
    const char* name;
    // The run's options besides its folder and stamp.
    std::function<std::vector<std::string>(const fs::path& dir)> args;
    int timed;
    int watched;
};

const KillCase kKillCases[] = {
    {.name = "DocumentsAndTexts",
     .args =
         [](const fs::path& dir) {
             return std::vector<std::string>{"--to",       "150",         "--seed",    "5",
                                             "--save-dir", dir.string(),  "--format",  "rtf,pdf",
                                             "--cards",    dir / "c.txt", "--answers", dir / "a.txt"};
         },
     .timed = 12,
     .watched = 8},
    {.name = "TextPair",
     .args =
         [](const fs::path& dir) {
             return std::vector<std::string>{"--to",    "3000",        "--seed",    "5",
                                             "--cards", dir / "c.txt", "--answers", dir / "a.txt"};
         },
     .timed = 4,
     .watched = 6},
};

// SIGKILL at many moments of a save over an older one; the next run writing into the folder
// leaves every file of the save all old or all new, the cards and answers of one run, and no
// file of the writer's own, and says so when it put something right.
TEST_F(Process, KilledSaveIsPutRightByTheNextRun) {
    for (const KillCase& c : kKillCases) {
        // Every run of a case writes into one folder by one name: a document may hold its path.
        const fs::path dir = root / c.name;
        const auto withStamp = [&](const char* stamp) {
            auto args = c.args(dir);
            args.insert(args.end(), {"--stamp", stamp});
            return args;
        };
        const auto fresh = [&]() {
            fs::remove_all(dir);
            fs::create_directory(dir);
        };
        fresh();
        ASSERT_EQ(RunProgram(withStamp("(old)"), root / "err"), 0);
        const auto oldFiles = Snapshot(dir);
        const fs::path oldCopy = root / (std::string(c.name) + "-old");
        fs::copy(dir, oldCopy);
        fresh();
        const auto started = Clock::now();
        ASSERT_EQ(RunProgram(withStamp("(new)"), root / "err"), 0);
        const auto whole = Clock::now() - started;
        const auto newFiles = Snapshot(dir);
        ASSERT_NE(oldFiles, newFiles);

        std::set<std::string> outcomes;
        int putRight = 0;
        const auto points = KillPoints(c.timed, c.watched);
        for (size_t i = 0; i < points.size(); ++i) {
            const KillPoint& point = points[i];
            fs::remove_all(dir);
            fs::copy(oldCopy, dir);
            const pid_t pid = Start(withStamp("(new)"), root / "killed.err");
            if (point.watch) {
                for (int polls = 0; polls < 2000000 && Leftovers(dir).empty(); ++polls) {
                    if (::waitpid(pid, nullptr, WNOHANG) == pid) {
                        break;
                    }
                }
                std::this_thread::sleep_for(std::chrono::microseconds(point.afterSeen));
            } else {
                std::this_thread::sleep_for(
                    std::chrono::duration_cast<std::chrono::microseconds>(whole * point.share));
            }
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            const bool leftBehind = !Leftovers(dir).empty();

            const fs::path err = root / "next.err";
            ASSERT_EQ(RunProgram({"--to", "1", "--seed", "1", "--cards", (dir / "other.txt").string()}, err),
                      0);
            fs::remove(dir / "other.txt");
            const std::string said = ReadWhole(err);
            const std::string where = std::string(c.name) + ", kill " + std::to_string(i);
            EXPECT_TRUE(Leftovers(dir).empty()) << where;
            EXPECT_EQ(Messages(said).size(), leftBehind ? 1u : 0u) << where << ": " << said;
            putRight += leftBehind ? 1 : 0;
            const auto after = Snapshot(dir);
            EXPECT_TRUE(after == oldFiles || after == newFiles)
                << "a save half new after " << where << ":" << Differences(after, oldFiles, newFiles);
            EXPECT_EQ(StampOf(dir / "c.txt"), StampOf(dir / "a.txt")) << where;
            outcomes.insert(after == oldFiles ? "old" : "new");
        }
        // The first kill comes before anything is in place; the watched ones catch the writer
        // at its work.
        EXPECT_TRUE(outcomes.count("old")) << c.name;
        EXPECT_GT(putRight, 0) << c.name;
    }
}

// Three runs at once on one pair, round after round: the pair is always one run's.
TEST_F(Process, ConcurrentRunsNeverMixAPair) {
    const fs::path dir = root / "pair";
    fs::create_directory(dir);
    for (int round = 0; round < 20; ++round) {
        std::vector<pid_t> runs;
        for (int run = 0; run < 3; ++run) {
            const std::string stamp = "(round " + std::to_string(round) + " run " + std::to_string(run) + ")";
            runs.push_back(Start({"--to", "400", "--seed", std::to_string(run), "--stamp", stamp, "--cards",
                                  (dir / "c.txt").string(), "--answers", (dir / "a.txt").string()},
                                 root / ("run" + std::to_string(run) + ".err")));
        }
        for (size_t run = 0; run < runs.size(); ++run) {
            EXPECT_EQ(Wait(runs[run]), 0)
                << round << ": " << ReadWhole(root / ("run" + std::to_string(run) + ".err"));
        }
        const std::string stamp = StampOf(dir / "c.txt");
        EXPECT_EQ(stamp.rfind("(round " + std::to_string(round) + " run ", 0), 0u) << stamp;
        EXPECT_EQ(StampOf(dir / "a.txt"), stamp) << "round " << round;
        EXPECT_TRUE(Leftovers(dir).empty()) << round;
    }
}

using test::HeldFolder;

TEST_F(Process, RunKeptWaitingSaysSoOrWithNoWaitWritesNothing) {
    const fs::path dir = root / "held";
    fs::create_directory(dir);
    std::ofstream(dir / "c.txt") << "old cards\n";
    std::ofstream(dir / "a.txt") << "old answers\n";
    const auto before = Snapshot(dir);
    const std::vector<std::string> pair{
        "--stamp", "(t)", "--cards", (dir / "c.txt").string(), "--answers", (dir / "a.txt").string()};
    HeldFolder held(dir);

    auto noWait = pair;
    noWait.push_back("--no-wait");
    EXPECT_EQ(RunProgram(noWait, root / "err"), 2);
    EXPECT_EQ(Messages(ReadWhole(root / "err")),
              std::vector<std::string>{"quadcards-cli: " + dir.string() + ": " + io_texts::kOtherRunWrites});
    EXPECT_EQ(Snapshot(dir), before);
    // Standard output needs no folder.
    EXPECT_EQ(RunProgram({"--stamp", "(t)", "--cards", "-", "--answers", "-", "--no-wait"}, root / "err"), 0);

    const pid_t waiting = Start(pair, root / "waiting.err");
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(::waitpid(waiting, nullptr, WNOHANG), 0) << "did not wait";
    EXPECT_EQ(Messages(ReadWhole(root / "waiting.err")),
              std::vector<std::string>{std::string("quadcards-cli: ") + io_texts::kWaitingForOtherRun +
                                       dir.string() + "…"});
    EXPECT_EQ(Snapshot(dir), before);
    held.release();
    EXPECT_EQ(Wait(waiting), 0);
    EXPECT_EQ(FirstLine(dir / "c.txt"), "Вариант 1. (t)");
    EXPECT_EQ(StampOf(dir / "a.txt"), "(t)");
}

}  // namespace
}  // namespace quad
