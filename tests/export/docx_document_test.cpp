// The Word documents: a zip any reader opens, well-formed parts, every equation and answer an
// Office Math formula, laid out as the sheets are, and the same bytes for the same run.
#include "export/docx_document.h"

#include <gtest/gtest.h>
#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "export/zip_archive.h"
#include "model/run_facts.h"
#include "notation/notation.h"
#include "support/every_kind_of_run.h"
#include "text/markup_text.h"

namespace quad {
namespace {

// Takes apart the bytes that ZipArchive and DocxFormat produce and checks them without a word
// processor. ReadZip unpacks an archive with the little-endian readers Get16 and Get32, XmlProblem
// looks for broken structure in a part, and Count tallies pieces of markup. The archive is tested
// first with entries made by hand; the document tests then render runs of cards and compare the
// tallies with numbers worked out from the same cards. The readers index with at(), so an offset
// outside the archive throws instead of reading foreign memory.
uint32_t Get16(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b.at(at))) |
           static_cast<uint32_t>(static_cast<unsigned char>(b.at(at + 1))) << 8;
}
// The low half comes first: the bytes 50 4b 05 06 give 0x4b50 | 0x0605 << 16 = 0x06054b50.
uint32_t Get32(const std::string& b, size_t at) { return Get16(b, at) | Get16(b, at + 2) << 16; }

struct ReadEntry {
    // 0 for an entry stored as it is, 8 for a deflated one.
    uint32_t method = 0;
    uint32_t time = 0;
    // The packed zip form: the day in the low five bits, the month in the next four, the years
    // since 1980 above them. 1 January 1980 is therefore 1 + (1 << 5) = 0x21.
    uint32_t date = 0;
    // The contents after unpacking, whichever method was used.
    std::string bytes;
};

// An archive read as a zip reader reads it: from the end record through the central directory
// to each local header, every entry inflated and its CRC and sizes checked against both headers.
std::vector<std::pair<std::string, ReadEntry>> ReadZip(const std::string& zip) {
    std::vector<std::pair<std::string, ReadEntry>> entries;
    // The end record takes 22 bytes when no archive comment follows it, so it must be the very
    // tail. For input shorter than that the subtraction wraps round and at() throws.
    const size_t end = zip.size() - 22;
    EXPECT_EQ(Get32(zip, end), 0x06054b50u);
    const uint32_t count = Get16(zip, end + 10);
    // The entries on this disk and the entries in total, which agree in an archive of one piece.
    EXPECT_EQ(Get16(zip, end + 8), count);
    size_t at = Get32(zip, end + 16);
    // The central directory, start plus size, must run right up to the end record with no gap.
    EXPECT_EQ(at + Get32(zip, end + 12), end);
    for (uint32_t i = 0; i < count; ++i) {
        EXPECT_EQ(Get32(zip, at), 0x02014b50u);
        const uint32_t crc = Get32(zip, at + 16);
        const uint32_t packed = Get32(zip, at + 20);
        const uint32_t size = Get32(zip, at + 24);
        const uint32_t nameLength = Get16(zip, at + 28);
        const size_t local = Get32(zip, at + 42);
        const std::string name = zip.substr(at + 46, nameLength);
        // A directory record is 46 fixed bytes followed by the name, the extra field and the
        // comment; all three lengths are needed to reach the next record.
        at += 46 + nameLength + Get16(zip, at + 30) + Get16(zip, at + 32);

        EXPECT_EQ(Get32(zip, local), 0x04034b50u) << name;
        EXPECT_EQ(zip.substr(local + 30, Get16(zip, local + 26)), name);
        EXPECT_EQ(Get32(zip, local + 14), crc) << name;
        EXPECT_EQ(Get32(zip, local + 18), packed) << name;
        EXPECT_EQ(Get32(zip, local + 22), size) << name;
        ReadEntry entry{.method = Get16(zip, local + 8), .time = Get16(zip, local + 10), .date = Get16(zip, local + 12)};
        // The data follows 30 fixed bytes, the name and the extra field. The lengths are taken
        // from the local header because its extra field may differ in length from the one in the
        // directory.
        const std::string data = zip.substr(local + 30 + Get16(zip, local + 26) + Get16(zip, local + 28), packed);
        if (entry.method == 0) {
            entry.bytes = data;
        } else {
            EXPECT_EQ(entry.method, 8u) << name;
            // The buffer has exactly the declared size: a longer stream makes the inflater report
            // too little space, and a shorter one shows up in the comparison of actual with size.
            entry.bytes.resize(size);
            libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
            size_t actual = 0;
            EXPECT_EQ(libdeflate_deflate_decompress(inflater, data.data(), data.size(), entry.bytes.data(), size, &actual),
                      LIBDEFLATE_SUCCESS)
                << name;
            EXPECT_EQ(actual, size) << name;
            libdeflate_free_decompressor(inflater);
        }
        // The checksum is taken over the unpacked bytes, also for stored entries.
        EXPECT_EQ(libdeflate_crc32(0, entry.bytes.data(), entry.bytes.size()), crc) << name;
        entries.emplace_back(name, std::move(entry));
    }
    // The entries keep the order of the central directory, so a caller can compare positions as
    // well as names.
    return entries;
}

TEST(ZipArchive, EntriesReadBackWithTheirBytesDeflatedOnlyWhereThatHelps) {
    std::string noise;
    uint32_t state = 12345;
    for (int i = 0; i < 3000; ++i) {
        // A generator with a fixed seed gives the same noise on every run; unsigned arithmetic
        // wraps by definition. The top byte is used because the low bits of such a generator
        // repeat after short periods.
        state = state * 1103515245u + 12345u;
        noise += static_cast<char>(state >> 24);
    }
    std::string xml = "<?xml version=\"1.0\"?>";
    // Two hundred paragraphs that differ only in their number shrink well, so this entry must come
    // out deflated.
    for (int i = 0; i < 200; ++i) {
        xml += "<w:p><w:r><w:t>Вариант " + std::to_string(i) + "</w:t></w:r></w:p>";
    }
    const struct {
        const char* name;
        std::string bytes;
        uint32_t method;
    } entries[] = {
        {.name = "[Content_Types].xml", .bytes = xml, .method = 8},
        {.name = "empty", .bytes = "", .method = 0},
        {.name = "word/noise.bin", .bytes = noise, .method = 0},
    };
    ZipArchive zip;
    for (const auto& e : entries) {
        zip.add(e.name, e.bytes);
    }
    // finish is called on an rvalue and uses the archive up; zip is not touched after this.
    const std::string bytes = std::move(zip).finish();
    const auto read = ReadZip(bytes);
    // Fatal on failure, because the loop below indexes entries by positions in read.
    ASSERT_EQ(read.size(), std::size(entries));
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].first, entries[i].name);
        EXPECT_EQ(read[i].second.bytes, entries[i].bytes) << entries[i].name;
        EXPECT_EQ(read[i].second.method, entries[i].method) << entries[i].name;
        // 1 January 1980, midnight: nothing of the moment.
        EXPECT_EQ(read[i].second.date, 0x21u);
        EXPECT_EQ(read[i].second.time, 0u);
    }
    // The noise is stored whole and the XML must shrink to under a quarter. The rest is headers: 3
    // * (30 + 46) fixed bytes, the names of 38 bytes in total written twice, and the end record of
    // 22 make 326, which fits in the 400.
    EXPECT_LT(bytes.size(), xml.size() / 4 + noise.size() + 400);
}

// Whether text is well-formed XML as far as a word processor's parser cares: one root, every tag
// closed in order, attributes quoted, no "<" or bare "&" in text.
std::string XmlProblem(const std::string& xml) {
    // The names of the elements still open, the innermost last.
    std::vector<std::string> open;
    size_t at = 0;
    // Stays set after the root closes, which is how a second root is told from the first.
    bool rooted = false;
    while (at < xml.size()) {
        if (xml[at] != '<') {
            if (xml[at] == '&') {
                const size_t semi = xml.find(';', at);
                // With no semicolon ahead the length is 0, so the entity is empty, matches none of
                // the five and is reported.
                const std::string entity = xml.substr(at, semi == std::string::npos ? 0 : semi - at + 1);
                if (entity != "&amp;" && entity != "&lt;" && entity != "&gt;" && entity != "&quot;" && entity != "&#39;") {
                    return "bare & at " + std::to_string(at);
                }
            }
            // Outside the root only line ends are let through.
            if (open.empty() && xml[at] != '\n') {
                return "text outside the root at " + std::to_string(at);
            }
            ++at;
            continue;
        }
        const size_t close = xml.find('>', at);
        if (close == std::string::npos) {
            return "unclosed tag at " + std::to_string(at);
        }
        std::string tag = xml.substr(at + 1, close - at - 1);
        at = close + 1;
        // The XML declaration opens no element, so it leaves the stack alone.
        if (tag.front() == '?') {
            continue;
        }
        if (tag.front() == '/') {
            // A closing tag must name the innermost open element: "<a><b></a>" is reported as
            // "</a> closes b".
            if (open.empty() || open.back() != tag.substr(1)) {
                return "</" + tag.substr(1) + "> closes " + (open.empty() ? "nothing" : open.back());
            }
            open.pop_back();
            continue;
        }
        const bool empty = tag.back() == '/';
        // The slash goes before the name is cut out, so "<w:b/>" is named "w:b".
        if (empty) {
            tag.pop_back();
        }
        const std::string name = tag.substr(0, tag.find(' '));
        // A ">" inside a quoted value ends the tag too early and leaves an odd number of quotes; a
        // "<" inside the tag means that an earlier one was never closed.
        if (std::count(tag.begin(), tag.end(), '"') % 2 != 0 || tag.find('<') != std::string::npos) {
            return "bad attributes in <" + name + ">";
        }
        if (open.empty() && rooted) {
            return "second root <" + name + ">";
        }
        rooted = true;
        if (!empty) {
            open.push_back(name);
        }
    }
    return open.empty() ? "" : "unclosed <" + open.back() + ">";
}

// The search resumes one byte after each match, so overlapping matches would each count.
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

struct DocumentCase {
    const char* name;
    PaneKind pane;
    // Decides the layout of the answers only; the cards are expected in frames whatever it says.
    KeyLayout key;
};

class DocxDocuments : public testing::TestWithParam<DocumentCase> {};

TEST_P(DocxDocuments, PartsAreWellFormedAndEveryFormulaIsOfficeMath) {
    const DocumentCase& c = GetParam();
    // Five cards a run. The stamp carries an ampersand and quotation marks, so every part that
    // shows it also tests the escaping.
    for (const test::KindOfRun& run : test::EveryKindOfRun(5, 17, "(урок & «итог»)")) {
        SCOPED_TRACE(run.name);
        const SheetSetup setup{.series = 17, .run = run.options, .key = c.key};
        const std::string docx = DocxFormat(setup).render(run.cards, c.pane);
        // The map sorts the parts by name, so the list below is in byte order and says nothing of
        // their order in the archive.
        std::map<std::string, std::string> parts;
        for (auto& [name, entry] : ReadZip(docx)) {
            parts[name] = std::move(entry.bytes);
        }
        const std::vector<std::string> names = {"[Content_Types].xml", "_rels/.rels",       "docProps/core.xml",
                                                "word/_rels/document.xml.rels", "word/document.xml", "word/footer1.xml",
                                                "word/settings.xml",  "word/styles.xml"};
        std::vector<std::string> found;
        for (const auto& [name, bytes] : parts) {
            found.push_back(name);
            EXPECT_EQ(XmlProblem(bytes), "") << name;
        }
        EXPECT_EQ(found, names);
        const std::string& document = parts["word/document.xml"];
        EXPECT_NE(document.find("xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\""),
                  std::string::npos);

        // Each equation and each answer one formula; an answer of no roots is words alone.
        size_t noRoots = 0;
        for (const Card& card : run.cards) {
            for (const Formula& answer : card.answers) {
                // Counted from the cards themselves, so the expected number of formulas does not
                // depend on the renderer.
                noRoots += NotationOf(answer) == kNoRealRoots ? 1 : 0;
            }
        }
        const size_t lines = kCardLines * run.cards.size();
        // Cards and strips of answers share the layout in frames; blocks of answers and solutions
        // do without it.
        const bool frames = c.pane == PaneKind::Cards || c.key == KeyLayout::Strips;
        if (c.pane == PaneKind::Cards) {
            EXPECT_EQ(Count(document, "<m:oMath>"), lines);
        } else if (c.pane == PaneKind::Answers) {
            EXPECT_EQ(Count(document, "<m:oMath>"), lines - noRoots);
        } else {
            // How many steps a solution takes varies with the equation, so only a lower bound is
            // checked: more than three formulas for each.
            EXPECT_GT(Count(document, "<m:oMath>"), 3 * lines);
        }
        // The frames: rows of two that never split; each card's header.
        EXPECT_EQ(Count(document, "<w:cantSplit/>"),
                  frames ? (run.cards.size() + 1) / 2 : c.pane == PaneKind::Answers ? 2 * run.cards.size() : 0);
        // Each framed card has four dashed sides: five cards give 20, placed in (5 + 1) / 2 = 3
        // rows.
        EXPECT_EQ(Count(document, "w:val=\"dashed\""), frames ? 4 * run.cards.size() : 0);
        for (const Card& card : run.cards) {
            // "Вариант 3." in a frame and over solutions, "Вариант 3" over a block of answers.
            const bool block = c.pane == PaneKind::Answers && !frames;
            // The "<" after the number ties the match to the end of the text, so "Вариант 1"
            // cannot be found inside "Вариант 10".
            const std::string header =
                std::string(kVariantWord) + " " + std::to_string(card.number) + (block ? "<" : ".<");
            EXPECT_EQ(Count(document, header), 1u) << header;
        }
        // The ampersand of the stamp must arrive escaped: once for the whole document in blocks of
        // answers, otherwise once for each card.
        EXPECT_EQ(Count(document, "&amp; «итог»"),
                  c.pane == PaneKind::Answers && c.key == KeyLayout::Blocks ? 1 : run.cards.size());
        EXPECT_EQ(Count(document, "<w:cols w:num=\"2\""), c.pane == PaneKind::Solutions ? 1u : 0u);

        const SheetMetadata metadata = MetadataOf(run.cards, c.pane, setup);
        EXPECT_NE(parts["docProps/core.xml"].find("<dc:title>" + EscapedHtml(metadata.title) + "</dc:title>"),
                  std::string::npos);
        EXPECT_NE(parts["docProps/core.xml"].find("<dc:subject>" + metadata.subject + "</dc:subject>"), std::string::npos);
        const std::string& footer = parts["word/footer1.xml"];
        EXPECT_NE(footer.find(RunFactsText(setup, 1, 5)), std::string::npos);
        // Page numbers are fields that the word processor fills in, so the footer itself holds no
        // number of pages.
        EXPECT_NE(footer.find("w:instr=\" PAGE \""), std::string::npos);
        EXPECT_NE(footer.find("w:instr=\" NUMPAGES \""), std::string::npos);
        // A restyled "Карточка" reaches the cards' headers: they are based on it.
        EXPECT_NE(parts["word/styles.xml"].find("<w:name w:val=\"Заголовок карточки\"/><w:basedOn w:val=\"Card\"/>"),
                  std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Panes, DocxDocuments,
                         testing::Values(DocumentCase{"Cards", PaneKind::Cards, KeyLayout::Blocks},
                                         DocumentCase{"AnswersInBlocks", PaneKind::Answers, KeyLayout::Blocks},
                                         DocumentCase{"AnswersInStrips", PaneKind::Answers, KeyLayout::Strips},
                                         DocumentCase{"Solutions", PaneKind::Solutions, KeyLayout::Blocks}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(DocxDocument, TheSameRunGivesTheSameBytesAndProgressReachesTheWhole) {
    const test::KindOfRun run = test::EveryKindOfRun(7, 3, "(s)").back();
    const DocxFormat docx(SheetSetup{.series = 3, .run = run.options});
    for (const PaneKind pane : {PaneKind::Cards, PaneKind::Answers, PaneKind::Solutions}) {
        int64_t done = 0;
        int64_t whole = 0;
        // Progress may repeat a value but must not go back, and it has to end at 7 of 7, the
        // number of cards.
        const std::string first = docx.render(run.cards, pane, [&](int64_t d, int64_t w) {
            EXPECT_GE(d, done);
            done = d;
            whole = w;
        });
        // The second rendering passes no callback, so this also shows that reporting progress does
        // not alter the bytes.
        EXPECT_EQ(docx.render(run.cards, pane), first);
        EXPECT_EQ(done, 7);
        EXPECT_EQ(whole, 7);
    }
    // Another series is another footer, nothing else of the cards.
    const std::string other = DocxFormat(SheetSetup{.series = 4, .run = run.options}).render(run.cards, PaneKind::Cards);
    EXPECT_NE(other, docx.render(run.cards, PaneKind::Cards));
    const auto documentOf = [](const std::string& zip) {
        for (auto& [name, entry] : ReadZip(zip)) {
            if (name == "word/document.xml") {
                return entry.bytes;
            }
        }
        return std::string();
    };
    // The archives differ as a whole, so the comparison is narrowed to the main part, which must
    // not depend on the series.
    EXPECT_EQ(documentOf(other), documentOf(docx.render(run.cards, PaneKind::Cards)));
}

TEST(DocxDocument, NoCardsMakeAnEmptyDocumentThatStillOpens) {
    // No cards and a default setup: each part must still be well-formed.
    const std::string docx = DocxFormat().render({}, PaneKind::Answers);
    for (const auto& [name, entry] : ReadZip(docx)) {
        EXPECT_EQ(XmlProblem(entry.bytes), "") << name;
    }
}

}  // namespace
}  // namespace quad
