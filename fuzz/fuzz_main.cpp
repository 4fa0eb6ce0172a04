// One libFuzzer entry for every target: the build names the target this program checks.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "checks.h"

#ifndef QUADCARDS_FUZZ_TARGET
#error "QUADCARDS_FUZZ_TARGET names the checked target"
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const quad::fuzz::Target* const target = quad::fuzz::FindTarget(QUADCARDS_FUZZ_TARGET);
    if (target == nullptr) {
        std::fprintf(stderr, "no fuzz target named %s\n", QUADCARDS_FUZZ_TARGET);
        std::abort();
    }
    if (const auto fault = target->check(std::string_view(reinterpret_cast<const char*>(data), size))) {
        // The fuzzer keeps the input that made the reader misbehave as a crash file.
        std::fprintf(stderr, "%s: %s\n", target->name, fault->c_str());
        std::abort();
    }
    return 0;
}
