// What a run gets when given nothing: the date and time in parentheses, a new series.
#include "front/run_inputs.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace quad {
namespace {

TEST(RunStamp, DayMonthYearAndTimeWhateverTheLocale) {
    const std::string previous = std::setlocale(LC_TIME, nullptr);
    std::setlocale(LC_TIME, "C");
    std::tm moment{};
    moment.tm_year = 2026 - 1900;
    moment.tm_mon = 11;
    moment.tm_mday = 14;
    moment.tm_hour = 9;
    moment.tm_min = 5;
    moment.tm_sec = 3;
    EXPECT_EQ(StampText(moment), "(14.12.2026 09:05:03)");
    std::setlocale(LC_TIME, previous.c_str());
    const std::string now = LocalStamp();
    EXPECT_EQ(now.front(), '(');
    EXPECT_EQ(now.back(), ')');
    EXPECT_NE(now.find(' '), std::string::npos);
}

TEST(RunInputs, NewSeriesFitsNineDigits) {
    for (int i = 0; i < 100; ++i) {
        EXPECT_LT(NewSeries(), 1'000'000'000u);
    }
}

}  // namespace
}  // namespace quad
