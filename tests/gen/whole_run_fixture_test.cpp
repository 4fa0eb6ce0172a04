// Whole runs of every kind of equation, kind of root and arrangement stay byte-identical to the
// texts recorded from earlier code: cards 1..500 of a few seeds, compared by hash and by the
// number of draws the run made.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "gen/card_run.h"

namespace quad {
namespace {

// 64-bit FNV-1a: small, self-contained and stable across machines and library versions.
uint64_t Fnv1a(std::string_view text) {
    // The offset basis that FNV-1a prescribes for 64 bits. An empty text skips the loop and hashes
    // to exactly this value.
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : text) {
        // Plain char may be signed, and the UTF-8 bytes of Cyrillic letters lie above 0x7f.
        // Without the cast the byte 0xd0 would widen to 0xffffffffffffffd0 on such platforms and
        // flip the upper bits of the hash, so the recorded values would hold on some machines
        // only.
        hash ^= static_cast<unsigned char>(c);
        // The FNV prime for 64 bits. The product overflows on purpose: unsigned arithmetic wraps
        // modulo 2^64, which is what the algorithm asks for. Multiplying after the XOR is what
        // makes this the 1a variant; swapping the two steps would change the recorded hashes.
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// Passes the draws through and counts them.
class CountingSource final : public RandomSource {
public:
    // Keeps a reference and takes no ownership, so the inner source has to outlive this object.
    // The test gets that by declaring the seeded source first.
    explicit CountingSource(RandomSource& inner) : m_inner(inner) {}
    // Counts one draw for each call, whatever n is, and hands n and the result through unchanged.
    // The numbers the run sees are therefore the same as without the counter.
    int32_t RandomBelow(int32_t n) override {
        ++draws;
        return m_inner.RandomBelow(n);
    }
    // Public so that the test can read it once the run is over. It starts at zero with each new
    // object and is not reset anywhere, so one object serves one run.
    int64_t draws = 0;

private:
    RandomSource& m_inner;
};

// Serves both as the row recorded in the table and as the result of the present run. The first
// four fields say how to make the run, the last three what came out of it. Designated initializers
// must follow the order of declaration, so moving a field means reordering the table, the test's
// own initializer and the text TableRow prints.
struct RecordedRun {
    int32_t equationKind;
    int32_t rootKind;
    bool vary;
    uint64_t seed;
    uint64_t cardsHash;
    uint64_t answersHash;
    int64_t draws;
};

// GoogleTest finds this function by argument-dependent lookup, which is why it sits in the same
// namespace as the struct. Without it a failing parameter would be shown as raw bytes. Only the
// inputs are printed, enough to tell which row failed; the hashes and the draws come from
// TableRow.
void PrintTo(const RecordedRun& run, std::ostream* os) {
    *os << "kind " << run.equationKind << " roots " << run.rootKind << " vary " << run.vary << " seed "
        << run.seed;
}

// The closing check of the test spells this number out as "Вариант 500.", so the two have to
// change together. Another value also makes every recorded hash and draw count out of date, since
// they cover cards 1 to 500.
constexpr int32_t kLastCard = 500;
// A fixed text instead of the clock, because the stamp is written into the cards and so into their
// hash. The closing check of the test repeats it word for word.
constexpr const char* kStamp = "(15.12.2026 10:00:00)";

// A row as the table below writes it, so that a deliberate change of the cards can be recorded
// by pasting the rows a failing run prints.
std::string TableRow(const RecordedRun& r) {
    // A row with a seed of eight digits and a draw count of seven takes about 160 characters, so
    // 200 leaves some room. If the format grows past that, snprintf cuts the text short instead of
    // writing beyond the array, and the pasted row would be incomplete.
    char row[200];
    // The width 016 keeps leading zeros, so a hash such as 0x0b45faac2704cc7b is printed with all
    // its sixteen digits and the rows stay aligned. The casts below are needed because uint64_t
    // and int64_t may be long on one platform and long long on another, while the format names
    // long long.
    std::snprintf(row, sizeof row,
                  "{.equationKind = %d, .rootKind = %d, .vary = %s, .seed = %llu, .cardsHash = "
                  "0x%016llxULL, .answersHash = 0x%016llxULL, .draws = %lld},",
                  r.equationKind, r.rootKind, r.vary ? "true" : "false",
                  static_cast<unsigned long long>(r.seed), static_cast<unsigned long long>(r.cardsHash),
                  static_cast<unsigned long long>(r.answersHash), static_cast<long long>(r.draws));
    return row;
}

// Each row of the table becomes a test of its own: four kinds of equation, three kinds of root,
// two arrangements and three seeds give 72. The fixture holds no state, so a single row can be run
// alone.
class WholeRun : public testing::TestWithParam<RecordedRun> {};

// Repeats the recorded run from its seed, then condenses the two panes to hashes and compares them
// and the draw count with the row. Whole texts are not kept, so a failure tells that something
// changed and prints the new row, but not which card differs.
TEST_P(WholeRun, CardsAnswersAndDrawsMatchTheRecordedRun) {
    const RecordedRun& recorded = GetParam();
    RunOptions options;
    options.first = 1;
    options.last = kLastCard;
    // The recorded kinds count along the lists of kinds from 1.
    options.equationKind = kEquationKinds[static_cast<size_t>(recorded.equationKind - 1)];
    // Like the line above, this turns 1 into index 0. A row with kind 0 would give -1, which the
    // cast makes a huge index far outside the list, so rows must start at 1 and stay within the
    // length of the lists.
    options.rootKind = kRootKinds[static_cast<size_t>(recorded.rootKind - 1)];
    // In the recorded rows the arrangement changes the hash of the cards alone: a pair of rows
    // that differ only in vary has the same answers hash and the same number of draws. A new
    // recording that breaks this pattern deserves a closer look.
    options.varyOrder = recorded.vary;
    options.stamp = kStamp;
    // A new source for every row, so its draws depend on the seed alone and not on the rows that
    // ran before it.
    SeededRandomSource source(recorded.seed);
    CountingSource counting(source);
    // State and panes start fresh as well. Sharing them between rows would let an earlier run
    // influence a later one and tie the hashes to the order of the tests.
    GeneratorState st;
    TextPanes panes;
    // The run gets the counting wrapper, not the seeded source itself. Draws taken directly from
    // the source would give the same cards but leave the count at zero.
    RunCards(st, counting, options, panes);

    // The inputs are copied from the recorded row and only the last three fields come from this
    // run. That makes the object a complete row, which TableRow can print ready for the table.
    const RecordedRun actual{.equationKind = recorded.equationKind,
                             .rootKind = recorded.rootKind,
                             .vary = recorded.vary,
                             .seed = recorded.seed,
                             .cardsHash = Fnv1a(panes.cards),
                             .answersHash = Fnv1a(panes.answers),
                             .draws = counting.draws};
    // EXPECT lets all three comparisons run, so one failing run shows every part that moved. A
    // different count means the run asked its source more or fewer times. An equal count with a
    // different hash points instead to how the draws are used or how the text is written.
    EXPECT_EQ(actual.draws, recorded.draws) << TableRow(actual);
    // The panes are hashed apart so that a change confined to one of them shows as such. Each
    // comparison prints the same full row, so any one of the messages is enough for a new
    // recording.
    EXPECT_EQ(actual.cardsHash, recorded.cardsHash) << TableRow(actual);
    EXPECT_EQ(actual.answersHash, recorded.answersHash) << TableRow(actual);
    // The run really wrote its cards: a hash of two empty panes would match nothing useful.
    EXPECT_NE(panes.cards.find("Вариант 500. (15.12.2026 10:00:00)\n"), std::string::npos);
}

// Recorded from the code as it stood before the core was retyped and its loops sped up.
// clang-format off
constexpr RecordedRun kRecorded[] = {
    {.equationKind = 1, .rootKind = 1, .vary = false, .seed = 1, .cardsHash = 0x249228acb287826cULL, .answersHash = 0x9ea482a0d115a8c1ULL, .draws = 2407114},
    {.equationKind = 1, .rootKind = 1, .vary = false, .seed = 7, .cardsHash = 0xb590d4990b232d53ULL, .answersHash = 0xe56c43b9478d9276ULL, .draws = 2508395},
    {.equationKind = 1, .rootKind = 1, .vary = false, .seed = 20261215, .cardsHash = 0xacf968dcfbfbf633ULL, .answersHash = 0xe3b7e5c324d5e77dULL, .draws = 2470883},
    {.equationKind = 1, .rootKind = 1, .vary = true, .seed = 1, .cardsHash = 0x627a7923ae2bda24ULL, .answersHash = 0x9ea482a0d115a8c1ULL, .draws = 2407114},
    {.equationKind = 1, .rootKind = 1, .vary = true, .seed = 7, .cardsHash = 0x2712c108c1dd08adULL, .answersHash = 0xe56c43b9478d9276ULL, .draws = 2508395},
    {.equationKind = 1, .rootKind = 1, .vary = true, .seed = 20261215, .cardsHash = 0xa95476582132759dULL, .answersHash = 0xe3b7e5c324d5e77dULL, .draws = 2470883},
    {.equationKind = 1, .rootKind = 2, .vary = false, .seed = 1, .cardsHash = 0xc72e98a1720630d7ULL, .answersHash = 0x854b91b6efbe13f9ULL, .draws = 1561641},
    {.equationKind = 1, .rootKind = 2, .vary = false, .seed = 7, .cardsHash = 0xe448c622dc5307b1ULL, .answersHash = 0x392b7ea5e7cebd7bULL, .draws = 1528232},
    {.equationKind = 1, .rootKind = 2, .vary = false, .seed = 20261215, .cardsHash = 0xb6e7f3f3868c5f16ULL, .answersHash = 0x42e1526d1c97ce86ULL, .draws = 1689684},
    {.equationKind = 1, .rootKind = 2, .vary = true, .seed = 1, .cardsHash = 0xf0d9bc6cc72fe0dbULL, .answersHash = 0x854b91b6efbe13f9ULL, .draws = 1561641},
    {.equationKind = 1, .rootKind = 2, .vary = true, .seed = 7, .cardsHash = 0x55adbfae78b3be7dULL, .answersHash = 0x392b7ea5e7cebd7bULL, .draws = 1528232},
    {.equationKind = 1, .rootKind = 2, .vary = true, .seed = 20261215, .cardsHash = 0xe52b836b95bdbf7aULL, .answersHash = 0x42e1526d1c97ce86ULL, .draws = 1689684},
    {.equationKind = 1, .rootKind = 3, .vary = false, .seed = 1, .cardsHash = 0x0b45faac2704cc7bULL, .answersHash = 0xe7b773d4a72ec263ULL, .draws = 1715585},
    {.equationKind = 1, .rootKind = 3, .vary = false, .seed = 7, .cardsHash = 0xf7428f167555bf2bULL, .answersHash = 0xc2713f3181b02cc8ULL, .draws = 1578813},
    {.equationKind = 1, .rootKind = 3, .vary = false, .seed = 20261215, .cardsHash = 0x70a514e11c3eae67ULL, .answersHash = 0x3b86ff179865c88cULL, .draws = 1737548},
    {.equationKind = 1, .rootKind = 3, .vary = true, .seed = 1, .cardsHash = 0x83e33223c0bbbf2dULL, .answersHash = 0xe7b773d4a72ec263ULL, .draws = 1715585},
    {.equationKind = 1, .rootKind = 3, .vary = true, .seed = 7, .cardsHash = 0xe5fcb61012eca481ULL, .answersHash = 0xc2713f3181b02cc8ULL, .draws = 1578813},
    {.equationKind = 1, .rootKind = 3, .vary = true, .seed = 20261215, .cardsHash = 0xcac28cd38479f8a1ULL, .answersHash = 0x3b86ff179865c88cULL, .draws = 1737548},
    {.equationKind = 2, .rootKind = 1, .vary = false, .seed = 1, .cardsHash = 0xf336a8d23b616c6cULL, .answersHash = 0x06f303f1b57e7f24ULL, .draws = 45000},
    {.equationKind = 2, .rootKind = 1, .vary = false, .seed = 7, .cardsHash = 0x61ac6ce36ca78a95ULL, .answersHash = 0x94c92a82f009c0fcULL, .draws = 44967},
    {.equationKind = 2, .rootKind = 1, .vary = false, .seed = 20261215, .cardsHash = 0x2279710a8e0aa8a1ULL, .answersHash = 0x727d3c74dcdee1a4ULL, .draws = 44798},
    {.equationKind = 2, .rootKind = 1, .vary = true, .seed = 1, .cardsHash = 0x73081283d9de1fc9ULL, .answersHash = 0x06f303f1b57e7f24ULL, .draws = 45000},
    {.equationKind = 2, .rootKind = 1, .vary = true, .seed = 7, .cardsHash = 0xaca4399014b6436fULL, .answersHash = 0x94c92a82f009c0fcULL, .draws = 44967},
    {.equationKind = 2, .rootKind = 1, .vary = true, .seed = 20261215, .cardsHash = 0x0f1a5fa6d6e66bd3ULL, .answersHash = 0x727d3c74dcdee1a4ULL, .draws = 44798},
    {.equationKind = 2, .rootKind = 2, .vary = false, .seed = 1, .cardsHash = 0x0810bc6c4f76c93fULL, .answersHash = 0xbadcdfda8567ffe8ULL, .draws = 158664},
    {.equationKind = 2, .rootKind = 2, .vary = false, .seed = 7, .cardsHash = 0x8092ed9f92adf087ULL, .answersHash = 0x85a35d44445bfc06ULL, .draws = 164024},
    {.equationKind = 2, .rootKind = 2, .vary = false, .seed = 20261215, .cardsHash = 0x539b3ae3450ed143ULL, .answersHash = 0xbd9f2b0ed1ec6ccfULL, .draws = 162616},
    {.equationKind = 2, .rootKind = 2, .vary = true, .seed = 1, .cardsHash = 0xafa916266f2146eaULL, .answersHash = 0xbadcdfda8567ffe8ULL, .draws = 158664},
    {.equationKind = 2, .rootKind = 2, .vary = true, .seed = 7, .cardsHash = 0x7755053b8f07fcb0ULL, .answersHash = 0x85a35d44445bfc06ULL, .draws = 164024},
    {.equationKind = 2, .rootKind = 2, .vary = true, .seed = 20261215, .cardsHash = 0x8a3680a12b663771ULL, .answersHash = 0xbd9f2b0ed1ec6ccfULL, .draws = 162616},
    {.equationKind = 2, .rootKind = 3, .vary = false, .seed = 1, .cardsHash = 0x90234c1b0efad278ULL, .answersHash = 0xc37c74ac085097b5ULL, .draws = 2392192},
    {.equationKind = 2, .rootKind = 3, .vary = false, .seed = 7, .cardsHash = 0x2e737aa27b662349ULL, .answersHash = 0x8da8ed8e667cd610ULL, .draws = 2229128},
    {.equationKind = 2, .rootKind = 3, .vary = false, .seed = 20261215, .cardsHash = 0x529e011a9f800468ULL, .answersHash = 0xf8e2f74596a96d67ULL, .draws = 2182482},
    {.equationKind = 2, .rootKind = 3, .vary = true, .seed = 1, .cardsHash = 0x1761acfd6e3f9b5eULL, .answersHash = 0xc37c74ac085097b5ULL, .draws = 2392192},
    {.equationKind = 2, .rootKind = 3, .vary = true, .seed = 7, .cardsHash = 0xa10fd095e8337fcbULL, .answersHash = 0x8da8ed8e667cd610ULL, .draws = 2229128},
    {.equationKind = 2, .rootKind = 3, .vary = true, .seed = 20261215, .cardsHash = 0x8c0f369a09459c65ULL, .answersHash = 0xf8e2f74596a96d67ULL, .draws = 2182482},
    {.equationKind = 3, .rootKind = 1, .vary = false, .seed = 1, .cardsHash = 0x8f01d8e1fea50430ULL, .answersHash = 0x0a8403f4516f88dcULL, .draws = 36690},
    {.equationKind = 3, .rootKind = 1, .vary = false, .seed = 7, .cardsHash = 0x93a83413583547b6ULL, .answersHash = 0x3873ce3b246d50a3ULL, .draws = 35561},
    {.equationKind = 3, .rootKind = 1, .vary = false, .seed = 20261215, .cardsHash = 0x0979eab2b94a7788ULL, .answersHash = 0x2d8872f40420090bULL, .draws = 35392},
    {.equationKind = 3, .rootKind = 1, .vary = true, .seed = 1, .cardsHash = 0x4af3f44b5349056dULL, .answersHash = 0x0a8403f4516f88dcULL, .draws = 36690},
    {.equationKind = 3, .rootKind = 1, .vary = true, .seed = 7, .cardsHash = 0x98998dd992d05049ULL, .answersHash = 0x3873ce3b246d50a3ULL, .draws = 35561},
    {.equationKind = 3, .rootKind = 1, .vary = true, .seed = 20261215, .cardsHash = 0x44c6c69c10dbff8eULL, .answersHash = 0x2d8872f40420090bULL, .draws = 35392},
    {.equationKind = 3, .rootKind = 2, .vary = false, .seed = 1, .cardsHash = 0x73fdee1ff343da04ULL, .answersHash = 0x7ede3648ba576d6fULL, .draws = 154128},
    {.equationKind = 3, .rootKind = 2, .vary = false, .seed = 7, .cardsHash = 0xff00c846e429abbcULL, .answersHash = 0xa3b5c5f155ed63e3ULL, .draws = 152017},
    {.equationKind = 3, .rootKind = 2, .vary = false, .seed = 20261215, .cardsHash = 0x268cb5dc7f3f226cULL, .answersHash = 0x0a893ce87479a8e4ULL, .draws = 152452},
    {.equationKind = 3, .rootKind = 2, .vary = true, .seed = 1, .cardsHash = 0xf768162dde2ffd55ULL, .answersHash = 0x7ede3648ba576d6fULL, .draws = 154128},
    {.equationKind = 3, .rootKind = 2, .vary = true, .seed = 7, .cardsHash = 0xbd2798573c4aa5e0ULL, .answersHash = 0xa3b5c5f155ed63e3ULL, .draws = 152017},
    {.equationKind = 3, .rootKind = 2, .vary = true, .seed = 20261215, .cardsHash = 0xf9fa0e7e66ce0dd1ULL, .answersHash = 0x0a893ce87479a8e4ULL, .draws = 152452},
    {.equationKind = 3, .rootKind = 3, .vary = false, .seed = 1, .cardsHash = 0x652d333e5f39d4a3ULL, .answersHash = 0x0355805601aed7b0ULL, .draws = 834471},
    {.equationKind = 3, .rootKind = 3, .vary = false, .seed = 7, .cardsHash = 0xbd8aea4563bf68ddULL, .answersHash = 0x3c31ca057ad7f76eULL, .draws = 462365},
    {.equationKind = 3, .rootKind = 3, .vary = false, .seed = 20261215, .cardsHash = 0x358b08bdde1c4c5dULL, .answersHash = 0x64a80c647d85c43eULL, .draws = 442046},
    {.equationKind = 3, .rootKind = 3, .vary = true, .seed = 1, .cardsHash = 0x8af9a93024eae849ULL, .answersHash = 0x0355805601aed7b0ULL, .draws = 834471},
    {.equationKind = 3, .rootKind = 3, .vary = true, .seed = 7, .cardsHash = 0xdb332e28b93d5d24ULL, .answersHash = 0x3c31ca057ad7f76eULL, .draws = 462365},
    {.equationKind = 3, .rootKind = 3, .vary = true, .seed = 20261215, .cardsHash = 0xb7119c562dd47e08ULL, .answersHash = 0x64a80c647d85c43eULL, .draws = 442046},
    {.equationKind = 4, .rootKind = 1, .vary = false, .seed = 1, .cardsHash = 0xc817b04a70582810ULL, .answersHash = 0x14b704d4890f640bULL, .draws = 799964},
    {.equationKind = 4, .rootKind = 1, .vary = false, .seed = 7, .cardsHash = 0xc32aba14b163f3e7ULL, .answersHash = 0xe9b83ce1a23dc1a8ULL, .draws = 849737},
    {.equationKind = 4, .rootKind = 1, .vary = false, .seed = 20261215, .cardsHash = 0x478848912433f408ULL, .answersHash = 0x415949bc6c82bb59ULL, .draws = 906387},
    {.equationKind = 4, .rootKind = 1, .vary = true, .seed = 1, .cardsHash = 0xf1df871bf3b72210ULL, .answersHash = 0x14b704d4890f640bULL, .draws = 799964},
    {.equationKind = 4, .rootKind = 1, .vary = true, .seed = 7, .cardsHash = 0xe46adc42d674bd20ULL, .answersHash = 0xe9b83ce1a23dc1a8ULL, .draws = 849737},
    {.equationKind = 4, .rootKind = 1, .vary = true, .seed = 20261215, .cardsHash = 0x8b6f6ad1560eba02ULL, .answersHash = 0x415949bc6c82bb59ULL, .draws = 906387},
    {.equationKind = 4, .rootKind = 2, .vary = false, .seed = 1, .cardsHash = 0x8d42a4d664a8d8c6ULL, .answersHash = 0x569b47f3bfb27d8eULL, .draws = 557941},
    {.equationKind = 4, .rootKind = 2, .vary = false, .seed = 7, .cardsHash = 0x225bec124c05a3d0ULL, .answersHash = 0x94063a33b1daa14bULL, .draws = 630274},
    {.equationKind = 4, .rootKind = 2, .vary = false, .seed = 20261215, .cardsHash = 0xcd70813b04ebf07aULL, .answersHash = 0xdf7cb5f8c6988ed6ULL, .draws = 571165},
    {.equationKind = 4, .rootKind = 2, .vary = true, .seed = 1, .cardsHash = 0xf203a8cb89b66c72ULL, .answersHash = 0x569b47f3bfb27d8eULL, .draws = 557941},
    {.equationKind = 4, .rootKind = 2, .vary = true, .seed = 7, .cardsHash = 0x5c8b12cb8193d17aULL, .answersHash = 0x94063a33b1daa14bULL, .draws = 630274},
    {.equationKind = 4, .rootKind = 2, .vary = true, .seed = 20261215, .cardsHash = 0xc3c2f832051ea200ULL, .answersHash = 0xdf7cb5f8c6988ed6ULL, .draws = 571165},
    {.equationKind = 4, .rootKind = 3, .vary = false, .seed = 1, .cardsHash = 0x52dba152a9d32a9cULL, .answersHash = 0x6521e86d3d4764e2ULL, .draws = 1847901},
    {.equationKind = 4, .rootKind = 3, .vary = false, .seed = 7, .cardsHash = 0x96795e2cdf78e0beULL, .answersHash = 0xabc0d8b8a453ff7cULL, .draws = 1934949},
    {.equationKind = 4, .rootKind = 3, .vary = false, .seed = 20261215, .cardsHash = 0x2960217617e1fdd2ULL, .answersHash = 0x8330f28baad739eeULL, .draws = 2402955},
    {.equationKind = 4, .rootKind = 3, .vary = true, .seed = 1, .cardsHash = 0x07531b805781e63dULL, .answersHash = 0x6521e86d3d4764e2ULL, .draws = 1847901},
    {.equationKind = 4, .rootKind = 3, .vary = true, .seed = 7, .cardsHash = 0xd13596b0b5a0d564ULL, .answersHash = 0xabc0d8b8a453ff7cULL, .draws = 1934949},
    {.equationKind = 4, .rootKind = 3, .vary = true, .seed = 20261215, .cardsHash = 0x5280c57babf2f906ULL, .answersHash = 0x8330f28baad739eeULL, .draws = 2402955},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(AllCombinations, WholeRun, testing::ValuesIn(kRecorded));

}  // namespace
}  // namespace quad
