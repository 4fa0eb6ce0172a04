// A fingerprint of texts and documents recorded in the tests.
#pragma once

#include <cstdint>
#include <string_view>

namespace quad::test {

// 64-bit FNV-1a: small, self-contained and stable across machines and library versions.
inline uint64_t Fnv1a(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

}  // namespace quad::test
