// The check of a key: every equation of the cards solved as printed and its answer compared
// with the printed one.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/card.h"
#include "notation/notation.h"

namespace quad::solve {

struct Mismatch {
    int32_t card = 0;
    // 1..8, the equation's number on its card.
    int32_t line = 0;
    std::string equation;
    std::string printed;
    // The solver's answer, or why it could not solve the equation.
    std::string solved;
    // The equation itself could not be solved: refused as no equation, or too large.
    bool unsolved = false;
};

struct CheckReport {
    // Answers that agree with the solution, of all the answers checked.
    int64_t agreed = 0;
    int64_t total = 0;
    std::vector<Mismatch> mismatches;
};

// Checks the cards of a run one after another into a report. A run prints the same equation
// with the same answer many times over, so a line and answer once found to agree are kept, in
// a table of fixed size, and not solved again; a new pair takes the slot of an old one, unless
// the old one was found again since the last new pair came, which spares it once. Every other
// pair is solved, a mismatch always.
class AnswerChecker {
public:
    // A table for a run of about `lines` equations: the more there are, the more of them are
    // kept, up to a ceiling.
    explicit AnswerChecker(int64_t lines = kCardLines);
    void checkCard(const Card& card, CheckReport& report);

private:
    // A slot holds the length of a line plus one and the length of its answer (its top bit set
    // once the pair is found again), then their bytes; a first byte 0 marks an empty slot, which
    // no pair matches, not even an empty line with an empty answer. One slot is one line of the
    // processor's cache.
    static constexpr size_t kSlotBytes = 64;
    static constexpr size_t kMostSlots = size_t{1} << 13;
    struct Slot {
        alignas(kSlotBytes) char bytes[kSlotBytes];
    };
    Slot& slotOf(std::string_view line, std::string_view answer);
    size_t m_slotMask;
    std::unique_ptr<Slot[]> m_slots;
    std::array<std::string, kCardLines> m_lines;
    std::array<std::string, kCardLines> m_printed;
};

// Every answer of the cards: agreed when it states exactly the roots of the solution, in its
// order (the smaller root first).
CheckReport CheckAnswers(std::span<const Card> cards);

// Checks every card on its way to another sink, which gets everything the run gives.
class CheckingSink final : public RunSink {
public:
    explicit CheckingSink(RunSink& next) : m_next(next) {}

    void setProgressMaximum(int64_t maximum) override { m_next.setProgressMaximum(maximum); }
    void setProgress(int64_t value) override { m_next.setProgress(value); }
    void startRun(const RunOptions& options) override {
        m_checker = AnswerChecker(CardCount(options) * kCardLines);
        m_next.startRun(options);
    }
    void startCard(int32_t number) override { m_next.startCard(number); }
    void appendCard(const Card& card) override {
        m_checker.checkCard(card, report);
        m_next.appendCard(card);
    }
    void takeCard(Card&& card) override {
        m_checker.checkCard(card, report);
        m_next.takeCard(std::move(card));
    }

    CheckReport report;

private:
    RunSink& m_next;
    AnswerChecker m_checker;
};

// "Ответы проверены: 240 из 240".
std::string CheckedText(const CheckReport& report);
// "Вариант 12, уравнение 5: в ответах «…», по решению «…»".
std::string MismatchText(const Mismatch& mismatch);
// For an equation the solver could not take: "Вариант 12, уравнение 5: нельзя проверить: …".
std::string UncheckedText(const Mismatch& mismatch);

}  // namespace quad::solve
