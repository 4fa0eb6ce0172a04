// Reading the panes' texts back into cards.
#include "solve/pane_text_read.h"

#include "text/integer_text.h"

namespace quad::solve {

namespace {

// The lines of a text, a "\r" before each "\n" dropped; empty lines kept, a last "\n" ends the
// last line.
class Lines {
public:
    // Holds only a view: the text must outlive this object and the lines it returns, so readers
    // copy what they keep into strings.
    explicit Lines(std::string_view text) : m_text(text) {}
    // The next line that is not empty, or nullopt at the end.
    std::optional<std::string_view> nextFilled() {
        while (auto line = next()) {
            if (!line->empty()) {
                return line;
            }
        }
        return std::nullopt;
    }
    // "a\n\nb" gives "a", "", "b", then nullopt, the last line needing no "\n".
    std::optional<std::string_view> next() {
        if (m_pos >= m_text.size()) {
            return std::nullopt;
        }
        const size_t end = m_text.find('\n', m_pos);
        std::string_view line = m_text.substr(m_pos, end == std::string_view::npos ? std::string_view::npos : end - m_pos);
        // Past the "\n", or at the end when there is none. For "a\n" this is already the text's
        // size, so no empty line follows "a".
        m_pos = end == std::string_view::npos ? m_text.size() : end + 1;
        // Counts only lines actually returned: at the end of the text the number stays that of the
        // last line.
        ++m_number;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        return line;
    }
    // The line last returned, from 1, skipped empty ones included; 0 before the first call.
    int64_t number() const { return m_number; }

private:
    std::string_view m_text;
    size_t m_pos = 0;
    int64_t m_number = 0;
};

// "12" at the start of a line up to its ". ": the card number of an answers header.
std::optional<int32_t> NumberBefore(std::string_view line, std::string_view after) {
    const size_t end = line.find(after);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    return ParseInteger<int32_t>(line.substr(0, end));
}

std::string Numbered(int32_t k) { return std::to_string(k) + ") "; }

TextProblem At(int64_t line, std::string what) { return {line, std::move(what)}; }

}  // namespace

// Stops at the first problem: the complete cards before it stay in the reading, the broken one is
// not added. A text with no filled line gives no cards and no problem.
CardsReading ReadCardsText(std::string_view text) {
    CardsReading reading;
    Lines lines(text);
    const std::string headerStart = std::string(kVariantWord) + " ";
    while (auto header = lines.nextFilled()) {
        Card card;
        const auto number = header->starts_with(headerStart)
                                ? NumberBefore(header->substr(headerStart.size()), ". ")
                                : std::nullopt;
        if (!number) {
            reading.problem = At(lines.number(), "ожидался заголовок карточки «" + headerStart + "N. …»");
            return reading;
        }
        card.number = *number;
        // A number was found, so ". " is there and find cannot fail; the stamp is all that follows
        // it.
        card.stamp = std::string(header->substr(header->find(". ") + 2));
        for (int32_t k = 1; k <= kCardLines; ++k) {
            // Not nextFilled: an empty line inside a card means that the card breaks off.
            const auto line = lines.next();
            const std::string start = Numbered(k);
            const char end = k == kCardLines ? '.' : ';';
            if (!line || line->empty()) {
                // An empty line is reported at its own number, the end of the text at the line
                // after the last one.
                reading.problem = At(lines.number() + (line ? 0 : 1), "карточка " + std::to_string(card.number) +
                                                         " обрывается: нет уравнения " + std::to_string(k));
                return reading;
            }
            if (!line->starts_with(start) || !line->ends_with(end) || line->size() < start.size() + 1) {
                reading.problem = At(lines.number(), "ожидалось уравнение «" + start + "…" + end + "»");
                return reading;
            }
            if (k == 1) {
                // Noted before the card is complete, so after a problem this list can be one
                // longer than the cards.
                reading.firstEquationLines.push_back(lines.number());
            }
            // Cuts off the number and the end mark: "3) x;" has 5 characters, 3 of them the start,
            // which leaves "x".
            card.equations[static_cast<size_t>(k - 1)] =
                std::string(line->substr(start.size(), line->size() - start.size() - 1));
        }
        reading.cards.push_back(std::move(card));
    }
    return reading;
}

// Pairs answers with cards by position, the printed number being only a check. Answers go straight
// into the cards, so after a problem the earlier ones stay filled in.
std::optional<TextProblem> ReadAnswersText(std::string_view text, std::vector<Card>& cards) {
    Lines lines(text);
    size_t index = 0;
    while (auto header = lines.nextFilled()) {
        const auto number = NumberBefore(*header, ". ");
        if (!number) {
            return At(lines.number(), "ожидался заголовок ответов «N. …»");
        }
        // Must come before the card is taken by index below.
        if (index >= cards.size()) {
            return At(lines.number(), "ответы к карточке " + std::to_string(*number) + ", которой нет в карточках");
        }
        Card& card = cards[index++];
        if (*number != card.number) {
            return At(lines.number(), "ответы к карточке " + std::to_string(*number) + ", а на этом месте карточка " +
                                          std::to_string(card.number));
        }
        const auto line = lines.next();
        if (!line || line->empty()) {
            return At(lines.number(), "нет строки ответов карточки " + std::to_string(card.number));
        }
        size_t pos = 0;
        for (int32_t k = 1; k <= kCardLines; ++k) {
            const std::string start = Numbered(k);
            if (line->substr(pos, start.size()) != start) {
                return At(lines.number(), "нет ответа «" + start + "…» карточки " + std::to_string(card.number));
            }
            pos += start.size();
            size_t end = 0;
            if (k < kCardLines) {
                // Looks for the separator together with the next number, since an answer of two
                // roots holds a separator itself: in "1) -2; 3; 2) 5" the first answer runs from 3
                // to 8, "-2; 3".
                end = line->find(std::string(kRootSeparator) + Numbered(k + 1), pos);
            } else if (line->ends_with('.')) {
                // The last answer has no next number to stop at and runs up to the closing full
                // stop.
                end = line->size() - 1;
            } else {
                end = std::string_view::npos;
            }
            if (end == std::string_view::npos) {
                return At(lines.number(), k < kCardLines ? "нет ответа «" + Numbered(k + 1) + "…» карточки " +
                                                               std::to_string(card.number)
                                                         : "ответы карточки " + std::to_string(card.number) +
                                                               " не кончаются точкой");
            }
            card.answers[static_cast<size_t>(k - 1)] = std::string(line->substr(pos, end - pos));
            // Lands on the next answer's number, which the search has already matched; after the
            // last answer the position is not used.
            pos = end + std::string_view(kRootSeparator).size();
        }
    }
    // Every answer given had its card, but cards remain: the first without answers is named, at
    // the line after the text's last.
    if (index < cards.size()) {
        return At(lines.number() + 1, "нет ответов к карточке " + std::to_string(cards[index].number));
    }
    return std::nullopt;
}

}  // namespace quad::solve
