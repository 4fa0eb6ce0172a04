// The save button's whole run against a recording word processor and window.
#include "export/word_export.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "recording_word.h"

namespace quad {
namespace {

using Log = std::vector<std::string>;
using test::RecordingFactory;
using test::RecordingUi;

constexpr EquationKind kIncomplete = EquationKind::Incomplete;
constexpr EquationKind kComplete = EquationKind::Complete;
constexpr EquationKind kReduced = EquationKind::Reduced;
constexpr EquationKind kAllKinds = EquationKind::AllKinds;
constexpr RootKind kInteger = RootKind::Integer;
constexpr RootKind kRational = RootKind::Rational;
constexpr RootKind kReal = RootKind::Real;

struct StemCase {
    ExportChoices choices;
    std::string stem;
};

class FileStemTable : public testing::TestWithParam<StemCase> {};

TEST_P(FileStemTable, PiecesInOrder) { EXPECT_EQ(FileStem(GetParam().choices), GetParam().stem); }

INSTANTIATE_TEST_SUITE_P(
    Pieces, FileStemTable,
    testing::Values(StemCase{{kIncomplete, kInteger, false, 1, 10}, "Зелк_НеПолн_цел_1-10"},
                    StemCase{{kAllKinds, kReal, true, 5, 5}, "Зелк_ВсеВиды_вещ_v_5-5"},
                    StemCase{{kComplete, kRational, false, 9999, 9999}, "Зелк_Полные_рац_9999-9999"},
                    StemCase{{kReduced, kRational, false, 3, 7}, "Зелк_Привед_рац_3-7"},
                    StemCase{{kReduced, kInteger, true, 7, 3}, "Зелк_Привед_цел_v_7-3"},
                    // No button of a group selected: that piece is simply absent.
                    StemCase{{std::nullopt, std::nullopt, false, 1, 1}, "Зелк__1-1"},
                    StemCase{{std::nullopt, kReal, true, 2, 4}, "Зелк_вещ_v_2-4"}));

TEST(ProposedNames, CardsAndAnswersFollowTheStem) {
    EXPECT_EQ(ProposedCardsName("Зелк_Привед_рац_3-7"), "Зелк_Привед_рац_3-7_карточки");
    EXPECT_EQ(ProposedAnswersName("Зелк_Привед_рац_3-7"), "Зелк_Привед_рац_3-7_ответы");
}

TEST(PaneLines, SplitsAtLineEndsOnly) {
    EXPECT_EQ(PaneLines("a\n\nb\n"), (Log{"a", "", "b"}));
    EXPECT_EQ(PaneLines("a\nb"), (Log{"a", "b"}));
    EXPECT_EQ(PaneLines(""), Log{});
}

const ExportChoices kChoices{kReduced, kRational, false, 3, 3};
const Log kCards = {"Вариант 3. (t)", "1) 1/2x2 = 0.", ""};
const Log kAnswers = {"3. (t)", "1) 0.", ""};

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
    EXPECT_TRUE(ExportCardsAndAnswers(kCards, kAnswers, kChoices, RecordingFactory(log), ui));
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
    ui.answers = {"", "/k/answers.rtf"};
    EXPECT_TRUE(ExportCardsAndAnswers(kCards, kAnswers, kChoices, RecordingFactory(log), ui));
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
    EXPECT_TRUE(ExportCardsAndAnswers(kCards, kAnswers, kChoices, RecordingFactory(log), ui));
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
    EXPECT_TRUE(ExportCardsAndAnswers(kCards, kAnswers, kChoices, RecordingFactory(log), ui));
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(Log(log.end() - 3, log.end()), (Log{"create Word.Application", "Documents.Add",
                                                  "dialog Сохранение ответов | Зелк_Привед_рац_3-3_ответы"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "Quit"), 1);
}

TEST(WordExport, MissingWordReportedOnceBeforeAnyDialog) {
    for (const bool throws : {true, false}) {
        Log log;
        RecordingUi ui(log);
        ui.answers = {"/k/cards.rtf", "/k/answers.rtf"};
        const WordFactory factory = [&log,
                                     throws](const std::string& progId) -> std::unique_ptr<WordApplication> {
            log.push_back("create " + progId);
            if (throws) {
                throw AutomationError("класс не зарегистрирован");
            }
            return nullptr;
        };
        EXPECT_FALSE(ExportCardsAndAnswers(kCards, kAnswers, kChoices, factory, ui));
        EXPECT_EQ(log, (Log{"create Word.Application", "error Microsoft Word не установлен!"}));
    }
}

TEST(WordExport, FailingCallStopsEverythingWithOneMessage) {
    Log log;
    RecordingUi ui(log);
    ui.answers = {"/k/cards.rtf", "/k/answers.rtf"};
    EXPECT_FALSE(ExportCardsAndAnswers(kCards, kAnswers, kChoices, RecordingFactory(log, "Field"), ui));
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.back(), "error Не удалось подготовить документ: отказ в вызове Field");
    EXPECT_EQ(log[log.size() - 2], "Range");
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("error", 0) == 0; }),
        1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "create Word.Application"), 1);
}

// A save that fails names the file and the reason, and the answers are not attempted.
class FailingSaveWord final : public WordApplication, private WordDocument {
public:
    explicit FailingSaveWord(Log& log) : m_inner(log), m_log(log) {}
    WordDocuments& Documents() override { return m_inner.Documents(); }
    WordSelection& Selection() override { return m_inner.Selection(); }
    WordDocument& ActiveDocument() override { return *this; }
    void Quit() override { m_inner.Quit(); }

private:
    void SaveAs(const std::string& name) override {
        m_log.push_back("SaveAs " + name);
        throw DocumentSaveError(name, "No space left on device");
    }
    void Close() override { m_log.push_back("Close"); }
    test::RecordingWord m_inner;
    Log& m_log;
};

TEST(WordExport, FailedSaveNamesFileAndReasonNotMissingWord) {
    Log log;
    RecordingUi ui(log);
    ui.answers = {"/k/cards.rtf", "/k/answers.rtf"};
    const WordFactory factory = [&log](const std::string& progId) -> std::unique_ptr<WordApplication> {
        log.push_back("create " + progId);
        return std::make_unique<FailingSaveWord>(log);
    };
    EXPECT_FALSE(ExportCardsAndAnswers(kCards, kAnswers, kChoices, factory, ui));
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(Log(log.end() - 2, log.end()),
              (Log{"SaveAs /k/cards.rtf",
                   "error Не удалось сохранить файл /k/cards.rtf: No space left on device"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "create Word.Application"), 1);
}

TEST(WordExport, HeaderStampTypedAsItStands) {
    Log log;
    RecordingUi ui(log);
    ui.answers = {"/k/cards.rtf", ""};
    const std::string header = "Вариант 3. (x2 - 1/2 KK(3) x^)";
    EXPECT_TRUE(ExportCardsAndAnswers({header, ""}, kAnswers, kChoices, RecordingFactory(log), ui));
    const auto typed = std::find(log.begin(), log.end(), "Type ⟨" + header + "⟩");
    ASSERT_NE(typed, log.end());
    EXPECT_EQ(*(typed - 2), "Bold=-1");
    EXPECT_EQ(*(typed + 1), "Type ⟨\r⟩");
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& entry) {
                                return entry.rfind("Field", 0) == 0 || entry.rfind("Superscript", 0) == 0;
                            }),
              0);
}

// Held documents go in place after both are done and before "Готово!"; a failure then is
// reported like any failed save, and "Готово!" does not follow.
TEST(WordExport, HeldDocumentsCommittedBeforeDone) {
    const struct {
        const char* name;
        std::vector<std::string> dialogs;
        bool commitFails;
        Log tail;
    } cases[] = {
        {"both saved",
         {"/k/c.rtf", "/k/a.rtf"},
         false,
         {"SaveAs /k/a.rtf", "Close", "Quit", "commit", "status Готово!"}},
        {"answers cancelled",
         {"/k/c.rtf", ""},
         false,
         {"dialog Сохранение ответов | Зелк_Привед_рац_3-3_ответы", "commit"}},
        {"commit fails",
         {"/k/c.rtf", "/k/a.rtf"},
         true,
         {"SaveAs /k/a.rtf", "Close", "Quit", "commit",
          "error Не удалось сохранить файл /k/c\\nx.rtf: full"}},
    };
    for (const auto& c : cases) {
        Log log;
        RecordingUi ui(log);
        ui.answers = c.dialogs;
        const bool saved =
            ExportCardsAndAnswers(kCards, kAnswers, kChoices, RecordingFactory(log), ui, {}, [&] {
                log.push_back("commit");
                if (c.commitFails) {
                    throw DocumentSaveError("/k/c\nx.rtf", "full");
                }
            });
        EXPECT_EQ(saved, !c.commitFails) << c.name;
        ASSERT_GE(log.size(), c.tail.size()) << c.name;
        EXPECT_EQ(Log(log.end() - static_cast<std::ptrdiff_t>(c.tail.size()), log.end()), c.tail) << c.name;
        EXPECT_EQ(std::count(log.begin(), log.end(), "commit"), 1) << c.name;
    }
}

TEST(WordExport, EmptyPanesStillGiveOneParagraphEach) {
    Log log;
    RecordingUi ui(log);
    ui.answers = {"/k/c.rtf", "/k/a.rtf"};
    EXPECT_TRUE(ExportCardsAndAnswers({}, {}, kChoices, RecordingFactory(log), ui));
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
