// The command line's files and output: bad targets refused up front, pairs kept in step through
// full disks and kills, the stamp kept as typed, and standard output checked to the end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "cli/checked_output.h"
#include "cli/cli_app.h"
#include "run_tool.h"
#include "support/temp_files.h"

namespace quad {
namespace {

namespace fs = std::filesystem;

const auto& Read = test::ReadWhole;

// The stream is a temporary, flushed and closed at the end of the statement, so the text is on
// disk when Put returns. Old content is cut off first, and binary mode keeps the bytes as given.
void Put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Every entry of a folder with its content, to see that nothing changed.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // is_regular_file follows links, so a link to a file shows that file's text. Subfolders
        // are not entered; they and other special entries count by name, with "<other>" for
        // content.
        files[entry.path().filename().string()] = entry.is_regular_file() ? Read(entry.path()) : "<other>";
    }
    return files;
}

bool HasLeftovers(const fs::path& dir) { return !test::Leftovers(dir).empty(); }

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again: "a" to "aa" ends. from must not be empty, as an empty text is
    // found at every position and the loop would not stop.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

using Result = test::ToolResult;
using test::RunTool;

class CliSafety : public testing::Test {
protected:
    // A test that mounts something on the folder leaves it mounted; the folder goes once it is
    // let go.
    void TearDown() override { ::umount(dir.c_str()); }
    std::string at(const std::string& name) const { return (dir / name).string(); }

    // TearDown runs before the members are destroyed, so the unmount comes before this folder is
    // given up. It stands before dir, which is initialised from it.
    test::TempFolder m_folder{"quadcards-safety"};
    fs::path dir = m_folder.path();
};

TEST_F(CliSafety, BadInputRefusedBeforeAnythingIsWritten) {
    Put(dir / "old.txt", "old\n");
    Put(dir / "read-only.txt", "keep\n");
    ::chmod((dir / "read-only.txt").c_str(), 0444);
    // The link's target is relative and is resolved from the folder of the link, so alias.txt
    // leads to the old.txt beside it.
    fs::create_symlink("old.txt", dir / "alias.txt");
    // Longer than the 255 bytes Linux file systems commonly allow for one name. The "path too
    // long" row fails by the other limit: its names are short, but 5000 slashes exceed the 4096
    // bytes of a whole path.
    const std::string longName(300, 'a');
    // inMessage is a part of the expected message. Control and direction characters must come back
    // as visible escapes, a tab as the two characters \t for instance, so that the terminal
    // showing the message does not act on them.
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string inMessage;
    } cases[] = {
        {"newline in stamp", {"--stamp", "(a\nb)", "--cards", at("c.txt")}, "--stamp: Подпись: управляющий символ"},
        {"tab in stamp", {"--stamp", "(a\tb)"}, "(a\\tb)"},
        {"escape in stamp", {"--stamp", "\x1b[31m"}, "\\x1b"},
        {"delete in stamp", {"--stamp", "(\x7f)"}, "\\x7f"},
        {"line separator in stamp", {"--stamp", "(a\u2028b)"}, "--stamp: Подпись: разрыв строки в тексте «(a\\u2028b)»"},
        {"paragraph separator in stamp", {"--stamp", "(a\u2029b)"}, "\\u2029"},
        {"C1 next line in stamp", {"--stamp", "(a\u0085b)"}, "--stamp: Подпись: разрыв строки"},
        {"C1 control sequence introducer in stamp", {"--stamp", "(\u009b31m)"}, "--stamp: Подпись: управляющий символ в тексте «(\\u009b31m)»"},
        {"right-to-left mark leading the stamp", {"--stamp", "\u200f(t)"}, "--stamp: Подпись: знак направления письма в тексте"},
        {"embedding in stamp", {"--stamp", "(\u202et)"}, "\\u202e"},
        {"stamp not in UTF-8", {"--stamp", "(\xff\xfe)"}, "--stamp: Подпись: текст не в кодировке UTF-8 «(\\xff\\xfe)»"},
        {"same name twice",
         {"--cards", at("old.txt"), "--answers", at("old.txt")},
         "тот же файл, что и --cards"},
        {"same file through ./",
         {"--cards", at("x.txt"), "--answers", (dir / "." / "x.txt").string()},
         "--answers"},
        {"same file through a link", {"--cards", at("old.txt"), "--answers", at("alias.txt")}, "--answers"},
        {"text over a document",
         {"--save-dir", dir.string(), "--answers", at("Зелк_ВсеВиды_цел_1-1_карточки.rtf")},
         "тот же файл, что и --answers"},
        {"name too long", {"--cards", at(longName)}, std::strerror(ENAMETOOLONG)},
        {"path too long",
         {"--answers", dir.string() + std::string(5000, '/') + "a"},
         std::strerror(ENAMETOOLONG)},
        {"folder too long for documents", {"--save-dir", at(longName)}, "--save-dir"},
        {"read-only answers",
         {"--answers", at("read-only.txt"), "--cards", at("c.txt")},
         "только для чтения"},
        {"empty cards name", {"--cards", ""}, "--cards: нужно имя файла"},
        {"empty answers name", {"--answers", ""}, "--answers: нужно имя файла"},
        {"newline in a file name", {"--cards", at("no\nfolder/c.txt")}, "no\\nfolder"},
    };
    // Taken once and compared after every row, so the rows share one untouched folder. A row that
    // created c.txt would fail itself and the rows after it.
    const auto before = Snapshot(dir);
    for (const auto& c : cases) {
        const Result r = RunTool(c.args);
        EXPECT_EQ(r.code, 2) << c.name;
        EXPECT_EQ(r.out, "") << c.name;
        EXPECT_NE(r.err.find(c.inMessage), std::string::npos) << c.name << ": " << r.err;
        EXPECT_EQ(r.err.rfind("quadcards-cli: ", 0), 0u) << c.name;
        // Two rows put a newline into the stamp or the file name. The first newline being the last
        // character shows that it was escaped and did not split the message.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << c.name << ": one line: " << r.err;
        EXPECT_EQ(Snapshot(dir), before) << c.name;
    }
}

TEST_F(CliSafety, BothTextsOnStandardOutputKeepTheirOrder) {
    const Result dashes = RunTool(
        {"--seed", "3", "--stamp", "(s)", "--from", "4", "--to", "5", "--cards", "-", "--answers", "-"});
    const Result plain = RunTool({"--seed", "3", "--stamp", "(s)", "--from", "4", "--to", "5"});
    ASSERT_EQ(dashes.code, 0) << dashes.err;
    EXPECT_EQ(dashes.out, plain.out);
    // Equal output alone would hold if both runs had the same wrong order, so the order is checked
    // by itself: the last card comes before the first answers.
    EXPECT_LT(dashes.out.find("Вариант 5. (s)"), dashes.out.find("\n4. (s)\n"));
}

TEST_F(CliSafety, StampIsTextInEveryOutput) {
    // Stamps that could be taken for formulas, and an empty one. The comparison below puts them
    // into the RTF as they are, so a new one must hold no backslash, brace or non-ASCII letter:
    // RTF writes those as escapes.
    const std::string stamps[] = {"(x^ y^2)", "(1/2 KK(3))", "(x2 - 1/4 x2)", ""};
    // Writes the two texts and the documents into a subfolder of their own. Seed, range, kind and
    // roots are the same for every call, so the files may differ by the stamp alone.
    const auto run = [&](const std::string& stamp, const std::string& sub) {
        fs::create_directory(dir / sub);
        const Result r = RunTool({"--kind", "complete", "--roots", "rational", "--from", "2", "--to", "3",
                                  "--seed", "9", "--stamp", stamp, "--save-dir", at(sub), "--cards",
                                  at(sub + "/c.txt"), "--answers", at(sub + "/a.txt")});
        EXPECT_EQ(r.code, 0) << r.err;
    };
    run("(t)", "plain");
    const std::string stem = "Зелк_Полные_рац_2-3_";
    for (const std::string& stamp : stamps) {
        SCOPED_TRACE(stamp);
        // The index comes from the element's address, which works because the loop binds a
        // reference into the array; a copy would have an unrelated address. The folders are s0 to
        // s3.
        const std::string sub = "s" + std::to_string(&stamp - stamps);
        run(stamp, sub);
        // Everything is as with an ordinary stamp, the stamp itself written as typed.
        for (const std::string& file :
             {std::string("c.txt"), std::string("a.txt"), stem + "карточки.rtf", stem + "ответы.rtf"}) {
            // The expected file is the plain one with its stamp swapped: "2. (t)" becomes "2. (1/2
            // KK(3))", and with the empty stamp "2. " with the space kept. This relies on "(t)"
            // appearing nowhere but as the stamp.
            EXPECT_EQ(Read(dir / sub / file), Replace(Read(dir / "plain" / file), "(t)", stamp)) << file;
        }
    }
}

// A small tmpfs holding the old pair, too small for the new one.
TEST_F(CliSafety, FullDiskChangesNeitherFileOfThePair) {
    // Mounting needs privileges, so an ordinary user's run skips the test. The mount covers the
    // folder, and TearDown takes it off again.
    if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=256k") != 0) {
        GTEST_SKIP() << "cannot mount a small tmpfs: " << std::strerror(errno);
    }
    // Written after the mount, so the old pair lies on the small file system and takes part of its
    // space.
    Put(dir / "c.txt", "old cards\n");
    Put(dir / "a.txt", "old answers\n");
    const auto before = Snapshot(dir);
    // The --to numbers have to stay large enough for the output to overflow 256 KiB. With fewer
    // cards the run could fit, succeed and replace the old files.
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* option;
    } cases[] = {
        {"texts", {"--to", "1500", "--cards", at("c.txt"), "--answers", at("a.txt")}, "--cards"},
        {"documents", {"--to", "300", "--save-dir", dir.string()}, "--save-dir"},
    };
    for (const auto& c : cases) {
        const Result r = RunTool(c.args);
        // Code 1 stands for a run that failed while working, unlike the 2 of the tests where the
        // input is refused before anything is written.
        EXPECT_EQ(r.code, 1) << c.name;
        EXPECT_EQ(r.out, "") << c.name;
        EXPECT_EQ(r.err.rfind(std::string("quadcards-cli: ") + c.option + ": не удалось", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(std::strerror(ENOSPC)), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        // For the documents row this also shows that no new name appeared, since the folder held
        // just the two texts.
        EXPECT_EQ(Snapshot(dir), before) << c.name;
    }
}

// Standard output into a pipe whose reader is gone, SIGPIPE handled as given.
void PipeWithoutReader(sighandler_t onSigpipe) {
    ::signal(SIGPIPE, onSigpipe);
    // Once the read end is closed, a write to the pipe raises SIGPIPE: by default it kills the
    // process, and when ignored the write fails with EPIPE. Call this in a child, since it
    // replaces the signal handling and standard output of the whole process.
    int fds[2];
    if (::pipe(fds) == 0) {
        ::close(fds[0]);
        ::dup2(fds[1], STDOUT_FILENO);
    }
}

// Runs body in a child process and gives its exit code (or 128 + signal).
int InChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    // The child leaves by _exit, so it does not run the exit handlers or flush the stdio buffers
    // it inherited from the test process.
    if (pid == 0) {
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The same convention as in a shell: a child ended by SIGPIPE, 13 on Linux, gives 141.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST_F(CliSafety, StandardOutputFailuresAreReported) {
    // The run's answers are checked, and said to be, before standard output is written.
    const std::string kChecked2000 = "Ответы проверены: 16000 из 16000\n";
    // Eight answers are checked for a card: 3 cards make 24, and 2000 make 16000. Changing --to in
    // a row means changing this count too.
    const std::string kChecked3 = "Ответы проверены: 24 из 24\n";
    // The child has its own copy of memory, so its messages come back to the test through a file.
    const std::string errFile = at("stderr.txt");
    const std::string cards = at("cards.txt");
    const struct {
        const char* name;
        // Points the child's standard output somewhere; runs in the child.
        std::function<void()> prepare;
        std::vector<std::string> args;
        // Three outcomes are told apart: 1 for a failed write such as ENOSPC or EBADF,
        // kBrokenPipeExit when the reader is gone and SIGPIPE is ignored, and 128 + SIGPIPE when
        // the signal itself ends the process.
        int code;
        // The whole of standard error, compared exactly. With the reader gone it holds no error
        // line, just the note on the checked answers; --help checks no answers, so its row lacks
        // that note.
        std::string message;
    } cases[] = {
        {"full device",
         [] { ::dup2(::open("/dev/full", O_WRONLY), STDOUT_FILENO); },
         {"--to", "2000"},
         1,
         kChecked2000 + "quadcards-cli: стандартный вывод: " + std::strerror(ENOSPC) + "\n"},
        {"closed",
         [] { ::close(STDOUT_FILENO); },
         {"--to", "3"},
         1,
         kChecked3 + "quadcards-cli: стандартный вывод: " + std::strerror(EBADF) + "\n"},
        {"reader gone, SIGPIPE ignored",
         [] { PipeWithoutReader(SIG_IGN); },
         {"--to", "2000"},
         kBrokenPipeExit,
         kChecked2000},
        {"reader gone", [] { PipeWithoutReader(SIG_DFL); }, {"--to", "2000"}, 128 + SIGPIPE, kChecked2000},
        {"help to a full device",
         [] { ::dup2(::open("/dev/full", O_WRONLY), STDOUT_FILENO); },
         {"--help"},
         1,
         std::string("quadcards-cli: стандартный вывод: ") + std::strerror(ENOSPC) + "\n"},
        // Last: its file is read after the loop.
        {"closed, cards to a file",
         [] { ::close(STDOUT_FILENO); },
         {"--to", "3", "--seed", "1", "--stamp", "(s)", "--cards", cards},
         1,
         kChecked3 + "quadcards-cli: стандартный вывод: " + std::strerror(EBADF) + "\n"},
    };
    for (const auto& c : cases) {
        // Both files go before each run, so a row cannot pass on what the row before it left
        // behind.
        fs::remove(errFile);
        fs::remove(cards);
        const int code = InChild([&] {
            ::dup2(::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
            // Runs after standard error has been redirected. The other way round, a row that
            // closes standard output would free number 1, and the open for the error file could
            // take it, as open gives the lowest free number.
            c.prepare();
            // CliMain is handed no streams, so it works on the real descriptors prepared above,
            // while RunCli takes the streams to write to.
            return CliMain(c.args);
        });
        EXPECT_EQ(code, c.code) << c.name;
        EXPECT_EQ(Read(errFile), c.message) << c.name;
    }
    // The file opened while standard output was closed holds the cards, and only them.
    EXPECT_EQ(Read(cards),
              RunTool({"--to", "3", "--seed", "1", "--stamp", "(s)", "--answers", at("a.txt")}).out);
}

// A large --save-dir run killed at several points: every pair in the folder is always a pair
// of one run, and no temporary file is left.
// Paths through the process's own view of itself (/proc/self/..., /dev/stdout, a link into
// /proc/self/fd) are judged by what they lead to: a regular file is replaced or refused as that
// file, and standard output by any name takes its text in order with "-".
TEST_F(CliSafety, PathsOfTheProcessItselfAreJudgedByWhatTheyLeadTo) {
    const std::vector<std::string> run = {"--to", "3", "--seed", "1", "--stamp", "(s)"};
    const std::string both = RunTool(run).out;
    std::vector<std::string> withSolutions = run;
    // The solutions are a third text, printed after the cards and the answers.
    withSolutions.insert(withSolutions.end(), {"--solutions", "-"});
    const std::string all = RunTool(withSolutions).out;
    // The solutions must add something; otherwise the rows expecting all three texts could not be
    // told from those expecting two.
    ASSERT_GT(all.size(), both.size());
    // Sending the answers to a file leaves the cards alone on standard output.
    const std::string cardsOnly = RunTool({"--to", "3", "--seed", "1", "--stamp", "(s)", "--answers", at("x.txt")}).out;
    ASSERT_FALSE(cardsOnly.empty());
    // The old text tells replacing from appending: after a correct run pf holds the cards alone,
    // while appending would leave "old" in front of them.
    Put(dir / "pf", "old\n");
    Put(dir / "pf2", "old\n");
    for (const char* readOnly : {"ro", "ro3"}) {
        Put(dir / readOnly, "read-only\n");
        fs::permissions(dir / readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    // /proc/self is resolved for the process that follows the link, so in the child myfd/1 is the
    // child's own standard output, not that of the test.
    fs::create_directory_symlink("/proc/self/fd", dir / "myfd");
    // The rows that send standard output here truncate it first, so they can share it. If the tool
    // opened it a second time by name, that descriptor would have its own offset and the texts
    // could overwrite each other.
    const std::string out = at("out.txt");
    const struct {
        const char* name;
        // Runs in the child before the tool: its folder is the test's folder.
        std::function<void()> prepare;
        std::vector<std::string> args;
        int code;
        // A file of the folder and its text afterwards.
        std::string file;
        // For a refused row this is the old text, which shows that the target was left alone.
        std::string text;
    } cases[] = {
        {.name = "a file through the working folder is replaced, not appended to",
         .args = {"--cards", "/proc/self/cwd/pf", "--answers", at("a1.txt")},
         .code = 0,
         .file = "pf",
         .text = cardsOnly},
        {.name = "a read-only file through the working folder is refused",
         .args = {"--cards", "/proc/self/cwd/ro"},
         .code = 2,
         .file = "ro",
         .text = "read-only\n"},
        {.name = "a read-only file through an inherited descriptor is refused",
         .prepare = [&] { ::dup2(::open(at("ro3").c_str(), O_RDONLY), 3); },
         .args = {"--cards", "/proc/self/fd/3"},
         .code = 2,
         .file = "ro3",
         .text = "read-only\n"},
        {.name = "one file by two names is refused",
         .args = {"--cards", "/proc/self/root" + at("pf2"), "--answers", at("pf2")},
         .code = 2,
         .file = "pf2",
         .text = "old\n"},
        {.name = "/dev/stdout sent to a file takes the cards before the answers",
         .prepare = [&] { ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO); },
         .args = {"--cards", "/dev/stdout", "--answers", "-"},
         .code = 0,
         .file = "out.txt",
         .text = both},
        {.name = "the descriptor of standard output by its number",
         .prepare = [&] { ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO); },
         .args = {"--cards", "/proc/self/fd/1", "--answers", "-"},
         .code = 0,
         .file = "out.txt",
         .text = both},
        {.name = "a link into the process's descriptors",
         .prepare = [&] { ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO); },
         .args = {"--cards", "myfd/1", "--answers", "-"},
         .code = 0,
         .file = "out.txt",
         .text = both},
        {.name = "/dev/stdout for the solutions takes them after the cards and the answers",
         .prepare = [&] { ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO); },
         .args = {"--solutions", "/dev/stdout"},
         .code = 0,
         .file = "out.txt",
         .text = all},
        {.name = "the file standard output was sent to, by its own name, for the solutions",
         .prepare = [&] { ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO); },
         .args = {"--solutions", out},
         .code = 0,
         .file = "out.txt",
         .text = all},
        {.name = "the file standard output was sent to, by its own name",
         .prepare = [&] { ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO); },
         .args = {"--cards", "-", "--answers", out},
         .code = 0,
         .file = "out.txt",
         .text = both},
    };
    for (const auto& c : cases) {
        // The row's options follow the common ones, whose fixed seed and stamp make the output
        // comparable with the texts made above.
        std::vector<std::string> args = run;
        args.insert(args.end(), c.args.begin(), c.args.end());
        const int code = InChild([&] {
            // Needed by /proc/self/cwd/pf and by the relative myfd/1. It is done in the child so
            // that the test's own working folder stays put; no row expects 99, so a failed chdir
            // shows up as a wrong code.
            if (::chdir(dir.c_str()) != 0) {
                return 99;
            }
            ::dup2(::open("/dev/null", O_WRONLY), STDERR_FILENO);
            // Rows without a prepare leave it empty, and calling an empty std::function throws.
            if (c.prepare) {
                c.prepare();
            }
            return CliMain(args);
        });
        EXPECT_EQ(code, c.code) << c.name;
        EXPECT_EQ(Read(dir / c.file), c.text) << c.name;
    }
}

// A file with other hard links is replaced whole under its name like any other; its other
// names keep the old text, and the run says so once.
TEST_F(CliSafety, HardLinkedTargetReplacedAndTheOtherNameSaidOnce) {
    Put(dir / "cards.txt", "old\n");
    // Both names now lead to one file. Writing into it in place would change the text under both;
    // replacing it under cards.txt leaves the old file to copy.txt.
    fs::create_hard_link(dir / "cards.txt", dir / "copy.txt");
    const Result r = RunTool({"--to", "2", "--seed", "1", "--stamp", "(s)", "--cards", at("cards.txt"),
                              "--answers", at("answers.txt")});
    EXPECT_EQ(r.code, 0) << r.err;
    // The whole of standard error is compared, so a second notice would fail the test. Two cards
    // give the 16 checked answers.
    EXPECT_EQ(r.err, "quadcards-cli: " + at("cards.txt") +
                         ": у файла были другие жёсткие ссылки: новый текст записан под этим именем, под "
                         "другими остался прежний\nОтветы проверены: 16 из 16\n");
    EXPECT_EQ(Read(dir / "copy.txt"), "old\n");
    EXPECT_EQ(Read(dir / "cards.txt").rfind("Вариант 1. (s)", 0), 0u);
}

// A reader of a pipe that stops reading holds no signal up: Ctrl+C or SIGTERM end the run at
// once, and the files of the run are as they were.
TEST_F(CliSafety, StalledPipeWriteEndsAtOnceOnSignal) {
    for (const int sig : {SIGTERM, SIGINT}) {
        // The signal's number goes into the names, so the second round gets its own pipe and
        // answers file.
        const std::string fifo = at("stalled" + std::to_string(sig));
        const std::string answers = at("answers" + std::to_string(sig) + ".txt");
        Put(answers, "old answers\n");
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        // A reader that opens the pipe and never reads: the text is far larger than its buffer.
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        // The reader must be open before the child starts. O_NONBLOCK lets this open return
        // without a writer, and the child's open for writing then finds a reader and does not
        // wait. It stays open until the child has ended, so the write stalls instead of failing
        // with EPIPE.
        ASSERT_GE(reader, 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            std::ostringstream out;
            std::ostringstream err;
            ::_exit(RunCli({"--to", "3000", "--seed", "1", "--stamp", "(t)", "--cards", fifo, "--answers", answers},
                           out, err));
        }
        // Time for the child to make its cards and fill the pipe. A signal sent earlier would find
        // it still computing, and the stalled write would go untested.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        ::kill(pid, sig);
        int status = 0;
        pid_t ended = 0;
        // waitpid with WNOHANG gives 0 while the child runs, so this waits at most about 100 times
        // 50 ms, five seconds, and stops soon after the child ends.
        for (int waited = 0; waited < 100 && ended == 0; ++waited) {
            ended = ::waitpid(pid, &status, WNOHANG);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // Still running: it is killed outright so that the test cannot hang. ended stays 0, which
        // the check below reports.
        if (ended == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
        ::close(reader);
        EXPECT_NE(ended, 0) << "signal " << sig << " held while the pipe stalled";
        // The process must die of the signal itself; catching it and exiting with a code would not
        // satisfy this.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "signal " << sig;
        EXPECT_EQ(Read(answers), "old answers\n") << "signal " << sig;
    }
}

// Two complete runs give the reference folders, seed 1 for the old state and seed 2 for the new.
// The new run is then started over copies of the old folder and killed at fractions of its
// measured time, and a folder must afterwards equal one reference in full, never a mix of the two.
TEST_F(CliSafety, KilledRunLeavesPairsInStepAndNothingBehind) {
    // The stamp is fixed, so runs with one seed write the same bytes into different folders and
    // can be compared with the references.
    const auto args = [&](const std::string& folder, const char* seed) {
        return std::vector<std::string>{"--from",     "1",
                                        "--to",       "1500",
                                        "--roots",    "real",
                                        "--seed",     seed,
                                        "--stamp",    "(t)",
                                        "--save-dir", folder,
                                        "--cards",    folder + "/c.txt",
                                        "--answers",  folder + "/a.txt"};
    };
    // Gives back a body to run later in a child. It captures a copy of the arguments, so it does
    // not depend on the temporary vector passed in; what the run prints is dropped.
    const auto silent = [](const std::vector<std::string>& a) {
        return [a] {
            std::ostringstream out;
            std::ostringstream err;
            return RunCli(a, out, err);
        };
    };
    fs::create_directory(dir / "old");
    fs::create_directory(dir / "new");
    ASSERT_EQ(InChild(silent(args(at("old"), "1"))), 0);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(InChild(silent(args(at("new"), "2"))), 0);
    // The length of a complete run on this machine, which sets the scale for the moments of the
    // kills.
    const auto whole = std::chrono::steady_clock::now() - started;
    const auto oldFiles = Snapshot(dir / "old");
    const auto newFiles = Snapshot(dir / "new");
    // The two texts and three more files from --save-dir. A change in the default formats would
    // change this count.
    ASSERT_EQ(oldFiles.size(), 5u);
    // If both seeds gave the same files, the old and the new state could not be told apart below.
    ASSERT_NE(oldFiles, newFiles);

    // Fractions of a complete run and the signal sent then: if it takes 2 s, the kills come from
    // 0.1 s to 1.99 s. They crowd towards the end, where finished files are likelier to be going
    // into place. SIGTERM and SIGINT can be caught by the process; SIGKILL cannot.
    const std::pair<double, int> kills[] = {{0.05, SIGKILL}, {0.4, SIGKILL}, {0.8, SIGTERM},
                                            {0.9, SIGKILL},  {0.97, SIGINT}, {0.995, SIGKILL}};
    std::set<std::string> seen;
    for (const auto& [fraction, sig] : kills) {
        // to_string gives six decimals, so 0.05 makes run0.050000 and the folders get different
        // names.
        const fs::path work = dir / ("run" + std::to_string(fraction));
        // Without options, copy takes the files directly inside the folder, which is all these
        // references hold.
        fs::copy(dir / "old", work);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::_exit(silent(args(work.string(), "2"))());
        }
        std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::microseconds>(whole * fraction));
        ::kill(pid, sig);
        ::waitpid(pid, nullptr, 0);
        const auto after = Snapshot(work);
        // This holds after SIGKILL too, when no more code of the process runs, so clean-up inside
        // the killed process cannot be what keeps the folder tidy.
        EXPECT_FALSE(HasLeftovers(work)) << fraction;
        // Snapshots hold names and contents of the whole folder, so one file of the new run beside
        // four old ones matches neither reference. Either full state is accepted, as the timing of
        // a late kill is not exact.
        EXPECT_TRUE(after == oldFiles || after == newFiles)
            << "a pair out of step after a kill at " << fraction;
        // Just "old" is asked for after the loop; whether a late kill still finds the new files in
        // place depends on the speed of that run.
        seen.insert(after == oldFiles ? "old" : "new");
    }
    // Whatever the timing, the first kill comes before anything is in place.
    EXPECT_TRUE(seen.count("old"));
}

}  // namespace
}  // namespace quad
