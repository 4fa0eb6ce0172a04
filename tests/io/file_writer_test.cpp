// The one file writer: what each kind of target becomes, full disks, failures at every step,
// groups put in place together, and nothing left behind.
#include "io/file_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <grp.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "io/io_texts.h"
#include "support/temp_files.h"

namespace quad {
namespace {

namespace fs = std::filesystem;

using test::ReadWhole;
const auto& Read = ReadWhole;

// The stream is a temporary, so the text is flushed and the file closed before chmod runs. The
// mode must come second: the umask would trim a mode given at creation, and 0444 set earlier would
// keep anyone but root from writing the text.
void Put(const fs::path& path, const std::string& text, mode_t mode = 0644) {
    std::ofstream(path, std::ios::binary) << text;
    ::chmod(path.c_str(), mode);
}

// Looks at the name itself and follows no link, so a symlink reports S_IFLNK and not the type of
// what it points to. The zeroed struct makes a missing path come back with mode 0, which matches
// none of the file types expected here.
struct stat Lstat(const fs::path& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info;
}

class TempDir : public test::TempFolder {
public:
    TempDir() : TempFolder("quadcards-writer") {}
};

using test::Leftovers;

// The mask can only be read by setting it, so it is 0 for a moment and then put back. A file
// created by another thread in between would get wider permissions.
mode_t Umask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

const std::string kOld = "old text\n";
const std::string kNew = "Вариант 1. (t)\n1) x^ - 4 = 0;\n";

// Refused covers every write that returns false, whether the target is turned down at once or, as
// with the full device, the writing itself fails.
enum class Outcome { Written, Refused };

// What the target is made of before the write, and what must hold after it.
struct TargetCase {
    // Also used as the suffix of the test's name, where googletest takes only letters, digits and
    // underscores, and each name once.
    const char* name;
    // Makes "target" (and anything around it) in dir; returns false with a reason to skip.
    std::function<bool(const fs::path& dir, std::string& skip)> make;
    Outcome outcome;
    // The file type "target" must still have afterwards (S_IFREG, S_IFLNK, S_IFIFO...).
    mode_t typeAfter;
    // Extra checks in dir after the write.
    std::function<void(const fs::path& dir)> check;
    // Left null, the wording is not compared; the test still wants a reason that is not empty and
    // stays on one line.
    const char* reason = nullptr;
};

// The effective user is the one that counts for changing owners, making devices and passing
// permission checks.
bool Root() { return ::geteuid() == 0; }

// Makes "target" a device node (only root may); a reason to skip otherwise.
std::function<bool(const fs::path&, std::string&)> Device(mode_t kind, unsigned devMajor, unsigned devMinor) {
    // Captured by value, because the returned function is kept in the table and runs long after
    // this call's parameters are gone.
    return [=](const fs::path& dir, std::string& skip) {
        // Device numbers belong to the node, not to its name, so a node made here reaches the same
        // driver as the one in /dev. Any failure of mknod skips the case, and errno's text tells
        // why.
        if (::mknod((dir / "target").c_str(), kind | 0666, makedev(devMajor, devMinor)) != 0) {
            skip = "mknod needs root: " + std::string(std::strerror(errno));
            return false;
        }
        return true;
    };
}

const TargetCase kTargets[] = {
    {.name = "Missing",
     .make = [](const fs::path&, std::string&) { return true; },
     .outcome = Outcome::Written,
     .typeAfter = S_IFREG,
     .check =
         [](const fs::path& dir) {
             EXPECT_EQ(Read(dir / "target"), kNew);
             // A new file gets what an ordinary create would give: with a umask of 022, 0666
             // becomes 0644. A temporary file's own narrower mode must not show through.
             EXPECT_EQ(Lstat(dir / "target").st_mode & 07777, 0666 & ~Umask());
         }},
    {.name = "RegularKeepsExtendedAttributes",
     .make =
         [](const fs::path& dir, std::string& skip) {
             // The attribute is set on the old file, while the write may put a different inode
             // under the name. It survives only if the writer copies it over.
             Put(dir / "target", kOld, 0640);
             // An access list is one of them; a user attribute shows the same path.
             if (::setxattr((dir / "target").c_str(), "user.quadcards", "kept", 4, 0) != 0) {
                 skip = std::string("no extended attributes here: ") + std::strerror(errno);
                 return false;
             }
             return true;
         },
     .outcome = Outcome::Written,
     .typeAfter = S_IFREG,
     .check =
         [](const fs::path& dir) {
             EXPECT_EQ(Read(dir / "target"), kNew);
             // The attribute is stored as 4 bytes without a terminator; the zeroed buffer supplies
             // the one that the string comparison needs.
             char value[16] = {};
             EXPECT_EQ(::getxattr((dir / "target").c_str(), "user.quadcards", value, sizeof value), 4);
             EXPECT_STREQ(value, "kept");
         }},
    {.name = "RegularKeepsModeAndOwner",
     .make =
         [](const fs::path& dir, std::string&) {
             Put(dir / "target", kOld, 0640);
             // Only root may give a file away. For other users the case still checks the mode, and
             // the owner checks further down are left out in the same way.
             if (Root()) {
                 EXPECT_EQ(::chown((dir / "target").c_str(), 1234, 5678), 0);
             }
             return true;
         },
     .outcome = Outcome::Written,
     .typeAfter = S_IFREG,
     .check =
         [](const fs::path& dir) {
             EXPECT_EQ(Read(dir / "target"), kNew);
             const struct stat info = Lstat(dir / "target");
             // The mask 07777 drops the file type and keeps the permissions together with the
             // set-id and sticky bits.
             EXPECT_EQ(info.st_mode & 07777, 0640u);
             if (Root()) {
                 EXPECT_EQ(info.st_uid, 1234u);
                 EXPECT_EQ(info.st_gid, 5678u);
             }
         }},
    {.name = "ReadOnlyRefusedEvenForRoot",
     .make =
         [](const fs::path& dir, std::string&) {
             // For root the kernel would let an open for writing through despite 0444, so a
             // refusal there can only come from looking at the mode bits. Under another user the
             // same reason text must come out.
             Put(dir / "target", kOld, 0444);
             return true;
         },
     .outcome = Outcome::Refused,
     .typeAfter = S_IFREG,
     .check =
         [](const fs::path& dir) {
             EXPECT_EQ(Read(dir / "target"), kOld);
             EXPECT_EQ(Lstat(dir / "target").st_mode & 07777, 0444u);
         },
     .reason = io_texts::kReadOnlyFile},
    {.name = "SymlinkStaysAndTargetIsReplaced",
     .make =
         [](const fs::path& dir, std::string&) {
             fs::create_directory(dir / "elsewhere");
             Put(dir / "elsewhere" / "real.txt", kOld, 0600);
             // A relative link is resolved from the folder that holds the link, not from the
             // current directory, so the writer has to find elsewhere/real.txt under dir.
             fs::create_symlink("elsewhere/real.txt", dir / "target");
             return true;
         },
     .outcome = Outcome::Written,
     .typeAfter = S_IFLNK,
     .check =
         [](const fs::path& dir) {
             // The stored link text is compared as it stands, so a link rewritten to an absolute
             // path would fail here even though it led to the same file.
             EXPECT_EQ(fs::read_symlink(dir / "target"), "elsewhere/real.txt");
             EXPECT_EQ(Read(dir / "elsewhere" / "real.txt"), kNew);
             EXPECT_EQ(Lstat(dir / "elsewhere" / "real.txt").st_mode & 07777, 0600u);
             // A temporary file made next to the real file would lie in this folder and not beside
             // the link, so it is looked for here as well.
             EXPECT_TRUE(Leftovers(dir / "elsewhere").empty());
         }},
    {.name = "DanglingSymlinkCreatesItsTarget",
     .make =
         [](const fs::path& dir, std::string&) {
             // The link's destination does not exist yet. The write must create new.txt behind the
             // link and leave the link a link.
             fs::create_symlink("new.txt", dir / "target");
             return true;
         },
     .outcome = Outcome::Written,
     .typeAfter = S_IFLNK,
     .check = [](const fs::path& dir) { EXPECT_EQ(Read(dir / "new.txt"), kNew); }},
    {.name = "SymlinkToReadOnlyRefused",
     .make =
         [](const fs::path& dir, std::string&) {
             Put(dir / "real.txt", kOld, 0444);
             // The mode that counts is the one of the file behind the link; a symlink's own mode
             // bits say nothing about writing.
             fs::create_symlink("real.txt", dir / "target");
             return true;
         },
     .outcome = Outcome::Refused,
     .typeAfter = S_IFLNK,
     .check = [](const fs::path& dir) { EXPECT_EQ(Read(dir / "real.txt"), kOld); },
     .reason = io_texts::kReadOnlyFile},
    {.name = "HardLinkReplacedWholeOtherNameKeepsTheOldText",
     .make =
         [](const fs::path& dir, std::string&) {
             Put(dir / "target", kOld + kOld + kOld + kOld, 0640);
             fs::create_hard_link(dir / "target", dir / "other-name");
             return true;
         },
     .outcome = Outcome::Written,
     .typeAfter = S_IFREG,
     .check =
         [](const fs::path& dir) {
             EXPECT_EQ(Read(dir / "target"), kNew);
             EXPECT_EQ(Read(dir / "other-name"), kOld + kOld + kOld + kOld);
             // Different inodes show that the name was given a new file. Writing in place would
             // have kept one inode and changed the text under both names.
             EXPECT_NE(Lstat(dir / "target").st_ino, Lstat(dir / "other-name").st_ino);
             EXPECT_EQ(Lstat(dir / "target").st_mode & 07777, 0640u);
         }},
    {.name = "DirectoryRefused",
     .make =
         [](const fs::path& dir, std::string&) {
             fs::create_directory(dir / "target");
             return true;
         },
     .outcome = Outcome::Refused,
     .typeAfter = S_IFDIR,
     .check = [](const fs::path& dir) { EXPECT_TRUE(fs::is_empty(dir / "target")); }},
    {.name = "SymlinkLoopRefused",
     .make =
         [](const fs::path& dir, std::string&) {
             // The link points to itself, so resolving it never reaches a file; the writer must
             // give up with an error and not go round for ever.
             fs::create_symlink("target", dir / "target");
             return true;
         },
     .outcome = Outcome::Refused,
     .typeAfter = S_IFLNK,
     .check = [](const fs::path&) {}},
    {.name = "CharacterDeviceWrittenInPlace",
     // A device like /dev/null, made where the test may remove it again.
     .make = Device(S_IFCHR, 1, 3),
     .outcome = Outcome::Written,
     .typeAfter = S_IFCHR,
     .check =
         [](const fs::path& dir) {
             // The type alone would not show a node swapped for another one, so the device numbers
             // are compared too.
             EXPECT_EQ(::major(Lstat(dir / "target").st_rdev), 1u);
             EXPECT_EQ(::minor(Lstat(dir / "target").st_rdev), 3u);
         }},
    {.name = "FullDeviceFailsAndStays",
     // Like /dev/full: every write fails with "no space".
     .make = Device(S_IFCHR, 1, 7),
     .outcome = Outcome::Refused,
     .typeAfter = S_IFCHR,
     .check = [](const fs::path&) {},
     .reason = std::strerror(ENOSPC)},
    {.name = "BlockDeviceRefused",
     .make = Device(S_IFBLK, 7, 0),
     .outcome = Outcome::Refused,
     .typeAfter = S_IFBLK,
     .check = [](const fs::path&) {},
     .reason = io_texts::kBlockDevice},
    {.name = "SocketFailsAndStays",
     .make =
         [](const fs::path& dir, std::string& skip) {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             const std::string path = (dir / "target").string();
             // The name must fit with its terminator, hence >= and not >. On Linux sun_path holds
             // 108 bytes: a path of 107 fits, one of 108 skips the case.
             if (path.size() >= sizeof address.sun_path) {
                 skip = "temporary folder too deep for a socket name";
                 ::close(fd);
                 return false;
             }
             std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
             // Binding creates the socket file, and closing the descriptor does not remove it. The
             // target therefore stays on disk as a socket that nobody listens on.
             const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             ::close(fd);
             return bound;
         },
     .outcome = Outcome::Refused,
     .typeAfter = S_IFSOCK,
     .check = [](const fs::path&) {}},
};

// Googletest finds this by the argument's type, so it must stay in the same namespace as the
// struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const TargetCase& c, std::ostream* out) { *out << c.name; }

class TargetKinds : public testing::TestWithParam<TargetCase> {};

TEST_P(TargetKinds, KeepsTheTargetsKind) {
    const TargetCase& c = GetParam();
    TempDir dir;
    std::string skip;
    // The skip leaves the test at once, so neither the write nor the case's check runs on a target
    // that could not be made.
    if (!c.make(dir.path(), skip)) {
        GTEST_SKIP() << skip;
    }
    const std::string target = (dir.path() / "target").string();
    FileError error;
    const bool written = WriteFile(target, kNew, error);
    EXPECT_EQ(written, c.outcome == Outcome::Written) << error.reason;
    if (!written) {
        // The error carries the path as the caller gave it. For a link to a read-only file that is
        // the link's name, not real.txt.
        EXPECT_EQ(error.path, target);
        EXPECT_FALSE(error.reason.empty());
        EXPECT_EQ(error.reason.find('\n'), std::string::npos);
        if (c.reason != nullptr) {
            EXPECT_EQ(error.reason, c.reason);
        }
    }
    // Checked after success and failure alike, and through lstat, so a link replaced by a regular
    // file is caught even when the text reads correctly.
    EXPECT_EQ(Lstat(target).st_mode & S_IFMT, c.typeAfter);
    c.check(dir.path());
    EXPECT_TRUE(Leftovers(dir.path()).empty());
}

// The generator puts the case name in place of an index, giving names such as
// Writer/TargetKinds.KeepsTheTargetsKind/Missing that can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Writer, TargetKinds, testing::ValuesIn(kTargets),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Writer, FifoWithAReaderGetsTheTextAndStaysAFifo) {
    TempDir dir;
    const fs::path fifo = dir.path() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    // Opening a fifo waits for the other end, so the reader needs its own thread and has to be
    // started before the write. Its read ends when the writer closes the fifo.
    std::thread reader([&] { received = Read(fifo); });
    FileError error;
    const bool written = WriteFile(fifo.string(), kNew, error);
    // The thread fills received, so the string may be looked at only after the join.
    reader.join();
    EXPECT_TRUE(written) << error.reason;
    EXPECT_EQ(received, kNew);
    EXPECT_TRUE(S_ISFIFO(Lstat(fifo).st_mode));
    EXPECT_TRUE(Leftovers(dir.path()).empty());
}

// A fault plan: the step, and which occurrence of it for which file, fails with err.
struct Fault {
    FileStep step;
    std::string file = "";  // how the file's name starts; "" for any
    // Counted from 1, and only over the calls that match both step and file.
    int occurrence = 1;
    int err = ENOSPC;
};

// Builds the hook the writer asks before each step: 0 lets the step go on, anything else is the
// errno it fails with. The counter sits behind a shared pointer because std::function copies its
// lambda; all copies must go on counting together.
FileFaults Inject(const Fault& fault) {
    auto seen = std::make_shared<int>(0);
    return [fault, seen](FileStep step, const std::string& path) {
        // rfind with position 0 can match only at the start, so this is a prefix test on the file
        // name without its folder. An empty prefix matches every name.
        if (step != fault.step || fs::path(path).filename().string().rfind(fault.file, 0) != 0) {
            return 0;
        }
        // Fails exactly once. With occurrence 3, the first two matching calls return 0, the third
        // returns err, and the fourth and later ones return 0 again.
        return ++*seen == fault.occurrence ? fault.err : 0;
    };
}

struct FaultCase {
    const char* name;
    Fault fault;
    // Whether the target exists before the write.
    bool existing;
};

// Link is tried with and without an old file, because a link cannot take a name that exists: a new
// file can get its final name by the link itself, while an old one has to be replaced by a rename.
// The cases with occurrence 3 rely on LargeText needing at least three writes.
const FaultCase kFaults[] = {
    {.name = "OpenOfNew", .fault = {.step = FileStep::Open}, .existing = false},
    {.name = "TempFile", .fault = {.step = FileStep::TempFile, .err = EACCES}, .existing = true},
    {.name = "FirstWrite", .fault = {.step = FileStep::Write}, .existing = true},
    {.name = "LaterWriteOfNew", .fault = {.step = FileStep::Write, .occurrence = 3}, .existing = false},
    {.name = "LaterWrite", .fault = {.step = FileStep::Write, .occurrence = 3}, .existing = true},
    {.name = "Sync", .fault = {.step = FileStep::Sync, .err = EIO}, .existing = true},
    {.name = "LinkOfNew", .fault = {.step = FileStep::Link, .err = EIO}, .existing = false},
    {.name = "LinkForRename", .fault = {.step = FileStep::Link, .err = ENOSPC}, .existing = true},
    {.name = "Rename", .fault = {.step = FileStep::Rename, .err = EIO}, .existing = true},
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class WriterFaults : public testing::TestWithParam<FaultCase> {};

// A large text, written in several pieces, so that a later piece can fail.
std::string LargeText() {
    std::string text;
    // Stops at the first line that reaches 307200 bytes, so the text is slightly longer than 300
    // KiB. The number in each line makes a lost or swapped piece visible in a comparison. The size
    // also has to stay well above the 64 KiB disk used further down.
    for (int i = 0; text.size() < 300 * 1024; ++i) {
        text += "Вариант " + std::to_string(i) + ". (t)\n";
    }
    return text;
}

TEST_P(WriterFaults, FailureLeavesTheOldFileAndNothingElse) {
    const FaultCase& c = GetParam();
    // Each fault runs twice, once for each way of making the temporary file, and the result must
    // be the same in both.
    for (const bool anonymous : {true, false}) {
        SCOPED_TRACE(anonymous ? "anonymous temporary file" : "named temporary file");
        TempDir dir;
        const fs::path target = dir.path() / "cards.txt";
        if (c.existing) {
            Put(target, kOld);
        }
        // Made anew in each pass, so the count of occurrences starts from zero again.
        FileFaults inject = Inject(c.fault);
        // A file system without anonymous files: the writer falls back to a named one.
        FileFaults faults = [inject, anonymous](FileStep step, const std::string& path) {
            if (!anonymous && step == FileStep::TempFile) {
                // The planned fault is asked first. For the TempFile case it gives EACCES, a real
                // failure that must be reported; in the other cases it gives 0, and EOPNOTSUPP
                // then sends the writer to the named file.
                const int err = inject(step, path);
                return err != 0 ? err : EOPNOTSUPP;
            }
            return inject(step, path);
        };
        FileError error;
        const bool written = FileWriter(faults).write(target.string(), LargeText(), error);
        // In this pass the Link step is not reached, so the planned fault never fires and the
        // write succeeds; the checks for a failed write below do not apply.
        if (!anonymous && c.fault.step == FileStep::Link) {
            // Named temporary files are never linked: this fault cannot happen.
            EXPECT_TRUE(written);
            continue;
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(error.path, target.string());
        // The reason is the system's text for the injected errno, so a later error from cleaning
        // up must not take its place.
        EXPECT_EQ(error.reason, std::strerror(c.fault.err));
        if (c.existing) {
            EXPECT_EQ(Read(target), kOld);
        } else {
            // A failed write of a new file must not leave an empty or half-written one under the
            // final name.
            EXPECT_FALSE(fs::exists(target));
        }
        EXPECT_TRUE(Leftovers(dir.path()).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Writer, WriterFaults, testing::ValuesIn(kFaults),
                         [](const auto& test) { return std::string(test.param.name); });

// A pair: the answers and the cards of one run, put in place together, the cards last.
struct PairCase {
    const char* name;
    Fault fault;
    // What stands after the failure: whether each file has its new text.
    bool answersNew;
    bool cardsNew;
    // Whether the group's journal stays for the next run, which puts the rest in place.
    bool nextRunFinishes = false;
};

// The first three cases fail while the texts are still being prepared, so both old files must
// stand. Only a failure after the first rename can leave the two files different.
const PairCase kPairFaults[] = {
    {.name = "CardsTextCannotBeWritten",
     .fault = {.step = FileStep::Write, .file = "cards"},
     .answersNew = false,
     .cardsNew = false},
    {.name = "AnswersSyncFails",
     .fault = {.step = FileStep::Sync, .file = "answers", .err = EIO},
     .answersNew = false,
     .cardsNew = false},
    {.name = "CardsNameCannotBeMade",
     .fault = {.step = FileStep::Link, .file = "cards", .err = ENOSPC},
     .answersNew = false,
     .cardsNew = false},
    {.name = "AnswersRenameFails",
     .fault = {.step = FileStep::Rename, .file = "answers", .err = EIO},
     .answersNew = false,
     .cardsNew = false},
    // The one failure that splits a pair: the second rename, after the first succeeded. Its
    // journal stays, and the next run into the folder puts the cards in place too.
    {.name = "CardsRenameFailsAfterTheAnswers",
     .fault = {.step = FileStep::Rename, .file = "cards", .err = EIO},
     .answersNew = true,
     .cardsNew = false,
     .nextRunFinishes = true},
    // A journal that cannot be written fails the group before anything is in place.
    {.name = "JournalCannotBeWritten",
     .fault = {.step = FileStep::Journal, .err = ENOSPC},
     .answersNew = false,
     .cardsNew = false},
    {.name = "JournalTextCannotBeWritten",
     .fault = {.step = FileStep::Write, .file = ".quadcards-journal", .err = ENOSPC},
     .answersNew = false,
     .cardsNew = false},
};

void PrintTo(const PairCase& c, std::ostream* out) { *out << c.name; }

class PairFaults : public testing::TestWithParam<PairCase> {};

TEST_P(PairFaults, NothingChangesBeforeBothAreReady) {
    const PairCase& c = GetParam();
    TempDir dir;
    const fs::path answers = dir.path() / "answers.txt";
    const fs::path cards = dir.path() / "cards.txt";
    Put(answers, "old answers\n");
    Put(cards, "old cards\n");
    // The order of the list is the order in which files go in place. Were the cards first,
    // CardsRenameFailsAfterTheAnswers would find the answers still old.
    const FileContent files[] = {{answers.string(), "new answers\n"}, {cards.string(), LargeText()}};
    FileError error;
    EXPECT_FALSE(FileWriter(Inject(c.fault)).writeTogether(files, error));
    // Checks that the error names the file whose step failed, again by prefix. For
    // JournalCannotBeWritten the plan has no file name, so any path passes.
    EXPECT_EQ(fs::path(error.path).filename().string().rfind(c.fault.file, 0), 0u) << error.path;
    EXPECT_EQ(Read(answers), c.answersNew ? "new answers\n" : "old answers\n");
    EXPECT_EQ(Read(cards), c.cardsNew ? LargeText() : "old cards\n");
    if (c.nextRunFinishes) {
        // The journal and what it still needs must be there, or the next run could not finish the
        // cards.
        EXPECT_FALSE(Leftovers(dir.path()).empty());
        // Recovery returns its message for the user, the folder followed by the text. Afterwards
        // the cards must be whole and the folder free of leftovers, which the last check confirms
        // for all cases.
        EXPECT_EQ(RecoverFolder(dir.path().string()),
                  dir.path().string() + ": " + io_texts::kUnfinishedCompleted);
        EXPECT_EQ(Read(cards), LargeText());
    }
    EXPECT_TRUE(Leftovers(dir.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Writer, PairFaults, testing::ValuesIn(kPairFaults),
                         [](const auto& test) { return std::string(test.param.name); });

// One file is new and the other replaces an old one, so a single group goes through both ways of
// putting a file in place.
TEST(Writer, PairWrittenWhole) {
    TempDir dir;
    const fs::path answers = dir.path() / "answers.txt";
    const fs::path cards = dir.path() / "cards.txt";
    Put(cards, "old cards\n", 0600);
    const FileContent files[] = {{answers.string(), "new answers\n"}, {cards.string(), "new cards\n"}};
    FileError error;
    ASSERT_TRUE(WriteFilesTogether(files, error)) << error.reason;
    EXPECT_EQ(Read(answers), "new answers\n");
    EXPECT_EQ(Read(cards), "new cards\n");
    EXPECT_EQ(Lstat(cards).st_mode & 07777, 0600u);
}

// A folder the program may write into but not list (a teacher's drop box, mode -wx) takes a
// file, a pair and a new text over an old file, with nothing left beside them. Run in a child
// that is not root, since root reads any folder.
TEST(Writer, FolderThatCannotBeListedTakesItsFiles) {
    TempDir dir;
    const fs::path drop = dir.path() / "drop";
    fs::create_directory(drop);
    Put(drop / "old.txt", "old\n", 0644);
    constexpr uid_t kNobody = 65534;
    if (Root()) {
        ASSERT_EQ(::chown(drop.c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(::chown((drop / "old.txt").c_str(), kNobody, kNobody), 0);
        // Others need the execute bit on the outer folder to pass through it. Without it the child
        // could not reach drop at all, and its writes would fail for the wrong reason.
        fs::permissions(dir.path(), fs::perms::others_exec, fs::perm_options::add);
    }
    fs::permissions(drop, fs::perms::owner_write | fs::perms::owner_exec);
    const pid_t pid = ::fork();
    // The child leaves only through _exit, so its copy of dir is not destroyed and does not remove
    // the folder that the parent still needs. Its exit codes tell the parent what happened: 10
    // means root's rights could not be dropped, 11 that the folder can be listed, 12 that a write
    // failed.
    if (pid == 0) {
        // The order matters: groups first, then the group id, then the user id. Once the user is
        // no longer root, the process may not change its groups any more.
        if (Root() && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            ::_exit(10);
        }
        if (::open(drop.c_str(), O_RDONLY | O_DIRECTORY) >= 0) {
            ::_exit(11);  // the folder can be listed after all: nothing would be shown
        }
        FileError error;
        const FileContent pair[] = {{(drop / "cards.txt").string(), "cards\n"},
                                    {(drop / "answers.txt").string(), "answers\n"}};
        // The chain stops at the first failure, so error still belongs to the write that failed
        // when it is printed.
        const bool written = WriteFile((drop / "one.txt").string(), "one\n", error) &&
                             WriteFilesTogether(pair, error) && WriteFile((drop / "old.txt").string(), "new\n", error);
        if (!written) {
            std::fprintf(stderr, "%s: %s\n", error.path.c_str(), error.reason.c_str());
        }
        ::_exit(written ? 0 : 12);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // Reading rights come back before the folder is listed below and before the temporary folder
    // is removed; without them a parent that is not root could do neither.
    fs::permissions(drop, fs::perms::owner_all);
    // A child killed by a signal has no exit status to read, so this is settled first.
    ASSERT_TRUE(WIFEXITED(status)) << status;
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Read(drop / "one.txt"), "one\n");
    EXPECT_EQ(Read(drop / "cards.txt"), "cards\n");
    EXPECT_EQ(Read(drop / "answers.txt"), "answers\n");
    EXPECT_EQ(Read(drop / "old.txt"), "new\n");
    // Counts by number and not by name: one.txt, cards.txt, answers.txt and old.txt make 4, and a
    // fifth entry of whatever name would be something left behind.
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(drop)) {
        ++entries;
    }
    EXPECT_EQ(entries, 4U);
}

TEST(Writer, SameFileTwiceInOneGroupRefused) {
    TempDir dir;
    const fs::path file = dir.path() / "both.txt";
    Put(file, kOld);
    fs::create_symlink("both.txt", dir.path() / "alias.txt");
    // The three pairs need different evidence. The alias leads to the same existing file, while
    // new.txt does not exist yet and has no inode to compare, so its two spellings must be
    // recognised from folder and name.
    const struct {
        const char* name;
        std::string first;
        std::string second;
    } cases[] = {
        {"same name", file.string(), file.string()},
        {"through a link", file.string(), (dir.path() / "alias.txt").string()},
        {"new file, two spellings", (dir.path() / "new.txt").string(),
         (dir.path() / "." / "new.txt").string()},
    };
    for (const auto& c : cases) {
        const FileContent files[] = {{c.first, "one\n"}, {c.second, "two\n"}};
        FileError error;
        EXPECT_FALSE(WriteFilesTogether(files, error)) << c.name;
        EXPECT_EQ(error.reason, io_texts::kSameFileTwice) << c.name;
        EXPECT_TRUE(SameTarget(c.first, c.second)) << c.name;
        // The old text shows that the group was refused as a whole, without even the first of the
        // two texts being written.
        EXPECT_EQ(Read(file), kOld) << c.name;
        EXPECT_FALSE(fs::exists(dir.path() / "new.txt")) << c.name;
    }
    // Streams take one text after the other; different files are different.
    EXPECT_FALSE(SameTarget("/dev/null", "/dev/null"));
    // Neither path is a stream here, and other.txt does not exist; a missing file must not be
    // taken for the same as an existing one.
    EXPECT_FALSE(SameTarget(file.string(), (dir.path() / "other.txt").string()));
}

TEST(Writer, CheckFindsUnusableTargetsBeforeTheWork) {
    TempDir dir;
    Put(dir.path() / "read-only.txt", kOld, 0444);
    fs::create_directory(dir.path() / "folder");
    Put(dir.path() / "plain.txt", kOld);
    // The two long paths break different limits: 300 letters are too long for one name, usually at
    // most 255 bytes, while 5000 slashes exceed the 4096 bytes Linux allows for a whole path,
    // although they would collapse into one.
    const struct {
        std::string path;
        bool usable;
        std::string reason;
    } cases[] = {
        {(dir.path() / "new.txt").string(), true, ""},
        {(dir.path() / "plain.txt").string(), true, ""},
        {"/dev/null", true, ""},
        {(dir.path() / std::string(300, 'a')).string(), false, std::strerror(ENAMETOOLONG)},
        {dir.path().string() + std::string(5000, '/') + "x", false, std::strerror(ENAMETOOLONG)},
        {(dir.path() / "missing" / "x.txt").string(), false, std::strerror(ENOENT)},
        {(dir.path() / "plain.txt" / "x.txt").string(), false, std::strerror(ENOTDIR)},
        {(dir.path() / "folder").string(), false, std::strerror(EISDIR)},
        {(dir.path() / "read-only.txt").string(), false, io_texts::kReadOnlyFile},
    };
    for (const auto& c : cases) {
        FileError error;
        // Only the first 80 characters go into the message, so that the 5000 slashes do not flood
        // it.
        EXPECT_EQ(CheckTarget(c.path, error), c.usable) << c.path.substr(0, 80);
        // For a usable target the expected reason is empty, so the check must leave error
        // untouched on success.
        EXPECT_EQ(error.reason, c.reason) << c.path.substr(0, 80);
    }
    // Trying out a folder must not leave a probe file in it.
    EXPECT_TRUE(Leftovers(dir.path()).empty());
}

TEST(Writer, OneLineEscapesControlCharacters) {
    // The literals are split because a hex escape takes in every hex digit that follows: "\x1be"
    // in one piece would be read as a single escape. The sign ± is not a control character and
    // must come through unchanged.
    EXPECT_EQ(OneLine("a\nb\tc\rd\x1b"
                      "e\x7f"
                      "f ±"),
              "a\\nb\\tc\\rd\\x1be\\x7ff ±");
    // Separators, C1 controls and direction marks as code points; a byte that is not UTF-8 as
    // itself.
    EXPECT_EQ(OneLine("a\u2028b\u0085c\u200fd\xff"), "a\\u2028b\\u0085c\\u200fd\\xff");
}

// A real full disk: a small tmpfs, where mounting is permitted.
class FullDisk : public testing::Test {
protected:
    void SetUp() override {
        // Mounting needs privileges, so the tests are skipped elsewhere; a skip in SetUp keeps the
        // test body from running. With 64 KiB in all, LargeText cannot fit while small files can.
        if (::mount("tmpfs", m_dir.path().c_str(), "tmpfs", 0, "size=64k") != 0) {
            GTEST_SKIP() << "cannot mount a small tmpfs: " << std::strerror(errno);
        }
        m_mounted = true;
    }
    void TearDown() override {
        // TearDown runs after a skipped SetUp too, so the flag keeps it from unmounting what was
        // never mounted. The unmount has to come before m_dir is destroyed, since a folder that is
        // a mount point cannot be removed.
        if (m_mounted) {
            ::umount(m_dir.path().c_str());
        }
    }
    TempDir m_dir;
    bool m_mounted = false;
};

// The second write tests the space by its size: 40 KiB fit into 64 KiB only if the failed attempt
// has given back what it had filled.
TEST_F(FullDisk, SingleFileKeepsItsOldText) {
    const fs::path file = m_dir.path() / "cards.txt";
    Put(file, kOld);
    FileError error;
    EXPECT_FALSE(WriteFile(file.string(), LargeText(), error));
    EXPECT_EQ(error.reason, std::strerror(ENOSPC));
    EXPECT_EQ(Read(file), kOld);
    EXPECT_TRUE(Leftovers(m_dir.path()).empty());
    // The space of the failed attempt is free again.
    EXPECT_TRUE(WriteFile(file.string(), std::string(40 * 1024, 'x'), error)) << error.reason;
}

TEST_F(FullDisk, PairChangesNeitherFile) {
    const fs::path answers = m_dir.path() / "answers.txt";
    const fs::path cards = m_dir.path() / "cards.txt";
    Put(answers, "old answers\n");
    Put(cards, "old cards\n");
    // The answers fit; the cards do not.
    const FileContent files[] = {{answers.string(), std::string(20 * 1024, 'a')},
                                 {cards.string(), LargeText()}};
    FileError error;
    EXPECT_FALSE(WriteFilesTogether(files, error));
    // The first file is prepared without trouble at 20 KiB, so the error must name the second one,
    // and the finished answers must be dropped and not put in place.
    EXPECT_EQ(error.path, cards.string());
    EXPECT_EQ(Read(answers), "old answers\n");
    EXPECT_EQ(Read(cards), "old cards\n");
    EXPECT_TRUE(Leftovers(m_dir.path()).empty());
}

TEST_F(FullDisk, HardLinkedFileKeepsItsTextAndSpaceWhenNoSpace) {
    const fs::path file = m_dir.path() / "cards.txt";
    Put(file, kOld);
    fs::create_hard_link(file, m_dir.path() / "copy.txt");
    // Taken before the write, so that the blocks of the old file can be compared afterwards; its
    // length alone would not show space reserved beyond the end.
    const struct stat before = Lstat(file);
    FileError error;
    EXPECT_FALSE(WriteFile(file.string(), LargeText(), error));
    EXPECT_EQ(Read(file), kOld);
    EXPECT_EQ(Read(m_dir.path() / "copy.txt"), kOld);
    // No space stays reserved for the text that did not fit.
    EXPECT_EQ(Lstat(file).st_blocks, before.st_blocks);
    EXPECT_TRUE(Leftovers(m_dir.path()).empty());
}

TEST(Writer, HardLinkedTargetsAreNamedOnce) {
    const TempDir dir;
    Put(dir.path() / "a.txt", kOld);
    Put(dir.path() / "b.txt", kOld);
    fs::create_hard_link(dir.path() / "a.txt", dir.path() / "a-copy.txt");
    const std::vector<FileContent> files = {{(dir.path() / "a.txt").string(), kNew},
                                            {(dir.path() / "b.txt").string(), kNew}};
    FileError error;
    std::vector<std::string> separated;
    // The optional last argument collects the paths that were cut off from their other names by
    // being replaced.
    ASSERT_TRUE(FileWriter().writeTogether(files, error, &separated)) << error.reason;
    // Listed is the path that was written, not the other name a-copy.txt. The file b.txt has a
    // single name, so nothing was separated and it does not appear.
    EXPECT_EQ(separated, std::vector<std::string>{(dir.path() / "a.txt").string()});
    EXPECT_EQ(Read(dir.path() / "a-copy.txt"), kOld);
}

}  // namespace
}  // namespace quad
