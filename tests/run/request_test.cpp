// The one reader of run requests: what it takes, and the one message of each refusal.
#include "run/request.h"

#include <gtest/gtest.h>

#include <string>

namespace quad {
namespace {

struct Refusal {
    const char* name;
    // A case sets only the fields it is about; the rest keep the defaults of RequestText, which
    // must themselves be acceptable or another field's refusal would come first.
    RequestText text;
    RequestField field;
    const char* message;
};

// Each case expects exactly one refusal, even when several fields are wrong.
class RequestRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(RequestRefusals, NameTheFieldWhatItNeedsAndWhatItWasGiven) {
    const RequestReading reading = ReadRunRequest(GetParam().text);
    EXPECT_FALSE(reading.request.has_value());
    // Must stop the test here, since the checks below read through the optional.
    ASSERT_TRUE(reading.problem.has_value());
    EXPECT_EQ(reading.problem->field, GetParam().field);
    EXPECT_EQ(reading.problem->message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, RequestRefusals,
    ::testing::Values(
        Refusal{.name = "FirstEmpty",
                .text = {.first = ""},
                .field = RequestField::First,
                .message = "Начальный №: нужно целое число от 1 до 9999"},
        Refusal{.name = "FirstWithBlank",
                .text = {.first = " 1"},
                .field = RequestField::First,
                .message = "Начальный №: нужно целое число от 1 до 9999, а не « 1»"},
        Refusal{.name = "FirstBeforeSeries",
                .text = {.first = "-1", .series = "x"},
                .field = RequestField::First,
                .message = "Начальный №: нужно целое число от 1 до 9999, а не «-1»"},
        Refusal{.name = "KindUnknown",
                .text = {.kind = "quadratic"},
                .field = RequestField::Kind,
                .message = "Вид уравнений: неизвестный вид (неполные, полные, приведенные, все, incomplete, complete, "
                           "reduced, all), а не «quadratic»"},
        Refusal{.name = "KindEmpty",
                .text = {.kind = ""},
                .field = RequestField::Kind,
                .message = "Вид уравнений: неизвестный вид (неполные, полные, приведенные, все, incomplete, complete, "
                           "reduced, all)"},
        Refusal{.name = "RootsUnknown",
                .text = {.roots = "complex"},
                .field = RequestField::Roots,
                .message = "Вид корней: неизвестный вид (целые, рациональные, вещественные, integer, rational, real), "
                           "а не «complex»"},
        Refusal{.name = "VaryNeitherYesNorNo",
                .text = {.vary = "yes"},
                .field = RequestField::Vary,
                .message = "варьировать записи: нужно 1 (да) или 0 (нет), а не «yes»"},
        Refusal{.name = "SeriesNegative",
                .text = {.series = "-1"},
                .field = RequestField::Series,
                .message = "Серия: нужно целое число от 0 до 18446744073709551615 или пусто, а не «-1»"},
        Refusal{.name = "TitleOnTwoLines",
                .text = {.title = "8А\nкласс"},
                .field = RequestField::Title,
                .message = "Подпись: управляющий символ в тексте «8А\\nкласс»"},
        Refusal{.name = "TitleWithAByteOrderMark",
                .text = {.title = "\ufeff8А"},
                .field = RequestField::Title,
                .message = "Подпись: невидимый знак в тексте «\\ufeff8А»"},
        Refusal{.name = "KeyUnknown",
                .text = {.key = "rows"},
                .field = RequestField::Key,
                .message = "Ответы в листах: нужно blocks (таблицами) или strips (полосками), а не «rows»"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The values sit at the edges of what is accepted: 9999 is the highest number allowed and the
// series is the largest unsigned 64-bit value. "Приведённые" and "REAL" show that kinds are
// matched without regard to case, and that "ё" is taken although the refusal lists the word with
// "е".
TEST(RequestReading, TakesEveryValueTheFrontsCanGive) {
    const RequestReading reading = ReadRunRequest({.first = "9998",
                                                   .last = "9999",
                                                   .kind = "Приведённые",
                                                   .roots = "REAL",
                                                   .vary = "1",
                                                   .series = "18446744073709551615",
                                                   .title = "8А класс",
                                                   .key = "strips"});
    // The streamed text is evaluated only when the check fails, so the absent problem of a good
    // reading is not touched. It counts on a problem being set whenever there is no request.
    ASSERT_TRUE(reading.request.has_value()) << reading.problem->message;
    // Refers into reading, which has to outlive it.
    const RunRequest& request = *reading.request;
    EXPECT_EQ(request.options.first, 9998);
    EXPECT_EQ(request.options.last, 9999);
    EXPECT_EQ(request.options.equationKind, EquationKind::Reduced);
    EXPECT_EQ(request.options.rootKind, RootKind::Real);
    EXPECT_TRUE(request.options.varyOrder);
    // Equals 2^64 - 1, beyond any signed 64-bit type, so parsing or storing the series as signed
    // would break this check.
    EXPECT_EQ(request.series, 18446744073709551615ULL);
    EXPECT_TRUE(request.titleGiven);
    // The title arrives as the stamp of the options; titleGiven separately records that there was
    // one, so a front can tell a given title from a missing one.
    EXPECT_EQ(request.options.stamp, "8А класс");
    EXPECT_EQ(request.key, KeyLayout::Strips);
}

// An absent value is not the same as an empty one: an empty kind is refused above, while a kind
// that was reset is accepted and stays unset in the options for the caller to fill in.
TEST(RequestReading, LeavesToTheFrontWhatIsNotGiven) {
    RequestText text;
    // Cleared by hand so that the case does not depend on what RequestText holds by default.
    text.kind.reset();
    text.roots.reset();
    const RequestReading reading = ReadRunRequest(text);
    ASSERT_TRUE(reading.request.has_value());
    EXPECT_FALSE(reading.request->options.equationKind.has_value());
    EXPECT_FALSE(reading.request->options.rootKind.has_value());
    EXPECT_FALSE(reading.request->series.has_value());
    EXPECT_FALSE(reading.request->titleGiven);
    // Unlike the kinds and the series, the key has no unset state in the request: left at its
    // default it reads as Blocks.
    EXPECT_EQ(reading.request->key, KeyLayout::Blocks);
    // Series 0 is a series like any other, not "none".
    EXPECT_EQ(ReadRunRequest({.series = "0"}).request->series, 0U);
}

}  // namespace
}  // namespace quad
