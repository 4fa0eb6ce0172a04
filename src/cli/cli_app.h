// The command-line tool: options, the run, and where its two texts go.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/card.h"
#include "model/sheet_setup.h"

namespace quad {

// What the command line asks for.
struct CliOptions {
    RunOptions run;
    std::optional<uint64_t> seed;
    std::optional<std::string> stamp;
    // Empty when not given; "-" is standard output.
    std::string cardsPath;
    std::string answersPath;
    std::string solutionsPath;
    // --check CARDS ANSWERS: the two texts to check instead of a run.
    std::optional<std::pair<std::string, std::string>> check;
    std::optional<std::string> saveDir;
    // The extensions of the documents to save, in the order asked for ("rtf" when not asked).
    std::vector<std::string> formats;
    // A file whose folder another run is writing into fails the run (exit 2) instead of
    // waiting for it.
    bool noWait = false;
    // How the PDF sheets lay out the answers (--key).
    KeyLayout key = KeyLayout::Blocks;
    bool help = false;
    bool version = false;
};

// Reads args (without the program name) and nothing else: no file is looked at, nothing
// runs. Returns the one line (control characters escaped) that says what is wrong, or nothing
// when options holds what the run can take.
std::optional<std::string> ParseCliOptions(const std::vector<std::string>& args, CliOptions& options);

// Runs the tool on args (without the program name); returns the exit code: 0 success,
// 1 a failure while writing, 2 bad input or, with --no-wait, another run writing the same
// folder, 3 an answer that its equation's solution does not
// give (then nothing is written).
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quad
