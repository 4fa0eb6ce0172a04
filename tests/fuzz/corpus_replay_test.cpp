// Every kept fuzz input, the seeds and the faults found, still passes its target's check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "checks.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends and control bytes as they were stored, so the check sees the kept
// input byte for byte. A file that cannot be opened gives an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class CorpusReplay : public testing::TestWithParam<quad::fuzz::Target> {};

TEST_P(CorpusReplay, EveryKeptInputPassesTheCheck) {
    const quad::fuzz::Target& target = GetParam();
    const fs::path folder = fs::path(QUADCARDS_FUZZ_CORPUS) / target.name;
    // Must come before the loop: directory_iterator throws on a missing folder, while this names
    // the folder and ends the test.
    ASSERT_TRUE(fs::is_directory(folder)) << folder << ": every target keeps seed inputs";
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            inputs.push_back(entry.path());
        }
    }
    // An empty folder would otherwise pass without one check being run.
    ASSERT_FALSE(inputs.empty()) << folder << ": every target keeps seed inputs";
    for (const fs::path& input : inputs) {
        const auto fault = target.check(ReadBytes(input));
        // EXPECT rather than ASSERT, so one failing input does not hide the others.
        EXPECT_FALSE(fault.has_value()) << input << ": " << fault.value_or("");
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay, testing::ValuesIn(quad::fuzz::Targets()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
