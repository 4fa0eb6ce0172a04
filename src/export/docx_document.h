// Cards, answers and worked solutions as Word documents (DOCX): every equation and answer an
// Office Math formula a teacher can click and edit, laid out like the sheets.
#pragma once

#include <span>
#include <string>

#include "model/document_format.h"
#include "model/sheet_setup.h"

namespace quad {

// A4 portrait with margins of 15 mm. The cards stand in a table of equal frames two across whose
// rows never split across pages, each headed by "Вариант N." and the run's title; the answers go
// in blocks under "Ответы" or, as setup asks, in strips of the cards' grid; the solutions in two
// columns. Every page's footer says the run's facts and "стр. N из M" with the word processor's
// own page fields; the document's properties carry its title, subject and keywords. Paragraph
// styles ("Карточка", "Ответы", "Решения" and their headers) let a teacher restyle every card at
// once. The same cards and setup give the same bytes: nothing of the moment is written.
class DocxFormat final : public DocumentFormat {
public:
    explicit DocxFormat(SheetSetup setup = {}) : m_setup(std::move(setup)) {}
    std::string render(std::span<const Card> cards, PaneKind pane,
                       const DocumentProgress& progress = {}) const override;

private:
    SheetSetup m_setup;
};

}  // namespace quad
