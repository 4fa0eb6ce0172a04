// Our document engine's document: paragraphs of formatted text runs and EQ fields, written as RTF.
#include "export/rtf_document.h"

#include <algorithm>
#include <array>
#include <ostream>

#include "export/eq_field.h"
#include "text/utf8_text.h"

namespace quad {

namespace {

// Code page 1251, bytes 0x80..0xFF; 0 where the code page has no character.
constexpr std::array<char16_t, 64> kCp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// The code page 1251 byte of c, or -1.
int Cp1251Byte(char32_t c) {
    // The letters А to я stand in the same order in Unicode and in the code page, so an offset is
    // enough: U+0416 gives 6 + 0xC0 = 0xC6.
    if (c >= 0x0410 && c <= 0x044F) {
        return static_cast<int>(c - 0x0410) + 0xC0;
    }
    for (size_t i = 0; i < kCp1251High.size(); ++i) {
        // Testing for 0 first keeps U+0000 from matching the gap in the table.
        if (kCp1251High[i] != 0 && kCp1251High[i] == c) {
            return static_cast<int>(i) + 0x80;
        }
    }
    return -1;
}

void AppendHexByte(std::string& out, int byte) {
    static const char digits[] = "0123456789abcdef";
    out += "\\'";
    out += digits[(byte >> 4) & 0xF];
    out += digits[byte & 0xF];
}

// \uN takes a signed 16-bit number.
void AppendUnicode(std::string& out, char32_t unit) {
    const auto value = static_cast<int32_t>(unit);
    out += "\\u";
    // Values above 0x7FFF wrap to negative: 0xD83D is 55357 and is written as -10179.
    out += std::to_string(value > 0x7FFF ? value - 0x10000 : value);
}

// Writes the control words without a closing space. The callers open a group first, so that the
// formatting ends with it, and then add the space that parts the last word from the text.
void AppendFormat(std::string& out, const RunFormat& format) {
    if (format.bold) {
        out += "\\b";
    }
    if (format.italic) {
        out += "\\i";
    }
    if (format.superscript) {
        out += "\\super";
    }
}

void AppendMath(std::string& out, const std::vector<EqNode>& nodes) {
    for (const EqNode& node : nodes) {
        switch (node.kind) {
            case EqNode::Kind::Text:
                if (!node.text.empty()) {
                    out += "{\\mr ";
                    AppendRtfText(out, node.text);
                    out += "}";
                }
                break;
            case EqNode::Kind::Fraction:
                out += "{\\mf{\\mnum ";
                AppendMath(out, node.first);
                out += "}{\\mden ";
                AppendMath(out, node.second);
                out += "}}";
                break;
            case EqNode::Kind::Root:
                out += "{\\mrad";
                if (node.first.empty()) {
                    // A square root still gets its degree group, but empty and marked hidden, so
                    // that no placeholder shows over the root sign.
                    out += "{\\mradPr{\\mdegHide on}}{\\mdeg }";
                } else {
                    out += "{\\mdeg ";
                    AppendMath(out, node.first);
                    out += "}";
                }
                out += "{\\me ";
                AppendMath(out, node.second);
                out += "}}";
                break;
        }
    }
}

// Writes the code twice: as the field's instruction, for programs that work fields out themselves,
// and as its result, for those that only show what is stored. A result that parses as an EQ
// formula becomes RTF math; any other code is shown as text.
void AppendField(std::string& out, const DocumentRun& run) {
    out += "{\\field{\\*\\fldinst ";
    AppendRtfText(out, run.text);
    out += "}{\\fldrslt ";
    const bool formatted = run.format.bold || run.format.italic || run.format.superscript;
    if (formatted) {
        out += "{";
        AppendFormat(out, run.format);
        out += " ";
    }
    if (const auto formula = ParseEqField(run.text)) {
        out += "{\\mmath{\\*\\moMath ";
        AppendMath(out, *formula);
        out += "}}";
    } else {
        AppendRtfText(out, run.text);
    }
    if (formatted) {
        out += "}";
    }
    out += "}}";
}

void AppendRun(std::string& out, const DocumentRun& run) {
    if (run.field) {
        AppendField(out, run);
        return;
    }
    const bool formatted = run.format.bold || run.format.italic || run.format.superscript;
    if (formatted) {
        out += "{";
        AppendFormat(out, run.format);
        out += " ";
    }
    AppendRtfText(out, run.text);
    if (formatted) {
        out += "}";
    }
}

constexpr const char* kHeader =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049\\uc1\n"
    "{\\fonttbl{\\f0\\froman\\fcharset204\\fprq2 Times New Roman;}}\n"
    "{\\stylesheet{\\f0\\fs24\\lang1049 Normal;}}\n"
    "{\\*\\generator quadcards;}\n"
    "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\n";
// The first paragraph's plain settings, which every paragraph keeps.
constexpr const char* kFirstParagraph = "\\pard\\plain\\f0\\fs24\\lang1049\n";
// Between two columns: 1 cm, in twips.
constexpr const char* kColumnGap = "567";

}  // namespace

// DecodeNext moves i forward, so the loop has no step of its own. The branches run from special to
// general: the control character test must follow tab and line breaks, or these would be dropped.
void AppendRtfText(std::string& out, std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = DecodeNext(utf8, i);
        const int raw = RawByte(c);
        if (raw >= 0) {
            // Not UTF-8: most likely a code page 1251 byte already.
            AppendHexByte(out, raw);
        } else if (c == U'\\' || c == U'{' || c == U'}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == U'\t') {
            out += "\\tab ";
        } else if (c == U'\n' || c == U'\v') {
            out += "\\line ";
        } else if (c < 0x20 || c == 0x7F) {
            // Control characters have no place in a printed sheet.
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c > 0xFFFF) {
            const char32_t v = c - 0x10000;
            AppendUnicode(out, 0xD800 + (v >> 10));
            out += '?';
            AppendUnicode(out, 0xDC00 + (v & 0x3FF));
            out += '?';
        } else {
            AppendUnicode(out, c);
            const int byte = Cp1251Byte(c);
            if (byte >= 0) {
                AppendHexByte(out, byte);
            } else {
                out += '?';
            }
        }
    }
}

// Each "\r" ends a paragraph, so "a\rb" fills one and starts the next, and a trailing "\r" leaves
// an empty one open. m_position grows by the UTF-8 bytes of the text, plus one for each break.
void RtfDocument::typeText(std::string_view text, const RunFormat& format) {
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\r', start), text.size());
        if (end > start) {
            auto& runs = m_paragraphs.back().runs;
            // Text typed in pieces with one format joins a single run; a field is never extended,
            // since its text is its code.
            if (runs.empty() || runs.back().field || !(runs.back().format == format)) {
                runs.push_back(DocumentRun{false, format, {}});
            }
            runs.back().text.append(text.substr(start, end - start));
            m_position += end - start;
        }
        if (end == text.size()) {
            break;
        }
        // Copied by value before the vector grows, as growing may move the paragraphs. The new
        // paragraph inherits the setting, as when typing in a word processor.
        const ParagraphKeep keep = m_paragraphs.back().keep;
        m_paragraphs.emplace_back().keep = keep;
        ++m_position;
        start = end + 1;
    }
}

void RtfDocument::addField(std::string code, const RunFormat& format) {
    m_paragraphs.back().runs.push_back(DocumentRun{true, format, std::move(code)});
    // A field takes one position, however long its code.
    ++m_position;
}

std::string RtfDocument::rtf() const {
    std::string out = kHeader;
    if (m_columns > 1) {
        out += "\\sectd\\cols" + std::to_string(m_columns) + "\\colsx" + kColumnGap + "\n";
    }
    out += kFirstParagraph;
    // Every paragraph has its mark, the last one included, as in a word processor's document.
    ParagraphKeep written;
    for (const DocumentParagraph& paragraph : m_paragraphs) {
        // Paragraph settings carry over past \par in RTF, so they are written just where they
        // change. \pard clears the old ones first; without it, a paragraph after a kept one could
        // not drop \keepn.
        if (!(paragraph.keep == written)) {
            out += "\\pard";
            out += paragraph.keep.withNext ? "\\keepn" : "";
            out += paragraph.keep.together ? "\\keep" : "";
            out += ' ';
            written = paragraph.keep;
        }
        for (const DocumentRun& run : paragraph.runs) {
            AppendRun(out, run);
        }
        out += "\\par\n";
    }
    out += "}\n";
    return out;
}

void RtfDocument::write(std::ostream& out) const { out << rtf(); }

}  // namespace quad
