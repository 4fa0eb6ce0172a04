// The Word documents: WordprocessingML parts with Office Math, in a zip container of our own.
#include "export/docx_document.h"

#include <initializer_list>
#include <cstdint>
#include <string_view>

#include "export/zip_archive.h"
#include "mathml/notation_omml.h"
#include "model/run_facts.h"
#include "model/sheet_texts.h"
#include "notation/formula_pieces.h"
#include "notation/notation.h"
#include "solve/solution_text.h"
#include "text/markup_text.h"

namespace quad {

namespace {

// A4 portrait in twentieths of a point, with the sheets' margins of 15 mm; the footer stands in
// a bottom margin of 20 mm.
constexpr int kPageWidth = 11906;
constexpr int kPageHeight = 16838;
constexpr int kMargin = 851;
constexpr int kBottomMargin = 1134;
constexpr int kFooterDistance = 454;
constexpr int kBodyWidth = kPageWidth - 2 * kMargin;
// Four rows of frames share a page's height out evenly, leaving room for rounding; a card that
// needs more makes its row taller and the row goes to the next page whole.
constexpr int kFrameHeight = (kPageHeight - kMargin - kBottomMargin) / 4 - 60;
// Inside a frame: room between the cut line and the text; inside a cell of answers, less.
constexpr int kFramePadding = 142;
constexpr int kCellPadding = 57;
// The gap between the solutions' two columns.
constexpr int kColumnGap = 567;

constexpr std::string_view kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr std::string_view kWordNamespaces =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

// The paragraph styles: their identifiers in the document, their names as a word processor
// lists them.
struct Style {
    const char* id;
    const char* name;
};
constexpr Style kCardStyle{"Card", "Карточка"};
constexpr Style kCardHeaderStyle{"CardHeader", "Заголовок карточки"};
constexpr Style kAnswersStyle{"Answers", "Ответы"};
constexpr Style kAnswersHeaderStyle{"AnswersHeader", "Заголовок ответов"};
constexpr Style kSolutionsStyle{"Solutions", "Решения"};
constexpr Style kSolutionsHeaderStyle{"SolutionsHeader", "Заголовок решений"};

std::string Text(std::string_view text) {
    return "<w:r><w:t xml:space=\"preserve\">" + EscapedHtml(text) + "</w:t></w:r>";
}

std::string BoldText(std::string_view text) {
    return "<w:r><w:rPr><w:b/><w:bCs/></w:rPr><w:t xml:space=\"preserve\">" + EscapedHtml(text) + "</w:t></w:r>";
}

// Opens a paragraph of style, whose content (runs and formulas) follows until kParagraphEnd;
// keepNext holds it on the page of the paragraph after it.
void OpenParagraph(std::string& out, const Style& style, bool keepNext = false) {
    out += "<w:p><w:pPr><w:pStyle w:val=\"";
    out += style.id;
    out += "\"/>";
    if (keepNext) {
        out += "<w:keepNext/>";
    }
    out += "</w:pPr>";
}
constexpr std::string_view kParagraphEnd = "</w:p>";

void Paragraph(std::string& out, const Style& style, std::string_view content, bool keepNext = false) {
    OpenParagraph(out, style, keepNext);
    out += content;
    out += kParagraphEnd;
}

// Borders of line on the sides named: a frame's four sides, dashed to cut along; or a whole
// table's, the lines between its cells included.
std::string Borders(std::string_view element, std::initializer_list<const char*> sides, std::string_view line) {
    std::string borders = "<w:" + std::string(element) + ">";
    for (const char* side : sides) {
        borders += "<w:" + std::string(side) + " w:val=\"" + std::string(line) +
                   "\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>";
    }
    return borders + "</w:" + std::string(element) + ">";
}

// A table of equal columns, each cell padded by padding, whose width is the body's; ruled, the
// lines around and between its cells single.
std::string TableStart(int columns, int padding, bool ruled = false) {
    std::string out = "<w:tbl><w:tblPr><w:tblW w:w=\"" + std::to_string(kBodyWidth) +
                      "\" w:type=\"dxa\"/><w:tblLayout w:type=\"fixed\"/>";
    if (ruled) {
        out += Borders("tblBorders", {"top", "left", "bottom", "right", "insideH", "insideV"}, "single");
    }
    out += "<w:tblCellMar>";
    for (const char* side : {"top", "left", "bottom", "right"}) {
        out += "<w:" + std::string(side) + " w:w=\"" + std::to_string(padding) + "\" w:type=\"dxa\"/>";
    }
    out += "</w:tblCellMar></w:tblPr><w:tblGrid>";
    for (int i = 0; i < columns; ++i) {
        out += "<w:gridCol w:w=\"" + std::to_string(kBodyWidth / columns) + "\"/>";
    }
    return out + "</w:tblGrid>";
}

std::string CellStart(int columns) {
    return "<w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(kBodyWidth / columns) + "\" w:type=\"dxa\"/>";
}

// A frame's header: "Вариант 7." in bold and the run's title; a strip's says it holds answers,
// so that it is never handed out for its card.
std::string FrameHeader(const Card& card, bool answers) {
    std::string lead = answers ? std::string(sheet_texts::kAnswersHeading) + sheet_texts::kFactSeparator : "";
    lead += std::string(kVariantWord) + " " + std::to_string(card.number) + ".";
    return BoldText(lead) + (card.stamp.empty() ? "" : Text(" " + card.stamp));
}

// "3) answer" of a card's answer, as a paragraph of its own.
void NumberedAnswer(std::string& out, size_t number, const Formula& answer, bool keepNext) {
    OpenParagraph(out, kAnswersStyle, keepNext);
    out += Text(std::to_string(number) + ") ");
    AppendAnswersOmml(out, AnswerPieces(answer));
    out += kParagraphEnd;
}

// The cards, or their answers in strips, in a grid of equal frames two across.
void FramesBody(std::string& out, std::span<const Card> cards, bool answers, const DocumentProgress& progress) {
    out += TableStart(2, kFramePadding);
    const std::string frame = Borders("tcBorders", {"top", "left", "bottom", "right"}, "dashed");
    for (size_t i = 0; i < cards.size(); i += 2) {
        out += "<w:tr><w:trPr><w:cantSplit/><w:trHeight w:val=\"" + std::to_string(kFrameHeight) +
               "\" w:hRule=\"atLeast\"/></w:trPr>";
        for (size_t k = i; k < i + 2; ++k) {
            out += CellStart(2);
            if (k >= cards.size()) {
                // The place beside the last card of an odd run: no frame, nothing to cut out.
                out += "</w:tcPr><w:p/></w:tc>";
                continue;
            }
            out += frame;
            out += "</w:tcPr>";
            const Card& card = cards[k];
            const Style& header = answers ? kAnswersHeaderStyle : kCardHeaderStyle;
            Paragraph(out, header, FrameHeader(card, answers), true);
            for (size_t line = 0; line < card.equations.size(); ++line) {
                const bool last = line + 1 == card.equations.size();
                if (answers) {
                    NumberedAnswer(out, line + 1, card.answers[line], !last);
                } else {
                    const Formula numbered = CardLineFormula(static_cast<int32_t>(line + 1), card.equations[line], last);
                    OpenParagraph(out, kCardStyle, !last);
                    AppendCardLineOmml(out, CardLinePieces(numbered));
                    out += kParagraphEnd;
                }
            }
            out += "</w:tc>";
            if (progress) {
                progress(static_cast<int64_t>(k + 1), static_cast<int64_t>(cards.size()));
            }
        }
        out += "</w:tr>";
    }
    out += "</w:tbl>";
}

// "Ответы" and the run's title, then each card's answers as a block: "Вариант N" over a table
// of its numbered answers, four to a row, kept together on one page.
void AnswerBlocksBody(std::string& out, std::span<const Card> cards, const DocumentProgress& progress) {
    constexpr int kColumns = 4;
    const std::string title = cards.empty() ? std::string() : cards.front().stamp;
    Paragraph(out, kAnswersHeaderStyle,
              BoldText(sheet_texts::kAnswersHeading) +
                  (title.empty() ? "" : Text(std::string(sheet_texts::kFactSeparator) + title)));
    const std::string cellStart = CellStart(kColumns) + "</w:tcPr>";
    for (size_t i = 0; i < cards.size(); ++i) {
        const Card& card = cards[i];
        Paragraph(out, kAnswersHeaderStyle, BoldText(std::string(kVariantWord) + " " + std::to_string(card.number)),
                  true);
        out += TableStart(kColumns, kCellPadding, true);
        for (size_t row = 0; row < card.answers.size(); row += kColumns) {
            out += "<w:tr><w:trPr><w:cantSplit/></w:trPr>";
            const bool lastRow = row + kColumns >= card.answers.size();
            for (size_t k = row; k < row + kColumns && k < card.answers.size(); ++k) {
                out += cellStart;
                NumberedAnswer(out, k + 1, card.answers[k], !lastRow);
                out += "</w:tc>";
            }
            out += "</w:tr>";
        }
        out += "</w:tbl>";
        if (progress) {
            progress(static_cast<int64_t>(i + 1), static_cast<int64_t>(cards.size()));
        }
    }
}

// Each card's header, then each equation with its work and its answer, kept together where a
// column has room for it.
void SolutionsBody(std::string& out, std::span<const Card> cards, const DocumentProgress& progress) {
    for (size_t i = 0; i < cards.size(); ++i) {
        const solve::CardSolutions solutions = solve::SolveCard(cards[i]);
        Paragraph(out, kSolutionsHeaderStyle, FrameHeader(cards[i], false), true);
        for (const solve::EquationSolution& equation : solutions.equations) {
            OpenParagraph(out, kSolutionsStyle, !equation.steps.empty());
            AppendSolutionLineOmml(out, SolutionPieces(equation.task));
            out += kParagraphEnd;
            for (size_t k = 0; k < equation.steps.size(); ++k) {
                OpenParagraph(out, kSolutionsStyle, k + 1 < equation.steps.size());
                AppendSolutionLineOmml(out, SolutionPieces(equation.steps[k]));
                out += kParagraphEnd;
            }
        }
        if (progress) {
            progress(static_cast<int64_t>(i + 1), static_cast<int64_t>(cards.size()));
        }
    }
}

std::string DocumentPart(std::span<const Card> cards, PaneKind pane, const SheetSetup& setup,
                         const DocumentProgress& progress) {
    std::string out;
    // Far more than most lines' markup takes: the document is written once into its room.
    out.reserve(4096 + cards.size() * (pane == PaneKind::Solutions ? 40000 : 6000));
    out += kXmlDeclaration;
    out += "<w:document ";
    out += kWordNamespaces;
    out += "><w:body>";
    const bool strips = pane == PaneKind::Answers && setup.key == KeyLayout::Strips;
    switch (pane) {
        case PaneKind::Cards:
            FramesBody(out, cards, false, progress);
            break;
        case PaneKind::Answers:
            if (strips) {
                FramesBody(out, cards, true, progress);
            } else {
                AnswerBlocksBody(out, cards, progress);
            }
            break;
        case PaneKind::Solutions:
            SolutionsBody(out, cards, progress);
            break;
    }
    // A table cannot end a document: a word processor wants a paragraph after it.
    out += "<w:p/>";
    out += "<w:sectPr><w:footerReference w:type=\"default\" r:id=\"rId3\"/>";
    out += "<w:pgSz w:w=\"" + std::to_string(kPageWidth) + "\" w:h=\"" + std::to_string(kPageHeight) + "\"/>";
    out += "<w:pgMar w:top=\"" + std::to_string(kMargin) + "\" w:right=\"" + std::to_string(kMargin) +
           "\" w:bottom=\"" + std::to_string(kBottomMargin) + "\" w:left=\"" + std::to_string(kMargin) +
           "\" w:header=\"" + std::to_string(kMargin / 2) + "\" w:footer=\"" + std::to_string(kFooterDistance) +
           "\" w:gutter=\"0\"/>";
    if (pane == PaneKind::Solutions) {
        out += "<w:cols w:num=\"2\" w:space=\"" + std::to_string(kColumnGap) + "\"/>";
    }
    out += "</w:sectPr></w:body></w:document>";
    return out;
}

// A field of the word processor's own, shown as its last value until it is updated.
std::string Field(std::string_view instruction, std::string_view shown) {
    return "<w:fldSimple w:instr=\" " + std::string(instruction) + " \">" + Text(shown) + "</w:fldSimple>";
}

// "серия 123 · все виды, целые корни · карточки 1–24" at the left, "стр. 2 из 5" at the right,
// the pages counted by the word processor.
std::string FooterPart(const std::string& facts) {
    std::string out(kXmlDeclaration);
    out += "<w:ftr ";
    out += kWordNamespaces;
    out += "><w:p><w:pPr><w:pStyle w:val=\"Footer\"/><w:tabs><w:tab w:val=\"right\" w:pos=\"" +
           std::to_string(kBodyWidth) + "\"/></w:tabs></w:pPr>";
    out += Text(facts) + "<w:r><w:tab/></w:r>" + Text(std::string(sheet_texts::kPage) + " ");
    out += Field("PAGE", "1");
    out += Text(std::string(" ") + sheet_texts::kPageOf + " ");
    out += Field("NUMPAGES", "1");
    out += "</w:p></w:ftr>";
    return out;
}

std::string ParagraphStyle(const Style& style, std::string_view basedOn, std::string_view properties) {
    return "<w:style w:type=\"paragraph\" w:customStyle=\"1\" w:styleId=\"" + std::string(style.id) +
           "\"><w:name w:val=\"" + style.name + "\"/><w:basedOn w:val=\"" + std::string(basedOn) +
           "\"/><w:qFormat/><w:pPr>" + std::string(properties) + "</w:pPr></w:style>";
}

// Times New Roman 12 pt (Liberation Serif where it is missing, which has its metrics), Russian;
// each header based on its lines' style, so that a new font for "Карточка" reaches every card's
// header too.
std::string StylesPart() {
    std::string out(kXmlDeclaration);
    out += "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
           "<w:docDefaults><w:rPrDefault><w:rPr>"
           "<w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\" w:eastAsia=\"Times New Roman\" "
           "w:cs=\"Times New Roman\"/><w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/><w:lang w:val=\"ru-RU\"/>"
           "</w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" "
           "w:lineRule=\"auto\"/></w:pPr></w:pPrDefault></w:docDefaults>"
           "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/>"
           "<w:qFormat/></w:style>"
           "<w:style w:type=\"character\" w:default=\"1\" w:styleId=\"DefaultParagraphFont\">"
           "<w:name w:val=\"Default Paragraph Font\"/><w:uiPriority w:val=\"1\"/><w:semiHidden/></w:style>"
           "<w:style w:type=\"paragraph\" w:styleId=\"Footer\"><w:name w:val=\"footer\"/>"
           "<w:basedOn w:val=\"Normal\"/><w:rPr><w:sz w:val=\"18\"/><w:szCs w:val=\"18\"/></w:rPr></w:style>";
    const std::string lines = "<w:spacing w:after=\"40\"/>";
    const std::string header = "<w:spacing w:after=\"80\"/>";
    out += ParagraphStyle(kCardStyle, "Normal", lines);
    out += ParagraphStyle(kCardHeaderStyle, kCardStyle.id, header);
    out += ParagraphStyle(kAnswersStyle, "Normal", lines);
    out += ParagraphStyle(kAnswersHeaderStyle, kAnswersStyle.id, "<w:spacing w:before=\"120\" w:after=\"40\"/>");
    out += ParagraphStyle(kSolutionsStyle, "Normal", lines);
    out += ParagraphStyle(kSolutionsHeaderStyle, kSolutionsStyle.id, "<w:spacing w:before=\"160\" w:after=\"80\"/>");
    out += "</w:styles>";
    return out;
}

// Office Math in the word processor's own mathematics font, set at the start of the line.
std::string SettingsPart() {
    std::string out(kXmlDeclaration);
    out += "<w:settings ";
    out += kWordNamespaces;
    out += "><w:defaultTabStop w:val=\"709\"/><w:characterSpacingControl w:val=\"doNotCompress\"/>"
           "<w:compat><w:compatSetting w:name=\"compatibilityMode\" w:uri=\"http://schemas.microsoft.com/office/word\" "
           "w:val=\"15\"/></w:compat>"
           "<m:mathPr><m:mathFont m:val=\"Cambria Math\"/><m:brkBin m:val=\"before\"/><m:brkBinSub m:val=\"--\"/>"
           "<m:smallFrac m:val=\"0\"/><m:dispDef/><m:lMargin m:val=\"0\"/><m:rMargin m:val=\"0\"/>"
           "<m:defJc m:val=\"left\"/><m:wrapIndent m:val=\"1440\"/><m:intLim m:val=\"subSup\"/>"
           "<m:naryLim m:val=\"undOvr\"/></m:mathPr><w:themeFontLang w:val=\"ru-RU\"/></w:settings>";
    return out;
}

// The title, subject and keywords, with no date: the same run gives the same bytes.
std::string CorePart(const SheetMetadata& metadata) {
    std::string out(kXmlDeclaration);
    out += "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
           "xmlns:dc=\"http://purl.org/dc/elements/1.1/\">";
    out += "<dc:title>" + EscapedHtml(metadata.title) + "</dc:title>";
    out += "<dc:subject>" + EscapedHtml(metadata.subject) + "</dc:subject>";
    out += "<cp:keywords>" + EscapedHtml(metadata.keywords) + "</cp:keywords>";
    out += "<dc:creator>" + std::string(sheet_texts::kCreator) + "</dc:creator>";
    out += "</cp:coreProperties>";
    return out;
}

constexpr std::string_view kContentTypes =
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
    "<Override PartName=\"/word/settings.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml\"/>"
    "<Override PartName=\"/word/footer1.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"/>"
    "<Override PartName=\"/docProps/core.xml\" "
    "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
    "</Types>";

constexpr std::string_view kPackageRelationships =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/>"
    "<Relationship Id=\"rId2\" "
    "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
    "Target=\"docProps/core.xml\"/>"
    "</Relationships>";

// rId3, the footer, is the id the section names.
constexpr std::string_view kDocumentRelationships =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings\" "
    "Target=\"settings.xml\"/>"
    "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer\" "
    "Target=\"footer1.xml\"/>"
    "</Relationships>";

}  // namespace

std::string DocxFormat::render(std::span<const Card> cards, PaneKind pane, const DocumentProgress& progress) const {
    const SheetMetadata metadata = MetadataOf(cards, pane, m_setup);
    const std::string facts =
        cards.empty() ? std::string() : RunFactsText(m_setup, cards.front().number, cards.back().number);
    ZipArchive zip;
    zip.add("[Content_Types].xml", std::string(kXmlDeclaration) + std::string(kContentTypes));
    zip.add("_rels/.rels", std::string(kXmlDeclaration) + std::string(kPackageRelationships));
    zip.add("word/document.xml", DocumentPart(cards, pane, m_setup, progress));
    zip.add("word/_rels/document.xml.rels", std::string(kXmlDeclaration) + std::string(kDocumentRelationships));
    zip.add("word/styles.xml", StylesPart());
    zip.add("word/settings.xml", SettingsPart());
    zip.add("word/footer1.xml", FooterPart(facts));
    zip.add("docProps/core.xml", CorePart(metadata));
    return std::move(zip).finish();
}

}  // namespace quad
