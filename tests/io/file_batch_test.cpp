// The files of a run go in place together and in one order: answers first, cards last; a file
// that cannot be written is refused when it is added, and a failure at the commit changes none.
#include "io/file_batch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>

#include "io/io_texts.h"
#include "support/temp_files.h"

namespace quad {
namespace {

namespace fs = std::filesystem;

struct Added {
    DocumentRole role;
    const char* name;
    const char* bytes;
};

struct BatchCase {
    const char* name;
    std::vector<Added> added;
    // Files that stand in the folder before the batch is made: name, text, and read-only.
    std::vector<std::tuple<const char*, const char*, bool>> before;
    // The rename that fails (by file name), with EIO; none when empty.
    const char* failRename = "";
    // The one add that is refused, by file name, and why.
    const char* refused = "";
    const char* refusedReason = "";
    // Renames in order, when the commit gets as far as renaming.
    std::vector<std::string> renamed;
    bool committed = true;
    // The folder's files and texts afterwards.
    std::map<std::string, std::string> after;
};

const BatchCase kCases[] = {
    {.name = "answers first, then cards, each role in the order added",
     .added = {{DocumentRole::Cards, "c.rtf", "C1"},
               {DocumentRole::Answers, "a.rtf", "A1"},
               {DocumentRole::Cards, "c.txt", "C2"},
               {DocumentRole::Answers, "a.txt", "A2"}},
     .renamed = {"a.rtf", "a.txt", "c.rtf", "c.txt"},
     .after = {{"a.rtf", "A1"}, {"a.txt", "A2"}, {"c.rtf", "C1"}, {"c.txt", "C2"}}},
    {.name = "a read-only file refused when added, the rest still go in place",
     .added = {{DocumentRole::Cards, "c.rtf", "new"}, {DocumentRole::Answers, "a.rtf", "new"}},
     .before = {{"a.rtf", "old", true}},
     .refused = "a.rtf",
     .refusedReason = io_texts::kReadOnlyFile,
     .renamed = {"c.rtf"},
     .after = {{"a.rtf", "old"}, {"c.rtf", "new"}}},
    {.name = "a missing folder refused when added",
     .added = {{DocumentRole::Answers, "нет/a.rtf", "new"}},
     .refused = "нет/a.rtf",
     .refusedReason = "No such file or directory"},
    {.name = "the first rename fails: every file as it was",
     .added = {{DocumentRole::Cards, "c.rtf", "new"}, {DocumentRole::Answers, "a.rtf", "new"}},
     .before = {{"c.rtf", "old cards", false}, {"a.rtf", "old answers", false}},
     .failRename = "a.rtf",
     .renamed = {"a.rtf"},
     .committed = false,
     .after = {{"a.rtf", "old answers"}, {"c.rtf", "old cards"}}},
    {.name = "one file named for two documents: nothing written",
     .added = {{DocumentRole::Cards, "x.rtf", "cards"}, {DocumentRole::Answers, "x.rtf", "answers"}},
     .committed = false},
};

TEST(FileBatch, OrderAndFailuresInOneTable) {
    for (const BatchCase& c : kCases) {
        const test::TempFolder dir("quadcards-batch");
        for (const auto& [name, text, readOnly] : c.before) {
            std::ofstream(dir.path() / name) << text;
            if (readOnly) {
                ::chmod((dir.path() / name).c_str(), 0444);
            }
        }
        std::vector<std::string> renamed;
        FileBatch batch(FileWriter([&](FileStep step, const std::string& path) {
            // A file goes in place by a link of its new name or a rename onto the old one.
            if (step != FileStep::Rename && step != FileStep::Link) {
                return 0;
            }
            const std::string name = fs::path(path).filename().string();
            if (std::find(renamed.begin(), renamed.end(), name) == renamed.end()) {
                renamed.push_back(name);
            }
            return name == c.failRename ? EIO : 0;
        }));
        for (const Added& a : c.added) {
            FileError error;
            const bool taken = batch.add(a.role, (dir.path() / a.name).string(), a.bytes, error);
            EXPECT_EQ(taken, std::string(a.name) != c.refused) << c.name << ": " << a.name;
            if (!taken) {
                EXPECT_EQ(error.reason, c.refusedReason) << c.name;
                EXPECT_EQ(error.path, (dir.path() / a.name).string()) << c.name;
            }
        }
        FileError error;
        EXPECT_EQ(batch.commit(error), c.committed) << c.name << ": " << error.reason;
        EXPECT_TRUE(batch.empty()) << c.name << ": a commit forgets its files, done or not";
        if (!c.renamed.empty()) {
            EXPECT_EQ(renamed, c.renamed) << c.name;
        }
        std::map<std::string, std::string> after;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            after[entry.path().filename().string()] = test::ReadWhole(entry.path());
        }
        EXPECT_EQ(after, c.after) << c.name;
    }
}

}  // namespace
}  // namespace quad
