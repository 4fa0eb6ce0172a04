// --save-dir: both documents under the proposed names, each path reported, failures in words.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli_app.h"
#include "support/temp_files.h"

namespace quad {
namespace {

namespace fs = std::filesystem;

// Runs the command-line tool inside the test process and checks what it leaves behind: the exit
// code, the text on the two streams, and the names and opening bytes of the saved documents. Each
// test gets a temporary folder of its own through the fixture, whose run hands the arguments to
// RunCli together with the shared out and err. Those streams gather text over all the runs of one
// test, so a test that runs the tool repeatedly has to empty err between runs. Refused input is
// expected to give code 2, a message on err and no documents.
class SaveDir : public testing::Test {
protected:
    int run(std::vector<std::string> args) { return RunCli(args, out, err); }
    static std::string Read(const fs::path& path) { return test::ReadWhole(path); }

    test::TempFolder folder{"quadcards-cli"};
    // Members are initialised in the order they are declared, so folder has to stay above this
    // line.
    fs::path dir = folder.path();
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(SaveDir, WritesTheThreeDocumentsUnderProposedNames) {
    // Cards 3 to 7 are five cards, and the 40 answers expected below make eight equations a card.
    EXPECT_EQ(run({"--kind", "reduced", "--roots", "rational", "--from", "3", "--to", "7", "--seed", "5",
                   "--stamp", "(t)", "--save-dir", dir.string()}),
              0)
        << err.str();
    // The names are built from the options: kind, roots, then the range as first and last card
    // number.
    const fs::path cards = dir / "Зелк_Привед_рац_3-7_карточки.rtf";
    const fs::path answers = dir / "Зелк_Привед_рац_3-7_ответы.rtf";
    const fs::path solutions = dir / "Зелк_Привед_рац_3-7_решения.rtf";
    EXPECT_EQ(out.str(), "Сохранено: " + cards.string() + "\nСохранено: " + answers.string() +
                             "\nСохранено: " + solutions.string() + "\n");
    // The tally of checked answers goes to err, so out holds nothing but the saved paths.
    EXPECT_EQ(err.str(), "Ответы проверены: 40 из 40\n");
    for (const fs::path& file : {cards, answers, solutions}) {
        const std::string rtf = Read(file);
        // With a start position of 0, rfind can match only at the very beginning, which makes this
        // a "starts with" check that does not scan the whole file.
        EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1251", 0), 0u) << file;
    }
    // The header of card 3, bold italic, "Вариант" as code page 1251 escapes.
    EXPECT_NE(
        Read(cards).find("{\\b\\i \\u1042\\'c2\\u1072\\'e0\\u1088\\'f0\\u1080\\'e8\\u1072\\'e0\\u1085\\'ed"
                         "\\u1090\\'f2 3. (t)}"),
        std::string::npos);
    // In the answers a card's header is its number alone, without the word "Вариант".
    EXPECT_NE(Read(answers).find("{\\b\\i 7. (t)}"), std::string::npos);
    // Every equation's work ends with its answer; "Ответ: " as code page 1251 escapes.
    const std::string answerWord = "\\u1054\\'ce\\u1090\\'f2\\u1074\\'e2\\u1077\\'e5\\u1090\\'f2: ";
    size_t answersSeen = 0;
    // Each search resumes one byte after the last match, so no answer is counted twice, and npos
    // ends the loop.
    for (size_t at = Read(solutions).find(answerWord); at != std::string::npos;
         at = Read(solutions).find(answerWord, at + 1)) {
        ++answersSeen;
    }
    EXPECT_EQ(answersSeen, 40U);
}

TEST_F(SaveDir, VariedRecordsAddV) {
    // The folder is given with a trailing slash here, and the documents must still land directly
    // in it. A range of one card is written with both ends, 5-5.
    EXPECT_EQ(run({"--kind", "all", "--roots", "real", "--vary", "--from", "5", "--to", "5", "--stamp", "(t)",
                   "--save-dir", dir.string() + "/"}),
              0);
    EXPECT_TRUE(fs::exists(dir / "Зелк_ВсеВиды_вещ_v_5-5_карточки.rtf"));
    EXPECT_TRUE(fs::exists(dir / "Зелк_ВсеВиды_вещ_v_5-5_ответы.rtf"));
}

TEST_F(SaveDir, TextsStillWrittenWhenAskedFor) {
    // "--cards -" puts the cards' text on out. Only the beginning of out is compared, so the
    // reported paths may follow the text.
    EXPECT_EQ(run({"--stamp", "(t)", "--cards", "-", "--save-dir", dir.string()}), 0);
    EXPECT_EQ(out.str().rfind("Вариант 1. (t)\n", 0), 0u);
}

TEST_F(SaveDir, MissingFolderRefusedBeforeTheRun) {
    const fs::path missing = dir / "нет";
    // With no other options the proposed name falls back to all kinds, whole roots and cards 1-1,
    // and the message names the cards document as the first that cannot be saved.
    EXPECT_EQ(run({"--save-dir", missing.string()}), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "quadcards-cli: --save-dir: нельзя сохранить документ " + missing.string() +
                             "/Зелк_ВсеВиды_цел_1-1_карточки.rtf: No such file or directory\n");
}

TEST_F(SaveDir, FolderInPlaceOfDocumentRefused) {
    // A folder takes the name of the answers, not of the cards. Documents written one by one would
    // leave the cards on disk before the failure, so their absence below shows that every target
    // is tried first.
    fs::create_directory(dir / "Зелк_ВсеВиды_цел_1-1_ответы.rtf");
    EXPECT_EQ(run({"--save-dir", dir.string()}), 2);
    EXPECT_NE(err.str().find("_ответы.rtf: Is a directory"), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(dir / "Зелк_ВсеВиды_цел_1-1_карточки.rtf"));
}

struct FormatCase {
    const char* name;
    // The value for --format; when empty, the option is left out altogether.
    std::string format;
    // The expected extensions, in the order in which the files must be reported.
    std::vector<std::string> suffixes;
};

class SaveDirFormats : public SaveDir, public testing::WithParamInterface<FormatCase> {};

TEST_P(SaveDirFormats, DocumentsOfEveryFormatAskedForInOrder) {
    const FormatCase& c = GetParam();
    std::vector<std::string> args = {"--kind", "all",     "--roots", "real",       "--to",
                                     "3",      "--stamp", "(t)",     "--save-dir", dir.string()};
    // Leaving the option out tests the default, which is not the same as passing an empty value.
    if (!c.format.empty()) {
        args.insert(args.end(), {"--format", c.format});
    }
    EXPECT_EQ(run(args), 0) << err.str();
    std::string reported;
    for (const std::string& suffix : c.suffixes) {
        // Formats form the outer loop and documents the inner one: "pdf,rtf" must report three PDF
        // files and then three RTF files.
        for (const char* document : {"карточки", "ответы", "решения"}) {
            const fs::path file = dir / ("Зелк_ВсеВиды_вещ_1-3_" + std::string(document) + "." + suffix);
            reported += "Сохранено: " + file.string() + "\n";
            // The opening bytes tell the formats apart: a PDF header, the signature of a zip entry
            // for docx, or the start of an RTF group.
            const char* magic = suffix == "pdf" ? "%PDF-" : suffix == "docx" ? "PK\x03\x04" : "{\\rtf1";
            EXPECT_EQ(Read(file).rfind(magic, 0), 0u) << file;
        }
    }
    EXPECT_EQ(out.str(), reported);
    // Counting the folder's entries catches files nobody asked for: "rtf,pdf" must leave exactly 3
    // * 2 = 6.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()),
              static_cast<std::ptrdiff_t>(3 * c.suffixes.size()));
}

INSTANTIATE_TEST_SUITE_P(Formats, SaveDirFormats,
                         testing::Values(FormatCase{"RtfByDefault", "", {"rtf"}},
                                         FormatCase{"Rtf", "rtf", {"rtf"}}, FormatCase{"Pdf", "pdf", {"pdf"}},
                                         FormatCase{"Both", "rtf,pdf", {"rtf", "pdf"}},
                                         FormatCase{"BothPdfFirst", "pdf,rtf", {"pdf", "rtf"}},
                                         FormatCase{"Docx", "docx", {"docx"}},
                                         FormatCase{"AllThree", "docx,rtf,pdf", {"docx", "rtf", "pdf"}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SaveDir, FormatIsCheckedAndNeedsAFolder) {
    // A trailing comma leaves an empty last name, which is refused like an unknown one; names are
    // case-sensitive, and a repeated name has its own message.
    const struct {
        const char* format;
        const char* message;
    } refused[] = {
        {"odt", "неизвестный вид документов \"odt\" (rtf, pdf или docx через запятую)"},
        {"rtf,", "неизвестный вид документов \"\" (rtf, pdf или docx через запятую)"},
        {"RTF", "неизвестный вид документов \"RTF\" (rtf, pdf или docx через запятую)"},
        {"pdf,docx,pdf", "вид документов \"pdf\" назван дважды"},
    };
    for (const auto& c : refused) {
        // Without this, the message of the previous case would still stand before the new one and
        // the exact comparison would fail.
        err.str("");
        EXPECT_EQ(run({"--save-dir", dir.string(), "--format", c.format}), 2) << c.format;
        EXPECT_EQ(err.str(), std::string("quadcards-cli: --format: ") + c.message + "\n");
    }
    err.str("");
    EXPECT_EQ(run({"--format", "pdf"}), 2);
    EXPECT_EQ(err.str(), "quadcards-cli: --format: документы сохраняются только вместе с --save-dir\n");
    // out is not emptied between the runs, so this one check covers all five of them.
    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(SaveDir, UnwritablePdfRefusedBeforeTheRun) {
    // The blocked name belongs to the second format, so the missing RTF file shows that the
    // targets of all formats are checked before the first is written.
    fs::create_directory(dir / "Зелк_ВсеВиды_цел_1-1_карточки.pdf");
    EXPECT_EQ(run({"--save-dir", dir.string(), "--format", "rtf,pdf"}), 2);
    EXPECT_NE(err.str().find("_карточки.pdf: Is a directory"), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(dir / "Зелк_ВсеВиды_цел_1-1_карточки.rtf"));
}

TEST_F(SaveDir, EmptyFolderNameIsBadInput) {
    EXPECT_EQ(run({"--save-dir", ""}), 2);
    EXPECT_EQ(err.str(), "quadcards-cli: --save-dir: нужна папка\n");
}

}  // namespace
}  // namespace quad
