// What the fuzz targets demand of each reader of outside text; the fuzzers and the corpus
// replay in the tests run the same checks.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quad {
struct Settings;
struct CliOptions;
struct LineBox;
}  // namespace quad

namespace quad::fuzz {

// What a reader did wrong with an input, or nothing when it behaved. Crashes, hangs and
// undefined behaviour are the sanitizers' and the fuzzer's to find.
using Verdict = std::optional<std::string>;

struct Target {
    // The fuzzer is <name>_fuzz and its corpus is fuzz/corpus/<name>/.
    const char* name;
    Verdict (*check)(std::string_view input);
};

// Every target, in the order the fuzz runs take them.
std::span<const Target> Targets();
const Target* FindTarget(std::string_view name);

// The pane texts through the export converter and the RTF engine: no scan may leave its text.
Verdict CheckExport(std::string_view input);
// The input as the settings file's text.
Verdict CheckSettings(std::string_view input);
// The same demands of any reader of settings files.
Verdict CheckSettingsReader(std::string_view input, Settings (*parse)(const std::string&));

// The input as the command line's arguments, cut at NUL bytes.
Verdict CheckCommandLine(std::string_view input);
// The arguments of an input: every NUL byte ends one; no input is no arguments.
std::vector<std::string> SplitAtNul(std::string_view input);
// The same demands of any parser of the command line.
using CommandLineParser = std::optional<std::string> (*)(const std::vector<std::string>& args,
                                                         CliOptions& options);
Verdict CheckCommandLineParser(std::string_view input, CommandLineParser parse);

// The input's first line as a card line and as a line of solutions, and the whole input as a
// card's answers: what the notation reader reads must write back as notation that reads back
// the same.
Verdict CheckNotation(std::string_view input);

// The input as a web page's link: a problem in readable text, or a run whose own link asks for
// it again; its first line as a card line and the whole as answers, in well-formed MathML.
Verdict CheckWeb(std::string_view input);
// The input's first line as an equation for the solver: refused, or its standard form written
// back and solved again gives the same roots, and its answer reads back as those roots.
Verdict CheckSolve(std::string_view input);

// The input's first line as a card line and as a header, and its second (or first) line as a
// card's answers, laid out for the printed sheets: finite boxes that hold what they draw, of a size a
// line of that length can need.
Verdict CheckTypeset(std::string_view input);
// The same demands of any laid-out line of that many characters, in a font whose line is em
// high; what names the line in the verdict.
Verdict CheckLineBox(const char* what, const LineBox& box, size_t characters, double em);

}  // namespace quad::fuzz
