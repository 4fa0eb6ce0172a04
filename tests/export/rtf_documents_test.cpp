// The RTF documents of real runs, made from the cards, byte for byte as they were recorded when
// the documents were still made from the panes' text: every kind of equation and of roots, varied
// and not, several seeds. A change of a single byte of either document shows here.
#include <gtest/gtest.h>

#include <cstdint>

#include "export/rtf_engine.h"
#include "export/word_export.h"
#include "gen/card_run.h"
#include "gen/generator_state.h"
#include "gen/random_source.h"
#include "support/fnv.h"

namespace quad {
namespace {

using test::Fnv1a;

// Generates forty cards for each row of a table, renders them as two RTF documents and compares a
// hash of each with the recorded one. A row holds everything that sets its run apart: the kind,
// the roots, the order switch and the seed. The test builds the options and a new random source
// from it, lets RunCards fill the list, and renders that one list as cards and as answers. Nothing
// is written to disk and no dialog or word processor takes part. The hashes hold only while
// generator, notation and RTF output all stay the same.
struct RecordedRun {
    // Passed on unchanged as the equationKind of the run. The table has 18 rows for each of its
    // four kinds: three kinds of roots, times two orders, times three seeds.
    EquationKind kind;
    // Passed on as rootKind. It affects both documents, since the equations and their answers come
    // from the same cards, so each value needs hashes of its own.
    RootKind roots;
    // Passed on as varyOrder. Rows that differ only here have different card hashes but the same
    // answer hash, so the switch changes how equations are written and leaves the answers and the
    // random draws behind them as they were.
    bool vary;
    // Starts the random source of the row. The table uses the same three seeds for each
    // combination, so a change that shows only with certain numbers has three chances to be
    // noticed.
    uint64_t seed;
    // FNV-1a of the two documents of cards 1..40 stamped "(s)".
    uint64_t cards;
    // For kind Incomplete with Integer roots and seed 1 this is 0xf2b1e93ca173e104 both with and
    // without varied order. If a change makes the two rows of such a pair differ here, the order
    // switch has begun to affect the answers.
    uint64_t answers;
};

// Four kinds, three kinds of roots, two orders and three seeds make 72 rows, and so 144 hashes.
// Each row stands alone, so rows can be added or moved freely. After an intended change of the
// output the hashes must be taken from a new run, since a hash does not tell which bytes changed.
constexpr RecordedRun kRecorded[] = {
    {.kind = EquationKind::Incomplete, .roots = RootKind::Integer, .vary = false, .seed = 1, .cards = 0x77319e57449144dbULL, .answers = 0xf2b1e93ca173e104ULL},
    {.kind = EquationKind::Incomplete, .roots = RootKind::Integer, .vary = false, .seed = 7, .cards = 0x3e8569327ceec8f6ULL, .answers = 0x96f8d0446beec10fULL},
    {.kind = EquationKind::Incomplete, .roots = RootKind::Integer, .vary = false, .seed = 20261215, .cards = 0x2fce4d99c153308fULL, .answers = 0x446bc7ea54d50517ULL},
    {.kind = EquationKind::Incomplete, .roots = RootKind::Integer, .vary = true, .seed = 1, .cards = 0x14387bf1d6215e79ULL, .answers = 0xf2b1e93ca173e104ULL},
    {.kind = EquationKind::Incomplete, .roots = RootKind::Integer, .vary = true, .seed = 7, .cards = 0xd1a5adf1c136f54aULL, .answers = 0x96f8d0446beec10fULL},
    {.kind = EquationKind::Incomplete, .roots = RootKind::Integer, .vary = true, .seed = 20261215, .cards = 0x27ac353e0cdb002fULL, .answers = 0x446bc7ea54d50517ULL},
    {.kind = EquationKind::Incomplete, .roots = RootKind::Rational, .vary = false, .seed = 1, .cards = 0x50f13aa1526fb622ULL, .answers = 0x83e3e6926c1ad880ULL},
    {.kind = EquationKind::Incomplete, .roots = RootKind::Rational, .vary = false, .seed = 7, .cards = 0xb908ab6a76ed1b16ULL, .answers = 0x8893652750599c5fULL},
    {.kind = EquationKind::Incomplete, .roots = RootKind::Rational, .vary = false, .seed = 20261215, .cards = 0x0d529fa3fa116542ULL, .answers = 0xe97930c8485bf728ULL},
    {.kind = EquationKind::Incomplete, .roots = RootKind::Rational, .vary = true, .seed = 1, .cards = 0xd32d0510809beb40ULL, .answers = 0x83e3e6926c1ad880ULL},
    {.kind = EquationKind::Incomplete, .roots = RootKind::Rational, .vary = true, .seed = 7, .cards = 0x8763e79da77d6fb6ULL, .answers = 0x8893652750599c5fULL},
    {.kind = EquationKind::Incomplete, .roots = RootKind::Rational, .vary = true, .seed = 20261215, .cards = 0x2d4af3b31973e6eeULL, .answers = 0xe97930c8485bf728ULL},
    {.kind = EquationKind::Incomplete, .roots = RootKind::Real, .vary = false, .seed = 1, .cards = 0xa913284686a69b5cULL, .answers = 0x19a1a7505aff223fULL},
    {.kind = EquationKind::Incomplete, .roots = RootKind::Real, .vary = false, .seed = 7, .cards = 0x82d1face03a5e9a5ULL, .answers = 0xf6c2f6f3fdf11df5ULL},
    {.kind = EquationKind::Incomplete, .roots = RootKind::Real, .vary = false, .seed = 20261215, .cards = 0xc4381a71a1dc7414ULL, .answers = 0x7cc6ec61341d741bULL},
    {.kind = EquationKind::Incomplete, .roots = RootKind::Real, .vary = true, .seed = 1, .cards = 0xe051c9634f072656ULL, .answers = 0x19a1a7505aff223fULL},
    {.kind = EquationKind::Incomplete, .roots = RootKind::Real, .vary = true, .seed = 7, .cards = 0xca33d08072d2495bULL, .answers = 0xf6c2f6f3fdf11df5ULL},
    {.kind = EquationKind::Incomplete, .roots = RootKind::Real, .vary = true, .seed = 20261215, .cards = 0xae8b0d4eed177d98ULL, .answers = 0x7cc6ec61341d741bULL},
    {.kind = EquationKind::Complete, .roots = RootKind::Integer, .vary = false, .seed = 1, .cards = 0x32ca44af8359a80dULL, .answers = 0xddc467db56283912ULL},
    {.kind = EquationKind::Complete, .roots = RootKind::Integer, .vary = false, .seed = 7, .cards = 0x6a34cc67b3f9aba4ULL, .answers = 0xf94ccc6d201a563bULL},
    {.kind = EquationKind::Complete, .roots = RootKind::Integer, .vary = false, .seed = 20261215, .cards = 0x99ef9b0086eea94bULL, .answers = 0x98f4cffeed4d394fULL},
    {.kind = EquationKind::Complete, .roots = RootKind::Integer, .vary = true, .seed = 1, .cards = 0x7c4b61b201c6f683ULL, .answers = 0xddc467db56283912ULL},
    {.kind = EquationKind::Complete, .roots = RootKind::Integer, .vary = true, .seed = 7, .cards = 0xc64f5603747cdba2ULL, .answers = 0xf94ccc6d201a563bULL},
    {.kind = EquationKind::Complete, .roots = RootKind::Integer, .vary = true, .seed = 20261215, .cards = 0x7ffc27c2138367acULL, .answers = 0x98f4cffeed4d394fULL},
    {.kind = EquationKind::Complete, .roots = RootKind::Rational, .vary = false, .seed = 1, .cards = 0x79f34a9855bf82bcULL, .answers = 0xc5306282edb24089ULL},
    {.kind = EquationKind::Complete, .roots = RootKind::Rational, .vary = false, .seed = 7, .cards = 0xa628ef98a69d5aacULL, .answers = 0xec6bbcbf04b2fc2eULL},
    {.kind = EquationKind::Complete, .roots = RootKind::Rational, .vary = false, .seed = 20261215, .cards = 0x4d95fbd24580649dULL, .answers = 0x08e463d861e91827ULL},
    {.kind = EquationKind::Complete, .roots = RootKind::Rational, .vary = true, .seed = 1, .cards = 0xb385410bea87b99bULL, .answers = 0xc5306282edb24089ULL},
    {.kind = EquationKind::Complete, .roots = RootKind::Rational, .vary = true, .seed = 7, .cards = 0x265d621513e08b35ULL, .answers = 0xec6bbcbf04b2fc2eULL},
    {.kind = EquationKind::Complete, .roots = RootKind::Rational, .vary = true, .seed = 20261215, .cards = 0xa162176c16eb11beULL, .answers = 0x08e463d861e91827ULL},
    {.kind = EquationKind::Complete, .roots = RootKind::Real, .vary = false, .seed = 1, .cards = 0x2f290dad9ad316faULL, .answers = 0x9d907c759f007b37ULL},
    {.kind = EquationKind::Complete, .roots = RootKind::Real, .vary = false, .seed = 7, .cards = 0x3ee502f6a6a970b0ULL, .answers = 0xf470734bb1cffebaULL},
    {.kind = EquationKind::Complete, .roots = RootKind::Real, .vary = false, .seed = 20261215, .cards = 0x056d01148127fef8ULL, .answers = 0x828345b88a335e4aULL},
    {.kind = EquationKind::Complete, .roots = RootKind::Real, .vary = true, .seed = 1, .cards = 0xa7f81a36ebc582faULL, .answers = 0x9d907c759f007b37ULL},
    {.kind = EquationKind::Complete, .roots = RootKind::Real, .vary = true, .seed = 7, .cards = 0x6136d5b85259e4e9ULL, .answers = 0xf470734bb1cffebaULL},
    {.kind = EquationKind::Complete, .roots = RootKind::Real, .vary = true, .seed = 20261215, .cards = 0x76a114c94ba71a50ULL, .answers = 0x828345b88a335e4aULL},
    {.kind = EquationKind::Reduced, .roots = RootKind::Integer, .vary = false, .seed = 1, .cards = 0x4dceccf64b1184e9ULL, .answers = 0xb85038185417da2cULL},
    {.kind = EquationKind::Reduced, .roots = RootKind::Integer, .vary = false, .seed = 7, .cards = 0xfaba6de85541c71cULL, .answers = 0x34c650a4d1d7ea2bULL},
    {.kind = EquationKind::Reduced, .roots = RootKind::Integer, .vary = false, .seed = 20261215, .cards = 0xe4ac10f16221dee3ULL, .answers = 0xebf8f5fa7adb9017ULL},
    {.kind = EquationKind::Reduced, .roots = RootKind::Integer, .vary = true, .seed = 1, .cards = 0xaab1b9d867148d3eULL, .answers = 0xb85038185417da2cULL},
    {.kind = EquationKind::Reduced, .roots = RootKind::Integer, .vary = true, .seed = 7, .cards = 0x2b54941e3f0926c8ULL, .answers = 0x34c650a4d1d7ea2bULL},
    {.kind = EquationKind::Reduced, .roots = RootKind::Integer, .vary = true, .seed = 20261215, .cards = 0x63fd34de6dfc727dULL, .answers = 0xebf8f5fa7adb9017ULL},
    {.kind = EquationKind::Reduced, .roots = RootKind::Rational, .vary = false, .seed = 1, .cards = 0x80425d41f2fa0165ULL, .answers = 0x48a58bc687e6736dULL},
    {.kind = EquationKind::Reduced, .roots = RootKind::Rational, .vary = false, .seed = 7, .cards = 0x45f540db180ab52dULL, .answers = 0x6b814271f1931863ULL},
    {.kind = EquationKind::Reduced, .roots = RootKind::Rational, .vary = false, .seed = 20261215, .cards = 0xfe4cb054b2e264b9ULL, .answers = 0x633afbcab6791b45ULL},
    {.kind = EquationKind::Reduced, .roots = RootKind::Rational, .vary = true, .seed = 1, .cards = 0x02ef000497f5bfcfULL, .answers = 0x48a58bc687e6736dULL},
    {.kind = EquationKind::Reduced, .roots = RootKind::Rational, .vary = true, .seed = 7, .cards = 0x721c5824b079d996ULL, .answers = 0x6b814271f1931863ULL},
    {.kind = EquationKind::Reduced, .roots = RootKind::Rational, .vary = true, .seed = 20261215, .cards = 0x7c52b429b882a06eULL, .answers = 0x633afbcab6791b45ULL},
    {.kind = EquationKind::Reduced, .roots = RootKind::Real, .vary = false, .seed = 1, .cards = 0x93d5bdc401d04e1aULL, .answers = 0x4a5f9f6aa59cecbbULL},
    {.kind = EquationKind::Reduced, .roots = RootKind::Real, .vary = false, .seed = 7, .cards = 0xb4313b8752419babULL, .answers = 0x13b625f8fae2c3a5ULL},
    {.kind = EquationKind::Reduced, .roots = RootKind::Real, .vary = false, .seed = 20261215, .cards = 0xc016d52311b1110eULL, .answers = 0x62e5c0226e38712bULL},
    {.kind = EquationKind::Reduced, .roots = RootKind::Real, .vary = true, .seed = 1, .cards = 0xa87b2943e73a4499ULL, .answers = 0x4a5f9f6aa59cecbbULL},
    {.kind = EquationKind::Reduced, .roots = RootKind::Real, .vary = true, .seed = 7, .cards = 0xb39af06d028e9e0aULL, .answers = 0x13b625f8fae2c3a5ULL},
    {.kind = EquationKind::Reduced, .roots = RootKind::Real, .vary = true, .seed = 20261215, .cards = 0xa16ba06b3a51382aULL, .answers = 0x62e5c0226e38712bULL},
    {.kind = EquationKind::AllKinds, .roots = RootKind::Integer, .vary = false, .seed = 1, .cards = 0xb62131f0caa692b3ULL, .answers = 0x3edc374fe76151abULL},
    {.kind = EquationKind::AllKinds, .roots = RootKind::Integer, .vary = false, .seed = 7, .cards = 0x491c2d94eb40baa5ULL, .answers = 0x1d6d151a8ba4053cULL},
    {.kind = EquationKind::AllKinds, .roots = RootKind::Integer, .vary = false, .seed = 20261215, .cards = 0xe1bb99b14942eea4ULL, .answers = 0x9bca3aff3b627f03ULL},
    {.kind = EquationKind::AllKinds, .roots = RootKind::Integer, .vary = true, .seed = 1, .cards = 0x10ad0aa70ed7974aULL, .answers = 0x3edc374fe76151abULL},
    {.kind = EquationKind::AllKinds, .roots = RootKind::Integer, .vary = true, .seed = 7, .cards = 0xb08b83b81dfdd1eeULL, .answers = 0x1d6d151a8ba4053cULL},
    {.kind = EquationKind::AllKinds, .roots = RootKind::Integer, .vary = true, .seed = 20261215, .cards = 0xb2e7f541d7323db9ULL, .answers = 0x9bca3aff3b627f03ULL},
    {.kind = EquationKind::AllKinds, .roots = RootKind::Rational, .vary = false, .seed = 1, .cards = 0x44f3efe4b8f60cb1ULL, .answers = 0xbc8b1a89f780435bULL},
    {.kind = EquationKind::AllKinds, .roots = RootKind::Rational, .vary = false, .seed = 7, .cards = 0x97be073972158932ULL, .answers = 0x234f0096a9a4f29aULL},
    {.kind = EquationKind::AllKinds, .roots = RootKind::Rational, .vary = false, .seed = 20261215, .cards = 0x4a42deba1eba7d09ULL, .answers = 0x479dcc99826ad268ULL},
    {.kind = EquationKind::AllKinds, .roots = RootKind::Rational, .vary = true, .seed = 1, .cards = 0x4d768c69434ba7afULL, .answers = 0xbc8b1a89f780435bULL},
    {.kind = EquationKind::AllKinds, .roots = RootKind::Rational, .vary = true, .seed = 7, .cards = 0xbbdb5c0cb7bb8632ULL, .answers = 0x234f0096a9a4f29aULL},
    {.kind = EquationKind::AllKinds, .roots = RootKind::Rational, .vary = true, .seed = 20261215, .cards = 0x2cfa55f996eb5d8bULL, .answers = 0x479dcc99826ad268ULL},
    {.kind = EquationKind::AllKinds, .roots = RootKind::Real, .vary = false, .seed = 1, .cards = 0xee5919f8a45302deULL, .answers = 0xbf1f1ab99665fca0ULL},
    {.kind = EquationKind::AllKinds, .roots = RootKind::Real, .vary = false, .seed = 7, .cards = 0xfeecea575f7c3006ULL, .answers = 0x264d4d3f7890280aULL},
    {.kind = EquationKind::AllKinds, .roots = RootKind::Real, .vary = false, .seed = 20261215, .cards = 0x087cce2b4f36e18eULL, .answers = 0xebe5b08347c34cd4ULL},
    {.kind = EquationKind::AllKinds, .roots = RootKind::Real, .vary = true, .seed = 1, .cards = 0x9cf8fd7b0119e9ddULL, .answers = 0xbf1f1ab99665fca0ULL},
    {.kind = EquationKind::AllKinds, .roots = RootKind::Real, .vary = true, .seed = 7, .cards = 0x542a8fda74866752ULL, .answers = 0x264d4d3f7890280aULL},
    {.kind = EquationKind::AllKinds, .roots = RootKind::Real, .vary = true, .seed = 20261215, .cards = 0xff29e7bfc383204cULL, .answers = 0xebe5b08347c34cd4ULL},
};

// A failure says that some byte differs, not where. The pattern of failing rows helps: if only
// card hashes fail, look at how equations are written; if only answer hashes fail, look at how
// answers are written; if only some kinds or roots fail, look at what is special to them.
TEST(RtfDocuments, RealRunsGiveTheRecordedBytes) {
    // The checks in the loop do not stop it, so one run reports each row that differs, and the
    // pattern can be read from a single output.
    for (const RecordedRun& r : kRecorded) {
        // The range and the stamp are the same for all rows and are part of the hashed documents.
        // Another last card or another stamp text would therefore make the whole table out of
        // date. A fixed stamp also keeps the time of the run out of the bytes.
        const RunOptions options{.first = 1, .last = 40, .equationKind = r.kind, .rootKind = r.roots,
                                 .varyOrder = r.vary, .stamp = "(s)"};
        // A new source for each row makes its numbers depend on its own seed alone. With one
        // source shared by the loop, a row's cards would depend on how many numbers the rows
        // before it had drawn.
        SeededRandomSource rng(r.seed);
        // Also new for each row, so that nothing the generator remembers from one run can reach
        // the next, and the order of the table does not matter.
        GeneratorState st;
        CardList run;
        // The numbers are drawn here, and their order counts. An additional draw, or two draws
        // exchanged, gives other cards from the same seed and so other hashes, even when the RTF
        // code has not been touched.
        RunCards(st, rng, options, run);
        // Used directly instead of through ExportCardsAndAnswers, so the hash covers the bytes
        // that render returns, without file names, dialogs or saving.
        const RtfFormat rtf;
        // Names the failing row in the message. The seed is added by hand because the options do
        // not hold it, and without it the three seeds of a combination would look alike.
        const std::string name = FileStem(options) + " seed " + std::to_string(r.seed);
        // On a mismatch GoogleTest prints both values in decimal, while the table is in
        // hexadecimal, so convert the new value before searching for it or entering it there.
        EXPECT_EQ(Fnv1a(rtf.render(run.cards, PaneKind::Cards)), r.cards) << name;
        // Rendered from the same card list as the line above, so the two hashes of a row describe
        // one run. Both checks are made even if the first fails, which shows whether one document
        // changed or both.
        EXPECT_EQ(Fnv1a(rtf.render(run.cards, PaneKind::Answers)), r.answers) << name;
    }
}

}  // namespace
}  // namespace quad
