// The layout of the main window: the options panel, the bar, the two panes and the buttons.
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/card_panes.h"
#include "app/glyphs.h"
#include "app/main_window.h"
#include "app/pane_view.h"
#include "app/texts.h"
#include "app/window_style.h"

namespace quad {

namespace {

// The row of the series number, below the card count.
constexpr int kSeriesRow = 28;
// The largest number the card number fields take while typing: far beyond the card numbers.
constexpr int kSpinLimit = 999'999'999;
// The rows of the title's label, of the title across the whole group (a class and a kind of
// work take thirty characters), of what is wrong with it, and of the answers in strips, below
// the series.
constexpr int kTitleRows = 98;
// The height of each pane's panel before the window grows.
constexpr int kPanelHeight = 215;

}  // namespace

QString HintWithKeys(const char* hint, const QKeySequence& keys) {
    return Text(hint) + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) + QLatin1Char(')');
}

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

void CentreLines(QTextDocument& document) {
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centred);
}

void Paint(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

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
    Gauge1->setFixedWidth(36);
    Gauge1->setRange(0, 1);
    Gauge1->setValue(0);
    // Shown only while a run or a save works, and then says how far it is; its place stays
    // kept, so that the panes do not jump when it comes and goes.
    Gauge1->setFormat(Text(texts::kProgressFormat));
    Gauge1->setTextVisible(true);
    Gauge1->setToolTip(Text(texts::kProgressHint));
    Gauge1->setAccessibleName(Text(texts::kProgressHint));
    QSizePolicy gaugePolicy = Gauge1->sizePolicy();
    gaugePolicy.setRetainSizeWhenHidden(true);
    Gauge1->setSizePolicy(gaugePolicy);
    Gauge1->hide();
    QPalette gaugePalette = Gauge1->palette();
    gaugePalette.setColor(QPalette::Highlight, kNavy);
    gaugePalette.setColor(QPalette::Base, gaugePalette.color(QPalette::Button));
    Gauge1->setPalette(gaugePalette);
    top->addWidget(Gauge1);

    // The cards take what the window grows by; the answers keep their height until the
    // teacher drags the handle between the two.
    m_panes = new QSplitter(Qt::Vertical, central);
    m_panes->setObjectName(QStringLiteral("PaneSplitter"));
    m_panes->setChildrenCollapsible(false);
    m_panes->setHandleWidth(10);
    QWidget* cardsPanel =
        buildPane("Panel1", "Label6", "RichEdit1", texts::kDescriptionTitle, Label6, RichEdit1);
    QWidget* answersPanel =
        buildPane("Panel3", "Label7", "RichEdit2", texts::kAnswersTitle, Label7, RichEdit2);
    // The worked solutions beside the answers, a tab of their own.
    auto* answersLayout = static_cast<QVBoxLayout*>(answersPanel->layout());
    answersLayout->removeWidget(RichEdit2);
    m_answerTabs = new QTabWidget(answersPanel);
    m_answerTabs->setObjectName(QStringLiteral("AnswerTabs"));
    m_answerTabs->setDocumentMode(true);
    m_answerTabs->addTab(RichEdit2, Text(texts::kAnswersTab));
    RichEdit3 = new PaneView(m_answerTabs);
    RichEdit3->setObjectName(QStringLiteral("RichEdit3"));
    RichEdit3->setFont(PaneFont());
    InstallDocument(*RichEdit3, NewPaneDocument(RichEdit3));
    RichEdit3->setEnabled(false);
    m_answerTabs->addTab(RichEdit3, Text(texts::kSolutionsTab));
    answersLayout->addWidget(m_answerTabs, 1);
    connect(m_answerTabs, &QTabWidget::currentChanged, this, [this] { showSolutions(); });
    m_panes->addWidget(cardsPanel);
    m_panes->addWidget(answersPanel);
    m_panes->setStretchFactor(0, 1);
    m_panes->setStretchFactor(1, 0);
    m_panes->setSizes({kPanelHeight, kPanelHeight});
    top->addWidget(m_panes, 1);
    outer->addLayout(top, 1);
    outer->addWidget(buildButtonRow());
    setCentralWidget(central);

    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setFixedHeight(20);
    m_seriesLabel = new QLabel(statusBar());
    m_seriesLabel->setObjectName(QStringLiteral("SeriesLabel"));
    // Selectable, so that the number can be copied into a note or a message.
    m_seriesLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar()->addPermanentWidget(m_seriesLabel);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &MainWindow::Timer1Timer);

    // Settings go to their file a moment after they change, not only at a normal close: a
    // logout, a crash or a power cut loses at most the last change.
    m_settingsTimer = new QTimer(this);
    m_settingsTimer->setObjectName(QStringLiteral("SettingsTimer"));
    m_settingsTimer->setSingleShot(true);
    m_settingsTimer->setInterval(300);
    connect(m_settingsTimer, &QTimer::timeout, this, [this] {
        std::string reason;
        if (!writeSettings(reason)) {
            setStatusText(Text(texts::kSettingsNotSaved).arg(m_settingsPath, QString::fromStdString(reason)));
        }
    });

    // The window's keys, wherever the focus is inside it.
    const auto windowKey = [this](const char* name, const char* text, QKeySequence::StandardKey keys,
                                  void (MainWindow::*handler)()) {
        auto* action = new QAction(Text(text), this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
        return action;
    };
    m_printAction =
        windowKey("PrintAction", texts::kPrintHint, QKeySequence::Print, &MainWindow::BitBtn3Click);
    m_saveAction = windowKey("SaveAction", texts::kSaveHint, QKeySequence::Save, &MainWindow::BitBtn2Click);
    m_previewAction = new QAction(Text(texts::kPreviewHint), this);
    m_previewAction->setObjectName(QStringLiteral("PreviewAction"));
    m_previewAction->setShortcut(QKeySequence(texts::kPreviewKeys));
    m_previewAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_previewAction, &QAction::triggered, this, &MainWindow::showPreview);
    addAction(m_previewAction);
    m_helpAction = windowKey("HelpAction", texts::kHelpTitle, QKeySequence::HelpContents,
                              &MainWindow::showHelpBox);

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
    m_printSolutionsAction = new QAction(Text(texts::kPrintSolutions), this);
    m_printSolutionsAction->setObjectName(QStringLiteral("PrintSolutionsAction"));
    connect(m_printSolutionsAction, &QAction::triggered, this, &MainWindow::printSolutions);
    RichEdit3->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RichEdit3, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = RichEdit3->createStandardContextMenu(at);
        menu->addSeparator();
        menu->addAction(m_printSolutionsAction);
        menu->exec(RichEdit3->mapToGlobal(at));
        delete menu;
    });
}

QWidget* MainWindow::buildOptionsPanel() {
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setFixedSize(226, 440 + kSeriesRow + kTitleRows);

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

    QGroupBox* params =
        groupBox("GroupBox2", texts::kParameters, QRect(8, 8, 210, 96 + kSeriesRow + kTitleRows));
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
        // Wider than the card numbers, so that a number out of their range stays as typed and
        // is marked as wrong instead of being corrected or cut without a word.
        spin->setRange(0, kSpinLimit);
        spin->setValue(1);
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

    auto* seriesLabel = new QLabel(Text(texts::kSeriesField), params);
    seriesLabel->setObjectName(QStringLiteral("SeriesFieldLabel"));
    seriesLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    plain(seriesLabel, QRect(4, 99, 58, 18));
    m_seriesEdit = new QLineEdit(params);
    m_seriesEdit->setObjectName(QStringLiteral("SeriesEdit"));
    // Any text is taken as typed, and one that is not a series is marked as wrong.
    m_seriesEdit->setPlaceholderText(Text(texts::kSeriesPlaceholder));
    m_seriesEdit->setProperty("hint", Text(texts::kSeriesHint));
    m_seriesEdit->setToolTip(Text(texts::kSeriesHint));
    connect(m_seriesEdit, &QLineEdit::textChanged, this, &MainWindow::updateCardCount);
    m_seriesEdit->setClearButtonEnabled(true);
    plain(m_seriesEdit, QRect(65, 96, 113, 22));
    seriesLabel->setBuddy(m_seriesEdit);
    // The sets made before, each made again exactly by one click.
    m_recentButton = new QToolButton(params);
    m_recentButton->setObjectName(QStringLiteral("RecentButton"));
    m_recentButton->setArrowType(Qt::DownArrow);
    m_recentButton->setToolTip(Text(texts::kRecentHint));
    m_recentButton->setAccessibleName(Text(texts::kRecentTitle));
    m_recentButton->setPopupMode(QToolButton::InstantPopup);
    // The arrow is the button's picture already; a second, smaller one would only crowd it.
    m_recentButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    m_recentMenu = new QMenu(Text(texts::kRecentTitle), m_recentButton);
    m_recentMenu->setObjectName(QStringLiteral("RecentMenu"));
    m_recentButton->setMenu(m_recentMenu);
    connect(m_recentMenu, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
    plain(m_recentButton, QRect(181, 96, 24, 22));

    auto* titleLabel = new QLabel(Text(texts::kTitleField), params);
    titleLabel->setObjectName(QStringLiteral("TitleFieldLabel"));
    titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    plain(titleLabel, QRect(6, 124, 198, 18));
    m_titleEdit = new QLineEdit(params);
    m_titleEdit->setObjectName(QStringLiteral("TitleEdit"));
    m_titleEdit->setPlaceholderText(Text(texts::kTitlePlaceholder));
    m_titleEdit->setToolTip(Text(texts::kTitleHint));
    m_titleEdit->setClearButtonEnabled(true);
    plain(m_titleEdit, QRect(6, 142, 199, 22));
    titleLabel->setBuddy(m_titleEdit);
    m_titleProblem = new QLabel(params);
    m_titleProblem->setObjectName(QStringLiteral("TitleProblem"));
    m_titleProblem->setWordWrap(true);
    plain(m_titleProblem, QRect(6, 166, 198, 28));
    Paint(m_titleProblem, Qt::darkRed);
    // Said while typing, so that the teacher need not press the button to learn it.
    connect(m_titleEdit, &QLineEdit::textChanged, this, [this] {
        checkTitle();
        settingsChanged();
    });
    m_keyStrips = new QCheckBox(Text(texts::kKeyStrips), params);
    m_keyStrips->setObjectName(QStringLiteral("KeyStripsBox"));
    m_keyStrips->setToolTip(Text(texts::kKeyStripsHint));
    connect(m_keyStrips, &QCheckBox::toggled, this, &MainWindow::settingsChanged);
    plain(m_keyStrips, QRect(5, 196, 203, 20));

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

    QGroupBox* equations =
        groupBox("GroupBox3", texts::kEquationKinds, QRect(8, 112 + kSeriesRow + kTitleRows, 210, 185));
    m_equationKinds = new QButtonGroup(this);
    radio(equations, m_equationKinds, 4, LabelOf(EquationKind::Incomplete, kKindWords), 26);
    radio(equations, m_equationKinds, 5, LabelOf(EquationKind::Complete, kKindWords), 56);
    radio(equations, m_equationKinds, 6, LabelOf(EquationKind::Reduced, kKindWords), 86);
    radio(equations, m_equationKinds, 7, LabelOf(EquationKind::AllKinds, kKindWords), 116);
    CheckBox1 = new QCheckBox(Text(texts::kVary), equations);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    connect(CheckBox1, &QCheckBox::toggled, this, &MainWindow::settingsChanged);
    plain(CheckBox1, QRect(16, 146, 185, 20));

    QGroupBox* roots =
        groupBox("GroupBox1", texts::kRootKinds, QRect(8, 305 + kSeriesRow + kTitleRows, 210, 125));
    m_rootKinds = new QButtonGroup(this);
    radio(roots, m_rootKinds, 1, LabelOf(RootKind::Integer, kRootWords), 26);
    radio(roots, m_rootKinds, 2, LabelOf(RootKind::Rational, kRootWords), 56);
    radio(roots, m_rootKinds, 3, LabelOf(RootKind::Real, kRootWords), 86);
    return panel;
}

QWidget* MainWindow::buildPane(const char* panelName, const char* titleName, const char* paneName,
                               const char* title, QLabel*& titleLabel, QPlainTextEdit*& pane) {
    auto* panel = new QFrame;
    panel->setObjectName(QString::fromLatin1(panelName));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setMinimumSize(322, kPanelHeight);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->setSpacing(4);
    titleLabel = new QLabel(Text(title), panel);
    titleLabel->setObjectName(QString::fromLatin1(titleName));
    titleLabel->setFont(TitleFont());
    Paint(titleLabel, kNavy);
    layout->addWidget(titleLabel);
    pane = new PaneView(panel);
    pane->setObjectName(QString::fromLatin1(paneName));
    pane->setFont(PaneFont());
    InstallDocument(*pane, NewPaneDocument(pane));
    pane->setEnabled(false);
    layout->addWidget(pane, 1);
    return panel;
}

QWidget* MainWindow::buildButtonRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    Label4 = new QLabel(Text(texts::kCreditMark), row);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setFont(TitleFont());
    Paint(Label4, kNavy);
    layout->addWidget(Label4);
    Label5 = new QLabel(Text(texts::kCredit), row);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFont(TitleFont());
    Paint(Label5, kNavy);
    Label5->setCursor(Qt::PointingHandCursor);
    Label5->installEventFilter(this);
    layout->addWidget(Label5);
    layout->addStretch(1);

    // Each button says what it does, and its hint names the keys that do the same.
    const auto commandButton = [&](const char* name, const char* text, const QIcon& icon, const char* hint,
                                   const QKeySequence& keys, void (MainWindow::*handler)()) {
        auto* button = new QPushButton(icon, Text(text), row);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(HintWithKeys(hint, keys));
        connect(button, &QPushButton::clicked, this, handler);
        layout->addWidget(button);
        return button;
    };
    BitBtn1 = commandButton("BitBtn1", texts::kGenerate, QIcon(), texts::kGenerateHint,
                            QKeySequence::mnemonic(Text(texts::kGenerate)), &MainWindow::BitBtn1Click);
    BitBtn2 = commandButton("BitBtn2", texts::kSaveButton, SaveGlyph(), texts::kSaveHint,
                            QKeySequence(QKeySequence::Save), &MainWindow::BitBtn2Click);
    m_previewButton = commandButton("PreviewButton", texts::kPreviewButton, QIcon(), texts::kPreviewHint,
                                    QKeySequence(texts::kPreviewKeys), &MainWindow::showPreview);
    BitBtn3 = commandButton("BitBtn3", texts::kPrintButton, PrintGlyph(), texts::kPrintHint,
                            QKeySequence(QKeySequence::Print), &MainWindow::BitBtn3Click);

    BitBtn1->setEnabled(false);
    setSavePrintEnabled(false);
    return row;
}

}  // namespace quad
