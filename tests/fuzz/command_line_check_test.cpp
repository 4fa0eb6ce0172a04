// The command-line check passes the real parser, whether it accepts or refuses, and catches
// parsers that accept what the run cannot take or refuse in more than one line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks.h"
#include "cli/cli_app.h"

namespace {

using namespace std::string_literals;
using quad::CliOptions;
using quad::fuzz::CommandLineParser;
using Problem = std::optional<std::string>;

// Refuses by quoting the argument as it came, control characters and all.
Problem EchoingParser(const std::vector<std::string>& args, CliOptions& options) {
    if (quad::ParseCliOptions(args, options)) {
        return "неизвестный параметр " + args.front();
    }
    return std::nullopt;
}

// Takes a first card number of 0 as it stands.
Problem ZeroCardParser(const std::vector<std::string>& args, CliOptions& options) {
    if (args == std::vector<std::string>{"--from", "0"}) {
        options = CliOptions{};
        options.run.first = 0;
        options.run.equationKind = quad::EquationKind::AllKinds;
        options.run.rootKind = quad::RootKind::Integer;
        return std::nullopt;
    }
    return quad::ParseCliOptions(args, options);
}

// Reads --vary only as the first argument.
Problem FirstFlagParser(const std::vector<std::string>& args, CliOptions& options) {
    const bool varyFirst = !args.empty() && args.front() == "--vary";
    const auto problem = quad::ParseCliOptions(args, options);
    if (!problem) {
        options.run.varyOrder = varyFirst;
    }
    return problem;
}

struct Case {
    const char* name;
    CommandLineParser parser;
    // The arguments, each ended by a NUL byte except the last.
    std::string input;
    // Whether the real parser accepts the input (for the faulty parsers: whether the check must
    // find the fault).
    bool expected;
};

class CommandLineCheck : public testing::TestWithParam<Case> {};

TEST_P(CommandLineCheck, SoundParserPassesAndFaultsAreFound) {
    const Case& c = GetParam();
    const auto verdict = quad::fuzz::CheckCommandLineParser(c.input, c.parser);
    if (c.parser != quad::ParseCliOptions) {
        EXPECT_EQ(verdict.has_value(), c.expected) << verdict.value_or("no fault found");
        return;
    }
    EXPECT_FALSE(verdict.has_value()) << *verdict;
    CliOptions options;
    EXPECT_EQ(!quad::ParseCliOptions(quad::fuzz::SplitAtNul(c.input), options).has_value(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Parsers, CommandLineCheck,
    testing::Values(
        Case{.name = "NoArguments", .parser = quad::ParseCliOptions, .input = "", .expected = true},
        Case{
            .name = "EveryOption",
            .parser = quad::ParseCliOptions,
            .input = "--from\0001\0--to\0009999\0--kind\0полные\0--roots\0real\0--vary\0--seed\0"
                     "18446744073709551615\0--stamp\0(утро)\0--cards\0-\0--answers\0a.txt\0--save-dir\0/tmp"s,
            .expected = true},
        Case{.name = "CardNumberZero",
             .parser = quad::ParseCliOptions,
             .input = "--from\0000"s,
             .expected = false},
        Case{.name = "ReversedRange",
             .parser = quad::ParseCliOptions,
             .input = "--from\0005\0--to\0003"s,
             .expected = false},
        Case{.name = "SeedTooLarge",
             .parser = quad::ParseCliOptions,
             .input = "--seed\00018446744073709551616"s,
             .expected = false},
        Case{.name = "StampOfTwoLines",
             .parser = quad::ParseCliOptions,
             .input = "--stamp\0(a\nb)"s,
             .expected = false},
        Case{.name = "UnknownOptionWithEscape",
             .parser = quad::ParseCliOptions,
             .input = "--\x1b[31mred"s,
             .expected = false},
        Case{.name = "MissingValue",
             .parser = quad::ParseCliOptions,
             .input = "--vary\0--kind"s,
             .expected = false},
        Case{.name = "MessageOfTwoLines", .parser = EchoingParser, .input = "--bad\nline"s, .expected = true},
        Case{.name = "CardNumberOutsideTheRangeAccepted",
             .parser = ZeroCardParser,
             .input = "--from\0000"s,
             .expected = true},
        Case{.name = "OptionLostOnReadingBack",
             .parser = FirstFlagParser,
             .input = "--vary"s,
             .expected = true}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
