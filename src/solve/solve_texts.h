// The solver's own texts: the words of the worked steps and of its refusals and reports.
#pragma once

#include <string_view>

namespace quad::solve {

inline constexpr const char* kAnswerWord = "Ответ: ";
inline constexpr const char* kTimes = " · ";
inline constexpr const char* kOr = " или ";
inline constexpr const char* kFirstRoot = "x₁";
inline constexpr const char* kSecondRoot = "x₂";
inline constexpr const char* kQuarterDiscriminant = "D₁";

inline constexpr const char* kMoveLeft = "Перенесём все члены в левую часть: ";
inline constexpr const char* kSwapSides = "Поменяем части уравнения местами: ";
inline constexpr const char* kMoveRight = "Перенесём все члены в правую часть: ";
inline constexpr const char* kMultiplyBoth = "Умножим обе части на ";
inline constexpr const char* kDivideBoth = "Разделим обе части на ";
inline constexpr const char* kNoRootsSquare = "Квадрат числа не может быть отрицательным, корней нет.";
inline constexpr const char* kVieta = "По теореме, обратной теореме Виета:";
inline constexpr const char* kNoRootsDiscriminant = ", корней нет.";
inline constexpr const char* kOneRoot = "D = 0, уравнение имеет один корень:";
inline constexpr const char* kOneRootQuarter = "D₁ = 0, уравнение имеет один корень:";
// The one root with the numbers put in.
inline constexpr const char* kDoubleRoot = "x = -b/(2a) = ";
inline constexpr const char* kDoubleRootQuarter = "x = -k/a = ";
inline constexpr const char* kEvenB = " — чётное, k = ";

// Refusals of a line, for the teacher.
inline constexpr const char* kNotEquation = "не уравнение в записи карточек";
inline constexpr const char* kTooLarge = "число слишком велико для точного счёта";
inline constexpr const char* kNotQuadratic = "нет члена с x^";
// Its words in front of the x², for a solution that sets the x² raised.
inline constexpr const char* kNotQuadraticWords = "нет члена с ";
static_assert(std::string_view(kNotQuadratic).size() == std::string_view(kNotQuadraticWords).size() + 2 &&
              std::string_view(kNotQuadratic).starts_with(kNotQuadraticWords) &&
              std::string_view(kNotQuadratic).ends_with("x^"));

}  // namespace quad::solve
