// A formula as the generator draws it: an equation or an answer as a short row of pieces, the
// numbers kept as numbers, so that every document sets it from its values and the line notation
// is written from it by one writer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quad {

struct FormulaPiece {
    enum class Kind : uint8_t {
        // Words, marks, signs between terms, whole numbers and decimals: text as it stands.
        Text,
        // x²: the unknown with its square raised.
        Square,
        // A fraction, proper or mixed: [-][whole ]numerator/denominator. Its minus, when it has
        // one, stands against it ("-1/2"); a term's sign is Text in front of it ("- 1/2").
        Fraction,
        // factor·√radicand / denominator; a factor or denominator of 1 is left out.
        Root,
        // (centre ± factor·√radicand) / denominator: both roots by the formula, or one of them
        // with its sign; a factor of 1 is left out.
        GroupedRoots,
        // The steps of a worked solution have three more. A 2 raised over the number or the
        // parenthesis in front of it: (-3)².
        RaisedTwo,
        // (centre ∓ factor) / denominator, the difference or sum not yet worked out: (-9 - 3)/2.
        // negative: the sign is a minus.
        GroupedFraction,
        // √(radicand/denominator), the fraction under the root as it stands.
        QuotientRoot,
    };
    // The sign between the centre and the root of grouped roots.
    enum class Sign : uint8_t { PlusMinus, Minus, Plus };
    Kind kind = Kind::Text;
    bool negative = false;
    Sign sign = Sign::PlusMinus;
    std::string text;
    int64_t whole = 0;
    int64_t numerator = 0;
    int64_t denominator = 1;
    int64_t factor = 1;
    int64_t radicand = 0;
    int64_t centre = 0;

    bool operator==(const FormulaPiece&) const = default;
};

struct Formula {
    std::vector<FormulaPiece> pieces;

    Formula() = default;
    // A formula that is text as it stands: a card read back from a file, or one made by hand,
    // whose pieces nobody drew.
    Formula(std::string text) {  // NOLINT(google-explicit-constructor)
        if (!text.empty()) {
            pieces.push_back(FormulaPiece{.text = std::move(text)});
        }
    }
    Formula(const char* text) : Formula(std::string(text)) {}  // NOLINT(google-explicit-constructor)

    bool operator==(const Formula&) const = default;
    // An empty formula: a slot no draw could fill.
    bool empty() const { return pieces.empty(); }

    // Text joins the text piece in front of it, so that a formula keeps one piece per run of
    // text however many marks and numbers were written into it.
    Formula& text(std::string_view words) {
        if (words.empty()) {
            return *this;
        }
        if (pieces.empty() || pieces.back().kind != FormulaPiece::Kind::Text) {
            pieces.push_back(FormulaPiece{});
        }
        pieces.back().text += words;
        return *this;
    }
    Formula& square() {
        pieces.push_back(FormulaPiece{.kind = FormulaPiece::Kind::Square});
        return *this;
    }
    Formula& fraction(bool negative, int64_t whole, int64_t numerator, int64_t denominator) {
        pieces.push_back(FormulaPiece{.kind = FormulaPiece::Kind::Fraction,
                                      .negative = negative,
                                      .whole = whole,
                                      .numerator = numerator,
                                      .denominator = denominator});
        return *this;
    }
    Formula& root(int64_t factor, int64_t radicand, int64_t denominator) {
        pieces.push_back(FormulaPiece{.kind = FormulaPiece::Kind::Root,
                                      .denominator = denominator,
                                      .factor = factor,
                                      .radicand = radicand});
        return *this;
    }
    Formula& groupedRoots(int64_t centre, int64_t factor, int64_t radicand, int64_t denominator,
                          FormulaPiece::Sign sign = FormulaPiece::Sign::PlusMinus) {
        pieces.push_back(FormulaPiece{.kind = FormulaPiece::Kind::GroupedRoots,
                                      .sign = sign,
                                      .denominator = denominator,
                                      .factor = factor,
                                      .radicand = radicand,
                                      .centre = centre});
        return *this;
    }
    Formula& raisedTwo() {
        pieces.push_back(FormulaPiece{.kind = FormulaPiece::Kind::RaisedTwo});
        return *this;
    }
    Formula& groupedFraction(int64_t centre, bool minus, int64_t other, int64_t denominator) {
        pieces.push_back(FormulaPiece{.kind = FormulaPiece::Kind::GroupedFraction,
                                      .negative = minus,
                                      .denominator = denominator,
                                      .factor = other,
                                      .centre = centre});
        return *this;
    }
    Formula& quotientRoot(int64_t radicand, int64_t denominator) {
        pieces.push_back(FormulaPiece{.kind = FormulaPiece::Kind::QuotientRoot,
                                      .denominator = denominator,
                                      .radicand = radicand});
        return *this;
    }
    Formula& append(const Formula& other) {
        for (const FormulaPiece& piece : other.pieces) {
            if (piece.kind == FormulaPiece::Kind::Text) {
                text(piece.text);
            } else {
                pieces.push_back(piece);
            }
        }
        return *this;
    }
};

// A formula compared with text would compare it with a formula nobody drew, never equal to a
// drawn one: compare its notation instead.
bool operator==(const Formula&, const char*) = delete;
bool operator==(const Formula&, const std::string&) = delete;

}  // namespace quad
