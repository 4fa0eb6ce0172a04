// The sets made last: kept in the settings file, listed under "Недавние наборы", made again.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include "window_fixture.h"

namespace quad::testing {
namespace {

class RecentSetsTest : public WindowTest {
protected:
    // The menu's actions as the menu shows them now.
    QList<QAction*> recentActions() {
        auto* menu = child<QMenu>("RecentMenu");
        QMetaObject::invokeMethod(menu, "aboutToShow");
        return menu->actions();
    }
};

TEST_F(RecentSetsTest, FirstStartListsNoSet) {
    open();
    EXPECT_EQ(child<QToolButton>("RecentButton")->accessibleName(), QStringLiteral("Недавние наборы"));
    const QList<QAction*> actions = recentActions();
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Наборов ещё не было"));
    EXPECT_FALSE(actions[0]->isEnabled());
    EXPECT_EQ(child<QLineEdit>("SeriesEdit")->placeholderText(), QStringLiteral("новая"));
}

// A set chosen from the list after a restart makes the same cards and answers byte for byte,
// with its own series and stamp, whatever the controls and the clock say now.
TEST_F(RecentSetsTest, ChosenSetRemakesTheSameTextsAfterARestart) {
    MainWindow& before = open(41, "(s1)");
    choose("RadioButton6");
    choose("RadioButton2");
    setRange(3, 4);
    child<QCheckBox>("CheckBox1")->setChecked(true);
    before.BitBtn1Click();
    const QString cards = cardsText();
    const QString answers = answersText();
    choose("RadioButton4");
    setRange(1, 1);
    before.BitBtn1Click();
    EXPECT_EQ(child<QLineEdit>("SeriesEdit")->placeholderText(), QStringLiteral("была 41"));
    m_window->close();

    MainWindow& after = open(99, "(s2)");
    EXPECT_EQ(child<QLineEdit>("SeriesEdit")->placeholderText(), QStringLiteral("была 41"));
    const QList<QAction*> actions = recentActions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_TRUE(actions[0]->text().contains(
        QStringLiteral("№ 1–1: неполные, варьировать записи, рациональные; серия 41; (s1)")))
        << actions[0]->text().toStdString();
    EXPECT_TRUE(actions[1]->text().contains(
        QStringLiteral("№ 3–4: приведенные, варьировать записи, рациональные; серия 41; (s1)")))
        << actions[1]->text().toStdString();
    actions[1]->trigger();
    EXPECT_EQ(cardsText(), cards);
    EXPECT_EQ(answersText(), answers);
    EXPECT_TRUE(button("RadioButton6")->isChecked());
    EXPECT_TRUE(button("RadioButton2")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_EQ(child<QSpinBox>("SpinEdit1")->value(), 3);
    EXPECT_EQ(child<QSpinBox>("SpinEdit2")->value(), 4);
    EXPECT_TRUE(button("BitBtn2")->isEnabled());
    // Made again, the set moves to the top rather than being listed twice.
    ASSERT_EQ(after.recentSets().size(), 2u);
    EXPECT_EQ(after.recentSets().front().first, 3);
    EXPECT_EQ(after.recentSets().front().stamp, "(s1)");
}

TEST_F(RecentSetsTest, TwentySetsAreKeptTheNewestFirst) {
    uint64_t next = 100;
    m_services.seed = [&next] { return next++; };
    m_services.stamp = [] { return std::string("(s)"); };
    m_window = std::make_unique<MainWindow>(settingsPath(), m_services);
    for (int i = 0; i < 21; ++i) {
        m_window->BitBtn1Click();
    }
    ASSERT_EQ(m_window->recentSets().size(), 20u);
    EXPECT_EQ(m_window->recentSets().front().series, 120u);
    EXPECT_EQ(m_window->recentSets().back().series, 101u);
}

}  // namespace
}  // namespace quad::testing
