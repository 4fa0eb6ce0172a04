// Cards in, bytes out: the one interface of every kind of document made of a run's cards.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>

#include "model/card.h"

namespace quad {

// Which pane a document shows: the cards to hand out, their answers, or the worked solutions.
enum class PaneKind { Cards, Answers, Solutions };

// The work done so far and the whole work, in steps of the format's own.
using DocumentProgress = std::function<void(int64_t done, int64_t whole)>;

// A document that could not be made; what() says why.
class DocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DocumentFormat {
public:
    virtual ~DocumentFormat() = default;
    // The document of one pane of cards, whole, as the bytes of its file. Throws DocumentError
    // when it cannot be made.
    virtual std::string render(std::span<const Card> cards, PaneKind pane,
                               const DocumentProgress& progress = {}) const = 0;
};

}  // namespace quad
