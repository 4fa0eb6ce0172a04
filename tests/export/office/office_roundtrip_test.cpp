// A real reader: LibreOffice opens the saved documents and finds the text, the raised squares and
// every fraction and radical as a formula object.
#include <gtest/gtest.h>

#include "support/notation_lines.h"
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

#include "export/docx_document.h"
#include "export/rtf_engine.h"
#include "export/word_export.h"
#include "gen/card_run.h"
#include "gen/random_source.h"
#include "notation/notation.h"
#include "support/temp_files.h"

// Exports cards, answers and solutions to RTF or DOCX in a temporary folder, has soffice convert
// them, and compares the result with what went in. Flat ODT output is scanned for formula objects
// and raised text, text output is compared line by line, and PDF output is split into pages to see
// what stands together. The two fixtures export and convert once in their suite setup, and their
// tests just read the files left there; the page test does both itself. RunProgram starts each
// outside program, so soffice and pdftotext must be on PATH.
extern char** environ;

namespace quad {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Binary mode keeps the bytes as they are, so TextLines can see a byte order mark and carriage
// returns. A file that cannot be opened gives an empty string, and the missing output shows up as
// a failed comparison in the test.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns the first match in PATH order, or an empty string when no directory has the program. The
// suites assert on that for soffice before they start anything.
std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        // An empty PATH entry stands for the current directory, so "/usr/bin::/bin" looks in "."
        // between the two.
        const fs::path candidate = fs::path(dir.empty() ? "." : dir) / program;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate.string();
        }
    }
    return {};
}

// Runs argv without a shell and waits at most timeout; returns the exit status or -1.
int RunProgram(const std::vector<std::string>& argv, std::chrono::seconds timeout) {
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        // posix_spawn wants char* although it does not write through it. The pointers lead into
        // argv's strings, which outlive the call.
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn takes a path and does not search PATH, so argv[0] must already be the full path
    // from FindOnPath. The child gets this process's environment.
    if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) {
        return -1;
    }
    // The steady clock keeps the deadline right when the wall clock is set during a long
    // conversion.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs, so the loop polls ten times a
    // second and can give up at the deadline, which a blocking wait could not.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // The killed child must still be waited for, or it would stay behind as a zombie until
            // the test process ends.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // A child ended by a signal has no exit status. It counts as -1, so callers that expect 0 fail
    // for a crash as they do for a timeout.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What one paragraph of the flat ODT holds that matters here.
struct Paragraph {
    Lines formulas;  // StarMath text of each formula object, in order
    Lines raised;    // texts set in superscript
};

// Flat ODT does not mark raised text in place: a span only names a style, and the style holds the
// text position. The names collected here let Paragraphs recognise the raised spans.
std::set<std::string> SuperscriptStyles(const std::string& xml) {
    std::set<std::string> styles;
    for (size_t at = xml.find("<style:style "); at != std::string::npos;
         at = xml.find("<style:style ", at + 1)) {
        const size_t end = xml.find("</style:style>", at);
        // The search is kept inside one style element, so that a superscript property of the next
        // style is not credited to this one.
        const std::string style = xml.substr(at, end == std::string::npos ? std::string::npos : end - at);
        const size_t name = style.find("style:name=\"");
        // Only the start of the value is matched, because a size may follow the word, as in "super
        // 58%".
        if (name != std::string::npos && style.find("style:text-position=\"super") != std::string::npos) {
            // 12 is the length of style:name=" including the quote, so the name runs from there to
            // the closing quote.
            const size_t from = name + 12;
            styles.insert(style.substr(from, style.find('"', from) - from));
        }
    }
    return styles;
}

// A plain text scan in document order, not an XML parser. It starts at the body element, so
// paragraphs in the styles before it are not counted; without a body the list is empty.
std::vector<Paragraph> Paragraphs(const std::string& xml) {
    const std::set<std::string> super = SuperscriptStyles(xml);
    std::vector<Paragraph> paragraphs;
    size_t at = xml.find("<office:text");
    while ((at = xml.find("<text:p", at)) != std::string::npos) {
        // The seven characters "<text:p" also begin longer tags such as <text:page-number>. Only a
        // space, ">" or "/" after them makes it a paragraph.
        const char next = xml[at + 7];
        if (next != ' ' && next != '>' && next != '/') {
            ++at;
            continue;
        }
        const size_t tagEnd = xml.find('>', at);
        Paragraph p;
        // A self-closing tag is an empty paragraph. It is still added, because the tests match
        // paragraphs to pane lines by index, and a dropped blank line would shift all that follow.
        if (xml[tagEnd - 1] == '/') {
            paragraphs.push_back(p);
            at = tagEnd;
            continue;
        }
        const size_t end = xml.find("</text:p>", tagEnd);
        const std::string body = xml.substr(tagEnd, end - tagEnd);
        // LibreOffice stores a formula as MathML and keeps its own source text in this annotation,
        // which is simpler to compare than the MathML tree.
        const std::string open = "<annotation encoding=\"StarMath 5.0\">";
        for (size_t a = body.find(open); a != std::string::npos; a = body.find(open, a + 1)) {
            const size_t from = a + open.size();
            p.formulas.push_back(body.substr(from, body.find('<', from) - from));
        }
        // The texts come grouped by style, in the set's order, and by position only within one
        // style. A test that expects several raised texts under different styles cannot rely on
        // their order on the page.
        for (const std::string& style : super) {
            const std::string span = "<text:span text:style-name=\"" + style + "\">";
            for (size_t s = body.find(span); s != std::string::npos; s = body.find(span, s + 1)) {
                const size_t from = s + span.size();
                p.raised.push_back(body.substr(from, body.find('<', from) - from));
            }
        }
        paragraphs.push_back(p);
        at = end;
    }
    return paragraphs;
}

Lines TextLines(const std::string& text) {
    std::string t = text;
    // The UTF-8 text may begin with a three-byte order mark, which would otherwise become part of
    // the first line and break its comparison.
    if (t.rfind("\xEF\xBB\xBF", 0) == 0) {
        t.erase(0, 3);
    }
    Lines lines;
    std::stringstream in(t);
    std::string line;
    // getline adds no line after a final newline: "a\n\n" gives "a" and one empty line. The blank
    // lines at the end of the expected lists are counted this way.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// Plays a user who accepts each save dialog with the proposed name, so the tests can work out the
// paths of the saved files. An error shown by the export becomes a test failure, but does not stop
// the test.
class FixedDialogs final : public ExportUi {
public:
    explicit FixedDialogs(fs::path dir) : m_dir(std::move(dir)) {}
    bool chooseFile(const std::string&, const std::string& proposedName, std::string& chosen) override {
        chosen = (m_dir / (proposedName + ".rtf")).string();
        return true;
    }
    void setStatus(const std::string&) override {}
    void setProgress(int64_t) override {}
    void setProgressMaximum(int64_t) override {}
    void showError(const std::string& message) override { ADD_FAILURE() << message; }

private:
    fs::path m_dir;
};

// Every notation form of cards and answers, as the panes show them.
const Lines kCards = {
    "Вариант 1. (15.12.2026 10:00:00)",
    "1) 2/3x2 - 5 = 0;",
    "2) - 1 1/2x2 + 1/4 = 0;",
    "3) 0,25x2 - 4x = 0;",
    "4) x2 - 1/6x - 2 1/3 = 0;",
    "5) 0 = 2 1/3x2 + 7;",
    "6) - 9 = - 4x2;",
    "7) 1/3x2 + 2x - 0,5 = 0;",
    "8) 3x2 = 5x.",
    "",
};

// KK( ) is the line notation for a square root: KK(13) is expected back as "sqrt {13}". The list
// has two blocks of a header, one line with all eight answers, and a blank line.
const Lines kAnswers = {
    "1. (15.12.2026 10:00:00)",
    "1) ±7; 2) ±KK(13); 3) ±2 KK(3)/3; 4) ±1 2/3; 5) -1/6; 2; 6) (3 ± KK(5))/2; 7) корней нет; 8) ±0,75.",
    "",
    "2. (15.12.2026 10:00:00)",
    "1) -7; 40; 2) 0; 2,5; 3) -2 1/3; 1; 4) ±KK(14)/3; 5) 1/2 ± KK(3); 6) -1/2 ± KK(5)/2; "
    "7) 2 KK(3); -2 KK(3); 8) 3 ± KK(5).",
    "",
};

class OfficeRoundTrip : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_folder = std::make_unique<test::TempFolder>("quadcards-office");
        s_dir = s_folder->path();
        const std::string soffice = FindOnPath("soffice");
        ASSERT_FALSE(soffice.empty()) << "LibreOffice (soffice) is needed: apt-get install "
                                         "libreoffice-writer-nogui libreoffice-math-nogui";
        FixedDialogs ui(s_dir);
        // The range, kind and roots chosen here appear in the proposed file names as "1-2",
        // "ВсеВиды" and "вещ". Changing one of them means changing the paths below and in Out as
        // well.
        const RunOptions run{.first = 1, .last = 2, .equationKind = EquationKind::AllKinds, .rootKind = RootKind::Real};
        FileBatch batch;
        ASSERT_TRUE(ExportPaneLines(test::CardDocumentLinesOf(kCards), test::AnswerDocumentLinesOf(kAnswers), run,
                                    RtfWordFactory(), ui, batch));
        const std::string cards = (s_dir / "Зелк_ВсеВиды_вещ_1-2_карточки.rtf").string();
        const std::string answers = (s_dir / "Зелк_ВсеВиды_вещ_1-2_ответы.rtf").string();
        // A profile of its own inside the temporary folder keeps the conversion apart from the
        // user's settings and from a LibreOffice that is already open.
        const std::string profile = "-env:UserInstallation=file://" + (s_dir / "profile").string();
        // In the second entry the part before the first colon is the extension, followed by the
        // filter and its encoding. Both runs write to "out", and the extensions keep their results
        // apart.
        for (const std::string& format : {std::string("fodt"), std::string("txt:Text (encoded):UTF8")}) {
            ASSERT_EQ(RunProgram({soffice, profile, "--headless", "--norestore", "--convert-to", format,
                                  "--outdir", (s_dir / "out").string(), cards, answers},
                                 std::chrono::seconds(300)),
                      0)
                << "soffice --convert-to " << format;
        }
    }
    static void TearDownTestSuite() { s_folder.reset(); }

    // soffice keeps the stem of the input and replaces its extension, so only "карточки" or
    // "ответы" and the format vary.
    static fs::path Out(const std::string& document, const std::string& extension) {
        return s_dir / "out" / ("Зелк_ВсеВиды_вещ_1-2_" + document + "." + extension);
    }

    // Static because the suite setup has no fixture object, while each test gets a new one; what
    // is converted once must live outside them.
    static inline std::unique_ptr<test::TempFolder> s_folder;
    static inline fs::path s_dir;
};

// The text filter leaves out formula objects, so the gaps are the proof: "- 1 1/2x2 + 1/4 = 0;"
// arrives as "- 1x2 +  = 0;", with both fractions gone and the whole part 1 still there as text.
TEST_F(OfficeRoundTrip, CardsTextArrivesLineByLine) {
    const Lines expected = {
        "Вариант 1. (15.12.2026 10:00:00)",
        "1) x2 - 5 = 0;",
        "2) - 1x2 +  = 0;",
        "3) 0,25x2 - 4x = 0;",
        "4) x2 - x - 2 = 0;",
        "5) 0 = 2x2 + 7;",
        "6) - 9 = - 4x2;",
        "7) x2 + 2x - 0,5 = 0;",
        "8) 3x2 = 5x.",
        "",
        // The extra pass over an empty line, then the last paragraph mark.
        "",
        "",
    };
    EXPECT_EQ(TextLines(Read(Out("карточки", "txt"))), expected);
}

TEST_F(OfficeRoundTrip, CardsFractionsAreFormulasAndSquaresRaised) {
    const std::vector<Paragraph> paragraphs = Paragraphs(Read(Out("карточки", "fodt")));
    // One paragraph per pane line, one for the extra pass, and the last paragraph mark.
    ASSERT_EQ(paragraphs.size(), kCards.size() + 2);
    // One entry per paragraph, and the size check above keeps the index in range. Only the
    // fraction of a mixed number is an object: "x2 - 1/6x - 2 1/3" gives 1/6 and 1/3, while the 2
    // stays text.
    const std::vector<Lines> formulas = {
        {},
        {"{2} over {3}"},
        {"{1} over {2}", "{1} over {4}"},
        {},
        {"{1} over {6}", "{1} over {3}"},
        {"{1} over {3}"},
        {},
        {"{1} over {3}"},
        {},
        {},
        {},
        {},
    };
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        EXPECT_EQ(paragraphs[i].formulas, formulas[i]) << "paragraph " << i;
        // Paragraphs 1 to 8 are the equations, each with a single x2, so exactly one "2" is raised
        // there and nothing in the header or the blank lines.
        const bool equation = i >= 1 && i <= 8;
        EXPECT_EQ(paragraphs[i].raised, equation ? Lines{"2"} : Lines{}) << "paragraph " << i;
    }
}

// Signs, whole numbers, decimals and "корней нет" stay text, while roots and fractions vanish: "3
// ± KK(5)" leaves "3 ± ", and "(3 ± KK(5))/2" leaves nothing at all.
TEST_F(OfficeRoundTrip, AnswersTextArrivesLineByLine) {
    const Lines expected = {
        "1. (15.12.2026 10:00:00)",
        "1) ±7; 2) ±; 3) ± ; 4) ±1; 5) - ; 2; 6) ; 7) корней нет; 8) ±0,75.",
        "",
        "2. (15.12.2026 10:00:00)",
        "1) -7; 40; 2) 0; 2,5; 3) -2; 1; 4) ± ; 5) ± ; 6) - ± ; 7) 2; -2; 8) 3 ± .",
        "",
        "",
        "",
        "",
    };
    EXPECT_EQ(TextLines(Read(Out("ответы", "txt"))), expected);
}

TEST_F(OfficeRoundTrip, AnswersFractionsAndRadicalsAreFormulas) {
    const std::vector<Paragraph> paragraphs = Paragraphs(Read(Out("ответы", "fodt")));
    ASSERT_EQ(paragraphs.size(), 9u);
    // A root inside a fraction belongs to one object, so "2 KK(3)/3" is "{2 sqrt {3}} over {3}".
    // Outside a fraction the factor stays text: "2 KK(3)" gives just "sqrt {3}". "1/2 ± KK(3)"
    // gives two objects.
    const std::vector<Lines> formulas = {
        {},
        {"sqrt {13}", "{2 sqrt {3}} over {3}", "{2} over {3}", "{1} over {6}", "{3 ± sqrt {5}} over {2}"},
        {},
        {},
        {"{1} over {3}", "{sqrt {14}} over {3}", "{1} over {2}", "sqrt {3}", "{1} over {2}",
         "{sqrt {5}} over {2}", "sqrt {3}", "sqrt {3}", "sqrt {5}"},
        {},
        {},
        {},
        {},
    };
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        EXPECT_EQ(paragraphs[i].formulas, formulas[i]) << "paragraph " << i;
        EXPECT_TRUE(paragraphs[i].raised.empty()) << "paragraph " << i;
    }
}

}  // namespace
}  // namespace quad

namespace quad {
namespace {

// The lines of each page of a PDF, as pdftotext lays them out, blank lines dropped.
std::vector<Lines> PdfPages(const fs::path& pdf, const fs::path& text) {
    // A failure here is recorded but does not stop the function. The caller then gets whatever the
    // text file holds, at worst a single page without lines.
    EXPECT_EQ(RunProgram({FindOnPath("pdftotext"), "-layout", pdf.string(), text.string()},
                         std::chrono::seconds(60)),
              0);
    std::vector<Lines> pages(1);
    std::istringstream in(Read(text));
    std::string line;
    while (std::getline(in, line)) {
        // pdftotext ends each page with a form feed, which lands at the start of the next line
        // read. Text before it closes the old page and the rest opens the new one, so after the
        // last page an extra empty entry remains.
        for (size_t ff = line.find('\f'); ff != std::string::npos; ff = line.find('\f')) {
            if (ff > 0) {
                pages.back().push_back(line.substr(0, ff));
            }
            pages.emplace_back();
            line.erase(0, ff + 1);
        }
        // The -layout option indents lines to match the page. Without the leading spaces a test
        // can check how a line begins.
        const size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos) {
            pages.back().push_back(line.substr(first));
        }
    }
    return pages;
}

// Runs that broke inside cards before: LibreOffice's own pages keep every card (header to
// line 8) and every answer block (header and answers) together.
TEST(OfficePages, NoCardOrAnswerBlockSplitAcrossPages) {
    const test::TempFolder folder("quadcards-pages");
    const fs::path dir = folder.path();
    const std::string soffice = FindOnPath("soffice");
    ASSERT_FALSE(soffice.empty());
    RunOptions options;
    options.last = 40;
    options.equationKind = EquationKind::Complete;
    options.rootKind = RootKind::Rational;
    options.stamp = "(15.12.2026 10:00:00)";
    GeneratorState st;
    // A fixed seed gives the same 40 cards each time, so the page breaks do not vary from run to
    // run on the same installation.
    SeededRandomSource rng(3);
    CardList run;
    RunCards(st, rng, options, run);
    FixedDialogs ui(dir);
    FileBatch batch;
    ASSERT_TRUE(ExportCardsAndAnswers(run.cards, options, RtfWordFactory(), ui, batch));
    const std::string profile = "-env:UserInstallation=file://" + (dir / "profile").string();
    ASSERT_EQ(RunProgram({soffice, profile, "--headless", "--norestore", "--convert-to", "pdf", "--outdir",
                          (dir / "out").string(), (dir / "Зелк_Полные_рац_1-40_карточки.rtf").string(),
                          (dir / "Зелк_Полные_рац_1-40_ответы.rtf").string()},
                         std::chrono::seconds(300)),
              0);
    for (const bool cards : {true, false}) {
        const std::string name = std::string("Зелк_Полные_рац_1-40_") + (cards ? "карточки" : "ответы");
        const std::vector<Lines> pages = PdfPages(dir / "out" / (name + ".pdf"), dir / (name + ".txt"));
        EXPECT_GE(pages.size(), cards ? 5u : 2u) << name;
        int blocks = 0;
        for (size_t p = 0; p < pages.size(); ++p) {
            const Lines& lines = pages[p];
            for (size_t i = 0; i < lines.size(); ++i) {
                // A card opens with "Вариант ", but an answer block opens with its bare number, so
                // there the stamp after the point marks the header, as in "12. (15.12.2026
                // 10:00:00)".
                const bool header = cards ? lines[i].rfind("Вариант ", 0) == 0
                                          : lines[i].find(". (15.12.2026 10:00:00)") != std::string::npos;
                if (!header) {
                    continue;
                }
                ++blocks;
                // The block's last piece: a card's line 8, the answers' "8)", before the next header.
                bool whole = false;
                for (size_t j = i + 1; j < lines.size() && lines[j].find("(15.12.2026") == std::string::npos;
                     ++j) {
                    // A card has "8)" at the start of its own line. Answers run on and wrap, so
                    // there it may stand anywhere in a line.
                    whole = whole ||
                            (cards ? lines[j].rfind("8)", 0) == 0 : lines[j].find("8)") != std::string::npos);
                }
                EXPECT_TRUE(whole) << name << ", page " << p + 1 << ": " << lines[i];
            }
        }
        // Without this count the test would pass when no header was recognised, since nothing
        // would have been checked.
        EXPECT_EQ(blocks, 40) << name;
    }
}

}  // namespace
}  // namespace quad

namespace quad {
namespace {

size_t Occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// The Word documents as LibreOffice opens them: every card whole on a page in its frame, the
// page fields of the footer counted, every equation and answer a formula object, and no formula
// that its reader could not parse ("¿" is where LibreOffice shows one).
class OfficeDocx : public testing::Test {
protected:
    // Hides the list of pane lines with the same name inside this fixture and its tests, where
    // kCards is the number of cards.
    static constexpr int32_t kCards = 14;

    static void SetUpTestSuite() {
        s_folder = std::make_unique<test::TempFolder>("quadcards-docx");
        const fs::path dir = s_folder->path();
        const std::string soffice = FindOnPath("soffice");
        ASSERT_FALSE(soffice.empty());
        s_options.last = kCards;
        s_options.equationKind = EquationKind::AllKinds;
        s_options.rootKind = RootKind::Real;
        s_options.stamp = "8А класс";
        GeneratorState st;
        SeededRandomSource rng(5);
        CardList run;
        RunCards(st, rng, s_options, run);
        // Kept for the test, which derives its expected counts from the very cards that were
        // rendered.
        s_run = run.cards;
        const SheetSetup blocks{.series = 5, .run = s_options};
        const SheetSetup strips{.series = 5, .run = s_options, .key = KeyLayout::Strips};
        const std::pair<const char*, std::string> documents[] = {
            {"cards", DocxFormat(blocks).render(s_run, PaneKind::Cards)},
            {"answers", DocxFormat(blocks).render(s_run, PaneKind::Answers)},
            {"strips", DocxFormat(strips).render(s_run, PaneKind::Answers)},
            {"solutions", DocxFormat(blocks).render(s_run, PaneKind::Solutions)},
        };
        std::vector<std::string> pdf = {soffice, "-env:UserInstallation=file://" + (dir / "profile").string(),
                                        "--headless", "--norestore", "--convert-to", "pdf", "--outdir",
                                        (dir / "out").string()};
        std::vector<std::string> fodt = pdf;
        // Index 5 is the "pdf" after "--convert-to". An argument inserted before it moves that
        // index. The copy is made before any document is added, so the loop below fills both
        // lists.
        fodt[5] = "fodt";
        for (const auto& [name, bytes] : documents) {
            const fs::path file = dir / (std::string(name) + ".docx");
            // The temporary stream closes at the end of this statement, so the file is complete on
            // disk before soffice opens it.
            std::ofstream(file, std::ios::binary) << bytes;
            pdf.push_back(file.string());
            fodt.push_back(file.string());
        }
        ASSERT_EQ(RunProgram(pdf, std::chrono::seconds(300)), 0);
        // Runs after the PDF conversion has ended, because both use the same profile folder.
        ASSERT_EQ(RunProgram(fodt, std::chrono::seconds(300)), 0);
    }
    static void TearDownTestSuite() { s_folder.reset(); }

    // The pages, without the empty one after the last page's form feed.
    static std::vector<Lines> Pages(const std::string& name) {
        std::vector<Lines> pages =
            PdfPages(s_folder->path() / "out" / (name + ".pdf"), s_folder->path() / (name + ".txt"));
        // Leaves the real number of pages, which the footer check needs for its "стр. 1 из N".
        while (!pages.empty() && pages.back().empty()) {
            pages.pop_back();
        }
        return pages;
    }
    static std::string Flat(const std::string& name) { return Read(s_folder->path() / "out" / (name + ".fodt")); }

    static inline std::unique_ptr<test::TempFolder> s_folder;
    static inline RunOptions s_options;
    static inline std::vector<Card> s_run;
};

// One conversion serves every check: LibreOffice is started once for the suite, not per test.
TEST_F(OfficeDocx, EveryCardWholeOnItsPageEveryFormulaAnObjectAndNoneUnreadable) {
    SCOPED_TRACE("every card and strip whole on its page, the footer counted");
    for (const std::string name : {"cards", "strips", "answers"}) {
        const std::vector<Lines> pages = Pages(name);
        ASSERT_GE(pages.size(), 2u) << name;
        int32_t headers = 0;
        for (size_t p = 0; p < pages.size(); ++p) {
            std::string page;
            for (const std::string& line : pages[p]) {
                page += line + "\n";
            }
            const size_t onPage = Occurrences(page, "Вариант ");
            headers += static_cast<int32_t>(onPage);
            // A card's eight numbered lines are on the page of its header.
            for (int k = 1; k <= kCardLines; ++k) {
                // The counts must agree for each number: a page with four headers needs four each
                // of "1)" to "8)". A card split over two pages leaves one page short and the other
                // with too many.
                EXPECT_EQ(Occurrences(page, std::to_string(k) + ")"), onPage) << name << ", page " << p + 1 << ", " << k << ")";
            }
            EXPECT_NE(page.find("серия 5 · все виды, вещественные корни · карточки 1–14"), std::string::npos)
                << name << ", page " << p + 1;
            EXPECT_NE(page.find("стр. " + std::to_string(p + 1) + " из " + std::to_string(pages.size())),
                      std::string::npos)
                << name << ", page " << p + 1;
            EXPECT_EQ(page.find("¿"), std::string::npos) << name << ", page " << p + 1;
        }
        EXPECT_EQ(headers, kCards) << name;
    }
    SCOPED_TRACE("every equation and answer a formula object");
    const std::string open = "<annotation encoding=\"StarMath 5.0\">";
    size_t noRoots = 0;
    for (const Card& card : s_run) {
        for (const Formula& answer : card.answers) {
            // An answer without real roots is set in words and has no formula object, so it is
            // taken off the number expected in the answers and the strips.
            noRoots += NotationOf(answer) == kNoRealRoots ? 1 : 0;
        }
    }
    // 14 cards of eight lines make 112 equations, and each is one formula object.
    const size_t lines = static_cast<size_t>(kCards) * kCardLines;
    EXPECT_EQ(Occurrences(Flat("cards"), open), lines);
    EXPECT_EQ(Occurrences(Flat("answers"), open), lines - noRoots);
    EXPECT_EQ(Occurrences(Flat("strips"), open), lines - noRoots);
    // Each card's equations: x² raised, the fractions built up.
    const std::string cards = Flat("cards");
    EXPECT_EQ(Occurrences(cards, "{x} ^ {2}"), lines);
    SCOPED_TRACE("the solutions without a formula the reader cannot parse");
    const std::vector<Lines> pages = Pages("solutions");
    std::string all;
    for (const Lines& page : pages) {
        for (const std::string& line : page) {
            all += line + "\n";
        }
    }
    // Only the first 2000 bytes go into the failure message, because the solutions of all the
    // cards are long.
    EXPECT_EQ(all.find("¿"), std::string::npos) << all.substr(0, 2000);
    for (const Card& card : s_run) {
        EXPECT_NE(all.find("Вариант " + std::to_string(card.number) + ". 8А класс"), std::string::npos);
    }
    // Each solution closes with one answer, so the word must occur 112 times.
    EXPECT_EQ(Occurrences(all, "Ответ"), static_cast<size_t>(kCards) * kCardLines);
}

}  // namespace
}  // namespace quad
