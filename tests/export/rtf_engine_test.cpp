// Our document engine: the RTF it writes, the formulas of its fields, and how it fails.
#include "export/rtf_engine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "export/eq_field.h"
#include "export/rtf_document.h"

namespace quad {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "quadcards-rtf-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp");
        }
        m_path = pattern;
    }
    ~TempDir() { fs::remove_all(m_path); }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

void Field(WordApplication& word, const std::string& code) {
    const WordRange range = word.Selection().Range();
    word.Selection().Fields().Add(range, kWordFieldEmpty, code, false);
}

// The document of the golden file: a header, a raised square, the three kinds of field, and
// paragraphs kept whole and with their next until the last line of the card.
void TypeSmallDocument(WordApplication& word) {
    word.Documents().Add();
    WordSelection& s = word.Selection();
    s.ParagraphFormat().setKeepTogether(true);
    s.ParagraphFormat().setKeepWithNext(true);
    s.Font().setBold(true);
    s.Font().setItalic(true);
    s.TypeText("Вариант 1. (t)");
    s.TypeText("\r");
    s.Font().setBold(false);
    s.Font().setItalic(false);
    s.TypeText("1) ");
    Field(word, "EQ \\F(2;3)");
    s.TypeText("x");
    s.Font().setSuperscript(kWordToggle);
    s.TypeText("2");
    s.Font().setSuperscript(kWordToggle);
    s.TypeText(" - 5 = 0;\r2) ±");
    Field(word, "EQ \\R(;13)");
    s.TypeText(";\r");
    s.ParagraphFormat().setKeepWithNext(false);
    s.TypeText("3) ");
    Field(word, "EQ \\F(3 ± \\R(;5);2)");
    s.TypeText(".");
    s.TypeText("\r");
    s.Font().setBold(true);
    s.Font().setItalic(true);
    s.TypeText("{\\}");
}

TEST(RtfEngine, SmallDocumentMatchesHandWrittenRtf) {
    TempDir dir;
    auto word = MakeRtfWordApplication();
    TypeSmallDocument(*word);
    const fs::path file = dir.path() / "small.rtf";
    word->ActiveDocument().SaveAs(file.string());
    word->ActiveDocument().Close();
    word->Quit();
    EXPECT_EQ(ReadFile(file), ReadFile(fs::path(QUADCARDS_EXPORT_TESTS) / "golden" / "small.rtf"));
}

TEST(RtfEngine, SaveIntoMissingFolderNamesFileAndReason) {
    TempDir dir;
    auto word = MakeRtfWordApplication();
    word->Documents().Add();
    const std::string file = (dir.path() / "нет" / "карточки.rtf").string();
    try {
        word->ActiveDocument().SaveAs(file);
        FAIL() << "saved into a missing folder";
    } catch (const DocumentSaveError& e) {
        EXPECT_EQ(e.file(), file);
        EXPECT_EQ(e.reason(), "No such file or directory");
    }
}

TEST(RtfEngine, FailedSaveLeavesExistingFileAndNoLeftovers) {
    TempDir dir;
    // A folder where the file should go cannot be replaced by it.
    const fs::path target = dir.path() / "answers.rtf";
    fs::create_directory(target);
    std::ofstream(target / "keep.txt") << "old";
    auto word = MakeRtfWordApplication();
    word->Documents().Add();
    word->Selection().TypeText("new");
    EXPECT_THROW(word->ActiveDocument().SaveAs(target.string()), DocumentSaveError);
    EXPECT_EQ(ReadFile(target / "keep.txt"), "old");
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u);
}

TEST(RtfEngine, SaveReplacesExistingFileWhole) {
    TempDir dir;
    const fs::path target = dir.path() / "cards.rtf";
    std::ofstream(target) << std::string(100000, 'x');
    auto word = MakeRtfWordApplication();
    word->Documents().Add();
    word->Selection().TypeText("короткий");
    word->ActiveDocument().SaveAs(target.string());
    const std::string text = ReadFile(target);
    EXPECT_EQ(text.rfind("{\\rtf1", 0), 0u);
    EXPECT_EQ(text.find('x'), std::string::npos);
}

TEST(RtfEngine, FieldOnlyAtTheInsertionPoint) {
    auto word = MakeRtfWordApplication();
    word->Documents().Add();
    const WordRange stale = word->Selection().Range();
    word->Selection().TypeText("1) ");
    EXPECT_THROW(word->Selection().Fields().Add(stale, kWordFieldEmpty, "EQ \\F(1;2)", false),
                 AutomationError);
    const WordRange here = word->Selection().Range();
    EXPECT_THROW(word->Selection().Fields().Add(here, 3, "EQ \\F(1;2)", false), AutomationError);
    EXPECT_NO_THROW(word->Selection().Fields().Add(here, kWordFieldEmpty, "EQ \\F(1;2)", false));
}

TEST(RtfEngine, RangeOfAnotherDocumentRefused) {
    auto word = MakeRtfWordApplication();
    word->Documents().Add();
    const WordRange first = word->Selection().Range();
    word->Documents().Add();
    EXPECT_THROW(word->Selection().Fields().Add(first, kWordFieldEmpty, "EQ \\F(1;2)", false),
                 AutomationError);
}

TEST(RtfEngine, CallsWithoutDocumentOrAfterQuitFail) {
    auto word = MakeRtfWordApplication();
    EXPECT_THROW(word->Selection(), AutomationError);
    word->Documents().Add();
    word->ActiveDocument().Close();
    EXPECT_THROW(word->ActiveDocument(), AutomationError);
    word->Quit();
    EXPECT_THROW(word->Documents(), AutomationError);
}

TEST(RtfEngine, SuperscriptTakesOnlyWordValues) {
    auto word = MakeRtfWordApplication();
    word->Documents().Add();
    EXPECT_THROW(word->Selection().Font().setSuperscript(1), AutomationError);
    word->Selection().Font().setSuperscript(kWordTrue);
    word->Selection().TypeText("a");
    word->Selection().Font().setSuperscript(kWordToggle);
    word->Selection().TypeText("b");
    word->Selection().Font().setSuperscript(kWordToggle);
    word->Selection().TypeText("c");
    word->Selection().Font().setSuperscript(kWordFalse);
    word->Selection().TypeText("d");
    std::string body;
    // Reaching the text through a file keeps the test on the public surface.
    TempDir dir;
    word->ActiveDocument().SaveAs((dir.path() / "s.rtf").string());
    body = ReadFile(dir.path() / "s.rtf");
    EXPECT_NE(body.find("{\\super a}b{\\super c}d"), std::string::npos) << body;
}

TEST(RtfWordFactory, OnlyWordApplicationIsKnown) {
    const WordFactory factory = RtfWordFactory();
    EXPECT_NE(factory("Word.Application"), nullptr);
    EXPECT_THROW(factory("Excel.Application"), AutomationError);
}

struct EscapeCase {
    std::string text;
    std::string rtf;
};

class RtfTextEscaping : public testing::TestWithParam<EscapeCase> {};

TEST_P(RtfTextEscaping, ReadableByWordAndLibreOffice) {
    std::string out;
    AppendRtfText(out, GetParam().text);
    EXPECT_EQ(out, GetParam().rtf);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, RtfTextEscaping,
    testing::Values(EscapeCase{"x - 5 = 0;", "x - 5 = 0;"}, EscapeCase{"±", "\\u177\\'b1"},
                    EscapeCase{"Ёё Яя", "\\u1025\\'a8\\u1105\\'b8 \\u1071\\'df\\u1103\\'ff"},
                    EscapeCase{"№", "\\u8470\\'b9"}, EscapeCase{"{\\}", "\\{\\\\\\}"},
                    EscapeCase{"√", "\\u8730?"}, EscapeCase{"\xF0\x9D\x91\xA5", "\\u-10187?\\u-9115?"},
                    // A byte that is not UTF-8 is taken as the code page 1251 byte it most
                    // likely is.
                    EscapeCase{"a\xC0z", "a\\'c0z"}, EscapeCase{"a\tb\nc\x01", "a\\tab b\\line c"}));

TEST(RtfDocument, ParagraphEndsOnCarriageReturnsOnly) {
    RtfDocument document;
    document.typeText("a\r\rb", RunFormat{});
    document.typeText("c", RunFormat{true, false, false});
    ASSERT_EQ(document.paragraphs().size(), 3u);
    EXPECT_TRUE(document.paragraphs()[1].runs.empty());
    ASSERT_EQ(document.paragraphs()[2].runs.size(), 2u);
    EXPECT_EQ(document.paragraphs()[2].runs[1].text, "c");
    EXPECT_EQ(document.position(), 5u);
}

TEST(RtfDocument, UnreadableFieldShowsItsCode) {
    RtfDocument document;
    document.addField("PAGE", RunFormat{});
    EXPECT_NE(document.rtf().find("{\\field{\\*\\fldinst PAGE}{\\fldrslt PAGE}}"), std::string::npos);
}

std::string Describe(const std::vector<EqNode>& nodes) {
    std::string out;
    for (const EqNode& node : nodes) {
        switch (node.kind) {
            case EqNode::Kind::Text:
                out += "'" + node.text + "'";
                break;
            case EqNode::Kind::Fraction:
                out += "frac(" + Describe(node.first) + "," + Describe(node.second) + ")";
                break;
            case EqNode::Kind::Root:
                out += "root(" + Describe(node.first) + "," + Describe(node.second) + ")";
                break;
        }
    }
    return out;
}

struct EqCase {
    std::string code;
    std::string formula;  // "-" for a code that is not read
};

class EqFieldReading : public testing::TestWithParam<EqCase> {};

TEST_P(EqFieldReading, BuildsFormula) {
    const auto nodes = ParseEqField(GetParam().code);
    EXPECT_EQ(nodes ? Describe(*nodes) : "-", GetParam().formula);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, EqFieldReading,
    testing::Values(EqCase{"EQ \\F(2;3)", "frac('2','3')"}, EqCase{"EQ \\R(;13)", "root(,'13')"},
                    EqCase{"EQ \\F(2 \\R(;3);3)", "frac('2 'root(,'3'),'3')"},
                    EqCase{"EQ \\F(3 ± \\R(;5);2)", "frac('3 ± 'root(,'5'),'2')"},
                    EqCase{"EQ \\F(\\R(;14);3)", "frac(root(,'14'),'3')"},
                    EqCase{"EQ \\F(1;2 )", "frac('1','2 ')"},
                    EqCase{"EQ \\F( \\R(;5);2)", "frac(' 'root(,'5'),'2')"},
                    EqCase{"eq \\f(a;b)", "frac('a','b')"}, EqCase{"EQ \\r(3;8)", "root('3','8')"},
                    EqCase{"EQ \\R(8)", "root(,'8')"}, EqCase{"EQ \\F((1);2)", "frac('(1)','2')"},
                    EqCase{"EQ \\F(1;2", "-"}, EqCase{"EQ \\F(1)", "-"}, EqCase{"EQ \\X(1)", "-"},
                    EqCase{"EQ \\F(1;2))", "frac('1','2')')'"}, EqCase{"EQX", "-"}, EqCase{"PAGE", "-"},
                    EqCase{"EQ \\", "-"}, EqCase{"EQ " + std::string(40, '\\'), "-"},
                    EqCase{"EQ "
                           "\\F(\\F(\\F(\\F(\\F(\\F(\\F(\\F(\\F(\\F(\\F(\\F(\\F(\\F(\\F(\\F(\\F(1;2);2);2);2)"
                           ";2);2);2);2);2);2);2);2);2);2);2);2);2)",
                           "-"}));

}  // namespace
}  // namespace quad
