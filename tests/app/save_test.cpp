// The save button: a save dialog per document (cards, answers, solutions), status and progress, and truthful failures.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/save_dialog.h"
#include "cli/cli_app.h"
#include "export/export_texts.h"
#include "io/io_texts.h"
#include "export/rtf_document.h"
#include "window_fixture.h"

namespace quad::testing {
namespace {

// Builds the expected fragment with the same AppendRtfText helper that the export code offers, so
// a search in a saved file need not know how that helper writes Cyrillic letters or special
// characters.
std::string RtfOf(const std::string& text) {
    std::string out;
    AppendRtfText(out, text);
    return out;
}

// What a dialog was shown with, and what the "user" answered.
struct ShownDialog {
    QString title;
    // The file name alone: the folder is stripped, because the test folder differs from run to
    // run.
    QString proposed;
    QStringList filters;
    QString suffix;
    // The opposite of Qt's DontConfirmOverwrite option, so true means that the dialog asks before
    // replacing a file.
    bool confirmsOverwrite = false;
    bool resizable = false;
    // The status and the gauge are copied while the dialog is up, so they show what the step
    // before this dialog left behind. The entry for the answers dialog therefore tells about the
    // cards.
    QString statusWhenShown;
    int gaugeValue = 0;
    int gaugeMaximum = 0;
    // Taken with isVisibleTo, which tells whether the bar would be seen if the window were shown,
    // so a test can check it without showing the window.
    bool gaugeShown = false;
    QSize size;
};

// Fixture for pressing the save button without a person at the screen. A test first sets the
// answers with answerDialogs, then opens a window and makes cards, then clicks BitBtn2 and
// compares m_shown, m_chosen, the status text, m_errors and the files in the test folder.
// saveThroughRealDialog is the other way in: it leaves the runSaveDialog seam alone and drives the
// window's own modal dialog from a timer.
class SaveTest : public WindowTest {
public:
    using WindowTest::child;

protected:
    // Opens the window, runs cards 3 to 4 of reduced equations with rational roots.
    MainWindow& runCards() {
        // 11 is the series number and "(s)" the stamp that later appears in the card headings. The
        // choices and the range must be set before BitBtn1Click, which makes the cards from them.
        MainWindow& window = open(11, "(s)");
        choose("RadioButton6");
        choose("RadioButton2");
        setRange(3, 4);
        window.BitBtn1Click();
        return window;
    }

    // The dialogs answer in turn with these names (relative to the test folder), "" cancels.
    void answerDialogs(std::vector<QString> names) {
        // The names are captured by value because the handler runs long after answerDialogs has
        // returned. The window is reached through this only when a dialog is shown, so the handler
        // can be set before the window exists, as the tests here do.
        m_services.runSaveDialog = [this, names](QFileDialog& dialog) {
            ShownDialog shown;
            shown.title = dialog.windowTitle();
            // value(0) gives an empty string if nothing is selected, so an absent proposal shows
            // up as a failed comparison and not as an index out of range.
            shown.proposed = QFileInfo(dialog.selectedFiles().value(0)).fileName();
            shown.filters = dialog.nameFilters();
            shown.suffix = dialog.defaultSuffix();
            shown.confirmsOverwrite = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
            shown.resizable = dialog.isSizeGripEnabled();
            shown.size = dialog.size();
            shown.statusWhenShown = m_window->statusText();
            auto* gauge = child<QProgressBar>("Gauge1");
            shown.gaugeValue = gauge->value();
            shown.gaugeMaximum = gauge->maximum();
            shown.gaugeShown = gauge->isVisibleTo(m_window.get());
            // The number of dialogs recorded so far is the index of the next answer, so this must
            // be read before the push_back below. With two names, the third dialog finds size 2,
            // which is not less than 2, and gets an empty name, which cancels it. The count runs
            // on over several saves until a test clears m_shown.
            const QString name = m_shown.size() < names.size() ? names[m_shown.size()] : QString();
            m_shown.push_back(shown);
            if (name.isEmpty()) {
                return false;
            }
            // A name that starts with a slash is taken as a full path; any other is placed in the
            // test folder.
            dialog.selectFile(name.startsWith(QLatin1Char('/')) ? name : path(name));
            // Read back from the dialog and not copied from name, because the dialog may complete
            // it: "карточки" becomes "карточки.rtf" with the default suffix.
            m_chosen << dialog.selectedFiles().value(0);
            return true;
        };
    }

    // Presses the save button without the seam: the window's own dialog runs modally and
    // answer plays the user on each showing (the index counts the showings). Returns how many
    // were answered.
    int saveThroughRealDialog(const std::function<void(QFileDialog&, int)>& answer) {
        int shown = 0;
        QString answered;
        // BitBtn2Click does not return while a modal dialog is open, so the answers have to come
        // from a timer that fires inside the dialog's own event loop.
        QTimer typist;
        QObject::connect(&typist, &QTimer::timeout, [&] {
            // The cast gives null when no modal widget is active or when it is something other
            // than a file dialog; such ticks are skipped and the next one looks again.
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // Each showing is answered once: the same dialog serves both documents.
            if (dialog == nullptr || !dialog->isVisible() || dialog->windowTitle() == answered) {
                return;
            }
            // The title identifies the showing, since cards, answers and solutions each have their
            // own. It is stored before answer runs, so a tick that comes in meanwhile does not
            // answer the same showing twice. Two showings in a row with equal titles would count
            // as one.
            answered = dialog->windowTitle();
            answer(*dialog, shown++);
            // accept is protected in QFileDialog but public in QDialog, hence the cast. The call
            // is virtual, so QFileDialog's own accept still runs and reads the typed name.
            static_cast<QDialog*>(dialog)->accept();
        });
        typist.start(10);
        // Returns once the whole save is over, so the locals captured by reference above outlive
        // every tick that uses them.
        m_window->BitBtn2Click();
        typist.stop();
        return shown;
    }
    // Types name into the dialog's name field, as a user does.
    void typeName(QFileDialog& dialog, const QString& name) {
        // This is the object name of the name field in Qt's own dialog; a native system dialog has
        // no such child. The assertion leaves only typeName, and the timer handler still goes on
        // to accept the dialog.
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        field->setText(path(name));
    }

    // One entry for each dialog shown through answerDialogs, cancelled ones included. Its size
    // also picks the next answer, so clearing it starts the names again from the first.
    std::vector<ShownDialog> m_shown;
    // The file each accepted dialog gave back.
    QStringList m_chosen;
};

// Two names come without an extension and one with it, so both ways must end in an .rtf file. The
// line counts are taken from the panes before saving and later compared with the gauge.
TEST_F(SaveTest, EveryDocumentSavedThroughItsDialog) {
    answerDialogs({QStringLiteral("карточки"), QStringLiteral("ответы.rtf"), QStringLiteral("решения")});
    MainWindow& window = runCards();
    const int cardLines = static_cast<int>(cardsText().count(QLatin1Char('\n')));
    const int answerLines = static_cast<int>(answersText().count(QLatin1Char('\n')));
    window.BitBtn2Click();
    // Stops the test here if a dialog is missing, since the entries are indexed below.
    ASSERT_EQ(m_shown.size(), 3u);
    // The proposed names, completed by the default suffix as the dialog would save them.
    EXPECT_EQ(m_shown[0].title, QStringLiteral("Сохранение карточек"));
    EXPECT_EQ(m_shown[0].proposed, QStringLiteral("Зелк_Привед_рац_3-4_карточки.rtf"));
    EXPECT_EQ(m_shown[1].title, QStringLiteral("Сохранение ответов"));
    EXPECT_EQ(m_shown[1].proposed, QStringLiteral("Зелк_Привед_рац_3-4_ответы.rtf"));
    EXPECT_EQ(m_shown[2].title, QStringLiteral("Сохранение решений"));
    EXPECT_EQ(m_shown[2].proposed, QStringLiteral("Зелк_Привед_рац_3-4_решения.rtf"));
    for (const ShownDialog& shown : m_shown) {
        EXPECT_EQ(shown.filters,
                  QStringList({QStringLiteral("Текст в формате RTF (*.rtf)"), QStringLiteral("PDF (*.pdf)"),
                               QStringLiteral("Документ Word (*.docx)"), QStringLiteral("Все файлы (*)")}));
        EXPECT_EQ(shown.suffix, QStringLiteral("rtf"));
        EXPECT_TRUE(shown.confirmsOverwrite);
        EXPECT_TRUE(shown.resizable);
        // Wide enough for the proposed names whole, where the screen allows.
        EXPECT_EQ(shown.size, QSize(960, 600).boundedTo(window.screen()->availableGeometry().size()));
    }
    // The answers dialog comes after the cards were converted line by line and saved.
    EXPECT_EQ(m_shown[1].statusWhenShown, QStringLiteral("Идет преобразование и сохранение карточек..."));
    // The second dialog opens with the bar still full from the cards: its maximum is the number of
    // line breaks in the cards pane, and its value has reached it.
    EXPECT_EQ(m_shown[1].gaugeMaximum, cardLines);
    EXPECT_EQ(m_shown[1].gaugeValue, cardLines);
    EXPECT_EQ(m_shown[2].statusWhenShown, QStringLiteral("Идет преобразование и сохранение ответов..."));
    EXPECT_EQ(m_shown[2].gaugeMaximum, answerLines);
    EXPECT_EQ(m_shown[2].gaugeValue, answerLines);
    auto* gauge = child<QProgressBar>("Gauge1");
    EXPECT_EQ(gauge->value(), gauge->maximum());
    // The last document made is the solutions, which have more lines than the answers, so a larger
    // maximum shows that the gauge was set anew for them.
    EXPECT_GT(gauge->maximum(), answerLines);
    // The bar is seen while the documents are made, and gone when they are saved.
    EXPECT_TRUE(m_shown[1].gaugeShown);
    EXPECT_FALSE(gauge->isVisibleTo(&window));
    EXPECT_EQ(window.statusText(), QStringLiteral("Сохранено: карточки.rtf, ответы.rtf, решения.rtf"));
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();

    // The default suffix completes a name typed without one.
    const std::string cards = ReadWhole(path(QStringLiteral("карточки.rtf")));
    const std::string answers = ReadWhole(path(QStringLiteral("ответы.rtf")));
    // rfind with position 0 can match only at the very start, so a result of 0 means that the file
    // begins with this text.
    EXPECT_EQ(cards.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(cards.find("{\\b\\i " + RtfOf("Вариант 3. (s)") + "}"), std::string::npos);
    EXPECT_NE(cards.find("{\\b\\i " + RtfOf("Вариант 4. (s)") + "}"), std::string::npos);
    // The answers are headed by the bare number and stamp, without the word "Вариант" that heads
    // the cards.
    EXPECT_NE(answers.find("{\\b\\i 3. (s)}"), std::string::npos);
    EXPECT_NE(answers.find("{\\b\\i 4. (s)}"), std::string::npos);
    const std::string solutions = ReadWhole(path(QStringLiteral("решения.rtf")));
    EXPECT_EQ(solutions.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(solutions.find(RtfOf("Вариант 4")), std::string::npos);
    EXPECT_NE(solutions.find(RtfOf("Ответ: ")), std::string::npos);
}

// One row of the table below. The change is a plain function pointer, so its lambda captures
// nothing and works on the fixture passed to it; that is why SaveTest makes child public.
struct ShownRunCase {
    const char* name;
    bool variedRun;
    // What the teacher changes after the run, before saving.
    void (*change)(SaveTest&);
    const char* proposed;
};

class SaveNamesTest : public SaveTest, public ::testing::WithParamInterface<ShownRunCase> {};

// The names describe the cards on screen, not the controls as they stand now.
TEST_P(SaveNamesTest, NamesComeFromTheRunShown) {
    const ShownRunCase& c = GetParam();
    // With no names every dialog is cancelled, but it is still recorded first, so the proposed
    // names can be checked without writing a file.
    answerDialogs({});
    MainWindow& window = open(11, "(s)");
    choose("RadioButton6");
    choose("RadioButton2");
    setRange(3, 4);
    child<QCheckBox>("CheckBox1")->setChecked(c.variedRun);
    window.BitBtn1Click();
    const QString cards = cardsText();
    c.change(*this);
    // The change must leave the cards on screen alone; only then does the old name remain the
    // right one.
    EXPECT_EQ(cardsText(), cards);
    window.BitBtn2Click();
    ASSERT_EQ(m_shown.size(), 3u);
    EXPECT_EQ(m_shown[0].proposed, QString::fromUtf8(c.proposed));
}

// A varied run is marked by "_v" in the name. The first two rows flip the box after the run in
// both directions, and the name must keep the state the run had; the third types another series,
// which must not alter the name.
INSTANTIATE_TEST_SUITE_P(
    Changes, SaveNamesTest,
    ::testing::Values(
        ShownRunCase{.name = "VaryTickedAfterTheRun",
                     .variedRun = false,
                     .change = [](SaveTest& test) { test.child<QCheckBox>("CheckBox1")->setChecked(true); },
                     .proposed = "Зелк_Привед_рац_3-4_карточки.rtf"},
        ShownRunCase{.name = "VaryClearedAfterTheRun",
                     .variedRun = true,
                     .change = [](SaveTest& test) { test.child<QCheckBox>("CheckBox1")->setChecked(false); },
                     .proposed = "Зелк_Привед_рац_v_3-4_карточки.rtf"},
        ShownRunCase{
            .name = "SeriesTypedAfterTheRun",
            .variedRun = false,
            .change =
                [](SaveTest& test) { test.child<QLineEdit>("SeriesEdit")->setText(QStringLiteral("77")); },
            .proposed = "Зелк_Привед_рац_3-4_карточки.rtf"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SaveTest, RangeChangedAfterTheRunSavesNothing) {
    answerDialogs({QStringLiteral("карточки.rtf"), QStringLiteral("ответы.rtf")});
    MainWindow& window = runCards();
    // The cards on screen are 3 to 4 while the controls now say 3 to 9. No dialog may open for
    // such a mismatch, although answers that would have saved two files are ready.
    setRange(3, 9);
    window.BitBtn2Click();
    QTest::keySequence(m_window.get(), QKeySequence::Save);
    EXPECT_TRUE(m_shown.empty());
    EXPECT_TRUE(QDir(m_dir.path()).entryList({QStringLiteral("*.rtf")}).isEmpty());
}

TEST_F(SaveTest, CtrlSSavesThroughTheDialogs) {
    answerDialogs({QStringLiteral("карточки.rtf"), QStringLiteral("ответы.rtf")});
    runCards();
    m_window->show();
    // Qt delivers a shortcut only to a window that is really up, so the key is sent after the
    // window has been exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    QTest::keySequence(m_window.get(), QKeySequence::Save);
    ASSERT_EQ(m_shown.size(), 3u);
    // Three dialogs but two files: only two names were given, so the solutions dialog was
    // cancelled.
    EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral("*.rtf")}),
              QStringList({QStringLiteral("карточки.rtf"), QStringLiteral("ответы.rtf")}));
}

TEST_F(SaveTest, CancellingEverySaveSavesNothingAndSaysSo) {
    answerDialogs({});
    MainWindow& window = runCards();
    window.BitBtn2Click();
    // Cancelling one dialog does not end the save: the other two documents are still offered. The
    // plain "cancelled" status is for the case when none was saved.
    EXPECT_EQ(m_shown.size(), 3u);
    EXPECT_EQ(window.statusText(), QStringLiteral("Сохранение отменено."));
    EXPECT_TRUE(QDir(m_dir.path()).entryList({QStringLiteral("*.rtf")}).isEmpty());
    EXPECT_TRUE(m_errors.isEmpty());
}

TEST_F(SaveTest, CancellingCardsStillSavesAnswers) {
    answerDialogs({QString(), QStringLiteral("ответы.rtf")});
    MainWindow& window = runCards();
    window.BitBtn2Click();
    ASSERT_EQ(m_shown.size(), 3u);
    // Nothing was converted for the cancelled cards, so the status still holds the result of
    // checking the run when the answers dialog opens.
    EXPECT_EQ(m_shown[1].statusWhenShown, QStringLiteral("Ответы проверены: 16 из 16"));
    EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral("*.rtf")}),
              QStringList{QStringLiteral("ответы.rtf")});
    EXPECT_EQ(window.statusText(), QStringLiteral("Сохранено: ответы.rtf; карточки и решения не сохранены."));
}

TEST_F(SaveTest, CancellingAnswersAfterCardsSaysWhatWasSaved) {
    answerDialogs({QStringLiteral("карточки.rtf"), QString()});
    MainWindow& window = runCards();
    window.BitBtn2Click();
    ASSERT_EQ(m_shown.size(), 3u);
    EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral("*.rtf")}),
              QStringList{QStringLiteral("карточки.rtf")});
    // The solutions are listed as not saved too, because the third dialog found no name left.
    EXPECT_EQ(window.statusText(), QStringLiteral("Сохранено: карточки.rtf; ответы и решения не сохранены."));
    EXPECT_TRUE(m_errors.isEmpty());
}

// A name typed with ".pdf" in the first dialog chooses PDF for the next two dialogs and for the
// next save too; the status names every document saved and every one not saved.
TEST_F(SaveTest, KindOfDocumentTypedStaysChosen) {
    answerDialogs({QStringLiteral("карточки.pdf"), QStringLiteral("ответы.pdf")});
    MainWindow& window = runCards();
    window.BitBtn2Click();
    ASSERT_EQ(m_shown.size(), 3u);
    EXPECT_EQ(m_shown[0].suffix, QStringLiteral("rtf"));
    EXPECT_EQ(m_shown[1].suffix, QStringLiteral("pdf"));
    EXPECT_EQ(m_shown[2].suffix, QStringLiteral("pdf"));
    EXPECT_EQ(ReadWhole(path(QStringLiteral("ответы.pdf"))).rfind("%PDF-", 0), 0u);
    EXPECT_EQ(window.statusText(), QStringLiteral("Сохранено: карточки.pdf, ответы.pdf; решения не сохранены."));
    // The two names are used up, so all three dialogs of this second save are cancelled. Entry 3
    // is its first dialog, and it must still propose PDF.
    window.BitBtn2Click();
    ASSERT_EQ(m_shown.size(), 6u);
    EXPECT_EQ(m_shown[3].suffix, QStringLiteral("pdf"));
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SaveTest, SolutionsAloneSavedAndTheStatusSaysSo) {
    answerDialogs({QString(), QString(), QStringLiteral("решения.pdf")});
    MainWindow& window = runCards();
    window.BitBtn2Click();
    ASSERT_EQ(m_shown.size(), 3u);
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ReadWhole(path(QStringLiteral("решения.pdf"))).rfind("%PDF-", 0), 0u);
    // Looks into the text of the sheet, since the "%PDF-" mark alone would not show that it holds
    // the solutions.
    EXPECT_TRUE(PdfText(path(QStringLiteral("решения.pdf"))).contains(QStringLiteral("Ответ:")));
    EXPECT_EQ(window.statusText(), QStringLiteral("Сохранено: решения.pdf; карточки и ответы не сохранены."));
}

TEST_F(SaveTest, MissingEngineReportedOnceBeforeAnyDialog) {
    answerDialogs({QStringLiteral("карточки.rtf"), QStringLiteral("ответы.rtf")});
    // A factory that returns null stands for an engine that is not there. It is put in place
    // before runCards opens the window.
    m_services.wordFactory = [](const std::string&, const SavedDocument&) -> std::unique_ptr<WordApplication> {
        return nullptr;
    };
    MainWindow& window = runCards();
    window.BitBtn2Click();
    EXPECT_TRUE(m_shown.empty());
    EXPECT_EQ(m_errors, QStringList{QStringLiteral("Microsoft Word не установлен!")});
    EXPECT_EQ(window.statusText(), QStringLiteral("Сохранение не удалось."));
}

TEST_F(SaveTest, UnwritableFileNamedWithReasonAndAnswersNotAttempted) {
    // The folder "нет" is never made, so the file cannot be created. The path is already complete,
    // and answerDialogs passes it on unchanged.
    const QString missing = path(QStringLiteral("нет/карточки.rtf"));
    answerDialogs({missing, QStringLiteral("ответы.rtf")});
    MainWindow& window = runCards();
    window.BitBtn2Click();
    // A failed write ends the save, unlike a cancelled dialog: the answers dialog is not even
    // shown.
    EXPECT_EQ(m_shown.size(), 1u);
    ASSERT_EQ(m_chosen.size(), 1);
    EXPECT_TRUE(m_chosen[0].endsWith(QStringLiteral("/нет/карточки.rtf"))) << m_chosen[0].toStdString();
    EXPECT_EQ(m_errors, QStringList{QStringLiteral("Не удалось сохранить файл ") + m_chosen[0] +
                                    QStringLiteral(": No such file or directory")});
    EXPECT_EQ(window.statusText(), QStringLiteral("Сохранение не удалось."));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("ответы.rtf"))));
}

// The two documents of one save appear together or not at all.
TEST_F(SaveTest, AnswersThatCannotBeWrittenLeaveTheCardsFileAsItWas) {
    // Each case spoils the second document in its own way, by a read-only file or by the file
    // already chosen for the cards, and names the reason expected in the message.
    const struct {
        const char* name;
        QString answersFile;
        std::function<void(const QString& answers)> prepare;
        QString reason;
    } cases[] = {
        {"read-only answers", QStringLiteral("ответы.rtf"),
         [](const QString& answers) {
             std::ofstream(answers.toStdString()) << "old answers";
             QFile::setPermissions(answers, QFile::ReadOwner);
         },
         QString::fromUtf8(io_texts::kReadOnlyFile)},
        {"the cards file chosen again", QStringLiteral("карточки.rtf"), [](const QString&) {},
         QString::fromUtf8(io_texts::kSameFileTwice)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written afresh for each case, so that the check below compares with known content.
        std::ofstream(path(QStringLiteral("карточки.rtf")).toStdString()) << "old cards";
        c.prepare(path(c.answersFile));
        // Needed for the answers as well as for the checks: with the entries of the first case
        // left in m_shown, the second case would find both names used up and cancel its dialogs.
        m_shown.clear();
        m_chosen.clear();
        m_errors.clear();
        answerDialogs({QStringLiteral("карточки.rtf"), c.answersFile});
        MainWindow& window = runCards();
        window.BitBtn2Click();
        ASSERT_EQ(m_chosen.size(), 2);
        EXPECT_EQ(m_errors, QStringList{QStringLiteral("Не удалось сохранить файл ") + m_chosen[1] +
                                        QStringLiteral(": ") + c.reason});
        // The cards dialog was accepted first, yet its file must keep the old content, so the
        // cards may not replace it until the answers are known to be written.
        EXPECT_EQ(ReadWhole(path(QStringLiteral("карточки.rtf"))), "old cards");
        EXPECT_NE(window.statusText(), QStringLiteral("Готово!"));
        EXPECT_TRUE(QDir(m_dir.path()).entryList({QStringLiteral(".quadcards-*")}, QDir::Hidden).isEmpty());
    }
}

TEST_F(SaveTest, StampTypedAsItStandsInTheDocuments) {
    answerDialogs({QStringLiteral("карточки.rtf"), QStringLiteral("ответы.rtf")});
    // Carets, a fraction and brackets look like formula notation, but in a stamp they must reach
    // the pane and both headings exactly as typed.
    const std::string stamp = "(x^ y^2 1/2 KK(3))";
    MainWindow& window = open(11, stamp);
    choose("RadioButton6");
    choose("RadioButton2");
    setRange(3, 3);
    window.BitBtn1Click();
    EXPECT_TRUE(cardsText().startsWith(QString::fromStdString("Вариант 3. " + stamp + "\n")));
    window.BitBtn2Click();
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_NE(
        ReadWhole(path(QStringLiteral("карточки.rtf"))).find("{\\b\\i " + RtfOf("Вариант 3. " + stamp) + "}"),
        std::string::npos);
    EXPECT_NE(ReadWhole(path(QStringLiteral("ответы.rtf"))).find("{\\b\\i " + RtfOf("3. " + stamp) + "}"),
              std::string::npos);
}

// The command line saves the cards of its run, the window what its panes show: for the same
// series and stamp the documents are the same, byte for byte (the PDF sheets in their text).
TEST_F(SaveTest, CommandLineDocumentsAreTheWindowsDocuments) {
    // Nine answers for three saves of three dialogs: the first click takes names 0 to 2 (rtf), the
    // second 3 to 5 (pdf), the third 6 to 8 (docx), because m_shown keeps growing between clicks.
    answerDialogs({QStringLiteral("к.rtf"), QStringLiteral("о.rtf"), QStringLiteral("р.rtf"), QStringLiteral("к.pdf"),
                   QStringLiteral("о.pdf"), QStringLiteral("р.pdf"), QStringLiteral("к.docx"), QStringLiteral("о.docx"),
                   QStringLiteral("р.docx")});
    const std::string stamp = "(x^ 1/2)";
    // The settings here and the arguments of RunCli must stay in step: 29 is --seed, RadioButton7
    // is --kind all, RadioButton3 is --roots real, the box is --vary, and 5 to 16 is the range.
    MainWindow& window = open(29, stamp);
    choose("RadioButton7");
    choose("RadioButton3");
    child<QCheckBox>("CheckBox1")->setChecked(true);
    setRange(5, 16);
    window.BitBtn1Click();
    window.BitBtn2Click();
    window.BitBtn2Click();
    window.BitBtn2Click();
    ASSERT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
    // A folder of its own keeps the command line's files apart from those the window saved.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("cli")));
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunCli({"--kind", "all", "--roots", "real", "--vary", "--from", "5", "--to", "16", "--seed",
                      "29", "--stamp", stamp, "--save-dir", path(QStringLiteral("cli")).toStdString(),
                      "--format", "rtf,pdf,docx"},
                     out, err),
              0)
        << err.str();
    // The command line picks its own names; "v" comes from --vary and "5-16" from the range.
    const QString stem = QStringLiteral("cli/Зелк_ВсеВиды_вещ_v_5-16_");
    const std::string cards = ReadWhole(path(stem + QStringLiteral("карточки.rtf")));
    EXPECT_NE(cards.find(RtfOf("Вариант 16. " + stamp)), std::string::npos);
    EXPECT_EQ(cards, ReadWhole(path(QStringLiteral("к.rtf"))));
    EXPECT_EQ(ReadWhole(path(stem + QStringLiteral("ответы.rtf"))), ReadWhole(path(QStringLiteral("о.rtf"))));
    EXPECT_EQ(PdfText(path(stem + QStringLiteral("карточки.pdf"))), PdfText(path(QStringLiteral("к.pdf"))));
    EXPECT_EQ(PdfText(path(stem + QStringLiteral("ответы.pdf"))), PdfText(path(QStringLiteral("о.pdf"))));
    EXPECT_EQ(ReadWhole(path(stem + QStringLiteral("решения.rtf"))), ReadWhole(path(QStringLiteral("р.rtf"))));
    EXPECT_EQ(PdfText(path(stem + QStringLiteral("решения.pdf"))), PdfText(path(QStringLiteral("р.pdf"))));
    for (const auto& [document, name] : {std::pair{"карточки.docx", "к.docx"}, std::pair{"ответы.docx", "о.docx"},
                                         std::pair{"решения.docx", "р.docx"}}) {
        const std::string saved = ReadWhole(path(QString::fromUtf8(name)));
        // A .docx file is a ZIP archive, which starts with these four bytes. Checking them first
        // makes the comparison below mean something, since two empty strings would be equal as
        // well.
        EXPECT_EQ(saved.rfind("PK\x03\x04", 0), 0u) << name;
        // ZIP entries have a field for the time of change, so equal bytes also require that the
        // writer puts nothing there that differs between two saves.
        EXPECT_EQ(ReadWhole(path(stem + QString::fromUtf8(document))), saved) << name;
    }
}

// Without the seam the window's own dialog runs modally; a user types a name and accepts.
TEST_F(SaveTest, RealDialogSavesUnderTheTypedName) {
    MainWindow& window = runCards();
    const int accepted = saveThroughRealDialog([this](QFileDialog& dialog, int shown) {
        // Indexed by the number of the showing. The first name has no extension, so the real
        // dialog must add the default suffix itself.
        static const QString kNames[] = {QStringLiteral("к"), QStringLiteral("о.rtf"), QStringLiteral("р.rtf")};
        typeName(dialog, kNames[shown]);
    });
    EXPECT_EQ(accepted, 3);
    EXPECT_EQ(ReadWhole(path(QStringLiteral("к.rtf"))).rfind("{\\rtf1", 0), 0u);
    EXPECT_EQ(ReadWhole(path(QStringLiteral("о.rtf"))).rfind("{\\rtf1", 0), 0u);
    // One dialog object serves all three documents and is reused, not created again for each.
    EXPECT_EQ(window.findChildren<QFileDialog*>().size(), 1);
    EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral("*.rtf")}),
              QStringList({QStringLiteral("к.rtf"), QStringLiteral("о.rtf"), QStringLiteral("р.rtf")}));
}

TEST_F(SaveTest, PdfNamesGiveTypesetSheets) {
    // The second name ends in capitals: ".PDF" must choose the same kind as ".pdf", and the file
    // keeps the spelling typed.
    answerDialogs({QStringLiteral("карточки.pdf"), QStringLiteral("ответы.PDF")});
    MainWindow& window = runCards();
    const int answerLines = static_cast<int>(answersText().count(QLatin1Char('\n')));
    window.BitBtn2Click();
    ASSERT_EQ(m_shown.size(), 3u);
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(m_shown[1].statusWhenShown, QStringLiteral("Идет преобразование и сохранение карточек..."));
    EXPECT_EQ(m_shown[1].gaugeValue, m_shown[1].gaugeMaximum);
    // The solutions dialog was cancelled, so the answers were the last document to move the bar.
    EXPECT_EQ(child<QProgressBar>("Gauge1")->value(), answerLines);
    EXPECT_EQ(window.statusText(), QStringLiteral("Сохранено: карточки.pdf, ответы.PDF; решения не сохранены."));
    for (const QString& name : {QStringLiteral("карточки.pdf"), QStringLiteral("ответы.PDF")}) {
        EXPECT_EQ(ReadWhole(path(name)).rfind("%PDF-", 0), 0u) << name.toStdString();
    }
    // A PDF save must not leave an RTF file beside it.
    EXPECT_TRUE(QDir(m_dir.path()).entryList({QStringLiteral("*.rtf")}).isEmpty());
}

// The user picks "PDF (*.pdf)" or "Документ Word (*.docx)" and types names without an extension.
TEST_F(SaveTest, ChosenFilterCompletesTypedNames) {
    // One run serves both kinds: the cards stay on screen, and each turn of the loop only saves
    // them again.
    runCards();
    const struct {
        QString filter;
        QString suffix;
        std::string magic;
    } kinds[] = {{QStringLiteral("PDF (*.pdf)"), QStringLiteral(".pdf"), "%PDF-"},
                 {QStringLiteral("Документ Word (*.docx)"), QStringLiteral(".docx"), "PK\x03\x04"}};
    for (const auto& kind : kinds) {
        const int accepted = saveThroughRealDialog([this, &kind](QFileDialog& dialog, int shown) {
            auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(types, nullptr);
            if (shown == 0) {
                // As the box does when the user picks an entry.
                const int index = types->findText(kind.filter);
                // setCurrentIndex from code does not send the activated signals, which Qt sends
                // only for a user's pick. The dialog listens to those signals to change its
                // filter, so they are sent by hand below.
                types->setCurrentIndex(index);
                emit types->activated(index);
                emit types->textActivated(types->itemText(index));
            } else {
                // The kind chosen for the cards is still chosen for the next documents.
                EXPECT_EQ(types->currentText(), kind.filter);
            }
            static const QString kNames[] = {QStringLiteral("к"), QStringLiteral("о"), QStringLiteral("р")};
            // The names have no extension, so the ending of the file can come only from the chosen
            // filter.
            typeName(dialog, kNames[shown]);
        });
        EXPECT_EQ(accepted, 3);
        for (const QString& name : {QStringLiteral("к"), QStringLiteral("о"), QStringLiteral("р")}) {
            EXPECT_EQ(ReadWhole(path(name + kind.suffix)).rfind(kind.magic, 0), 0u) << (name + kind.suffix).toStdString();
        }
    }
}

// The input alternates description and pattern between bars. "Все файлы|*.*" becomes "Все файлы
// (*)", because in Qt "*.*" would leave out names without a dot; patterns joined by a semicolon
// become separated by a space.
TEST(SaveDialogFilters, PipeSeparatedFilterBecomesQtFilters) {
    EXPECT_EQ(QtNameFilters(QStringLiteral("Текст в формате RTF|*.rtf|Все файлы|*.*")),
              QStringList({QStringLiteral("Текст в формате RTF (*.rtf)"), QStringLiteral("Все файлы (*)")}));
    EXPECT_EQ(QtNameFilters(QStringLiteral("Документы|*.rtf;*.doc")),
              QStringList{QStringLiteral("Документы (*.rtf *.doc)")});
    // A description without a pattern makes no pair, so the result is an empty list.
    EXPECT_TRUE(QtNameFilters(QStringLiteral("без шаблона")).isEmpty());
}

}  // namespace
}  // namespace quad::testing
