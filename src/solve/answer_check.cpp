// The check of a key against the solutions of its printed equations.
#include "solve/answer_check.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "solve/solver.h"

namespace quad::solve {

CheckReport CheckAnswers(std::span<const Card> cards) {
    CheckReport report;
    AnswerChecker checker(static_cast<int64_t>(cards.size()) * kCardLines);
    for (const Card& card : cards) {
        checker.checkCard(card, report);
    }
    return report;
}

namespace {

// Marks a kept pair's answer length once the pair has been found again.
constexpr unsigned char kFoundAgain = 0x80;

// The bytes of a text eight at a time into one hash: the table needs a spread of slots, not a
// hash that resists an adversary, and a hash of each byte would cost as much as the look-up.
uint64_t MixIn(uint64_t hash, std::string_view text) {
    constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
    const size_t size = text.size();
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, text.data() + i, 8);
        hash = (hash ^ word) * kMultiplier;
    }
    // The last bytes: the final eight of a longer text (some bytes twice), byte by byte in a
    // short one.
    uint64_t tail = size;
    if (size >= 8) {
        if (i < size) {
            std::memcpy(&tail, text.data() + size - 8, 8);
        }
    } else {
        for (; i < size; ++i) {
            tail = (tail << 8U) | static_cast<unsigned char>(text[i]);
        }
    }
    return (hash ^ tail) * kMultiplier;
}

}  // namespace

AnswerChecker::AnswerChecker(int64_t lines)
    : m_slotMask(std::bit_ceil(std::clamp(static_cast<size_t>(std::max<int64_t>(lines, 1)), size_t{64},
                                          kMostSlots)) -
                 1),
      m_slots(std::make_unique<Slot[]>(m_slotMask + 1)) {}

AnswerChecker::Slot& AnswerChecker::slotOf(std::string_view line, std::string_view answer) {
    const uint64_t hash = MixIn(MixIn(0, line), answer);
    return m_slots[(hash >> 32U) & m_slotMask];
}

void AnswerChecker::checkCard(const Card& card, CheckReport& report) {
    // The slots of the whole card are looked up first: each is likely far from the processor,
    // and fetched side by side the card waits for them once instead of eight times.
    std::array<Slot*, kCardLines> slots{};
    // The check reads what is printed: the card's lines as the notation writes them, into texts
    // kept from card to card.
    for (size_t k = 0; k < slots.size(); ++k) {
        m_lines[k].clear();
        AppendNotation(m_lines[k], card.equations[k]);
        m_printed[k].clear();
        AppendNotation(m_printed[k], card.answers[k]);
    }
    for (size_t k = 0; k < slots.size(); ++k) {
        if (2 + m_lines[k].size() + m_printed[k].size() <= kSlotBytes) {
            slots[k] = &slotOf(m_lines[k], m_printed[k]);
            __builtin_prefetch(slots[k]->bytes);
        }
    }
    for (size_t k = 0; k < slots.size(); ++k) {
        const std::string& line = m_lines[k];
        const std::string& printed = m_printed[k];
        Slot* slot = slots[k];
        ++report.total;
        if (slot != nullptr && static_cast<unsigned char>(slot->bytes[0]) == line.size() + 1 &&
            (static_cast<unsigned char>(slot->bytes[1]) & ~kFoundAgain) == printed.size() &&
            std::memcmp(slot->bytes + 2, line.data(), line.size()) == 0 &&
            std::memcmp(slot->bytes + 2 + line.size(), printed.data(), printed.size()) == 0) {
            slot->bytes[1] = static_cast<char>(slot->bytes[1] | kFoundAgain);
            ++report.agreed;
            continue;
        }
        if (AnswerAgrees(line, printed)) {
            ++report.agreed;
            if (slot != nullptr && (slot->bytes[1] & kFoundAgain) != 0) {
                // A pair found again is spared once: a run's many pairs printed once only
                // would otherwise push out the few it prints over and over.
                slot->bytes[1] = static_cast<char>(slot->bytes[1] & ~kFoundAgain);
            } else if (slot != nullptr) {
                slot->bytes[0] = static_cast<char>(line.size() + 1);
                slot->bytes[1] = static_cast<char>(printed.size());
                std::memcpy(slot->bytes + 2, line.data(), line.size());
                std::memcpy(slot->bytes + 2 + line.size(), printed.data(), printed.size());
            }
            continue;
        }
        // A mismatch, solved again for what the report says of it.
        const SolveResult result = SolveEquation(line, Steps::AnswerOnly, printed);
        const std::string solved = result.solution ? result.solution->answer : result.problem;
        report.mismatches.push_back(
            {card.number, static_cast<int32_t>(k + 1), line, printed, solved, !result.solution});
    }
}

std::string CheckedText(const CheckReport& report) {
    return "Ответы проверены: " + std::to_string(report.agreed) + " из " + std::to_string(report.total);
}

std::string MismatchText(const Mismatch& mismatch) {
    return std::string(kVariantWord) + " " + std::to_string(mismatch.card) + ", уравнение " +
           std::to_string(mismatch.line) + ": в ответах «" + mismatch.printed + "», по решению «" +
           mismatch.solved + "»";
}

std::string UncheckedText(const Mismatch& mismatch) {
    return std::string(kVariantWord) + " " + std::to_string(mismatch.card) + ", уравнение " +
           std::to_string(mismatch.line) + ": нельзя проверить: " + mismatch.solved + " «" + mismatch.equation +
           "»";
}

}  // namespace quad::solve
