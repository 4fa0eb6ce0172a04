// The number helpers: exact results, and the order in which they draw.
#include "gen/number_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <type_traits>

#include "support/scripted_random.h"

namespace quad {
namespace {

using test::DrawScript;
using test::ScriptedRandom;

TEST(NumberHelpers, PowerOfTenGivesOneFollowedByZeros) {
    // The argument counts digits, not zeros: n gives 10^(n-1), the smallest number of n digits, so
    // 1 gives 1 and 3 gives 100.
    EXPECT_EQ(PowerOfTen(1), 1);
    EXPECT_EQ(PowerOfTen(2), 10);
    EXPECT_EQ(PowerOfTen(3), 100);
    EXPECT_EQ(PowerOfTen(10), 1000000000);
}

TEST(NumberHelpers, FiniteDecimalDenominatorsHaveOnlyTwosAndFives) {
    // For example 40 is 2 * 2 * 2 * 5, and 1 has no prime factor at all, so both pass.
    for (int64_t d : {1, 2, 4, 5, 8, 10, 16, 20, 25, 40, 50, 100}) {
        EXPECT_TRUE(IsFiniteDecimalDen(d)) << d;
    }
    // One other prime factor is enough to fail: 6, 12 and 15 each contain a 3. Zero and negative
    // numbers are answered with false as well.
    for (int64_t d : {3, 6, 7, 12, 15, -4, 0}) {
        EXPECT_FALSE(IsFiniteDecimalDen(d)) << d;
    }
}

TEST(NumberHelpers, DecimalTextUsesCommaAndNeverAnExponentForSmallValues) {
    // The text holds at most 15 significant digits: 123456789012345.6 has 16 and is rounded to
    // ...346, and 999999999999999.9 rounds up to 10^15, which is then written with an exponent.
    // Leading zeros are not counted, so 1/3000 shows three zeros behind the comma and then 15
    // digits. Small values such as 1/80000 are written out in full.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1.0 / 8, "0,125"},
        {5.0 / 2, "2,5"},
        {7.0, "7"},
        {1.0 / 10000, "0,0001"},
        {1.0 / 20000, "0,00005"},
        {1.0 / 80000, "0,0000125"},
        {-5.0 / 2, "-2,5"},
        {-1.0 / 20000, "-0,00005"},
        {0.1, "0,1"},
        {1234.5, "1234,5"},
        {1e15, "1E15"},
        {1.5e15, "1,5E15"},
        {0.0, "0"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {100.0 / 3, "33,3333333333333"},
        {1.0 / 3000, "0,000333333333333333"},
        {123456789012345.6, "123456789012346"},
        {999999999999999.9, "1E15"},
        {0.000015, "0,000015"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecimalText(c.value), c.text) << c.value;
    }
}

TEST(NumberHelpers, MixedFractionTextPutsTheSignInFrontOfTheWholePart) {
    // The sign is that of the quotient, wherever it stood: (-7, 3) and (7, -3) both give "-2 1/3",
    // and two minus signs cancel. The remainder is written without a sign, and a whole part of
    // zero is left out, as in "-1/6".
    const struct {
        int64_t p, q;
        const char* text;
    } cases[] = {
        {7, 3, "2 1/3"},   {2, 3, "2/3"},   {-7, 3, "-2 1/3"}, {7, -3, "-2 1/3"},
        {-7, -3, "2 1/3"}, {-1, 6, "-1/6"}, {1, 3, "1/3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MixedFractionText(c.p, c.q), c.text) << c.p << "/" << c.q;
    }
}

TEST(NumberHelpers, GcdOfPositiveNumbers) {
    EXPECT_EQ(Gcd(12, 18), 6);
    EXPECT_EQ(Gcd(7, 1), 1);
    EXPECT_EQ(Gcd(5, 5), 5);
    EXPECT_EQ(Gcd(1000000007, 1), 1);
}

TEST(NumberHelpers, ReduceFractionKeepsEachSignWhereItWas) {
    // Both parts are divided by their positive common divisor: (-6, -4) has 2 and becomes (-3,
    // -2), so the two signs do not cancel. A zero numerator leaves the fraction as it is, 0/18 and
    // not 0/1.
    const struct {
        int32_t num, den, wantNum, wantDen;
    } cases[] = {
        {12, 18, 2, 3}, {-12, 18, -2, 3}, {12, -18, 2, -3}, {-6, -4, -3, -2}, {0, 18, 0, 18},
        {7, 1, 7, 1},   {64, 16, 4, 1},   {-1, 6, -1, 6},   {6, 6, 1, 1},
    };
    for (const auto& c : cases) {
        // ReduceFraction changes its arguments in place, so it works on copies and the case stays
        // whole for the message.
        int32_t num = c.num;
        int32_t den = c.den;
        ReduceFraction(num, den);
        EXPECT_EQ(num, c.wantNum) << c.num << "/" << c.den;
        EXPECT_EQ(den, c.wantDen) << c.num << "/" << c.den;
    }
}

TEST(NumberHelpers, RandomDigitsDrawsDigitByDigitAndRedrawsATrailingZero) {
    // 3 digits: 4 0 0 ends in zero and is thrown away; then 1 0 7.
    auto rng = DrawScript()
                   .draw(1, 9, 4)
                   .draw(0, 9, 0)
                   .draw(0, 9, 0)
                   .draw(1, 9, 1)
                   .draw(0, 9, 0)
                   .draw(0, 9, 7)
                   .source();
    // The first digit is drawn from 1 to 9 so that the number has its full length, the others from
    // 0 to 9. A zero at the end discards all three digits, not just the last, which is why 107
    // takes six draws.
    EXPECT_EQ(RandomDigits(rng, 3), 107);
    EXPECT_EQ(rng.remaining(), 0u);

    auto one = DrawScript().draw(1, 9, 9).source();
    EXPECT_EQ(RandomDigits(one, 1), 9);
    // Zero digits give 0 without a draw; the script is already used up here, so a draw would fail.
    EXPECT_EQ(RandomDigits(one, 0), 0);
    EXPECT_EQ(one.remaining(), 0u);
}

TEST(NumberHelpers, RandomDivisorListsPairsSmallerFirstWithSquareRootsTwice) {
    // The list runs in pairs d, n/d with d rising: 12 gives 1, 12, 2, 6, 3, 4. A square root pairs
    // with itself, so 36 ends in 6, 6 and its 6 is twice as likely as any other divisor.
    const struct {
        int32_t n;
        std::vector<int32_t> list;
    } cases[] = {
        {12, {1, 12, 2, 6, 3, 4}}, {36, {1, 36, 2, 18, 3, 12, 4, 9, 6, 6}}, {1, {1, 1}}, {7, {1, 7}},
        {4, {1, 4, 2, 2}},
    };
    for (const auto& c : cases) {
        for (size_t i = 0; i < c.list.size(); ++i) {
            // The single scripted draw is the index, so going through all i reads the whole list
            // out of the function.
            ScriptedRandom rng{static_cast<int32_t>(i)};
            EXPECT_EQ(RandomDivisor(rng, c.n), c.list[i]) << "n=" << c.n << " entry " << i;
            // Stops the test if there was not exactly one draw, as the next line reads the first
            // bound.
            ASSERT_EQ(rng.bounds().size(), 1u);
            // The bound is the length of the list with the doubled root counted: 4 for n = 4, not
            // 3.
            EXPECT_EQ(rng.bounds()[0], static_cast<int32_t>(c.list.size())) << "n=" << c.n;
        }
    }
}

TEST(NumberHelpers, ExtractSquareSplitsOffTheSquareFactor) {
    // Each case satisfies n = out * out * in with the largest possible out: 72 is 6 * 6 * 2, not 3
    // * 3 * 8. Zero gives 1 and 0, so the factor outside the root is never 0.
    const struct {
        int32_t n, out, in;
    } cases[] = {
        {12, 2, 3}, {72, 6, 2}, {49, 7, 1},    {30, 1, 30}, {1, 1, 1},
        {2, 1, 2},  {0, 1, 0},  {1024, 32, 1}, {98, 7, 2},  {9973 * 4, 2, 9973},
    };
    for (const auto& c : cases) {
        EquationParts eq;
        // Set to something other than 1, so the check below shows that the function writes the
        // denominator itself and does not rely on a fresh object.
        eq.sqrtDen = 5;
        ExtractSquare(eq, c.n);
        EXPECT_EQ(eq.sqrtOut, c.out) << c.n;
        EXPECT_EQ(eq.sqrtIn, c.in) << c.n;
        EXPECT_EQ(eq.sqrtDen, 1) << c.n;
    }
}

TEST(NumberHelpers, RandomSmallOrLargeDrawsTheCoinFirst) {
    // A coin of 0 draws from the range given, a coin of 1 from 11 to 100. The order matters:
    // drawing the number before the coin would give other numbers from the same seed.
    auto small = DrawScript().draw(0, 1, 0).draw(2, 10, 7).source();
    EXPECT_EQ(RandomSmallOrLarge(small, 2, 10), 7);
    auto large = DrawScript().draw(0, 1, 1).draw(11, 100, 64).source();
    EXPECT_EQ(RandomSmallOrLarge(large, 2, 10), 64);
    // The counts can't be negative, so a sum of zero means that both scripts were used up.
    EXPECT_EQ(small.remaining() + large.remaining(), 0u);
}

TEST(NumberHelpers, MatchesDecimalModeFollowsTheMode) {
    // A mode that makes no request matches no denominator, neither 8, which gives a finite
    // decimal, nor 3, which does not. The two asking modes are opposites of each other.
    const struct {
        DecimalMode mode;
        int64_t d;
        bool want;
    } cases[] = {
        {DecimalMode::Terminating, 8, true},  {DecimalMode::NonTerminating, 8, false},
        {DecimalMode::Terminating, 3, false}, {DecimalMode::NonTerminating, 3, true},
        {DecimalMode::NoRequest, 8, false},   {DecimalMode::NotStepped, 8, false},
        {DecimalMode::NoRequest, 3, false},   {DecimalMode::NotStepped, 3, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchesDecimalMode(c.mode, c.d), c.want) << NumberOf(c.mode) << " " << c.d;
    }
}

TEST(NumberHelpers, ApplyLeadSignNegatesNumeratorsOnly) {
    EquationParts eq{.aNum = 3, .aDen = 2, .bNum = -5, .bDen = 1, .cNum = 0, .cDen = 7};
    // True means that the lead sign is positive and leaves the parts alone; false negates the
    // three numerators. Negating the denominators too would cancel the change.
    ApplyLeadSign(true, eq);
    EXPECT_EQ(eq.aNum, 3);
    ApplyLeadSign(false, eq);
    EXPECT_EQ(eq.aNum, -3);
    EXPECT_EQ(eq.bNum, 5);
    EXPECT_EQ(eq.cNum, 0);
    EXPECT_EQ(eq.aDen, 2);
    EXPECT_EQ(eq.bDen, 1);
    EXPECT_EQ(eq.cDen, 7);
}

TEST(RandomSource, SeededSourceIsRepeatableAndStaysInRange) {
    // Two sources with the same seed, drawn in step, must agree on each draw.
    SeededRandomSource a(42);
    SeededRandomSource b(42);
    std::vector<int> counts(7, 0);
    for (int i = 0; i < 7000; ++i) {
        const int32_t x = a.RandomBelow(7);
        ASSERT_EQ(x, b.RandomBelow(7));
        // The range is asserted rather than expected because x is used as an index into counts
        // below.
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 7);
        ++counts[static_cast<size_t>(x)];
    }
    for (int c : counts) {
        EXPECT_GT(c, 800);  // each value near 1000; a folded or stuck source fails this
    }
    // With a bound of 1 there is a single possible result.
    EXPECT_EQ(a.RandomBelow(1), 0);
}

// Answers that are terminating decimals are written from whole numbers; they must read exactly
// as the rounded quotient has always read, or the cards of a series would change.
TEST(NumberHelpers, RationalTextWritesDecimalsAsTheRoundedQuotientDoes) {
    // The reference divides in long double, rounds once to double and then formats, so
    // RationalText must agree with this text in each digit, rounding included.
    const auto quotientText = [](int64_t num, int64_t den) {
        return DecimalText(
            static_cast<double>(static_cast<long double>(num) / static_cast<long double>(den)));
    };
    std::vector<int64_t> dens;
    // Collects the products of 2^0 to 2^40 with 5^0 to 5^20 that fit in 64 bits. The test against
    // INT64_MAX / five comes before the multiplication, so the product can't overflow.
    for (int64_t two = 1; two <= (int64_t{1} << 40); two *= 2) {
        for (int64_t five = 1; five <= 95367431640625 && two <= INT64_MAX / five; five *= 5) {
            dens.push_back(two * five);
        }
    }
    // The long values lie on both sides of 15 digits, where the text begins to round and to use an
    // exponent. INT64_MIN + 1 is the lowest value that can still be negated in 64 bits.
    std::vector<int64_t> nums = {0,
                                 1,
                                 -1,
                                 7,
                                 -13,
                                 125,
                                 1000,
                                 -99999,
                                 123456789012345,
                                 -999999999999999,
                                 1000000000000000,
                                 1234567890123456,
                                 INT64_MAX,
                                 INT64_MIN + 1};
    // Steps of 3 from -400 reach odd and even numbers and multiples of 5, so some fractions can be
    // reduced and others not.
    for (int64_t n = -400; n <= 400; n += 3) {
        nums.push_back(n);
    }
    for (const int64_t den : dens) {
        for (const int64_t num : nums) {
            // Asserted, so the first mismatch ends the test instead of flooding the output from
            // thousands of pairs.
            ASSERT_EQ(RationalText(num, den), quotientText(num, den)) << num << "/" << den;
        }
    }
    EXPECT_EQ(RationalText(-3, 8), "-0,375");
    EXPECT_EQ(RationalText(1, 80000), "0,0000125");
    EXPECT_EQ(RationalText(4500, 4), "1125");
    // The denominator 3 has no finite decimal, so the answer is a mixed fraction and not a rounded
    // quotient.
    EXPECT_EQ(RationalText(7, 3), "2 1/3");
}

// The source as its definition reads, written out plainly: whatever the program's source does
// to draw faster, its draws must be these, in this order, whatever the bounds and rejections,
// or every set made from a series number would change.
class SteppedPcg {
public:
    explicit SteppedPcg(uint64_t seed) {
        // SplitMix advances seed through its reference, so the two calls give different values and
        // their order is fixed: state first, then increment.
        m_state = SplitMix(seed);
        // The lowest bit is set because the generator's step needs an odd increment to run through
        // all its states.
        m_increment = SplitMix(seed) | 1U;
    }
    int32_t below(uint32_t range) {
        // The unsigned negation gives 2^32 - range, so this is 2^32 mod range: 4 for a range of 7,
        // 2^30 for 3 * 2^29. A range of 0 would divide by zero, so callers pass positive bounds.
        const uint32_t threshold = static_cast<uint32_t>(-range) % range;
        uint64_t product = static_cast<uint64_t>(next()) * range;
        // The low half decides whether a draw counts. Rejecting those below the threshold leaves
        // each result equally many outputs; without it some results would come up slightly more
        // often.
        while (static_cast<uint32_t>(product) < threshold) {
            product = static_cast<uint64_t>(next()) * range;
        }
        // The high half of a 32-bit output times range lies from 0 to range - 1.
        return static_cast<int32_t>(product >> 32);
    }

private:
    static uint64_t SplitMix(uint64_t& x) {
        // Changes the caller's variable, which is how one seed yields a series of values.
        x += 0x9E3779B97F4A7C15ULL;
        uint64_t z = x;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    uint32_t next() {
        // The output is made from the state before the step, so the step may come first without
        // changing the result.
        const uint64_t old = m_state;
        m_state = old * 6364136223846793005ULL + m_increment;
        const auto xorshifted = static_cast<uint32_t>(((old >> 18U) ^ old) >> 27U);
        const auto rotation = static_cast<uint32_t>(old >> 59U);
        // Rotates right by 0 to 31 bits. For a rotation of 0 the left shift would be 32, which is
        // undefined for a 32-bit value; the mask turns it into 0.
        return (xorshifted >> rotation) | (xorshifted << ((32U - rotation) & 31U));
    }
    uint64_t m_state;
    uint64_t m_increment;
};

TEST(RandomSource, SeededSourceDrawsAsItsPlainDefinitionDoes) {
    // Small bounds as the generators use them, and bounds that reject often (3 * 2^29 rejects a
    // quarter of its outputs), so that redraws fall among ordinary draws.
    const std::vector<int32_t> bounds = {1, 2, 25, 7, 90, 100, 1000003, 1610612736, 2147483647, 25, 10};
    for (const uint64_t seed : {uint64_t{0}, uint64_t{9}, uint64_t{42}, ~uint64_t{0}}) {
        SeededRandomSource source(seed);
        SteppedPcg stepped(seed);
        for (int i = 0; i < 20000; ++i) {
            // Changes the bound with each draw, so a source that prepares outputs ahead must not
            // tie them to one bound.
            const int32_t bound = bounds[static_cast<size_t>(i) % bounds.size()];
            ASSERT_EQ(source.below(bound), stepped.below(static_cast<uint32_t>(bound)))
                << "seed " << seed << ", draw " << i;
        }
        // A copy goes on as the original does.
        SeededRandomSource copy = source;
        // The stepped source draws once per round and both others are compared with that value.
        // They must advance separately, and the bound is one that often needs redraws.
        for (int i = 0; i < 100; ++i) {
            const int32_t expected = stepped.below(1610612736);
            ASSERT_EQ(copy.RandomBelow(1610612736), expected) << "seed " << seed << ", draw " << i;
            ASSERT_EQ(source.below(1610612736), expected) << "seed " << seed << ", draw " << i;
        }
    }
    // Several draws at once are the same draws as one after another.
    for (const uint64_t seed : {uint64_t{3}, uint64_t{9}}) {
        SeededRandomSource source(seed);
        SteppedPcg stepped(seed);
        for (int i = 0; i < 5000; ++i) {
            const int32_t bound = bounds[static_cast<size_t>(i) % bounds.size()];
            int32_t five[5];
            int32_t eight[8];
            int32_t one[1];
            // Accepts at once, so each call below makes a single attempt. Its parameter is generic
            // because the three arrays differ in length.
            const auto firstAttempt = [](const auto&) { return true; };
            DrawEachBelowUntil(source, bound, five, firstAttempt);
            DrawEachBelowUntil(source, bound, eight, firstAttempt);
            DrawEachBelowUntil(source, bound, one, firstAttempt);
            // Joined in the order of the calls, 5 + 8 + 1 draws, to be compared with 14 single
            // ones.
            std::vector<int32_t> got(five, five + 5);
            got.insert(got.end(), eight, eight + 8);
            got.push_back(one[0]);
            for (size_t j = 0; j < got.size(); ++j) {
                ASSERT_EQ(got[j], stepped.below(static_cast<uint32_t>(bound)))
                    << "seed " << seed << ", round " << i << ", draw " << j;
            }
        }
    }
    SeededRandomSource source(1);
    // A bound of 0 allows no result and is refused with an exception.
    EXPECT_THROW(source.below(0), std::invalid_argument);
}

TEST(RandomSource, DrawsUntilAcceptedAreTheDrawsOneAfterAnother) {
    // Every attempt a retry loop sees, and where the source stands after it, are those of the
    // draws one at a time; bounds that reject often bring the fall back among the attempts.
    const std::vector<int32_t> bounds = {25, 2, 1610612736, 1000003, 7};
    const auto check = [&](auto count) {
        // The count arrives as a type, so it is a constant here and can size the arrays.
        constexpr int kCount = decltype(count)::value;
        for (const int32_t bound : bounds) {
            for (const uint64_t seed : {uint64_t{3}, uint64_t{9}, ~uint64_t{0}}) {
                SeededRandomSource source(seed);
                SteppedPcg stepped(seed);
                for (int round = 0; round < 300; ++round) {
                    // Collects each attempt, the refused ones too, since those also use up draws.
                    std::vector<int32_t> seen;
                    int32_t drawn[kCount];
                    int attempts = 0;
                    // The sum is taken in 64 bits because two draws below 1610612736 can exceed
                    // the 32-bit range.
                    DrawEachBelowUntil(source, bound, drawn, [&](const int32_t (&d)[kCount]) {
                        seen.insert(seen.end(), d, d + kCount);
                        // Accepts about one attempt in five, the tenth at the latest.
                        return ++attempts == 10 || (int64_t{d[0]} + d[kCount - 1]) % 5 == 0;
                    });
                    for (size_t j = 0; j < seen.size(); ++j) {
                        ASSERT_EQ(seen[j], stepped.below(static_cast<uint32_t>(bound)))
                            << kCount << " at once, bound " << bound << ", seed " << seed << ", round " << round
                            << ", draw " << j;
                    }
                    // The array must end up holding the last attempt, the one accepted, and not an
                    // earlier one.
                    ASSERT_TRUE(std::equal(drawn, drawn + kCount, seen.end() - kCount));
                }
                // One more draw shows that the source stands right behind the last attempt and has
                // used up nothing beyond it.
                ASSERT_EQ(source.below(bound), stepped.below(static_cast<uint32_t>(bound)));
            }
        }
    };
    check(std::integral_constant<int, 1>{});
    check(std::integral_constant<int, 2>{});
    check(std::integral_constant<int, 4>{});
    check(std::integral_constant<int, 5>{});

    // A scripted source gives its draws one at a time, attempt after attempt.
    ScriptedRandom scripted{3, 1, 4, 1, 9, 2, 6};
    int32_t pair[2];
    int attempts = 0;
    // The script is read in pairs: (3, 1) and (4, 1) are refused because the first is not 9, then
    // (9, 2) is accepted. That makes three attempts and leaves the 6.
    DrawEachBelowUntil(scripted, 10, pair, [&](const int32_t (&d)[2]) {
        ++attempts;
        return d[0] > d[1] && d[0] == 9;
    });
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(pair[0], 9);
    EXPECT_EQ(pair[1], 2);
    EXPECT_EQ(scripted.remaining(), 1U);
    SeededRandomSource refused(1);
    // The predicate would accept anything, so the exception can come from the bound alone.
    EXPECT_THROW(DrawEachBelowUntil(refused, 0, pair, [](const int32_t (&)[2]) { return true; }),
                 std::invalid_argument);
}

TEST(RandomSource, SmallOrLargeDrawsAtOnceAreTheDrawsOneAfterAnother) {
    // The bounds of the retry loops, and bounds whose low halves often need rejecting, so that
    // the fall back to one draw at a time comes among the draws at once.
    const struct {
        const char* name;
        int32_t lo[4];
        int32_t hi[4];
    } cases[] = {
        {.name = "two fractions", .lo = {1, 2, 1, 2}, .hi = {9, 10, 9, 10}},
        {.name = "often rejected", .lo = {1, 2, 1, 5}, .hi = {1610612736, 10, 1000003, 1610612736}},
    };
    for (const auto& c : cases) {
        for (const uint64_t seed : {uint64_t{3}, uint64_t{9}, ~uint64_t{0}}) {
            // One source draws in groups and the other singly; from the same seed they must stay
            // level throughout.
            SeededRandomSource atOnce(seed);
            SeededRandomSource oneByOne(seed);
            for (int i = 0; i < 5000; ++i) {
                int32_t four[4];
                RandomSmallOrLargeEach(atOnce, c.lo, c.hi, four);
                // The number of draws comes from the array's type, so a group of three needs
                // arrays of its own. Alternating four and three makes the groups start at changing
                // places in the stream.
                const int32_t threeLo[3] = {c.lo[0], c.lo[1], c.lo[2]};
                const int32_t threeHi[3] = {c.hi[0], c.hi[1], c.hi[2]};
                int32_t three[3];
                RandomSmallOrLargeEach(atOnce, threeLo, threeHi, three);
                for (size_t j = 0; j < 4; ++j) {
                    ASSERT_EQ(four[j], RandomSmallOrLarge(oneByOne, c.lo[j], c.hi[j]))
                        << c.name << ", seed " << seed << ", round " << i << ", draw " << j;
                }
                for (size_t j = 0; j < 3; ++j) {
                    ASSERT_EQ(three[j], RandomSmallOrLarge(oneByOne, c.lo[j], c.hi[j]))
                        << c.name << ", seed " << seed << ", round " << i << ", draw " << 4 + j;
                }
            }
            // A last common draw catches a group that took too many or too few outputs in the
            // final round.
            EXPECT_EQ(atOnce.below(1000000), oneByOne.below(1000000)) << c.name;
        }
    }
    // An empty small range is refused only when its coin asks for it, at the same draw as the
    // draws one at a time refuse it.
    {
        // The second range, 5 to 4, is empty, while its large range is still usable. The call
        // therefore fails or succeeds according to the second coin.
        const int32_t lo[2] = {1, 5};
        const int32_t hi[2] = {9, 4};
        SeededRandomSource atOnce(9);
        SeededRandomSource oneByOne(9);
        int refused = 0;
        for (int i = 0; i < 64; ++i) {
            int32_t two[2] = {};
            bool atOnceRefused = false;
            try {
                RandomSmallOrLargeEach(atOnce, lo, hi, two);
            } catch (const std::invalid_argument&) {
                atOnceRefused = true;
            }
            // The first number is compared even when the call was refused, so it must be stored
            // before the exception leaves.
            ASSERT_EQ(RandomSmallOrLarge(oneByOne, lo[0], hi[0]), two[0]) << "round " << i;
            try {
                const int32_t second = RandomSmallOrLarge(oneByOne, lo[1], hi[1]);
                // Reached when the single draw succeeded, so the draw at once must have succeeded
                // too; the handler below checks the opposite case.
                ASSERT_FALSE(atOnceRefused) << "round " << i;
                ASSERT_EQ(second, two[1]) << "round " << i;
            } catch (const std::invalid_argument&) {
                ASSERT_TRUE(atOnceRefused) << "round " << i;
                // The loop goes on after a refusal, so the next round also shows that both sources
                // stopped at the same draw.
                ++refused;
            }
        }
        // Makes sure that the refusal really happened; with no refused round the handlers above
        // would have checked nothing.
        EXPECT_GT(refused, 0);
    }
    // Any other source draws one at a time, coin first.
    ScriptedRandom scripted{1, 5, 0, 3};
    int32_t two[2];
    const int32_t lo[2] = {1, 2};
    const int32_t hi[2] = {9, 10};
    RandomSmallOrLargeEach(scripted, lo, hi, two);
    // A coin of 1 takes the large range, and the draw of 5 counts from its start: 11 + 5.
    EXPECT_EQ(two[0], 16);
    // A coin of 0 takes the small range, and the draw of 3 counts from its lower end: 2 + 3.
    EXPECT_EQ(two[1], 5);
}

TEST(RandomSource, ScriptedSourceFailsLoudlyWhenOutOfDrawsOrRange) {
    ScriptedRandom rng{3};
    // The scripted 3 is not below the bound 3, so it is refused rather than folded into range; a
    // wrong script then shows up at the draw where it goes wrong.
    EXPECT_THROW(rng.RandomBelow(3), std::logic_error);
    EXPECT_THROW(rng.RandomBelow(3), std::logic_error);
}

}  // namespace
}  // namespace quad
