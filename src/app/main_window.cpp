// The main window Form1: options, the two panes, the run, printing, and the remembered settings.
#include "app/main_window.h"

#include <QApplication>
#include <QDir>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "app/about_box.h"
#include "app/card_panes.h"
#include "app/help_box.h"
#include "app/printing.h"
#include "settings/settings.h"
#include "app/texts.h"
#include "app/window_style.h"
#include "export/word_export.h"
#include "front/run_inputs.h"
#include "model/kind_words.h"
#include "model/kinds.h"
#include "run/request.h"
#include "run/run_service.h"
#include "io/file_writer.h"
#include "solve/answer_check.h"
#include "text/integer_text.h"
#include "text/utf8_text.h"

namespace quad {

namespace {

// A spin edit's text as a number; nullopt when it is not an integer.
std::optional<int> SpinText(const QSpinBox* spin) {
    bool ok = false;
    const int value = spin->cleanText().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// A card number a run can take, or nullopt.
std::optional<int32_t> CardNumber(const QSpinBox* spin) {
    const auto value = SpinText(spin);
    if (!value || *value < kMinCard || *value > kMaxCard) {
        return std::nullopt;
    }
    return *value;
}

// A field that is wrong stands out by its colour, not only by its hint.
void MarkField(QWidget* field, const QString& problem) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base,
                     problem.isEmpty() ? QApplication::palette(field).color(QPalette::Base) : kWrongField);
    field->setPalette(palette);
}

int Tag(const QObject* object) { return object->property("Tag").toInt(); }

// Centres or left-aligns every line of a pane: the lazy layout of the panes takes the
// alignment of the whole document, not of its paragraphs.
void AlignPane(QTextDocument& document, Qt::Alignment alignment) {
    QTextOption option = document.defaultTextOption();
    option.setAlignment(alignment);
    document.setDefaultTextOption(option);
}

}  // namespace

MainWindow::MainWindow(QString settingsPath, WindowServices services, QWidget* parent)
    : QMainWindow(parent), m_settingsPath(std::move(settingsPath)), m_services(std::move(services)) {
    if (!m_services.seed) {
        m_services.seed = NewSeries;
    }
    if (!m_services.stamp) {
        m_services.stamp = LocalStamp;
    }
    buildControls();
    m_aboutBox = new AboutBox(this);
    m_helpBox = new HelpBox(this);
    FormCreate();
}

MainWindow::~MainWindow() = default;

void MainWindow::FormCreate() {
    const SettingsRead read = ReadSettingsFile(m_settingsPath.toStdString());
    const Settings& settings = read.settings;
    m_keepSettingsFile = !read.refused.empty();
    m_remembered.iniBegNumber = settings.begNumber;
    m_remembered.iniEndNumber = settings.endNumber;
    m_remembered.iniTypEquat = settings.typEquat;
    m_remembered.iniTypRout = settings.typRout;
    m_rememberedPlace = settings.place;
    m_rememberedMaximized = settings.maximized;
    m_recentSets = settings.recent;
    showLastSeries();
    CheckBox1->setChecked(settings.vary);
    m_titleEdit->setText(QString::fromStdString(settings.title));
    m_keyStrips->setChecked(settings.keyStrips);
    // Never larger than the screen it opens on, never smaller than the window can be. A first
    // start takes most of the screen, up to a size where the panes read comfortably.
    QSize size = m_rememberedPlace ? QSize(m_rememberedPlace->width, m_rememberedPlace->height)
                                   : QSize(kFirstWidth, kFirstHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize available = screen->availableGeometry().size();
        size = size.boundedTo(m_rememberedPlace ? available : available * 0.85);
    }
    resize(size.expandedTo(QSize(kMinWidth, kMinHeight)));

    Label6->setText(Text(texts::kDescriptionTitle));
    Timer1->start();
    m_statusShown = true;
    setStatusText(Text(texts::kChooseAction));
    // Copies first: each change handler stores the spin edit's text back into the fields.
    const int32_t first = m_remembered.iniBegNumber;
    const int32_t last = m_remembered.iniEndNumber;
    SpinEdit1->setValue(first);
    SpinEdit2->setValue(last);
    updateCardCount();
    // Also copies: selecting the root kind runs the option handler, which rewrites the fields.
    const int32_t rootTag = m_remembered.iniTypRout;
    const int32_t equationTag = m_remembered.iniTypEquat;
    // A group is never left without a choice: a run without one would fill its cards with
    // numbered empty lines. A first start, or a value that names no button, takes the
    // integer roots and all kinds of equations.
    const RootKind rootKind = RootKindFromTag(rootTag).value_or(RootKind::Integer);
    m_rootKinds->button(TagOf(rootKind))->setChecked(true);
    const EquationKind equationKind = EquationKindFromTag(equationTag).value_or(EquationKind::AllKinds);
    m_equationKinds->button(TagOf(equationKind))->setChecked(true);
    ShowDescription();
    // Last, so that the choices made above do not cover them.
    m_saveFolder = settings.saveFolder;
    if (const std::string said = m_saveFolder.empty() ? std::string() : RecoverFolder(m_saveFolder);
        !said.empty()) {
        setStatusText(QString::fromStdString(said));
    }
    if (m_keepSettingsFile) {
        setStatusText(
            Text(texts::kSettingsNotRead).arg(m_settingsPath, QString::fromStdString(read.refused)));
    }
    // Putting the settings read into the fields is no change: only one made from here on is
    // written before the window closes.
    m_settingsTimer->stop();
}

void MainWindow::FormClose() {
    if (m_keepSettingsFile) {
        return;
    }
    m_settingsTimer->stop();
    std::string reason;
    if (!writeSettings(reason)) {
        reportError(Text(texts::kSettingsNotSaved).arg(m_settingsPath, QString::fromStdString(reason)));
    }
}

void MainWindow::settingsChanged() {
    if (!m_keepSettingsFile && m_settingsTimer != nullptr) {
        m_settingsTimer->start();
    }
}

bool MainWindow::writeSettings(std::string& reason) {
    const Settings settings = currentSettings();
    const std::string text = FormatSettings(settings);
    if (text == m_writtenSettings) {
        return true;
    }
    if (!SaveSettings(m_settingsPath.toStdString(), settings, reason)) {
        return false;
    }
    m_writtenSettings = text;
    return true;
}

Settings MainWindow::currentSettings() const {
    Settings settings;
    settings.begNumber = m_remembered.iniBegNumber;
    settings.endNumber = m_remembered.iniEndNumber;
    settings.typEquat = m_remembered.iniTypEquat;
    settings.typRout = m_remembered.iniTypRout;
    settings.vary = CheckBox1->isChecked();
    settings.title = typedTitle();
    settings.keyStrips = m_keyStrips->isChecked();
    settings.place = m_rememberedPlace;
    settings.maximized = m_rememberedMaximized;
    settings.recent = m_recentSets;
    settings.saveFolder = m_saveFolder;
    // A window that was never shown has no place of its own: it keeps the one it was given.
    if (isVisible()) {
        const QRect normal = isMaximized() || isFullScreen() ? normalGeometry() : QRect(pos(), size());
        settings.place = WindowPlace{
            .left = normal.x(), .top = normal.y(), .width = normal.width(), .height = normal.height()};
        settings.maximized = isMaximized();
    }
    return settings;
}

void MainWindow::placeOnScreen() {
    // The remembered place counts only where a screen still shows the window's title bar.
    const bool stillOnScreen =
        m_rememberedPlace && QGuiApplication::screenAt(QPoint(m_rememberedPlace->left + 40,
                                                              m_rememberedPlace->top + 10)) != nullptr;
    if (stillOnScreen) {
        move(m_rememberedPlace->left, m_rememberedPlace->top);
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    if (m_rememberedMaximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    FormClose();
    m_aboutBox->close();
    event->accept();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void MainWindow::FormResize() {
    // The minimum size keeps the window from shrinking; this catches sizes set around it.
    if (width() < kMinWidth || height() < kMinHeight) {
        resize(std::max(width(), kMinWidth), std::max(height(), kMinHeight));
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label5 && event->type() == QEvent::MouseButtonRelease) {
        Label5Click();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::RadioButton1Click(QObject* sender) {
    Label6->setText(Text(texts::kDescriptionTitle));
    if (const QAbstractButton* root = m_rootKinds->checkedButton()) {
        m_remembered.iniTypRout = Tag(root);
    }
    if (const QAbstractButton* equation = m_equationKinds->checkedButton()) {
        m_remembered.iniTypEquat = Tag(equation);
    }
    ShowDescription();
    settingsChanged();
    // The cards are gone from the screen, and with them what they were made with.
    m_shownRun.reset();
    m_seriesLabel->clear();
    if (Tag(sender) != 0) {
        BitBtn1->setEnabled(true);
        setSavePrintEnabled(false);
    }
    // Both groups chosen, at a start as after a click, the window is ready for a run.
    const bool ready = m_rootKinds->checkedButton() != nullptr && m_equationKinds->checkedButton() != nullptr;
    setStatusText(Text(ready ? texts::kReady : texts::kChooseKinds));
}

void MainWindow::ShowDescription() {
    QTextCharFormat plainFormat;
    plainFormat.setFont(PaneFont(), QTextCharFormat::FontPropertiesAll);
    SetPaneText(*RichEdit1->document(), HelpBox::DescriptionText(), plainFormat);
    CentreLines(*RichEdit1->document());
    AlignPane(*RichEdit1->document(), Qt::AlignHCenter);
    RichEdit1->moveCursor(QTextCursor::Start);
    RichEdit2->document()->clear();
    RichEdit3->document()->clear();
    m_shownCards.clear();
    m_solutionsShown = false;
    RichEdit1->setEnabled(true);
}

void MainWindow::SpinEdit1Change() {
    // Only a number a run can take is remembered: the settings never hold a wrong one.
    if (const auto value = CardNumber(SpinEdit1)) {
        m_remembered.iniBegNumber = *value;
    }
    updateCardCount();
    setSavePrintEnabled(rangeIsShown());
    settingsChanged();
}

void MainWindow::SpinEdit2Change() {
    if (const auto value = CardNumber(SpinEdit2)) {
        m_remembered.iniEndNumber = *value;
    }
    updateCardCount();
    setSavePrintEnabled(rangeIsShown());
    settingsChanged();
}

bool MainWindow::rangeIsShown() const {
    // A range set back to the cards shown makes them savable again, as they were before.
    return m_shownRun && CardNumber(SpinEdit1) == m_shownRun->options.first &&
           CardNumber(SpinEdit2) == m_shownRun->options.last;
}

RequestText MainWindow::typedRequest() const {
    RequestText request;
    request.first = SpinEdit1->cleanText().toStdString();
    request.last = SpinEdit2->cleanText().toStdString();
    request.kind.reset();
    if (const QAbstractButton* equation = m_equationKinds->checkedButton()) {
        if (const auto kind = EquationKindFromTag(Tag(equation))) {
            request.kind = EnglishWord(*kind, kKindWords);
        }
    }
    request.roots.reset();
    if (const QAbstractButton* root = m_rootKinds->checkedButton()) {
        if (const auto kind = RootKindFromTag(Tag(root))) {
            request.roots = EnglishWord(*kind, kRootWords);
        }
    }
    request.vary = CheckBox1->isChecked() ? "1" : "0";
    request.series = m_seriesEdit->text().trimmed().toStdString();
    if (const std::string title = typedTitle(); !title.empty()) {
        request.title = title;
    }
    request.key = m_keyStrips != nullptr && m_keyStrips->isChecked() ? "strips" : "blocks";
    return request;
}

std::optional<MainWindow::FieldProblem> MainWindow::fieldProblem() const {
    // The title is refused at its own field when a run is asked for, not while numbers are typed.
    const RequestReading reading = ReadRunRequest(typedRequest());
    if (!reading.problem || reading.problem->field == RequestField::Title) {
        return std::nullopt;
    }
    QWidget* field = reading.problem->field == RequestField::First  ? static_cast<QWidget*>(SpinEdit1)
                     : reading.problem->field == RequestField::Last ? static_cast<QWidget*>(SpinEdit2)
                                                                    : static_cast<QWidget*>(m_seriesEdit);
    return FieldProblem{field, QString::fromStdString(reading.problem->message)};
}

void MainWindow::markFields() {
    const std::optional<FieldProblem> problem = fieldProblem();
    for (QWidget* field : {static_cast<QWidget*>(SpinEdit1), static_cast<QWidget*>(SpinEdit2),
                           static_cast<QWidget*>(m_seriesEdit)}) {
        const bool wrong = problem && problem->field == field;
        MarkField(field, wrong ? problem->message : QString());
        field->setToolTip(wrong ? problem->message : field->property("hint").toString());
    }
}

void MainWindow::updateCardCount() {
    markFields();
    const std::optional<FieldProblem> problem = fieldProblem();
    // The count is shown only when it is the count a run would make; otherwise the label says
    // in red what stands in the way.
    if (problem) {
        Paint(Label3, kWrongText);
        // The line holds about thirty letters: a longer message ends in "…" there and stands
        // whole in the label's hint, the field's hint and, after "Сформировать", the status bar.
        Label3->setText(Label3->fontMetrics().elidedText(problem->message, Qt::ElideRight, Label3->width()));
        Label3->setToolTip(problem->message);
        return;
    }
    Paint(Label3, Qt::black);
    const int count = *CardNumber(SpinEdit2) - *CardNumber(SpinEdit1) + 1;
    Label3->setText(Text(texts::kCardCountPrefix) + QString::number(count));
    Label3->setToolTip(QString());
}

void MainWindow::Timer1Timer() {
    m_statusShown = !m_statusShown;
    applyStatus();
}

void MainWindow::setStatusText(const QString& text) {
    m_statusText = text;
    applyStatus();
}

void MainWindow::applyStatus() {
    if (m_statusShown) {
        statusBar()->showMessage(m_statusText);
    } else {
        statusBar()->clearMessage();
    }
}

void MainWindow::setSavePrintEnabled(bool enabled) {
    BitBtn2->setEnabled(enabled);
    BitBtn3->setEnabled(enabled);
    if (m_previewButton != nullptr) {
        m_previewButton->setEnabled(enabled);
    }
    if (m_printAction != nullptr) {
        m_printAction->setEnabled(enabled);
        m_printCardsAction->setEnabled(enabled);
        m_printSolutionsAction->setEnabled(enabled);
        m_saveAction->setEnabled(enabled);
        m_previewAction->setEnabled(enabled);
    }
}

void MainWindow::Label5Click() { m_aboutBox->showCentred(); }

void MainWindow::showHelpBox() {
    m_helpBox->show();
    m_helpBox->raise();
    m_helpBox->activateWindow();
}

void MainWindow::BitBtn1Click() {
    // A wrong field stops the run before anything changes: the cards shown stay, and the
    // status and the field say what to correct.
    // Refused, the run leaves the cards shown as they were: savable and printable.
    if (const std::optional<FieldProblem> problem = fieldProblem()) {
        markFields();
        Timer1->stop();
        m_statusShown = true;
        setStatusText(Text(texts::kRunRefused).arg(problem->message));
        problem->field->setFocus();
        setSavePrintEnabled(m_shownRun.has_value());
        return;
    }
    // A title that cannot stand in a header is refused at its field, before anything changes.
    if (!checkTitle()) {
        m_titleEdit->setFocus();
        setSavePrintEnabled(m_shownRun.has_value());
        return;
    }
    const RequestReading reading = ReadRunRequest(typedRequest());
    if (!reading.request) {
        setSavePrintEnabled(m_shownRun.has_value());
        return;
    }
    // A new series is drawn, and the clock read, only when the teacher gave none.
    const RunPlan plan = PlanOf(*reading.request, m_services.seed, m_services.stamp);
    makeRun(plan.options, plan.series);
}

void MainWindow::makeRun(const RunOptions& options, uint64_t series) {
    Label6->setText(Text(texts::kCardsTitle));
    Timer1->stop();
    m_statusShown = true;
    applyStatus();
    // Both panes are cleared by getting new documents when the run ends, which take the run's
    // text while no view shows them: a view given a full document lays out anew every block it
    // has, and nothing is painted in between.
    std::unique_ptr<QTextDocument> cards(NewPaneDocument(RichEdit1));
    std::unique_ptr<QTextDocument> answers(NewPaneDocument(RichEdit2));

    PaneRunSink sink(*Gauge1, *cards, *answers);
    solve::CheckReport report;
    {
        const GaugeShown shown(*Gauge1);
        // The cards are made on a thread of their own while this one checks and shows them.
        report = MakeCheckedRun(RunPlan{.options = options, .series = series}, sink, RunThread::Beside);
    }
    sink.finish();
    InstallDocument(*RichEdit1, cards.release());
    InstallDocument(*RichEdit2, answers.release());
    if (Gauge1->maximum() == 0) {
        // A bar whose range is empty shows a busy animation; an empty run shows an empty bar.
        Gauge1->setRange(0, 1);
        Gauge1->setValue(0);
    }
    RichEdit1->moveCursor(QTextCursor::Start);
    RichEdit2->moveCursor(QTextCursor::Start);

    RichEdit1->setEnabled(true);
    RichEdit2->setEnabled(true);
    m_shownRun.reset();
    m_shownCards = sink.takeCards();
    InstallDocument(*RichEdit3, NewPaneDocument(RichEdit3));
    m_solutionsShown = false;
    RichEdit3->setEnabled(true);
    showSolutions();
    // Every answer is checked against the solution of its printed equation before the cards can
    // be saved or printed; a key that disagrees never leaves the program. A check given from
    // outside sees the run's cards whole instead.
    if (m_services.checkAnswers) {
        report = m_services.checkAnswers(m_shownCards);
    }
    setStatusText(QString::fromStdString(solve::CheckedText(report)));
    if (!report.mismatches.empty()) {
        m_shownRun.reset();
        m_seriesLabel->clear();
        setSavePrintEnabled(false);
        QStringList lines;
        for (const std::string& line : DisagreementLines(report)) {
            lines << QString::fromStdString(line);
        }
        reportError(lines.join(QLatin1Char('\n')));
        return;
    }
    // Checked cards belong to the run that can be saved and printed.
    m_shownRun = ShownRun{.options = options, .series = series, .cards = std::move(m_shownCards)};
    m_shownCards.clear();
    m_seriesLabel->setText(Text(texts::kSeriesShown).arg(series));
    rememberSet(m_shownRun->options, series);
    setSavePrintEnabled(true);
}

void MainWindow::showSolutions() {
    if (m_solutionsShown || m_answerTabs->currentWidget() != RichEdit3 || shownCards().empty()) {
        return;
    }
    FillSolutionsPane(*RichEdit3->document(), SolutionsOf(shownCards()));
    RichEdit3->moveCursor(QTextCursor::Start);
    m_solutionsShown = true;
}

const std::vector<Card>& MainWindow::shownCards() const {
    return m_shownRun ? m_shownRun->cards : m_shownCards;
}
std::string MainWindow::typedTitle() const { return m_titleEdit->text().trimmed().toStdString(); }

bool MainWindow::checkTitle() {
    // The title alone, whatever the other fields hold: its message stays while numbers are typed.
    RequestText title;
    title.title = typedTitle();
    const RequestReading reading = ReadRunRequest(title);
    const bool refused = reading.problem && reading.problem->field == RequestField::Title;
    m_titleProblem->setText(refused ? QString::fromStdString(reading.problem->message) : QString());
    return !refused;
}

SheetSetup MainWindow::sheetSetup() const {
    SheetSetup setup;
    if (m_shownRun) {
        setup.series = m_shownRun->series;
        setup.run = m_shownRun->options;
    }
    setup.key = m_keyStrips->isChecked() ? KeyLayout::Strips : KeyLayout::Blocks;
    return setup;
}

void MainWindow::BitBtn3Click() { printPanes({PaneKind::Cards, PaneKind::Answers}); }

void MainWindow::Button3Click() { printPanes({PaneKind::Cards}); }

void MainWindow::printSolutions() { printPanes({PaneKind::Solutions}); }

void MainWindow::printPanes(const std::vector<PaneKind>& panes) {
    if (!BitBtn3->isEnabled() || !m_shownRun) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // A print to a file proposes the name a saved document of the run would have: the name of the
    // first document printed, never another's (the solutions over the cards' file).
    printer.setDocName(QString::fromStdString(ProposedName(FileStem(m_shownRun->options), panes.front())));
    // The print dialog proposes its file in the working folder (in the home folder when the
    // working folder lies outside it): while it is open, that is where the documents were saved
    // last, as the save dialog proposes.
    const QString workingFolder = QDir::currentPath();
    if (!m_saveFolder.empty()) {
        QDir::setCurrent(QString::fromStdString(m_saveFolder));
    }
    const bool chosen = m_services.choosePrinter ? m_services.choosePrinter(printer) : [&] {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    }();
    QDir::setCurrent(workingFolder);
    if (!chosen) {
        setStatusText(Text(texts::kPrintCancelled));
        return;
    }
    static constexpr const char* kJobNames[] = {texts::kPrintCardsJob, texts::kPrintAnswersJob,
                                                texts::kPrintSolutionsJob};
    std::vector<PrintJob> jobs;
    for (const PaneKind pane : panes) {
        jobs.push_back({Text(kJobNames[static_cast<size_t>(pane)]), pane});
    }
    QString error;
    if (!PrintJobs(printer, m_shownRun->cards, jobs, sheetSetup(), error)) {
        setStatusText(Text(texts::kPrintFailedStatus));
        reportError(error);
        return;
    }
    // Printed to files, the status names them: all but the first are files the teacher did not name.
    const QString target = printer.outputFileName();
    if (target.isEmpty()) {
        const char* sent = panes.size() > 1                   ? texts::kPrintedBoth
                           : panes.front() == PaneKind::Cards ? texts::kPrintedCards
                                                              : texts::kPrintedSolutions;
        setStatusText(Text(sent));
        return;
    }
    QStringList names;
    for (const QString& name : PrintedFileNames(target, jobs)) {
        names << QFileInfo(name).fileName();
    }
    setStatusText(Text(texts::kPrintedToFiles).arg(names.join(Text(texts::kNamesJoiner))));
}

QPrintPreviewDialog* MainWindow::previewDialog() const { return m_previewDialog.data(); }

void MainWindow::showPreview() {
    if (!BitBtn3->isEnabled() || !m_shownRun) {
        return;
    }
    // A window of its own, made anew for the cards shown now; printing from it prints what it shows.
    delete m_previewDialog;
    auto* printer = new QPrinter(QPrinter::HighResolution);
    // The sheets are made for A4, as their documents are; the print dialog may change the paper.
    printer->setPageSize(QPageSize(QPageSize::A4));
    auto* dialog = new QPrintPreviewDialog(printer, this);
    dialog->setObjectName(QStringLiteral("PreviewDialog"));
    dialog->setWindowTitle(Text(texts::kPreviewTitle));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(false);
    // QPrinter is no QObject: it goes with the dialog that paints on it.
    connect(dialog, &QObject::destroyed, [printer] { delete printer; });
    const std::vector<Card> cards = m_shownRun->cards;
    connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
            [cards, setup = sheetSetup()](QPrinter* target) { PreviewSheets(*target, cards, setup); });
    if (const QScreen* screen = this->screen()) {
        dialog->resize(screen->availableGeometry().size() * 0.8);
    }
    m_previewDialog = dialog;
    dialog->show();
}

void MainWindow::reportError(const QString& text) {
    if (m_services.reportError) {
        m_services.reportError(text);
        return;
    }
    QMessageBox::critical(this, Text(texts::kErrorTitle), text);
}

}  // namespace quad
