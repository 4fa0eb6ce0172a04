// The main window Form1: options, the two panes, the run, printing, and the remembered settings.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "settings/settings.h"
#include "model/document_format.h"
#include "export/word_model.h"
#include "model/card.h"
#include "solve/answer_check.h"
#include "model/sheet_setup.h"
#include "run/request.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPrinter;
class QPrintPreviewDialog;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;
class QTimer;
class QToolButton;
class QMenu;

namespace quad {

class AboutBox;
class HelpBox;

// What the cards on screen were made with: saving and printing take their options from here,
// never from the controls, which may have changed since.
struct ShownRun {
    RunOptions options;
    uint64_t series = 0;
    // The cards the panes show, which saving and printing take as they are.
    std::vector<Card> cards;
};

// The four remembered options, as last read from or written to the settings file: the card
// numbers as the spin edits last held a number, and the Tags of the chosen buttons.
struct RememberedOptions {
    int32_t iniBegNumber = 0;
    int32_t iniEndNumber = 0;
    int32_t iniTypEquat = 0;
    int32_t iniTypRout = 0;
};

// What the window takes from outside. Each empty member falls back to the real thing, so a
// test replaces only what it pins down.
struct WindowServices {
    // The series number (the seed of the draws) of a run whose "Серия" field is empty; a new
    // one from the clock when empty.
    std::function<uint64_t()> seed;
    // A run's time stamp, "(" date " " time ")"; the locale's date and time when empty.
    std::function<std::string()> stamp;
    // Shows a failure to the user; a message box when empty.
    std::function<void(const QString&)> reportError;
    // Lets the user choose the printer; false when cancelled. The print dialog when empty.
    std::function<bool(QPrinter&)> choosePrinter;
    // Shows the save dialog, already set up for one document; false when cancelled. The
    // dialog's exec() when empty.
    std::function<bool(QFileDialog&)> runSaveDialog;
    // Starts the word processor behind the export; our RTF engine when empty.
    WordFactory wordFactory;
    // Checks a run's answers against the solutions of its equations; the solver's check when
    // empty. A test gives it altered cards to see the window refuse them.
    std::function<solve::CheckReport(std::span<const Card>)> checkAnswers;
};

class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    // settingsPath is the INI file read now and written on close.
    explicit MainWindow(QString settingsPath, WindowServices services = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    const RememberedOptions& remembered() const { return m_remembered; }
    QString statusText() const { return m_statusText; }
    // False during the dark half of the blinking.
    bool statusShown() const { return m_statusShown; }
    AboutBox* aboutBox() const { return m_aboutBox; }
    HelpBox* helpBox() const { return m_helpBox; }
    // The print preview while it is open, or null.
    QPrintPreviewDialog* previewDialog() const;
    // The run whose cards are shown; empty before the first run and after an empty one.
    const std::optional<ShownRun>& shownRun() const { return m_shownRun; }
    // The sets made last, the newest first, as the settings file will keep them.
    const std::vector<RecentSet>& recentSets() const { return m_recentSets; }

    // Puts the window where it stood at the last close, or centred on the screen.
    void placeOnScreen();

public slots:
    void BitBtn1Click();
    // Saving the cards and answers as documents.
    void BitBtn2Click();
    // Prints the cards, then the answers, as two jobs.
    void BitBtn3Click();
    // Prints the cards alone.
    void Button3Click();
    // Shows the typeset sheets of the cards and answers shown, as they will print.
    void showPreview();
    void Label5Click();
    // Shows the description of the program in its own window (F1).
    void showHelpBox();
    void Timer1Timer();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QWidget* buildOptionsPanel();
    QWidget* buildPane(const char* panelName, const char* titleName, const char* paneName, const char* title,
                       QLabel*& titleLabel, QPlainTextEdit*& pane);
    QWidget* buildButtonRow();

    void FormCreate();
    void FormClose();
    // What the window remembers, as the settings file holds it.
    Settings currentSettings() const;
    // Writes the settings; false with the reason when the file could not be written.
    bool writeSettings(std::string& reason);
    // A setting changed: written a moment later, so that a kill loses at most the last change.
    void settingsChanged();
    void FormResize();
    void RadioButton1Click(QObject* sender);
    void SpinEdit1Change();
    void SpinEdit2Change();
    void ShowDescription();

    // Makes the cards of options from series and shows them, as the generate button does.
    void makeRun(const RunOptions& options, uint64_t series);
    // Puts the run just made at the top of the recent sets.
    void rememberSet(const RunOptions& options, uint64_t series);
    // Sets the controls to a recent set and makes it again, its stamp included.
    void remakeSet(const RecentSet& set);
    void fillRecentMenu();
    // The series of the last set made, grey in the empty "Серия" field.
    void showLastSeries();
    void updateCardCount();
    // The first field whose text a run cannot take, and what is wrong with it; nullopt when
    // every field is right.
    struct FieldProblem {
        QWidget* field = nullptr;
        QString message;
    };
    std::optional<FieldProblem> fieldProblem() const;
    // Marks the wrong field in red with its message as the hint, or clears the marks.
    void markFields();
    void setStatusText(const QString& text);
    void applyStatus();
    void setSavePrintEnabled(bool enabled);
    // Whether the range fields hold the range of the cards shown.
    bool rangeIsShown() const;
    // Prints the shown run's documents of panes, one job each, in that order.
    void printPanes(const std::vector<PaneKind>& panes);
    // The solutions pane's own print.
    void printSolutions();
    // The cards on screen: the run's, or those whose key disagreed and cannot leave the window.
    const std::vector<Card>& shownCards() const;
    // Fills the solutions tab for the shown cards when it is shown: a long run's solutions cost
    // more than its cards, and many teachers never look at them.
    void showSolutions();
    void reportError(const QString& text);
    // The run the controls ask for, as the one reader of requests takes it.
    RequestText typedRequest() const;
    // The title typed into "Подпись", blanks around it dropped; empty for the time stamp.
    std::string typedTitle() const;
    // Says at the "Подпись" field what is wrong with its text; false when something is.
    bool checkTitle();
    // What the sheets of the shown run say of it, and how its answers are laid out.
    SheetSetup sheetSetup() const;

    QString m_settingsPath;
    // A settings file that could not be read is kept as it is: the window never writes over it.
    bool m_keepSettingsFile = false;
    QTimer* m_settingsTimer = nullptr;
    // The settings as last written, so that a write happens only for a change.
    std::string m_writtenSettings;
    WindowServices m_services;
    RememberedOptions m_remembered;
    QString m_statusText;
    bool m_statusShown = true;
    std::optional<ShownRun> m_shownRun;
    // The cards on screen whose key disagreed with their solutions: shown, never saved or printed.
    std::vector<Card> m_shownCards;
    // Whether the solutions tab holds the shown cards' solutions.
    bool m_solutionsShown = false;
    std::vector<RecentSet> m_recentSets;
    // Where the window stood at the last close, as the settings file had it.
    std::optional<WindowPlace> m_rememberedPlace;
    bool m_rememberedMaximized = false;
    // The folder of the last saved documents, where a save that a kill cut short is put right
    // at the next start.
    std::string m_saveFolder;

    QSpinBox* SpinEdit1 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QLabel* Label3 = nullptr;
    QRadioButton* RadioButton[8] = {};  // 1..7, by number
    QButtonGroup* m_equationKinds = nullptr;
    QButtonGroup* m_rootKinds = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* m_seriesEdit = nullptr;
    // "Недавние наборы": the menu of the recent sets, beside the series.
    QToolButton* m_recentButton = nullptr;
    QMenu* m_recentMenu = nullptr;
    QLineEdit* m_titleEdit = nullptr;
    // Why the typed title cannot stand in a header; empty while it can.
    QLabel* m_titleProblem = nullptr;
    QCheckBox* m_keyStrips = nullptr;
    QSplitter* m_panes = nullptr;
    QPlainTextEdit* RichEdit1 = nullptr;
    QPlainTextEdit* RichEdit2 = nullptr;
    // The answers and, beside them, the worked solutions (RichEdit3).
    QTabWidget* m_answerTabs = nullptr;
    QPlainTextEdit* RichEdit3 = nullptr;
    // "Серия N" of the shown cards, at the right of the status bar.
    QLabel* m_seriesLabel = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QAction* m_printAction = nullptr;
    QAction* m_printCardsAction = nullptr;
    QAction* m_printSolutionsAction = nullptr;
    QAction* m_previewAction = nullptr;
    QPushButton* m_previewButton = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_helpAction = nullptr;
    QTimer* Timer1 = nullptr;
    AboutBox* m_aboutBox = nullptr;
    // The print preview of the cards shown, while it is open.
    QPointer<QPrintPreviewDialog> m_previewDialog;
    HelpBox* m_helpBox = nullptr;
};

}  // namespace quad
