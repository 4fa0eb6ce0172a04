// The save button's whole run against a recording word processor and window.
#include "export/word_export.h"

#include <gtest/gtest.h>

#include "support/notation_lines.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "recording_word.h"
#include "support/temp_files.h"

namespace quad {
namespace {

using Log = std::vector<std::string>;
using test::RecordingFactory;
using test::RecordingUi;

// Runs the export of the card and answer panes and checks, entry by entry, what the word processor
// and the window are asked to do. Both recorders append to one shared Log, so the order between
// dialogs, typing, progress and saving is checked as well. File dialogs are answered from
// ui.answers in turn, cards first, and an empty answer cancels. The tables of file names come
// first because those names reappear in the dialog entries; the logs of whole runs are then put
// together from the shared pieces kCardsRun and kAnswersRun.
constexpr EquationKind kIncomplete = EquationKind::Incomplete;
constexpr EquationKind kComplete = EquationKind::Complete;
constexpr EquationKind kReduced = EquationKind::Reduced;
constexpr EquationKind kAllKinds = EquationKind::AllKinds;
constexpr RootKind kInteger = RootKind::Integer;
constexpr RootKind kRational = RootKind::Rational;
constexpr RootKind kReal = RootKind::Real;

struct StemCase {
    RunOptions run;
    std::string stem;
};

class FileStemTable : public testing::TestWithParam<StemCase> {};

TEST_P(FileStemTable, PiecesInOrder) { EXPECT_EQ(FileStem(GetParam().run), GetParam().stem); }

// The stem is the prefix, the equation kind, the root kind, "v" for a varied order, and the range.
// The range is written as given: a single card gives 5-5, and 7-3 is not turned round. With both
// groups unselected, the underscore after the prefix and the one before the range meet, which
// gives "Зелк__1-1".
INSTANTIATE_TEST_SUITE_P(
    Pieces, FileStemTable,
    testing::Values(
        StemCase{{.first = 1, .last = 10, .equationKind = kIncomplete, .rootKind = kInteger},
                 "Зелк_НеПолн_цел_1-10"},
        StemCase{{.first = 5, .last = 5, .equationKind = kAllKinds, .rootKind = kReal, .varyOrder = true},
                 "Зелк_ВсеВиды_вещ_v_5-5"},
        StemCase{{.first = 9999, .last = 9999, .equationKind = kComplete, .rootKind = kRational},
                 "Зелк_Полные_рац_9999-9999"},
        StemCase{{.first = 3, .last = 7, .equationKind = kReduced, .rootKind = kRational}, "Зелк_Привед_рац_3-7"},
        StemCase{{.first = 7, .last = 3, .equationKind = kReduced, .rootKind = kInteger, .varyOrder = true},
                 "Зелк_Привед_цел_v_7-3"},
        // No button of a group selected: that piece is simply absent.
        StemCase{{.first = 1, .last = 1}, "Зелк__1-1"},
        StemCase{{.first = 2, .last = 4, .rootKind = kReal, .varyOrder = true}, "Зелк_вещ_v_2-4"}));

TEST(ProposedNames, CardsAndAnswersFollowTheStem) {
    // The ending is added to the stem as it is, and the proposal carries no file extension.
    EXPECT_EQ(ProposedName("Зелк_Привед_рац_3-7", PaneKind::Cards), "Зелк_Привед_рац_3-7_карточки");
    EXPECT_EQ(ProposedName("Зелк_Привед_рац_3-7", PaneKind::Answers), "Зелк_Привед_рац_3-7_ответы");
}

// Gives the stem "Зелк_Привед_рац_3-3" that the dialog entries below expect; changing a field here
// changes those entries.
const RunOptions kRun{.first = 3, .last = 3, .equationKind = kReduced, .rootKind = kRational};
// Plain pane notation: in the second line, 1/2 is to become a fraction field and the 2 after x a
// raised one. The empty string is the blank line that ends a card.
const Log kCards = {"Вариант 3. (t)", "1) 1/2x2 = 0.", ""};
const Log kAnswers = {"3. (t)", "1) 0.", ""};

// The save over the panes' lines, with a batch of its own.
bool Save(const Log& cards, const Log& answers, const WordFactory& factory, RecordingUi& ui) {
    FileBatch batch;
    return ExportPaneLines(test::CardDocumentLinesOf(cards), test::AnswerDocumentLinesOf(answers), kRun, factory, ui,
                           batch);
}

// The log from the status line to the last progress, without the dialog before it or the save
// after it. Three lines give a maximum of 3 but four passes, 0 to 3, since one more pass types a
// further empty paragraph. The two Superscript entries are the toggles on and off around the
// raised 2.
const Log kCardsRun = {
    "status Идет преобразование и сохранение карточек...", "progress 0", "maximum 3", "KeepTogether=-1",
    // line 0: the header, kept with line 1
    "KeepWithNext=-1", "Bold=-1", "Italic=-1", "Type ⟨Вариант 3. (t)⟩", "Type ⟨\r⟩", "progress 0",
    // line 1, the card's last: nothing to keep it with
    "KeepWithNext=0", "Bold=0", "Italic=0", "Type ⟨1) ⟩", "Range", "Field EQ \\F(1;2)", "Type ⟨x⟩",
    "Superscript=9999998", "Type ⟨2⟩", "Superscript=9999998", "Type ⟨ = 0.⟩", "Type ⟨\r⟩", "progress 1",
    // line 2, then the extra pass
    "KeepWithNext=0", "Bold=0", "Italic=0", "Type ⟨⟩", "Type ⟨\r⟩", "progress 2",  //
    "KeepWithNext=0", "Bold=0", "Italic=0", "Type ⟨⟩", "Type ⟨\r⟩", "progress 3",  //
};

// Answers are typed by card, not by line. Pass 0 types the header and turns bold off, and pass 1
// meets the answer but types nothing. The text comes out in pass 2, when the blank line ends the
// card, followed by two returns and by bold for the next header. The extra pass 3 ends an empty
// card the same way, so only its two returns appear.
const Log kAnswersRun = {
    "Bold=-1",
    "Italic=-1",
    "KeepTogether=-1",
    "status Идет преобразование и сохранение ответов...",
    "progress 0",
    "maximum 3",
    // the header, kept with its answers
    "KeepWithNext=-1",
    "Type ⟨3. (t)⟩",
    "Type ⟨\r⟩",
    "Bold=0",
    "Italic=0",
    "progress 0",  //
    "Bold=0",
    "Italic=0",
    "progress 1",  //
    "KeepWithNext=0",
    "Type ⟨1) 0.⟩",
    "Type ⟨\r⟩",
    "Type ⟨\r⟩",
    "Bold=-1",
    "Italic=-1",
    "progress 2",
    "KeepWithNext=0",
    "Type ⟨\r⟩",
    "Type ⟨\r⟩",
    "Bold=-1",
    "Italic=-1",
    "progress 3",
};

// Appends the logs in the order given, so a test can set the shared runs between entries of its
// own.
Log Join(std::initializer_list<Log> parts) {
    Log all;
    for (const Log& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST(WordExport, BothDocumentsSavedEachThroughItsOwnInstance) {
    Log log;
    RecordingUi ui(log);
    ui.answers = {"/k/cards.rtf", "/k/answers.rtf"};
    EXPECT_TRUE(Save(kCards, kAnswers, RecordingFactory(log), ui));
    // The first instance has saved, closed and quit before the second is created, and the answers
    // dialog comes only after the cards are on their way to disk. The final status appears once,
    // after both.
    const Log expected = Join({
        {"create Word.Application", "Documents.Add",
         "dialog Сохранение карточек | Зелк_Привед_рац_3-3_карточки"},
        kCardsRun,
        {"SaveAs /k/cards.rtf", "Close", "Quit"},
        {"create Word.Application", "Documents.Add",
         "dialog Сохранение ответов | Зелк_Привед_рац_3-3_ответы"},
        kAnswersRun,
        {"SaveAs /k/answers.rtf", "Close", "Quit", "status Готово!"},
    });
    EXPECT_EQ(log, expected);
}

TEST(WordExport, CancellingCardsDialogStillOffersAnswers) {
    Log log;
    RecordingUi ui(log);
    // The empty first answer cancels the cards. Their instance has been created by then, but
    // nothing is typed or saved through it, and the run goes on to the answers and still ends with
    // "Готово!".
    ui.answers = {"", "/k/answers.rtf"};
    EXPECT_TRUE(Save(kCards, kAnswers, RecordingFactory(log), ui));
    const Log expected = Join({
        {"create Word.Application", "Documents.Add",
         "dialog Сохранение карточек | Зелк_Привед_рац_3-3_карточки"},
        {"create Word.Application", "Documents.Add",
         "dialog Сохранение ответов | Зелк_Привед_рац_3-3_ответы"},
        kAnswersRun,
        {"SaveAs /k/answers.rtf", "Close", "Quit", "status Готово!"},
    });
    EXPECT_EQ(log, expected);
}

TEST(WordExport, CancellingBothDialogsConvertsAndSavesNothing) {
    Log log;
    RecordingUi ui(log);
    // With ui.answers left empty, both dialogs count as cancelled. That is not a failure, so the
    // result is true, yet no final status is shown.
    EXPECT_TRUE(Save(kCards, kAnswers, RecordingFactory(log), ui));
    const Log expected = {
        "create Word.Application",
        "Documents.Add",
        "dialog Сохранение карточек | Зелк_Привед_рац_3-3_карточки",
        "create Word.Application",
        "Documents.Add",
        "dialog Сохранение ответов | Зелк_Привед_рац_3-3_ответы",
    };
    EXPECT_EQ(log, expected);
}

TEST(WordExport, CancellingAnswersDialogEndsAfterCards) {
    Log log;
    RecordingUi ui(log);
    ui.answers = {"/k/cards.rtf", ""};
    EXPECT_TRUE(Save(kCards, kAnswers, RecordingFactory(log), ui));
    // Guards the step back from end() below, which would be undefined on a log that is too short.
    ASSERT_GE(log.size(), 4u);
    // The dialog is the last entry: cancelling the answers ends the run without "Готово!", even
    // though the cards were saved.
    EXPECT_EQ(Log(log.end() - 3, log.end()), (Log{"create Word.Application", "Documents.Add",
                                                  "dialog Сохранение ответов | Зелк_Привед_рац_3-3_ответы"}));
    // The single Quit belongs to the instance that saved the cards.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Quit"), 1);
}

TEST(WordExport, MissingWordReportedOnceBeforeAnyDialog) {
    // A factory can report a missing word processor by throwing or by returning null, and both
    // must lead to the same message.
    for (const bool throws : {true, false}) {
        Log log;
        RecordingUi ui(log);
        ui.answers = {"/k/cards.rtf", "/k/answers.rtf"};
        const WordFactory factory = [&log, throws](const std::string& progId,
                                             const SavedDocument&) -> std::unique_ptr<WordApplication> {
            log.push_back("create " + progId);
            if (throws) {
                throw AutomationError("класс не зарегистрирован");
            }
            return nullptr;
        };
        EXPECT_FALSE(Save(kCards, kAnswers, factory, ui));
        // The whole log is compared, so a dialog, or a second attempt for the answers, would fail
        // the test.
        EXPECT_EQ(log, (Log{"create Word.Application", "error Microsoft Word не установлен!"}));
    }
}

TEST(WordExport, FailingCallStopsEverythingWithOneMessage) {
    Log log;
    RecordingUi ui(log);
    ui.answers = {"/k/cards.rtf", "/k/answers.rtf"};
    // The second argument names the call the recorder is to fail; the fraction in the card's
    // equation is the first thing to reach it.
    EXPECT_FALSE(Save(kCards, kAnswers, RecordingFactory(log, "Field"), ui));
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.back(), "error Не удалось подготовить документ: отказ в вызове Field");
    // Range is the last call recorded before the error, so the failing Field leaves no entry and
    // no SaveAs follows it.
    EXPECT_EQ(log[log.size() - 2], "Range");
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("error", 0) == 0; }),
        1);
    // A second creation would mean that the answers were tried after the cards had failed.
    EXPECT_EQ(std::count(log.begin(), log.end(), "create Word.Application"), 1);
}

// A recording word processor whose SaveAs hands its file name, as the document, to saved; or
// fails, with failReason, as a full disk would make it.
class SavingWord final : public WordApplication, private WordDocument {
public:
    // The log is held by reference and shared with the inner recorder, so it must outlive this
    // object. An empty failReason means that saving succeeds.
    SavingWord(Log& log, SavedDocument saved, std::string failReason = {})
        : m_inner(log), m_log(log), m_saved(std::move(saved)), m_failReason(std::move(failReason)) {}
    WordDocuments& Documents() override { return m_inner.Documents(); }
    WordSelection& Selection() override { return m_inner.Selection(); }
    // The object is its own active document, so SaveAs and Close arrive here while typing and
    // formatting go to the inner recorder. The private base leaves this method as the way for
    // callers to reach them.
    WordDocument& ActiveDocument() override { return *this; }
    void Quit() override { m_inner.Quit(); }

private:
    void SaveAs(const std::string& name) override {
        // Logged before the possible throw, so a failed save still shows which file was attempted.
        m_log.push_back("SaveAs " + name);
        if (!m_failReason.empty()) {
            throw DocumentSaveError(name, m_failReason);
        }
        // The name is passed twice, as file name and as contents, which lets a test check each
        // written file against its own path.
        m_saved(name, name);
    }
    void Close() override { m_log.push_back("Close"); }
    void setTextColumns(int32_t count) override { m_inner.ActiveDocument().setTextColumns(count); }
    test::RecordingWord m_inner;
    Log& m_log;
    SavedDocument m_saved;
    std::string m_failReason;
};

// A save that fails names the file and the reason, and the answers are not attempted.
TEST(WordExport, FailedSaveNamesFileAndReasonNotMissingWord) {
    Log log;
    RecordingUi ui(log);
    ui.answers = {"/k/cards.rtf", "/k/answers.rtf"};
    const WordFactory factory = [&log](const std::string& progId,
                                      const SavedDocument&) -> std::unique_ptr<WordApplication> {
        log.push_back("create " + progId);
        // An empty SavedDocument is enough, because the reason makes SaveAs throw before the
        // callback would be used.
        return std::make_unique<SavingWord>(log, SavedDocument(), "No space left on device");
    };
    EXPECT_FALSE(Save(kCards, kAnswers, factory, ui));
    ASSERT_GE(log.size(), 2u);
    // The error follows SaveAs directly and carries both the path and the reason from
    // DocumentSaveError, not the message for a missing word processor.
    EXPECT_EQ(Log(log.end() - 2, log.end()),
              (Log{"SaveAs /k/cards.rtf",
                   "error Не удалось сохранить файл /k/cards.rtf: No space left on device"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "create Word.Application"), 1);
}

TEST(WordExport, HeaderStampTypedAsItStands) {
    Log log;
    RecordingUi ui(log);
    ui.answers = {"/k/cards.rtf", ""};
    // The stamp holds pieces such as x2 and 1/2 that would be built up in an equation line; in a
    // header they must be typed as one plain text.
    const std::string header = "Вариант 3. (x2 - 1/2 KK(3) x^)";
    EXPECT_TRUE(Save({header, ""}, kAnswers, RecordingFactory(log), ui));
    const auto typed = std::find(log.begin(), log.end(), "Type ⟨" + header + "⟩");
    ASSERT_NE(typed, log.end());
    // Bold and then italic are set just before the header is typed, so bold lies two entries back.
    EXPECT_EQ(*(typed - 2), "Bold=-1");
    EXPECT_EQ(*(typed + 1), "Type ⟨\r⟩");
    // The whole log can be searched, since the card's other line is empty and the answers are
    // cancelled, so neither entry could come from elsewhere.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& entry) {
                                return entry.rfind("Field", 0) == 0 || entry.rfind("Superscript", 0) == 0;
                            }),
              0);
}

// The saved documents go in place together after both are done and before "Готово!", the
// answers first; a failure then is reported like any failed save, and "Готово!" does not follow.
TEST(WordExport, SavedDocumentsCommittedTogetherBeforeDone) {
    // Each case lists the dialog answers, the files expected in the folder afterwards and the last
    // log entry. In the failing case written stays empty: when the answers cannot go in place, the
    // cards must not appear either.
    const struct {
        const char* name;
        std::vector<std::string> dialogs;
        // The rename that fails, by file name; none when empty.
        std::string failRename;
        std::vector<std::string> written;
        std::string tail;
    } cases[] = {
        {.name = "both saved", .dialogs = {"c.rtf", "a.rtf"}, .written = {"a.rtf", "c.rtf"}, .tail = "status Готово!"},
        {.name = "answers cancelled",
         .dialogs = {"c.rtf", ""},
         .written = {"c.rtf"},
         .tail = "dialog Сохранение ответов | Зелк_Привед_рац_3-3_ответы"},
        {.name = "answers fail first",
         .dialogs = {"c.rtf", "a.rtf"},
         .failRename = "a.rtf",
         .tail = "error Не удалось сохранить файл {dir}/a.rtf: Input/output error"},
    };
    for (const auto& c : cases) {
        const test::TempFolder dir;
        const std::string folder = dir.path().string();
        Log log;
        RecordingUi ui(log);
        for (const std::string& name : c.dialogs) {
            // An empty name stays empty so that it still cancels; with the folder in front it
            // would be taken for a path.
            ui.answers.push_back(name.empty() ? name : folder + "/" + name);
        }
        // Our engine behind the recording: what it saves is its own file name.
        const WordFactory factory = [&log](const std::string& progId, const SavedDocument& saved) {
            log.push_back("create " + progId);
            return std::unique_ptr<WordApplication>(std::make_unique<SavingWord>(log, saved));
        };
        std::vector<std::string> renamed;
        // The hook sees each file step before it counts as done: 0 lets it proceed, and an errno
        // value makes it fail. EIO is the source of the "Input/output error" expected in the
        // message.
        FileBatch batch(FileWriter([&](FileStep step, const std::string& path) {
            // A file goes in place by a link of its new name or a rename onto the old one.
            if (step != FileStep::Rename && step != FileStep::Link) {
                return 0;
            }
            const std::string name = std::filesystem::path(path).filename().string();
            // A name is noted at its first attempt only, so a link followed by a rename of the
            // same file does not count twice and the order between files is kept.
            if (std::find(renamed.begin(), renamed.end(), name) == renamed.end()) {
                renamed.push_back(name);
            }
            return name == c.failRename ? EIO : 0;
        }));
        const bool saved = ExportPaneLines(test::CardDocumentLinesOf(kCards), test::AnswerDocumentLinesOf(kAnswers), kRun,
                                           factory, ui, batch);
        EXPECT_EQ(saved, c.failRename.empty()) << c.name;
        std::string tail = c.tail;
        // The temporary folder is known only at run time, so the 5 characters of "{dir}" are
        // replaced by its path.
        if (const size_t at = tail.find("{dir}"); at != std::string::npos) {
            tail.replace(at, 5, folder);
        }
        EXPECT_EQ(log.back(), tail) << c.name;
        std::vector<std::string> written;
        // The whole folder is listed, so a leftover temporary file would show up as an unexpected
        // name.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            written.push_back(entry.path().filename().string());
            EXPECT_EQ(test::ReadWhole(entry.path()), entry.path().string()) << c.name;
        }
        // Directory iteration has no fixed order, so the names are sorted before they are
        // compared.
        std::sort(written.begin(), written.end());
        EXPECT_EQ(written, c.written) << c.name;
        if (c.failRename.empty()) {
            // Here written serves as the expected order too: a.rtf, the answers, sorts before
            // c.rtf, the cards. Other file names could break that match.
            EXPECT_EQ(renamed, c.written) << c.name << ": the answers go in place first";
        }
    }
}

TEST(WordExport, EmptyPanesStillGiveOneParagraphEach) {
    Log log;
    RecordingUi ui(log);
    ui.answers = {"/k/c.rtf", "/k/a.rtf"};
    EXPECT_TRUE(Save({}, {}, RecordingFactory(log), ui));
    // With no lines the maximum is 0, but pass 0 still runs. For the cards it is the extra pass
    // alone and types one empty paragraph. For the answers it is first and last at once: it types
    // an empty header with its return, then ends the card with two more returns, and reports
    // progress once.
    const Log expected = Join({
        {"create Word.Application", "Documents.Add",
         "dialog Сохранение карточек | Зелк_Привед_рац_3-3_карточки",
         "status Идет преобразование и сохранение карточек...", "progress 0", "maximum 0", "KeepTogether=-1",
         "KeepWithNext=0", "Bold=0", "Italic=0", "Type ⟨⟩", "Type ⟨\r⟩", "progress 0", "SaveAs /k/c.rtf",
         "Close", "Quit"},
        {"create Word.Application",
         "Documents.Add",
         "dialog Сохранение ответов | Зелк_Привед_рац_3-3_ответы",
         "Bold=-1",
         "Italic=-1",
         "KeepTogether=-1",
         "status Идет преобразование и сохранение ответов...",
         "progress 0",
         "maximum 0",
         "KeepWithNext=-1",
         "Type ⟨⟩",
         "Type ⟨\r⟩",
         "KeepWithNext=0",
         "Type ⟨\r⟩",
         "Type ⟨\r⟩",
         "Bold=-1",
         "Italic=-1",
         "progress 0",
         "SaveAs /k/a.rtf",
         "Close",
         "Quit",
         "status Готово!"},
    });
    EXPECT_EQ(log, expected);
}

}  // namespace
}  // namespace quad
