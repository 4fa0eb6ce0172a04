// The run on screen: the panes' text, the raised 2s, the fonts and the progress bar.
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <vector>

#include "app/card_panes.h"
#include "app/pane_view.h"
#include "app/raised_twos.h"
#include "window_fixture.h"

namespace quad::testing {
namespace {

// The positions (UTF-16 units) of the characters drawn as a raised "2", once every block has
// been shown.
std::vector<int> RaisedPositions(QTextDocument& document) {
    RaiseAllTwos(document);
    std::vector<int> positions;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().baselineOffset() > 0) {
                for (int i = 0; i < fragment.length(); ++i) {
                    positions.push_back(fragment.position() + i);
                }
            }
        }
    }
    return positions;
}

// Positions in the shown text as positions in the notation's, where the characters that only
// steer the wrapping are not.
std::vector<int> InNotation(const QTextDocument& document, std::vector<int> positions) {
    const QString shown = document.toPlainText();
    for (int& position : positions) {
        position = static_cast<int>(NotationText(shown.left(position)).size());
    }
    return positions;
}

std::vector<int> CaretPositions(const QString& text) {
    std::vector<int> positions;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('^')) {
            positions.push_back(i);
        }
    }
    return positions;
}

struct KindCase {
    const char* equationButton;
    const char* rootButton;
    const char* kind;
    const char* roots;
    bool vary;
};

class SeededRunTest : public WindowTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(SeededRunTest, PaneTextIsTheCommandLineTextWithRaisedTwos) {
    const KindCase& c = GetParam();
    constexpr uint64_t kSeed = 20261214;
    const std::string stamp = "(14.12.2026 10:15:30)";
    MainWindow& window = open(kSeed, stamp);
    choose(c.equationButton);
    choose(c.rootButton);
    // More cards than the panes take at once.
    setRange(11, 150);
    child<QCheckBox>("CheckBox1")->setChecked(c.vary);
    window.BitBtn1Click();

    std::vector<std::string> options = {"--kind",  c.kind, "--roots", c.roots,  "--from",
                                        "11",      "--to", "150",      "--seed", std::to_string(kSeed),
                                        "--stamp", stamp};
    if (c.vary) {
        options.push_back("--vary");
    }
    const CliRun cli = RunCommandLine(m_dir, options);
    EXPECT_EQ(cardsText(), cli.shownCards());
    EXPECT_EQ(answersText(), cli.answers);
    EXPECT_FALSE(cardsText().contains(QLatin1Char('^')));

    // Every former "^", and nothing else, is a raised 2.
    QTextDocument& cards = *child<QPlainTextEdit>("RichEdit1")->document();
    EXPECT_EQ(InNotation(cards, RaisedPositions(cards)), CaretPositions(cli.cards));
    EXPECT_TRUE(RaisedPositions(*child<QPlainTextEdit>("RichEdit2")->document()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SeededRunTest,
    ::testing::Values(KindCase{"RadioButton4", "RadioButton1", "incomplete", "integer", false},
                      KindCase{"RadioButton5", "RadioButton2", "complete", "rational", true},
                      KindCase{"RadioButton6", "RadioButton3", "reduced", "real", false},
                      KindCase{"RadioButton7", "RadioButton3", "all", "real", true}));

TEST(PaneRunSink, CaretsBecomeRaisedSmallerTwosInBoldItalicText) {
    QProgressBar gauge;
    QTextDocument cards;
    QTextDocument answers;
    PaneRunSink sink(gauge, cards, answers);
    // "±" is two bytes: the caret offsets are bytes, the pane counts characters. A "^" of the
    // stamp or of an answer is shown as given.
    Card card{.number = 1, .stamp = "(s^)"};
    card.equations.fill("x");
    card.equations[0] = "±x^-5x^=0";
    card.answers.fill("0");
    card.answers[0] = "x^";
    sink.appendCard(card);
    sink.finish();

    EXPECT_EQ(NotationText(cards.toPlainText()),
              QStringLiteral(
                  "Вариант 1. (s^)\n1) ±x2-5x2=0;\n2) x;\n3) x;\n4) x;\n5) x;\n6) x;\n7) x;\n8) x.\n\n"));
    EXPECT_EQ(NotationText(answers.toPlainText()),
              QStringLiteral("1. (s^)\n1) x^; 2) 0; 3) 0; 4) 0; 5) 0; 6) 0; 7) 0; 8) 0.\n\n"));
    // The shown line has joiners that keep it from wrapping inside its terms: the raised 2s are
    // the two "2"s of its text.
    const QString shown = cards.toPlainText();
    const int lineStart = static_cast<int>(shown.indexOf(QLatin1Char('\n'))) + 1;
    const int firstTwo = static_cast<int>(shown.indexOf(QLatin1Char('2'), lineStart));
    const int secondTwo = static_cast<int>(shown.indexOf(QLatin1Char('2'), firstTwo + 1));
    EXPECT_EQ(RaisedPositions(cards), (std::vector<int>{firstTwo, secondTwo}));
    for (const int raised : {firstTwo, secondTwo}) {
        QTextCursor cursor(&cards);
        cursor.setPosition(raised + 1);  // the format of the character before the cursor
        const QTextCharFormat format = cursor.charFormat();
        EXPECT_EQ(format.fontPointSize(), 8.0);
        EXPECT_GT(format.baselineOffset(), 0.0);
        EXPECT_TRUE(format.font().bold());
        EXPECT_TRUE(format.font().italic());
    }
    // Everything else is the pane's font, bold italic, on the baseline.
    QTextCursor cursor(&cards);
    cursor.setPosition(firstTwo);  // the "x" before it
    EXPECT_EQ(cursor.charFormat().fontPointSize(), 12.0);
    EXPECT_EQ(cursor.charFormat().baselineOffset(), 0.0);
    EXPECT_TRUE(cursor.charFormat().font().bold());
    EXPECT_TRUE(cursor.charFormat().font().italic());
    EXPECT_EQ(cursor.charFormat().font().family(), QStringLiteral("Times New Roman"));
    QTextCursor answer(&answers);
    answer.setPosition(2);
    EXPECT_TRUE(answer.charFormat().font().bold());
    EXPECT_TRUE(answer.charFormat().font().italic());
}

TEST(PaneRunSink, RaisedTwoStandsThreeAndAHalfPointsUp) {
    const QTextCharFormat raised = RaisedTwoFormat();
    EXPECT_EQ(raised.fontPointSize(), 8.0);
    // Only the size and the offset: the rest comes from the text around it.
    EXPECT_FALSE(raised.hasProperty(QTextFormat::FontWeight));
    EXPECT_FALSE(raised.hasProperty(QTextFormat::FontItalic));
    QFont small = PaneFont();
    small.setPointSize(8);
    small.setBold(true);
    small.setItalic(true);
    const double heightPoints =
        QFontMetricsF(small).height() * 72.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    EXPECT_NEAR(raised.baselineOffset() / 100.0 * heightPoints, 3.5, 1e-9);
}

TEST_F(WindowTest, OneCardRunFillsBothPanesAndTheBar) {
    MainWindow& window = open(7, "(s)");
    choose("RadioButton7");
    setRange(5, 5);
    window.BitBtn1Click();
    const QStringList cardLines = cardsText().split(QLatin1Char('\n'));
    ASSERT_EQ(cardLines.size(), 11);  // header, 8 lines, the empty line, and after its break
    EXPECT_EQ(cardLines[0], QStringLiteral("Вариант 5. (s)"));
    for (int k = 1; k <= 8; ++k) {
        EXPECT_TRUE(cardLines[k].startsWith(QString::number(k) + QStringLiteral(") "))) << k;
        EXPECT_TRUE(cardLines[k].endsWith(k == 8 ? QStringLiteral(".") : QStringLiteral(";"))) << k;
    }
    EXPECT_TRUE(cardLines[9].isEmpty());
    const QStringList answerLines = answersText().split(QLatin1Char('\n'));
    ASSERT_EQ(answerLines.size(), 4);
    EXPECT_EQ(answerLines[0], QStringLiteral("5. (s)"));
    EXPECT_TRUE(answerLines[1].startsWith(QStringLiteral("1) ")));
    EXPECT_TRUE(answerLines[1].endsWith(QLatin1Char('.')));
    EXPECT_TRUE(answerLines[2].isEmpty());
    auto* gauge = child<QProgressBar>("Gauge1");
    EXPECT_EQ(gauge->maximum(), 8);
    EXPECT_EQ(gauge->value(), 8);
    // Seen only while a run works, with how far it is written on it.
    EXPECT_FALSE(gauge->isVisibleTo(&window));
    EXPECT_TRUE(gauge->isTextVisible());
    EXPECT_EQ(gauge->format(), QStringLiteral("%p%"));
    // Cards are left-aligned, unlike the description.
    QTextBlock first = child<QPlainTextEdit>("RichEdit1")->document()->begin();
    EXPECT_NE(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST_F(WindowTest, ReversedRangeKeepsTheCardsShownAndSaysWhy) {
    MainWindow& window = open();
    choose("RadioButton6");
    setRange(1, 2);
    window.BitBtn1Click();
    const QString cards = cardsText();
    const QString answers = answersText();
    setRange(5, 3);
    window.BitBtn1Click();
    EXPECT_EQ(cardsText(), cards);
    EXPECT_EQ(answersText(), answers);
    EXPECT_EQ(window.statusText(), QStringLiteral("Карточки не сформированы. Конечный № (3) меньше начального (5)."));
    EXPECT_TRUE(LabelSays(*child<QLabel>("Label3"), QStringLiteral("Конечный № (3) меньше начального (5)")));
    // The cards shown are still the run that made them: they stay savable and printable.
    EXPECT_TRUE(button("BitBtn2")->isEnabled());
    EXPECT_TRUE(button("BitBtn3")->isEnabled());
}

TEST_F(WindowTest, EveryCardOfARunShowsTheSameStamp) {
    int stamps = 0;
    m_services.stamp = [&stamps] {
        ++stamps;
        return std::string("(stamp ") + std::to_string(stamps) + ")";
    };
    m_services.seed = [] { return uint64_t{3}; };
    m_window = std::make_unique<MainWindow>(settingsPath(), m_services);
    choose("RadioButton7");
    setRange(1, 12);
    m_window->BitBtn1Click();
    EXPECT_EQ(stamps, 1);
    EXPECT_EQ(cardsText().count(QStringLiteral("(stamp 1)")), 12);
    EXPECT_EQ(answersText().count(QStringLiteral("(stamp 1)")), 12);
}

TEST_F(WindowTest, FirstStartRunMakesCardsOfAllKindsWithIntegerRoots) {
    MainWindow& window = open(5, "(s)");
    setRange(1, 3);
    window.BitBtn1Click();
    const CliRun cli = RunCommandLine(m_dir, {"--kind", "all", "--roots", "integer", "--from", "1", "--to",
                                              "3", "--seed", "5", "--stamp", "(s)"});
    EXPECT_EQ(cardsText(), cli.shownCards());
    EXPECT_EQ(answersText(), cli.answers);
    // No line is left with a number and nothing after it.
    EXPECT_FALSE(cardsText().contains(QStringLiteral(") ;")));
    EXPECT_FALSE(answersText().contains(QStringLiteral(") ;")));
}

}  // namespace
}  // namespace quad::testing

namespace quad::testing {
namespace {

TEST_F(WindowTest, RepeatedRunsKeepOneDocumentPerPane) {
    MainWindow& window = open();
    choose("RadioButton7");
    setRange(1, 3);
    for (int run = 0; run < 3; ++run) {
        window.BitBtn1Click();
    }
    choose("RadioButton2");
    window.BitBtn1Click();
    for (const char* name : {"RichEdit1", "RichEdit2"}) {
        auto* pane = child<QPlainTextEdit>(name);
        const auto documents = pane->findChildren<QTextDocument*>(QString(), Qt::FindDirectChildrenOnly);
        EXPECT_EQ(documents.size(), 1) << name;
        EXPECT_TRUE(documents.contains(pane->document())) << name;
    }
}

}  // namespace
}  // namespace quad::testing
