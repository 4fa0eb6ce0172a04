// Groups that survive a kill and runs that do not mix: the journal's text, a kill at every step
// of a group followed by the next run, journals made by hand to mislead, and the folder's lock.
#include "io/commit_journal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "io/file_writer.h"
#include "io/io_texts.h"
#include "support/held_folder.h"
#include "support/temp_files.h"

namespace quad {
namespace {

namespace fs = std::filesystem;
using commit_journal::Entry;
using test::Leftovers;
using test::ReadWhole;

// Replaces what the file held before. Binary mode keeps every byte as given, and the temporary
// stream is closed at the end of the statement, so the content is in the file when the function
// returns.
void Put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Uses lstat, so for a symbolic link it gives the number of the link itself, not of its target.
// The struct starts zeroed: a path that cannot be read gives 0, which the parser does not accept
// as an inode.
uint64_t Inode(const fs::path& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info.st_ino;
}

// Every entry of a folder with its content, to see what changed.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    // The map sorts by name, so two snapshots compare equal whatever order the directory lists its
    // entries in.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // is_regular_file follows links, hence the separate test for a symlink. Links and fifos
        // are noted but never opened: reading a fifo without a writer would block the test.
        files[entry.path().filename().string()] =
            entry.is_regular_file() && !entry.is_symlink() ? ReadWhole(entry.path()) : "<other>";
    }
    return files;
}

struct RoundTripCase {
    const char* name;
    std::vector<Entry> entries;
};

// A newline, a tab and spaces would break a format of lines and fields if names were written
// plainly. They must come back unchanged, as must the Cyrillic bytes.
const RoundTripCase kRoundTrips[] = {
    {.name = "PlainNames",
     .entries = {{".quadcards-abcdefghij", 12, "answers.txt"}, {".quadcards-0123455432", 13, "cards.txt"}}},
    {.name = "SpacesNewlinesAndCyrillic",
     .entries = {{".quadcards-zzzzzzzzzz", 7, "Зелк карточки\n.rtf"},
                 {".quadcards-aaaaaaaaaa", 8, "a\tb c"}}},
};

TEST(Journal, TextReadsBackAsWritten) {
    for (const RoundTripCase& c : kRoundTrips) {
        const commit_journal::Parsed parsed = commit_journal::Parse(commit_journal::Format(c.entries));
        EXPECT_TRUE(parsed.whole) << c.name;
        EXPECT_TRUE(parsed.wellFormed) << c.name;
        EXPECT_EQ(parsed.entries, c.entries) << c.name;
    }
}

// The two flags tell three states apart: a finished journal has both, one cut off by a kill is
// wellFormed but not whole, and one that breaks the form has neither.
struct ParseCase {
    const char* name;
    std::string text;
    bool whole;
    bool wellFormed;
};

// "2e2e2f76" is "../v", "2e2e" is "..", "612f62" is "a/b", "2e" is ".".
const ParseCase kParses[] = {
    {.name = "CutShortBeforeItsEnd",
     .text = "quadcards-journal 1\n.quadcards-abcdefghij 5 61\n",
     .whole = false,
     .wellFormed = true},
    {.name = "CutShortInALine",
     .text = "quadcards-journal 1\n.quadcards-abcdefghij 5 6",
     .whole = false,
     .wellFormed = true},
    {.name = "CountDisagrees",
     .text = "quadcards-journal 1\n.quadcards-abcdefghij 5 61\nend 2\n",
     .whole = false,
     .wellFormed = false},
    {.name = "TextAfterItsEnd",
     .text = "quadcards-journal 1\n.quadcards-abcdefghij 5 61\nend 1\nx",
     .whole = false,
     .wellFormed = false},
    {.name = "NoHeader", .text = ".quadcards-abcdefghij 5 61\nend 1\n", .whole = false, .wellFormed = false},
    {.name = "FinalLeavesTheFolder",
     .text = "quadcards-journal 1\n.quadcards-abcdefghij 5 2e2e2f76\nend 1\n",
     .whole = false,
     .wellFormed = false},
    {.name = "FinalIsParent",
     .text = "quadcards-journal 1\n.quadcards-abcdefghij 5 2e2e\nend 1\n",
     .whole = false,
     .wellFormed = false},
    {.name = "FinalIsTheFolder",
     .text = "quadcards-journal 1\n.quadcards-abcdefghij 5 2e\nend 1\n",
     .whole = false,
     .wellFormed = false},
    {.name = "FinalHasASlash",
     .text = "quadcards-journal 1\n.quadcards-abcdefghij 5 612f62\nend 1\n",
     .whole = false,
     .wellFormed = false},
    {.name = "TempNotOurs",
     .text = "quadcards-journal 1\nkeep.txt 5 61\nend 1\n",
     .whole = false,
     .wellFormed = false},
    {.name = "TempOutsideTheFolder",
     .text = "quadcards-journal 1\n../.quadcards-abcdefghij 5 61\nend 1\n",
     .whole = false,
     .wellFormed = false},
    {.name = "NoInode",
     .text = "quadcards-journal 1\n.quadcards-abcdefghij 0 61\nend 1\n",
     .whole = false,
     .wellFormed = false},
    {.name = "Empty", .text = "quadcards-journal 1\nend 0\n", .whole = false, .wellFormed = false},
};

// The difference between the last two states matters to recovery: the crafted cases below expect a
// journal cut short to be undone and a malformed one to be refused.
TEST(Journal, OnlyOurOwnFormIsFollowed) {
    for (const ParseCase& c : kParses) {
        const commit_journal::Parsed parsed = commit_journal::Parse(c.text);
        EXPECT_EQ(parsed.whole, c.whole) << c.name;
        EXPECT_EQ(parsed.wellFormed, c.wellFormed) << c.name;
    }
}

// A group of three files: two that exist with old texts, one new.
struct Group {
    fs::path dir;
    std::vector<FileContent> files() const {
        return {{(dir / "answers.txt").string(), "new answers\n"},
                {(dir / "cards.txt").string(), std::string(200 * 1024, 'n')},
                {(dir / "cards.rtf").string(), "new rtf\n"}};
    }
    // Does not create cards.rtf, so the old state has two files and the new one three. The
    // presence of that file alone already separates them.
    void putOld() const {
        Put(dir / "answers.txt", "old answers\n");
        Put(dir / "cards.txt", "old cards\n");
    }
    std::map<std::string, std::string> oldState() const {
        return {{"answers.txt", "old answers\n"}, {"cards.txt", "old cards\n"}};
    }
    // Must repeat the contents files() gives. The 204800 bytes of cards.txt would also show a file
    // that was only partly written.
    std::map<std::string, std::string> newState() const {
        return {{"answers.txt", "new answers\n"},
                {"cards.txt", std::string(200 * 1024, 'n')},
                {"cards.rtf", "new rtf\n"}};
    }
};

// A file system without anonymous files, as the writer meets it: its temporary files have
// names from the start.
int NamedTemporaries(FileStep step) { return step == FileStep::TempFile ? EOPNOTSUPP : 0; }

// What the writer asks its fault seam, in order, on a whole write of the group.
std::vector<std::pair<FileStep, std::string>> StepsOfAGroup(bool named) {
    // The callback returns an errno value, and 0 lets the step go on. Answering EOPNOTSUPP to
    // TempFile pushes the writer onto its route with named temporaries, which has its own list of
    // steps.
    test::TempFolder folder("quadcards-journal");
    const Group group{folder.path()};
    group.putOld();
    std::vector<std::pair<FileStep, std::string>> steps;
    FileError error;
    const bool written = FileWriter([&](FileStep step, const std::string& path) {
                             // Only the file name is kept, as each run works in a different
                             // temporary folder. It later serves to say where a kill took place.
                             steps.emplace_back(step, fs::path(path).filename().string());
                             return named ? NamedTemporaries(step) : 0;
                         }).writeTogether(group.files(), error);
    EXPECT_TRUE(written) << error.reason;
    return steps;
}

// The process is killed at each step the writer takes (after each file is prepared, after each
// rename, before the journal goes...); the next run into the folder, the window's start or
// another write, leaves the group all old or all new and nothing of ours behind. Temporary
// files are anonymous or, on file systems without those, named from the start.
TEST(Journal, KillAtEveryStepOfAGroupIsPutRightByTheNextRun) {
    // Each step number gets a fresh folder and a child process that dies there. This relies on the
    // child asking the same steps in the same order as the recorded write.
    for (const bool named : {false, true}) {
        const auto steps = StepsOfAGroup(named);
        // Guards the loop: if the writer stopped asking its callback, there would be few kills or
        // none and the checks inside would prove nothing.
        ASSERT_GT(steps.size(), 10u);
        std::map<FileStep, std::set<std::string>> outcomes;
        for (size_t kill = 0; kill < steps.size(); ++kill) {
            test::TempFolder folder("quadcards-journal");
            const Group group{folder.path()};
            group.putOld();
            const pid_t pid = ::fork();
            if (pid == 0) {
                size_t asked = 0;
                FileError error;
                FileWriter([&](FileStep step, const std::string&) {
                    // Questions count from 0, so kill 0 dies at the very first one. _exit runs no
                    // destructors, so neither the writer nor the child's copy of the TempFolder
                    // can clean up, just as in a real kill.
                    if (asked++ == kill) {
                        ::_exit(77);
                    }
                    return named ? NamedTemporaries(step) : 0;
                }).writeTogether(group.files(), error);
                ::_exit(0);
            }
            int status = 0;
            // Waiting first makes sure the child is gone, and the kernel has closed its
            // descriptors, before the folder is examined.
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            // 77 proves that the child died at the chosen step; 0 would mean that it finished the
            // write without reaching it.
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 77) << kill;
            // Has to be read before recovery, which removes the very files it looks for.
            const bool leftBehind = !Leftovers(group.dir).empty();
            std::string said;
            // Even steps are put right by RecoverFolder, odd ones by an ordinary write, so both
            // routes are used without doubling the number of runs.
            if (kill % 2 == 0) {
                said = RecoverFolder(group.dir.string());
            } else {
                // Another write into the folder puts it right first.
                FileError error;
                ASSERT_TRUE(FileWriter()
                                .tellUser([&](const std::string& line) { said += line; })
                                .write((group.dir / "other.txt").string(), "other\n", error));
                // The extra file would otherwise make the snapshot differ from both states of the
                // group.
                fs::remove(group.dir / "other.txt");
            }
            const std::string where =
                std::to_string(kill) + " (" + steps[kill].second + (named ? ", named temporaries)" : ")");
            EXPECT_TRUE(Leftovers(group.dir).empty()) << where;
            // The user hears about a recovery exactly when there was something to recover.
            EXPECT_EQ(leftBehind, !said.empty()) << where << ": " << said;
            const auto state = Snapshot(group.dir);
            EXPECT_TRUE(state == group.oldState() || state == group.newState())
                << "a group half new after a kill at " << where;
            // Everything that is not old is filed as new here; a mixed state has already failed
            // the check above.
            outcomes[steps[kill].first].insert(state == group.oldState() ? "old" : "new");
        }
        // Killed while the files are prepared or the journal written: old; once it is written: new.
        EXPECT_EQ(outcomes[FileStep::Open], std::set<std::string>{"old"});
        EXPECT_EQ(outcomes[FileStep::Journal], std::set<std::string>{"old"});
        // Even a kill before the first rename ends in the new state, because the finished journal
        // lets the next run complete the group. A step that was never asked would leave an empty
        // set and fail here.
        EXPECT_EQ(outcomes[FileStep::Rename], (std::set<std::string>{"new"}));
        EXPECT_EQ(outcomes[FileStep::ForgetJournal], std::set<std::string>{"new"});
    }
}

// A journal someone made to mislead, or one that is broken: nothing outside the folder and
// nothing but our own temporary files inside it is renamed or removed.
struct CraftedCase {
    const char* name;
    // Makes the journal (and whatever it names) in dir; outside is a folder beside it.
    std::function<void(const fs::path& dir, const fs::path& outside)> make;
    // The expected message without the folder's path and colon, which the test puts in front.
    const char* said;
};

std::string JournalOf(const std::vector<Entry>& entries) { return commit_journal::Format(entries); }

// Writes the high half of each byte first: "." is 0x2e and becomes "2e". The unsigned type keeps
// the index within the sixteen digits for bytes above 0x7f.
std::string Hex(const std::string& text) {
    std::string hex;
    for (const unsigned char c : text) {
        static const char kDigits[] = "0123456789abcdef";
        hex += kDigits[c >> 4];
        hex += kDigits[c & 15];
    }
    return hex;
}

const fs::path kJournal = ".quadcards-journal";
const std::string kTemp = ".quadcards-abcdefghij";

const CraftedCase kCrafted[] = {
    {.name = "FinalNameLeavesTheFolder",
     .make =
         [](const fs::path& dir, const fs::path&) {
             // The temporary file exists and its inode is right, so the final name is the only
             // thing left to refuse.
             Put(dir / kTemp, "crafted\n");
             Put(dir / kJournal, "quadcards-journal 1\n" + kTemp + " " + std::to_string(Inode(dir / kTemp)) +
                                     " " + Hex("../outside/victim.txt") + "\nend 1\n");
         },
     .said = io_texts::kJournalRefused},
    {.name = "FinalNameIsTheParent",
     .make =
         [](const fs::path& dir, const fs::path&) {
             Put(dir / kTemp, "crafted\n");
             Put(dir / kJournal, "quadcards-journal 1\n" + kTemp + " " + std::to_string(Inode(dir / kTemp)) +
                                     " " + Hex("..") + "\nend 1\n");
         },
     .said = io_texts::kJournalRefused},
    {.name = "TempNameIsAFileOfTheUser",
     .make =
         [](const fs::path& dir, const fs::path&) {
             // Names the user's own file with its true inode; following the journal would rename
             // keep.txt to moved.txt.
             Put(dir / kJournal, "quadcards-journal 1\nkeep.txt " + std::to_string(Inode(dir / "keep.txt")) +
                                     " " + Hex("moved.txt") + "\nend 1\n");
         },
     .said = io_texts::kJournalRefused},
    {.name = "TempNameLeadsOutside",
     .make =
         [](const fs::path& dir, const fs::path& outside) {
             Put(outside / kTemp, "victim\n");
             Put(dir / kJournal, "quadcards-journal 1\n../outside/" + kTemp + " " +
                                     std::to_string(Inode(outside / kTemp)) + " " + Hex("keep.txt") +
                                     "\nend 1\n");
         },
     .said = io_texts::kJournalRefused},
    {.name = "TempIsALinkToAFileOutside",
     .make =
         [](const fs::path& dir, const fs::path& outside) {
             // The entry carries the inode of the link's target, so a check that followed links
             // would find a match. The link goes, the victim stays.
             fs::create_symlink(outside / "victim.txt", dir / kTemp);
             Put(dir / kJournal, JournalOf({{kTemp, Inode(outside / "victim.txt"), "keep.txt"}}));
         },
     .said = io_texts::kUnfinishedUndone},
    {.name = "TempIsAnotherFile",
     .make =
         [](const fs::path& dir, const fs::path&) {
             // The name fits but the inode is one off, as if another file had taken the name. It
             // must not replace keep.txt.
             Put(dir / kTemp, "crafted\n");
             Put(dir / kJournal, JournalOf({{kTemp, Inode(dir / kTemp) + 1, "keep.txt"}}));
         },
     .said = io_texts::kUnfinishedUndone},
    {.name = "JournalIsALinkToAFileOutside",
     .make =
         [](const fs::path& dir, const fs::path& outside) {
             // The journal's content is entirely valid; what must be refused is reaching it
             // through a link. The link is removed while its target stays outside.
             Put(dir / kTemp, "crafted\n");
             Put(outside / "journal", JournalOf({{kTemp, Inode(dir / kTemp), "keep.txt"}}));
             fs::create_symlink(outside / "journal", dir / kJournal);
         },
     .said = io_texts::kJournalRefused},
    {.name = "JournalIsHuge",
     .make =
         [](const fs::path& dir, const fs::path&) {
             Put(dir / kTemp, "crafted\n");
             std::string text = JournalOf({{kTemp, Inode(dir / kTemp), "keep.txt"}});
             // Pads a valid journal with newlines to 2097152 bytes.
             text.resize(2 * 1024 * 1024, '\n');
             Put(dir / kJournal, text);
         },
     .said = io_texts::kJournalRefused},
    {.name = "JournalIsAFifo",
     .make = [](const fs::path& dir, const fs::path&) { ::mkfifo((dir / kJournal).c_str(), 0600); },
     .said = io_texts::kJournalRefused},
    {.name = "JournalCutShort",
     .make =
         [](const fs::path& dir, const fs::path&) {
             Put(dir / kTemp, "new keep\n");
             std::string text = JournalOf({{kTemp, Inode(dir / kTemp), "keep.txt"}});
             // Losing the last four characters damages the closing line, while the entry itself
             // remains correct. Recovery must then drop "new keep" instead of moving it over
             // keep.txt.
             text.resize(text.size() - 4);
             Put(dir / kJournal, text);
         },
     .said = io_texts::kUnfinishedUndone},
};

TEST(Journal, CraftedOrBrokenJournalMovesNothingOfAnyoneElse) {
    for (const CraftedCase& c : kCrafted) {
        test::TempFolder folder("quadcards-crafted");
        const fs::path dir = folder.path() / "dir";
        const fs::path outside = folder.path() / "outside";
        fs::create_directory(dir);
        fs::create_directory(outside);
        Put(dir / "keep.txt", "keep\n");
        Put(outside / "victim.txt", "victim\n");
        // Runs after keep.txt and victim.txt exist, since some cases need their inodes, and before
        // the outside snapshot, since some add files there.
        c.make(dir, outside);
        const auto outsideBefore = Snapshot(outside);
        EXPECT_EQ(RecoverFolder(dir.string()), dir.string() + ": " + c.said) << c.name;
        EXPECT_EQ(Snapshot(dir), (std::map<std::string, std::string>{{"keep.txt", "keep\n"}})) << c.name;
        EXPECT_EQ(Snapshot(outside), outsideBefore) << c.name;
        // The first recovery also cleared the journal away, so a second one finds nothing to
        // report.
        EXPECT_EQ(RecoverFolder(dir.string()), "") << c.name;
    }
}

using test::HeldFolder;

TEST(FolderLock, HeldFolderRefusedWithoutWaitingAndNothingWritten) {
    test::TempFolder folder("quadcards-lock");
    const Group group{folder.path()};
    group.putOld();
    // Written before the lock is taken; it stands for the journal of the run that holds the
    // folder.
    Put(group.dir / kJournal, "left by a run that is still writing\n");
    const HeldFolder held(group.dir);
    FileError error;
    EXPECT_FALSE(FileWriter().waitForOthers(false).writeTogether(group.files(), error));
    EXPECT_TRUE(error.busy);
    EXPECT_EQ(error.path, group.dir.string());
    EXPECT_EQ(error.reason, io_texts::kOtherRunWrites);
    // Not even what looks left behind is touched while the other run holds the folder.
    EXPECT_EQ(RecoverFolder(group.dir.string()), "");
    auto expected = group.oldState();
    expected[kJournal.string()] = "left by a run that is still writing\n";
    EXPECT_EQ(Snapshot(group.dir), expected);
}

TEST(FolderLock, HeldFolderWaitedForAndSaidOnce) {
    test::TempFolder folder("quadcards-lock");
    const Group group{folder.path()};
    group.putOld();
    // Not const, unlike in the other lock tests, because the thread releases it while the write
    // below is waiting.
    HeldFolder held(group.dir);
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1300));
        held.release();
    });
    std::vector<std::string> said;
    FileError error;
    const bool written = FileWriter()
                             .tellUser([&](const std::string& line) { said.push_back(line); })
                             .writeTogether(group.files(), error);
    // The thread uses held by reference, so it must end before held goes out of scope; destroying
    // a thread that was not joined would also end the program.
    other.join();
    EXPECT_TRUE(written) << error.reason;
    // One message exactly, however often the writer tries again during those 1300 milliseconds.
    EXPECT_EQ(said, std::vector<std::string>{io_texts::kWaitingForOtherRun + group.dir.string() + "…"});
    EXPECT_EQ(Snapshot(group.dir), group.newState());
}

// Streams need no folder: a held folder does not stop a text to a device.
TEST(FolderLock, StreamsAreNotHeldBack) {
    test::TempFolder folder("quadcards-lock");
    // Holds the folder of /dev/null itself. With waiting turned off, a write that wanted the
    // folder's lock would be refused at once.
    const HeldFolder held("/dev");
    FileError error;
    EXPECT_TRUE(FileWriter().waitForOthers(false).write("/dev/null", "text\n", error)) << error.reason;
}

}  // namespace
}  // namespace quad
