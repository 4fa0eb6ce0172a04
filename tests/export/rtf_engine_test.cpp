// Our document engine: the RTF it writes, the formulas of its fields, and how it fails.
#include "export/rtf_engine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "export/eq_field.h"
#include "export/rtf_document.h"
#include "support/temp_files.h"

namespace quad {
namespace {

namespace fs = std::filesystem;

// Drives the RTF engine through its WordApplication calls and checks the bytes it hands to the
// save callback. A document must be added before Selection is used, and a field needs a range
// taken at the current insertion point, which is why this helper asks for a fresh one each time.
// Further tests go beneath the application: AppendRtfText for single characters, RtfDocument for
// paragraphs and runs, and ParseEqField for the formulas of EQ fields, whose node trees are turned
// into short strings for comparison.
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
    // Bold and italic end only after the carriage return, so the return itself is still typed with
    // the header's format.
    s.Font().setBold(false);
    s.Font().setItalic(false);
    s.TypeText("1) ");
    Field(word, "EQ \\F(2;3)");
    s.TypeText("x");
    // The first toggle raises the 2 and the second lowers the text again; without the second, the
    // rest of the equation would be raised too.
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
    // A brace, a backslash and a brace, the characters RTF uses for its own syntax, so the golden
    // file covers their escaping inside a document.
    s.TypeText("{\\}");
}

// An engine whose saved documents land in saved, by the name SaveAs was given.
std::unique_ptr<WordApplication> CapturingEngine(std::map<std::string, std::string>& saved) {
    // The callback holds a reference, so the map must outlive the engine; the tests declare it
    // first for that reason. A second save under the same name replaces the first.
    return MakeRtfWordApplication([&saved](const std::string& name, std::string bytes) { saved[name] = std::move(bytes); });
}

TEST(RtfEngine, SmallDocumentMatchesHandWrittenRtf) {
    std::map<std::string, std::string> saved;
    auto word = CapturingEngine(saved);
    TypeSmallDocument(*word);
    word->ActiveDocument().SaveAs("small.rtf");
    word->ActiveDocument().Close();
    word->Quit();
    // The comparison covers the whole file. If no save arrived, operator[] yields an empty string
    // and the test fails here.
    EXPECT_EQ(saved["small.rtf"], test::ReadWhole(fs::path(QUADCARDS_EXPORT_TESTS) / "golden" / "small.rtf"));
}

TEST(RtfEngine, EverySaveHandsOverTheWholeDocumentAsItStandsThen) {
    std::map<std::string, std::string> saved;
    auto word = CapturingEngine(saved);
    word->Documents().Add();
    word->Selection().TypeText("один");
    word->ActiveDocument().SaveAs("one.rtf");
    word->Selection().TypeText(" и два");
    word->ActiveDocument().SaveAs("two.rtf");
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved["one.rtf"].rfind("{\\rtf1", 0), 0u);
    // 1074 is the code of the letter "в", which occurs in " и два" but not in "один", so it tells
    // the two saves apart.
    EXPECT_EQ(saved["one.rtf"].find("\\u1074"), std::string::npos) << "the later text is not in the first save";
    EXPECT_NE(saved["two.rtf"].find("\\u1074"), std::string::npos);
}

TEST(RtfEngine, FieldOnlyAtTheInsertionPoint) {
    auto word = MakeRtfWordApplication({});
    word->Documents().Add();
    // Taken at the start of the document; typing "1) " moves the insertion point on by three
    // characters and leaves this range behind.
    const WordRange stale = word->Selection().Range();
    word->Selection().TypeText("1) ");
    EXPECT_THROW(word->Selection().Fields().Add(stale, kWordFieldEmpty, "EQ \\F(1;2)", false),
                 AutomationError);
    const WordRange here = word->Selection().Range();
    // The range is current here, so the refusal comes from the field type 3 alone.
    EXPECT_THROW(word->Selection().Fields().Add(here, 3, "EQ \\F(1;2)", false), AutomationError);
    // The same range is accepted after the refused call, which shows that the refusal did not move
    // the insertion point.
    EXPECT_NO_THROW(word->Selection().Fields().Add(here, kWordFieldEmpty, "EQ \\F(1;2)", false));
}

TEST(RtfEngine, RangeOfAnotherDocumentRefused) {
    auto word = MakeRtfWordApplication({});
    word->Documents().Add();
    // Both documents are empty, so this range lies at the start just like the second document's
    // insertion point; only the document it belongs to differs.
    const WordRange first = word->Selection().Range();
    word->Documents().Add();
    EXPECT_THROW(word->Selection().Fields().Add(first, kWordFieldEmpty, "EQ \\F(1;2)", false),
                 AutomationError);
}

TEST(RtfEngine, CallsWithoutDocumentOrAfterQuitFail) {
    auto word = MakeRtfWordApplication({});
    EXPECT_THROW(word->Selection(), AutomationError);
    word->Documents().Add();
    word->ActiveDocument().Close();
    EXPECT_THROW(word->ActiveDocument(), AutomationError);
    word->Quit();
    // Documents() worked above while no document was open, so it is Quit that makes it fail here.
    EXPECT_THROW(word->Documents(), AutomationError);
}

TEST(RtfEngine, SuperscriptTakesOnlyWordValues) {
    std::map<std::string, std::string> saved;
    auto word = CapturingEngine(saved);
    word->Documents().Add();
    // Word's true is -1, so a plain 1 is neither true, false nor toggle.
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
    word->ActiveDocument().SaveAs("s.rtf");
    body = saved["s.rtf"];
    // Traced: true raises a, toggle lowers b, toggle raises c, false lowers d. Only raised text
    // gets a group of its own.
    EXPECT_NE(body.find("{\\super a}b{\\super c}d"), std::string::npos) << body;
}

TEST(RtfWordFactory, OnlyWordApplicationIsKnown) {
    // An unknown program name is answered with an exception, not with a null pointer.
    const WordFactory factory = RtfWordFactory();
    EXPECT_NE(factory("Word.Application", {}), nullptr);
    EXPECT_THROW(factory("Excel.Application", {}), AutomationError);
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
    // "b" and "c" share the last paragraph but differ in format, so they stay separate runs.
    ASSERT_EQ(document.paragraphs()[2].runs.size(), 2u);
    EXPECT_EQ(document.paragraphs()[2].runs[1].text, "c");
    // Carriage returns count as positions too: a, two returns, b and c make 5.
    EXPECT_EQ(document.position(), 5u);
}

TEST(RtfDocument, UnreadableFieldShowsItsCode) {
    RtfDocument document;
    document.addField("PAGE", RunFormat{});
    EXPECT_NE(document.rtf().find("{\\field{\\*\\fldinst PAGE}{\\fldrslt PAGE}}"), std::string::npos);
}

// Writes a node list as text, recursing into both parts of a fraction or root. Quotes make spaces
// inside text visible, and a root without a degree shows nothing before its comma, as in
// root(,'13').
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
    // A code that cannot be read gives no node list at all, which is shown as "-".
    EXPECT_EQ(nodes ? Describe(*nodes) : "-", GetParam().formula);
}

// Spaces inside an argument are kept, paired parentheses belong to the text, and a surplus closing
// one after a formula becomes text. A root may have one argument, a fraction needs two. The last
// cases check that a long row of backslashes and very deeply nested fractions are refused.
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
