// The main window Form1: options, the two panes, the run, printing, and the remembered settings.
#include "app/main_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <ctime>

#include "app/about_box.h"
#include "app/card_panes.h"
#include "app/glyphs.h"
#include "app/printing.h"
#include "app/settings.h"
#include "app/texts.h"
#include "gen/card_run.h"
#include "gen/random_source.h"

namespace quad {

namespace {

constexpr int kMinWidth = 620;
constexpr int kMinHeight = 545;
constexpr int kMinCard = 1;
constexpr int kMaxCard = 9999;
const QColor kNavy(0, 0, 128);

QString Text(const char* text) { return QString::fromUtf8(text); }

QFont FormFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif")});
    font.setPointSize(8);
    // Set explicitly, so that a child of a bold group box does not inherit the bold.
    font.setBold(false);
    return font;
}

QFont TitleFont() {
    QFont font = FormFont();
    font.setBold(true);
    return font;
}

void Paint(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

// The locale's short date and long time, as the run's stamp shows them.
std::string LocalRunStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[128];
    char time[128];
    std::strftime(date, sizeof date, "%x", &local);
    std::strftime(time, sizeof time, "%X", &local);
    return std::string("(") + date + " " + time + ")";
}

// A spin edit's text as a number; nullopt when it is not an integer.
std::optional<int> SpinText(const QSpinBox* spin) {
    bool ok = false;
    const int value = spin->cleanText().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The value a run reads: the text as an integer within the range, or the minimum.
int32_t SpinValue(const QSpinBox* spin) {
    return std::clamp(SpinText(spin).value_or(kMinCard), kMinCard, kMaxCard);
}

int Tag(const QObject* object) { return object->property("Tag").toInt(); }

}  // namespace

MainWindow::MainWindow(QString settingsPath, WindowServices services, QWidget* parent)
    : QMainWindow(parent), m_settingsPath(std::move(settingsPath)), m_services(std::move(services)) {
    if (!m_services.seed) {
        m_services.seed = ClockSeed;
    }
    if (!m_services.stamp) {
        m_services.stamp = LocalRunStamp;
    }
    buildControls();
    m_aboutBox = new AboutBox(this);
    FormCreate();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Text(texts::kCaption));
    setFont(FormFont());
    setMinimumSize(kMinWidth, kMinHeight);
    resize(kMinWidth, kMinHeight);

    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(8, 8, 8, 4);
    outer->setSpacing(9);

    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->addWidget(buildOptionsPanel(), 0, Qt::AlignTop);

    Gauge1 = new QProgressBar(central);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setOrientation(Qt::Vertical);
    Gauge1->setTextVisible(false);
    Gauge1->setFixedWidth(36);
    Gauge1->setRange(0, 1);
    Gauge1->setValue(0);
    QPalette gaugePalette = Gauge1->palette();
    gaugePalette.setColor(QPalette::Highlight, kNavy);
    gaugePalette.setColor(QPalette::Base, gaugePalette.color(QPalette::Button));
    Gauge1->setPalette(gaugePalette);
    top->addWidget(Gauge1);

    auto* panes = new QVBoxLayout;
    panes->setSpacing(10);
    QWidget* cardsPanel =
        buildPane("Panel1", "Label6", "RichEdit1", texts::kDescriptionTitle, Label6, RichEdit1);
    QWidget* answersPanel =
        buildPane("Panel3", "Label7", "RichEdit2", texts::kAnswersTitle, Label7, RichEdit2);
    answersPanel->setFixedHeight(215);
    panes->addWidget(cardsPanel, 1);
    panes->addWidget(answersPanel, 0);
    top->addLayout(panes, 1);
    outer->addLayout(top, 1);
    outer->addWidget(buildButtonRow());
    setCentralWidget(central);

    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setFixedHeight(20);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &MainWindow::Timer1Timer);

    m_printAction = new QAction(Text(texts::kPrintHint), this);
    m_printAction->setObjectName(QStringLiteral("PrintAction"));
    m_printAction->setShortcut(QKeySequence::Print);
    m_printAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_printAction, &QAction::triggered, this, &MainWindow::BitBtn3Click);
    addAction(m_printAction);

    m_printCardsAction = new QAction(Text(texts::kPrintCards), this);
    m_printCardsAction->setObjectName(QStringLiteral("PrintCardsAction"));
    connect(m_printCardsAction, &QAction::triggered, this, &MainWindow::Button3Click);
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RichEdit1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = RichEdit1->createStandardContextMenu(at);
        menu->addSeparator();
        menu->addAction(m_printCardsAction);
        menu->exec(RichEdit1->mapToGlobal(at));
        delete menu;
    });
}

QWidget* MainWindow::buildOptionsPanel() {
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setFixedSize(226, 440);

    const auto groupBox = [&](const char* name, const char* title, QRect place) {
        auto* box = new QGroupBox(Text(title), panel);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(place);
        box->setFont(TitleFont());
        Paint(box, kNavy);
        return box;
    };
    // Children of the group boxes take the form's black font, not their box's title style.
    const auto plain = [](QWidget* widget, QRect place) {
        widget->setFont(FormFont());
        Paint(widget, Qt::black);
        widget->setGeometry(place);
    };

    QGroupBox* params = groupBox("GroupBox2", texts::kParameters, QRect(8, 8, 210, 96));
    auto* label2 = new QLabel(Text(texts::kFirstNumber), params);
    label2->setObjectName(QStringLiteral("Label2"));
    // Right-aligned against the spin edits, whatever the width of the font that stands in.
    label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    plain(label2, QRect(4, 22, 94, 18));
    auto* label1 = new QLabel(Text(texts::kLastNumber), params);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    plain(label1, QRect(4, 49, 94, 18));
    const auto spinEdit = [&](const char* name, QRect place) {
        auto* spin = new QSpinBox(params);
        spin->setObjectName(QString::fromLatin1(name));
        spin->setRange(kMinCard, kMaxCard);
        spin->setValue(1);
        spin->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
        if (auto* edit = spin->findChild<QLineEdit*>()) {
            edit->setMaxLength(4);
        }
        plain(spin, place);
        return spin;
    };
    SpinEdit1 = spinEdit("SpinEdit1", QRect(101, 19, 60, 22));
    SpinEdit2 = spinEdit("SpinEdit2", QRect(101, 47, 60, 22));
    // The handlers run on every change of the text. The spin box reports the values it takes,
    // set by the program as well; its editor reports typing, an emptied field included.
    for (QSpinBox* spin : {SpinEdit1, SpinEdit2}) {
        const auto handler = spin == SpinEdit1 ? &MainWindow::SpinEdit1Change : &MainWindow::SpinEdit2Change;
        connect(spin, &QSpinBox::textChanged, this, handler);
        connect(spin->findChild<QLineEdit*>(), &QLineEdit::textChanged, this, handler);
    }
    Label3 = new QLabel(Text(texts::kCardCount), params);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignCenter);
    plain(Label3, QRect(2, 75, 206, 16));

    const auto radio = [&](QGroupBox* box, QButtonGroup* group, int number, const char* text, int row) {
        auto* button = new QRadioButton(Text(text), box);
        button->setObjectName(QStringLiteral("RadioButton%1").arg(number));
        const int tag = number;
        button->setProperty("Tag", tag);
        plain(button, QRect(16, row, 185, 20));
        group->addButton(button, tag);
        connect(button, &QRadioButton::toggled, this, [this, button](bool checked) {
            if (checked) {
                RadioButton1Click(button);
            }
        });
        RadioButton[number] = button;
    };

    QGroupBox* equations = groupBox("GroupBox3", texts::kEquationKinds, QRect(8, 112, 210, 185));
    m_equationKinds = new QButtonGroup(this);
    radio(equations, m_equationKinds, 4, texts::kIncomplete, 26);
    radio(equations, m_equationKinds, 5, texts::kComplete, 56);
    radio(equations, m_equationKinds, 6, texts::kReduced, 86);
    radio(equations, m_equationKinds, 7, texts::kAllKinds, 116);
    CheckBox1 = new QCheckBox(Text(texts::kVary), equations);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    plain(CheckBox1, QRect(16, 146, 185, 20));

    QGroupBox* roots = groupBox("GroupBox1", texts::kRootKinds, QRect(8, 305, 210, 125));
    m_rootKinds = new QButtonGroup(this);
    radio(roots, m_rootKinds, 1, texts::kInteger, 26);
    radio(roots, m_rootKinds, 2, texts::kRational, 56);
    radio(roots, m_rootKinds, 3, texts::kReal, 86);
    return panel;
}

QWidget* MainWindow::buildPane(const char* panelName, const char* titleName, const char* paneName,
                               const char* title, QLabel*& titleLabel, QTextEdit*& pane) {
    auto* panel = new QFrame;
    panel->setObjectName(QString::fromLatin1(panelName));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setMinimumSize(322, 215);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->setSpacing(4);
    titleLabel = new QLabel(Text(title), panel);
    titleLabel->setObjectName(QString::fromLatin1(titleName));
    titleLabel->setFont(TitleFont());
    Paint(titleLabel, kNavy);
    layout->addWidget(titleLabel);
    pane = new QTextEdit(panel);
    pane->setObjectName(QString::fromLatin1(paneName));
    pane->setReadOnly(true);
    pane->setAcceptRichText(false);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->setFont(PaneFont());
    InstallDocument(*pane, NewPaneDocument(pane));
    pane->setEnabled(false);
    layout->addWidget(pane, 1);
    return panel;
}

QWidget* MainWindow::buildButtonRow() {
    // The controls keep their distance from the left edge, as the buttons are anchored there.
    auto* row = new QWidget;
    row->setFixedHeight(25);
    Label4 = new QLabel(Text(texts::kCreditMark), row);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setFont(TitleFont());
    Paint(Label4, kNavy);
    Label4->setGeometry(0, 4, 18, 16);
    Label5 = new QLabel(Text(texts::kCredit), row);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFont(TitleFont());
    Paint(Label5, kNavy);
    Label5->setCursor(Qt::PointingHandCursor);
    Label5->setGeometry(19, 4, 340, 16);
    Label5->installEventFilter(this);

    BitBtn1 = new QPushButton(Text(texts::kGenerate), row);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(Text(texts::kGenerateHint));
    BitBtn1->setGeometry(373, 0, 112, 25);
    connect(BitBtn1, &QPushButton::clicked, this, &MainWindow::BitBtn1Click);

    BitBtn2 = new QPushButton(row);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setToolTip(Text(texts::kSaveHint));
    BitBtn2->setIcon(SaveGlyph());
    BitBtn2->setGeometry(497, 0, 25, 25);
    connect(BitBtn2, &QPushButton::clicked, this, &MainWindow::BitBtn2Click);

    BitBtn3 = new QPushButton(row);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->setToolTip(Text(texts::kPrintHint));
    BitBtn3->setIcon(PrintGlyph());
    BitBtn3->setGeometry(524, 0, 25, 25);
    connect(BitBtn3, &QPushButton::clicked, this, &MainWindow::BitBtn3Click);

    BitBtn1->setEnabled(false);
    setSavePrintEnabled(false);
    return row;
}

void MainWindow::FormCreate() {
    const Settings settings = LoadSettings(m_settingsPath.toStdString());
    m_state.iniBegNumber = settings.begNumber;
    m_state.iniEndNumber = settings.endNumber;
    m_state.iniTypEquat = settings.typEquat;
    m_state.iniTypRout = settings.typRout;

    Label6->setText(Text(texts::kDescriptionTitle));
    Timer1->start();
    m_statusShown = true;
    setStatusText(Text(texts::kChooseAction));
    // Copies first: each change handler stores the spin edit's text back into the fields.
    const int32_t first = m_state.iniBegNumber;
    const int32_t last = m_state.iniEndNumber;
    SpinEdit1->setValue(first);
    SpinEdit2->setValue(last);
    updateCardCount();
    // Also copies: selecting the root kind runs the option handler, which rewrites the fields.
    const int32_t rootTag = m_state.iniTypRout;
    const int32_t equationTag = m_state.iniTypEquat;
    if (QAbstractButton* root = m_rootKinds->button(rootTag)) {
        root->setChecked(true);
    }
    if (QAbstractButton* equation = m_equationKinds->button(equationTag)) {
        equation->setChecked(true);
    }
    ShowDescription();
}

void MainWindow::FormClose() {
    Settings settings;
    settings.begNumber = m_state.iniBegNumber;
    settings.endNumber = m_state.iniEndNumber;
    settings.typEquat = m_state.iniTypEquat;
    settings.typRout = m_state.iniTypRout;
    std::string reason;
    if (!SaveSettings(m_settingsPath.toStdString(), settings, reason)) {
        reportError(Text(texts::kSettingsNotSaved).arg(m_settingsPath, QString::fromStdString(reason)));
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
        m_state.iniTypRout = Tag(root);
    }
    if (const QAbstractButton* equation = m_equationKinds->checkedButton()) {
        m_state.iniTypEquat = Tag(equation);
    }
    ShowDescription();
    if (Tag(sender) != 0) {
        BitBtn1->setEnabled(true);
        setSavePrintEnabled(false);
    }
    setStatusText(Text(texts::kChooseKinds));
}

void MainWindow::ShowDescription() {
    QStringList lines;
    for (const char* line : texts::kDescription) {
        lines << Text(line);
    }
    QTextCharFormat plainFormat;
    plainFormat.setFont(PaneFont(), QTextCharFormat::FontPropertiesAll);
    SetPaneText(*RichEdit1->document(), lines.join(QLatin1Char('\n')), plainFormat);
    QTextCursor cursor(RichEdit1->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centred);
    RichEdit1->moveCursor(QTextCursor::Start);
    RichEdit2->document()->clear();
    RichEdit1->setEnabled(true);
}

void MainWindow::SpinEdit1Change() {
    if (const auto value = SpinText(SpinEdit1)) {
        m_state.iniBegNumber = std::clamp(*value, kMinCard, kMaxCard);
    }
    updateCardCount();
    setSavePrintEnabled(false);
}

void MainWindow::SpinEdit2Change() {
    if (const auto value = SpinText(SpinEdit2)) {
        m_state.iniEndNumber = std::clamp(*value, kMinCard, kMaxCard);
    }
    updateCardCount();
    setSavePrintEnabled(false);
}

void MainWindow::updateCardCount() {
    const auto first = SpinText(SpinEdit1);
    const auto last = SpinText(SpinEdit2);
    // While a field is being typed and holds no number there is no count to show.
    if (!first || !last) {
        Label3->setText(Text(texts::kCardCount));
        return;
    }
    const int count = std::max(*last - *first + 1, 0);
    Label3->setText(Text(texts::kCardCountPrefix) + QString::number(count));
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
    if (m_printAction != nullptr) {
        m_printAction->setEnabled(enabled);
        m_printCardsAction->setEnabled(enabled);
    }
}

void MainWindow::Label5Click() { m_aboutBox->showCentred(); }

void MainWindow::BitBtn1Click() {
    Label6->setText(Text(texts::kCardsTitle));
    Timer1->stop();
    m_statusShown = true;
    applyStatus();
    // Both panes are cleared by getting new documents when the run ends: the run fills them
    // before they are shown, and nothing is painted in between.

    RunOptions options;
    if (const QAbstractButton* root = m_rootKinds->checkedButton()) {
        options.rootKind = Tag(root);
    }
    if (const QAbstractButton* equation = m_equationKinds->checkedButton()) {
        options.equationKind = Tag(equation) - 3;
    }
    options.first = SpinValue(SpinEdit1);
    options.last = SpinValue(SpinEdit2);
    options.varyOrder = CheckBox1->isChecked();
    options.stamp = m_services.stamp();
    SeededRandomSource rng(m_services.seed());

    PaneRunSink sink(*Gauge1);
    RunCards(m_state, rng, options, sink);
    QTextDocument* cards = NewPaneDocument(RichEdit1);
    QTextDocument* answers = NewPaneDocument(RichEdit2);
    sink.fill(*cards, *answers);
    InstallDocument(*RichEdit1, cards);
    InstallDocument(*RichEdit2, answers);
    if (Gauge1->maximum() == 0) {
        // A bar whose range is empty shows a busy animation; an empty run shows an empty bar.
        Gauge1->setRange(0, 1);
        Gauge1->setValue(0);
    }
    RichEdit1->moveCursor(QTextCursor::Start);
    RichEdit2->moveCursor(QTextCursor::Start);

    RichEdit1->setEnabled(true);
    RichEdit2->setEnabled(true);
    setSavePrintEnabled(true);
    setStatusText(Text(texts::kDone));
}

void MainWindow::BitBtn3Click() { printPanes(true); }

void MainWindow::Button3Click() { printPanes(false); }

void MainWindow::printPanes(bool withAnswers) {
    if (!BitBtn3->isEnabled()) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    const bool chosen = m_services.choosePrinter ? m_services.choosePrinter(printer) : [&] {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    }();
    if (!chosen) {
        return;
    }
    QString reason;
    if (!PrintLines(printer, PaneLines(*RichEdit1->document()), PaneFont(), reason)) {
        reportError(Text(texts::kPrintFailed).arg(Text(texts::kPrintCardsJob), reason));
        return;
    }
    if (!withAnswers) {
        return;
    }
    // Printing to a file: the answers must not overwrite the cards just written.
    if (!printer.outputFileName().isEmpty()) {
        printer.setOutputFileName(AnswersFileName(printer.outputFileName()));
    }
    if (!PrintLines(printer, PaneLines(*RichEdit2->document()), PaneFont(), reason)) {
        reportError(Text(texts::kPrintFailed).arg(Text(texts::kPrintAnswersJob), reason));
    }
}

void MainWindow::reportError(const QString& text) {
    if (m_services.reportError) {
        m_services.reportError(text);
        return;
    }
    QMessageBox::critical(this, Text(texts::kErrorTitle), text);
}

}  // namespace quad
