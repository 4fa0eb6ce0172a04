// Our document engine's document: paragraphs of formatted text runs and EQ fields, written as RTF.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace quad {

struct RunFormat {
    bool bold = false;
    bool italic = false;
    bool superscript = false;
    bool operator==(const RunFormat&) const = default;
};

// Text, or a field whose text is its code.
struct DocumentRun {
    bool field = false;
    RunFormat format;
    std::string text;
};

// What a page break must respect around a paragraph.
struct ParagraphKeep {
    bool withNext = false;
    bool together = false;
    bool operator==(const ParagraphKeep&) const = default;
};

struct DocumentParagraph {
    std::vector<DocumentRun> runs;
    ParagraphKeep keep;
};

// The most columns a page of a document may have.
inline constexpr int32_t kMaxTextColumns = 4;

class RtfDocument {
public:
    RtfDocument() : m_paragraphs(1) {}

    // Appends text in format; every "\r" ends the paragraph.
    void typeText(std::string_view text, const RunFormat& format);
    void addField(std::string code, const RunFormat& format);
    // The settings of the paragraph being typed; the paragraphs that "\r" begins take them over.
    void setKeep(const ParagraphKeep& keep) { m_paragraphs.back().keep = keep; }
    const ParagraphKeep& keep() const { return m_paragraphs.back().keep; }
    // The text of every page in columns side by side; 1 by default.
    void setColumns(int32_t columns) { m_columns = columns; }

    // Bytes typed so far, paragraph ends and fields counting one: where the insertion point is.
    uint64_t position() const { return m_position; }
    const std::vector<DocumentParagraph>& paragraphs() const { return m_paragraphs; }

    // The whole document as RTF: code page 1251, Times New Roman 12 pt with the Cyrillic
    // charset by default; every non-ASCII character as \uN with its code page 1251 byte (or
    // "?") for readers without Unicode; each field with its EQ code as the instruction and the
    // same formula as an RTF math object as its result; \keepn and \keep where a paragraph
    // must stay with the next one or whole.
    void write(std::ostream& out) const;
    std::string rtf() const;

private:
    std::vector<DocumentParagraph> m_paragraphs;
    uint64_t m_position = 0;
    int32_t m_columns = 1;
};

// Text escaped for RTF (the encoding that write uses for every text).
void AppendRtfText(std::string& out, std::string_view utf8);

}  // namespace quad
