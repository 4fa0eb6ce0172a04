// Series numbers: a run made again from its number, the same cards as the command line's seed.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "window_fixture.h"

namespace quad::testing {
namespace {

// Drives the window through its series field and checks which number a run uses and which cards
// that number gives. openCounting builds a window whose seed source counts up from 41, so a test
// can tell from m_nextSeries whether a run drew a number or took the typed one. The parameterised
// test gives the same series and matching options to the window and to RunCommandLine, then
// compares cards and answers. The stamp is held constant on both sides because it is part of the
// compared text. A test has to call openCounting before it uses a control, since child searches
// m_window.
class SeriesTest : public WindowTest {
protected:
    // Each run without a typed series gets the next of these numbers.
    MainWindow& openCounting() {
        // The counter is read when a run asks for a number, not when the window opens.
        // Post-increment hands out the present value first, so the first run gets 41 and the
        // second 42.
        m_services.seed = [this] { return m_nextSeries++; };
        m_services.stamp = [] { return std::string("(s)"); };
        m_services.reportError = [this](const QString& text) { m_errors << text; };
        m_window = std::make_unique<MainWindow>(settingsPath(), m_services);
        return *m_window;
    }
    QLineEdit* seriesField() { return child<QLineEdit>("SeriesEdit"); }
    QString seriesShown() { return child<QLabel>("SeriesLabel")->text(); }

    // The number the next draw will hand out, not the last one used: 43 means that two numbers
    // were drawn.
    uint64_t m_nextSeries = 41;
};

TEST_F(SeriesTest, EmptyFieldGivesEachRunANewSeriesShownInTheStatusBar) {
    MainWindow& window = openCounting();
    // Cards 1 and 2 with eight equations each make the 16 answers that the status counts below.
    setRange(1, 2);
    EXPECT_TRUE(seriesShown().isEmpty());
    window.BitBtn1Click();
    EXPECT_EQ(seriesShown(), QStringLiteral("Серия 41"));
    EXPECT_EQ(window.statusText(), QStringLiteral("Ответы проверены: 16 из 16"));
    ASSERT_TRUE(window.shownRun().has_value());
    EXPECT_EQ(window.shownRun()->series, 41u);
    const QString first = cardsText();
    window.BitBtn1Click();
    EXPECT_EQ(seriesShown(), QStringLiteral("Серия 42"));
    // Range, options and stamp are the same for both runs, so only the series can make the texts
    // differ.
    EXPECT_NE(cardsText(), first);
    // A new choice of options clears the cards, and their series with them.
    choose("RadioButton5");
    EXPECT_TRUE(seriesShown().isEmpty());
    EXPECT_FALSE(window.shownRun().has_value());
}

TEST_F(SeriesTest, TypedSeriesRepeatsARunByteForByte) {
    MainWindow& window = openCounting();
    choose("RadioButton7");
    choose("RadioButton3");
    child<QCheckBox>("CheckBox1")->setChecked(true);
    setRange(7, 19);
    window.BitBtn1Click();
    const QString cards = cardsText();
    const QString answers = answersText();
    // Copied out now, because the next run puts its own number in place of this one.
    const uint64_t series = window.shownRun()->series;
    window.BitBtn1Click();
    // Proves that the second series gave another set. If it had not, the equalities below would
    // hold even with the typed number ignored.
    ASSERT_NE(cardsText(), cards);

    seriesField()->setText(QString::number(series));
    window.BitBtn1Click();
    EXPECT_EQ(cardsText(), cards);
    EXPECT_EQ(answersText(), answers);
    EXPECT_EQ(seriesShown(), QStringLiteral("Серия ") + QString::number(series));
    // The typed number stays for the next run, which repeats the set again; no new one drawn.
    window.BitBtn1Click();
    EXPECT_EQ(cardsText(), cards);
    // The two runs with an empty field took 41 and 42; the two with the typed number took nothing
    // from the counter.
    EXPECT_EQ(m_nextSeries, 43u);
}

// One set of options said twice: as the controls of the window and as the arguments of the command
// line. Nothing but the table ties the two together, so a changed button needs its args changed
// with it.
struct CliCase {
    const char* name;
    // Kept as text, because the same characters are typed into the field and passed after --seed.
    const char* series;
    const char* equationButton;
    const char* rootButton;
    bool vary;
    std::vector<std::string> args;
};

class SeriesCliTest : public SeriesTest, public ::testing::WithParamInterface<CliCase> {};

TEST_P(SeriesCliTest, SeriesGivesTheCommandLineSeedsCards) {
    const CliCase& c = GetParam();
    MainWindow& window = openCounting();
    choose(c.equationButton);
    choose(c.rootButton);
    child<QCheckBox>("CheckBox1")->setChecked(c.vary);
    setRange(3, 8);
    seriesField()->setText(QString::fromLatin1(c.series));
    window.BitBtn1Click();
    std::vector<std::string> args = c.args;
    // These values repeat what the window was given: 3 and 8 from setRange, "(s)" from
    // openCounting. Change one side alone and the texts no longer match.
    args.insert(args.end(), {"--from", "3", "--to", "8", "--seed", c.series, "--stamp", "(s)"});
    const CliRun cli = RunCommandLine(m_dir, args);
    EXPECT_EQ(cardsText(), cli.shownCards());
    EXPECT_EQ(answersText(), cli.answers);
}

// The series take in both ends of the unsigned 64-bit range. The 0 also shows that a typed zero is
// a number and not an empty field, which would have drawn 41.
INSTANTIATE_TEST_SUITE_P(Options, SeriesCliTest,
                         ::testing::Values(CliCase{.name = "AllRealVaried",
                                                   .series = "123456",
                                                   .equationButton = "RadioButton7",
                                                   .rootButton = "RadioButton3",
                                                   .vary = true,
                                                   .args = {"--kind", "all", "--roots", "real", "--vary"}},
                                           CliCase{.name = "ReducedRationalZero",
                                                   .series = "0",
                                                   .equationButton = "RadioButton6",
                                                   .rootButton = "RadioButton2",
                                                   .vary = false,
                                                   .args = {"--kind", "reduced", "--roots", "rational"}},
                                           CliCase{.name = "IncompleteIntegerGreatestSeries",
                                                   .series = "18446744073709551615",
                                                   .equationButton = "RadioButton4",
                                                   .rootButton = "RadioButton1",
                                                   .vary = false,
                                                   .args = {"--kind", "incomplete", "--roots", "integer"}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SeriesTest, FieldKeepsWhatIsTypedAndTakesTheGreatestSeries) {
    MainWindow& window = openCounting();
    QLineEdit* field = seriesField();
    field->setFocus();
    // Letters, sign, space and comma all stay in the field, so typing is not filtered at the
    // keyboard.
    QTest::keyClicks(field, QStringLiteral("12a-3 ,4"));
    EXPECT_EQ(field->text(), QStringLiteral("12a-3 ,4"));
    field->clear();
    // This is 2^64 - 1, the top of uint64_t; a signed or narrower conversion on the way to the
    // label would change the digits shown.
    QTest::keyClicks(field, QStringLiteral("18446744073709551615"));
    window.BitBtn1Click();
    EXPECT_EQ(seriesShown(), QStringLiteral("Серия 18446744073709551615"));
}

}  // namespace
}  // namespace quad::testing
