// The window's options, settings, states and About box.
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <string_view>

#include "app/about_box.h"
#include "settings/settings.h"
#include "app/texts.h"
#include "window_fixture.h"

namespace quad::testing {
namespace {

// Checks the window from outside: the tests open it, act on its controls by name or call its
// handlers, and then read texts, enabled states and the settings file. Expected words are written
// out in the tests or taken from the program's own texts through Text and Description. To learn
// what was remembered, a test closes the window or waits, then reads the file back. A test that
// replaces a service sets it in m_services before open, because the window is handed the services
// when it is built. Towards the end one test starts the program itself, and another saves a
// picture of the window.
QString Text(const char* text) { return QString::fromUtf8(text); }

// Joins the lines with "\n", which is what toPlainText puts between paragraphs, so the result can
// be compared with a pane directly.
QString Description() {
    QStringList lines;
    for (const char* line : texts::kDescription) {
        lines << Text(line);
    }
    return lines.join(QLatin1Char('\n'));
}

// Two groups in one list: buttons 1 to 3 choose the roots and 4 to 7 the equations, so two of the
// seven are checked at a time.
const char* const kRadios[] = {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4",
                               "RadioButton5", "RadioButton6", "RadioButton7"};

TEST_F(WindowTest, ControlsCarryTheirTextsAndTags) {
    open();
    const struct {
        const char* name;
        const char* text;
        // The number that stands for the button in the settings file. It equals the digit in the
        // button's name, and the two groups share no number.
        int tag;
    } radios[] = {{"RadioButton1", "целые", 1},  {"RadioButton2", "рациональные", 2},
                  {"RadioButton3", "вещественные", 3},     {"RadioButton4", "неполные", 4},
                  {"RadioButton5", "полные", 5}, {"RadioButton6", "приведенные", 6},
                  {"RadioButton7", "все виды уравнений", 7}};
    for (const auto& radio : radios) {
        EXPECT_EQ(button(radio.name)->text(), Text(radio.text));
        // A button without the property would give 0, which no row expects.
        EXPECT_EQ(button(radio.name)->property("Tag").toInt(), radio.tag);
    }
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Квадратные уравнения: карточки с ответами 2.0"));
    // The ampersand is not displayed; it makes the letter after it the Alt key that the hint
    // names.
    EXPECT_EQ(button("BitBtn1")->text(), QStringLiteral("&Сформировать"));
    // Every button says in words what it does, and its hint names its keys.
    EXPECT_EQ(button("BitBtn1")->toolTip(), QStringLiteral("Сформировать примеры с ответами (Alt+С)"));
    EXPECT_EQ(button("BitBtn2")->text(), QStringLiteral("Сохранить"));
    EXPECT_EQ(button("BitBtn2")->toolTip(), QStringLiteral("Сохранить карточки и ответы (Ctrl+S)"));
    EXPECT_EQ(button("BitBtn3")->text(), QStringLiteral("Печать"));
    EXPECT_EQ(button("BitBtn3")->toolTip(), QStringLiteral("Печать (Ctrl+P)"));
    // The window has not been shown, so isVisible would be false for that reason alone; isHidden
    // asks about the button itself.
    EXPECT_FALSE(button("BitBtn3")->isHidden());
    EXPECT_EQ(child<QCheckBox>("CheckBox1")->text(), QStringLiteral("варьировать записи"));
    EXPECT_EQ(child<QLabel>("Label2")->text(), QStringLiteral("Начальный №:"));
    EXPECT_EQ(child<QLabel>("Label1")->text(), QStringLiteral("Конечный №:"));
    EXPECT_EQ(child<QLabel>("Label7")->text(), QStringLiteral("Ответы"));
    EXPECT_EQ(child<QPlainTextEdit>("RichEdit1")->font().family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(child<QPlainTextEdit>("RichEdit1")->font().pointSize(), 12);
    EXPECT_TRUE(child<QPlainTextEdit>("RichEdit1")->isReadOnly());
    EXPECT_TRUE(child<QPlainTextEdit>("RichEdit2")->isReadOnly());
    EXPECT_EQ(child<QProgressBar>("Gauge1")->orientation(), Qt::Vertical);
}

TEST_F(WindowTest, FirstStartSelectsIntegerRootsAndAllKinds) {
    MainWindow& window = open();
    for (const char* name : kRadios) {
        const std::string_view selected = name;
        // Without a file both tags read as 1. Among the roots that is button 1; among the
        // equations, whose tags run from 4 to 7, it names nothing, and the window takes button 7.
        EXPECT_EQ(button(name)->isChecked(), selected == "RadioButton1" || selected == "RadioButton7")
            << name;
    }
    EXPECT_EQ(child<QLabel>("Label6")->text(), QStringLiteral("Описание"));
    EXPECT_EQ(cardsText(), Description());
    EXPECT_TRUE(answersText().isEmpty());
    EXPECT_TRUE(child<QPlainTextEdit>("RichEdit1")->isEnabled());
    EXPECT_FALSE(child<QPlainTextEdit>("RichEdit2")->isEnabled());
    EXPECT_TRUE(button("BitBtn1")->isEnabled());
    EXPECT_FALSE(button("BitBtn2")->isEnabled());
    EXPECT_FALSE(button("BitBtn3")->isEnabled());
    EXPECT_EQ(window.statusText(), QStringLiteral("Всё выбрано: нажмите «Сформировать»."));
    EXPECT_EQ(child<QLabel>("Label3")->text(), QStringLiteral("Всего карточек:  1"));

    window.close();
    // TEquat is 7, the choice the window made, and not the 1 that a missing file reads as. The
    // place keys are absent for this window, which was not shown.
    EXPECT_EQ(readSettings(),
              "[BegNumber]\nBNumber=1\n[EndNumber]\nENumber=1\n[TypEquat]\nTEquat=7\n[TypRout]\nTRout=1\n"
              "[Window]\nVary=0\nMaximized=0\n");
    EXPECT_TRUE(m_errors.isEmpty());
}

TEST_F(WindowTest, DescriptionIsCentred) {
    open();
    QPlainTextEdit* pane = child<QPlainTextEdit>("RichEdit1");
    // Alignment belongs to the single paragraph, so the loop visits all of them; the mask drops
    // the vertical flags, which do not matter here.
    for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next()) {
        EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
}

TEST_F(WindowTest, RemembersTheOptionsOfTheLastClose) {
    writeSettings(
        "[BegNumber]\nBNumber=3\n[EndNumber]\nENumber=17\n[TypEquat]\nTEquat=6\n[TypRout]\nTRout=2\n");
    open();
    EXPECT_TRUE(button("RadioButton6")->isChecked());
    EXPECT_TRUE(button("RadioButton2")->isChecked());
    EXPECT_EQ(child<QSpinBox>("SpinEdit1")->value(), 3);
    EXPECT_EQ(child<QSpinBox>("SpinEdit2")->value(), 17);
    // Both ends count: 17 - 3 + 1 = 15.
    EXPECT_EQ(child<QLabel>("Label3")->text(), QStringLiteral("Всего карточек:  15"));

    choose("RadioButton7");
    choose("RadioButton3");
    setRange(20, 25);
    m_window->close();
    // Reads the file and not the window, so the lines below prove what was written. The second
    // open then proves that a new window takes it up.
    const Settings saved = LoadSettings(settingsPath().toStdString());
    EXPECT_EQ(saved.begNumber, 20);
    EXPECT_EQ(saved.endNumber, 25);
    EXPECT_EQ(saved.typEquat, 7);
    EXPECT_EQ(saved.typRout, 3);

    // The next start finds them again.
    open();
    EXPECT_TRUE(button("RadioButton7")->isChecked());
    EXPECT_TRUE(button("RadioButton3")->isChecked());
    EXPECT_EQ(child<QSpinBox>("SpinEdit1")->value(), 20);
}

// A settings file that cannot be read (here a pipe nobody writes to) neither holds the window up
// nor is written over at the close: the window starts with its defaults and says why.
TEST_F(WindowTest, UnreadableSettingsFileGivesDefaultsAndIsKept) {
    ASSERT_EQ(::mkfifo(settingsPath().toLocal8Bit().constData(), 0600), 0);
    MainWindow& window = open();
    EXPECT_TRUE(button("RadioButton7")->isChecked());
    EXPECT_TRUE(window.statusText().startsWith(QStringLiteral("Файл настроек "))) << window.statusText().toStdString();
    EXPECT_TRUE(window.statusText().contains(QStringLiteral("это не обычный файл"))) << window.statusText().toStdString();
    // Gives the window a change it would otherwise write, so that the close has something to hold
    // back.
    setRange(20, 25);
    window.close();
    struct stat info {};
    // lstat looks at the entry without opening it, as opening the pipe could wait for a writer.
    // That it is still a pipe means no save put a regular file in its place.
    ASSERT_EQ(::lstat(settingsPath().toLocal8Bit().constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(m_errors.isEmpty());
}

TEST_F(WindowTest, RemembersVaryAndWhereTheWindowStood) {
    MainWindow& window = open();
    child<QCheckBox>("CheckBox1")->setChecked(true);
    window.show();
    // Size and position are set after the window is exposed, so that its first placing cannot undo
    // them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.resize(700, 640);
    window.move(30, 40);
    QCoreApplication::processEvents();
    // Read back and not taken to be (30, 40), since a platform may put a window elsewhere than
    // asked.
    const QPoint stood = window.pos();
    window.close();
    const Settings saved = LoadSettings(settingsPath().toStdString());
    EXPECT_TRUE(saved.vary);
    ASSERT_TRUE(saved.place.has_value());
    EXPECT_EQ(*saved.place, (WindowPlace{.left = stood.x(), .top = stood.y(), .width = 700, .height = 640}));
    EXPECT_FALSE(saved.maximized);
    // The four options of older versions keep their sections and keys.
    EXPECT_EQ(readSettings().rfind("[BegNumber]\nBNumber=1\n[EndNumber]\nENumber=1\n[TypEquat]\nTEquat=7\n"
                                   "[TypRout]\nTRout=1\n[Window]\n",
                                   0),
              0u);

    MainWindow& again = open();
    EXPECT_TRUE(child<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_EQ(again.size(), QSize(700, 640));
    // The size is in force as soon as the window is built; the position is checked only after this
    // call, which puts the window where it stood.
    again.placeOnScreen();
    EXPECT_EQ(again.pos(), stood);
}

TEST_F(WindowTest, PlaceOffEveryScreenOpensCentred) {
    // 30000 lies within what the settings reader accepts, so the place is read, and it is left to
    // placeOnScreen to notice that no screen shows it.
    writeSettings("[Window]\nLeft=30000\nTop=40\nWidth=700\nHeight=580\n");
    MainWindow& window = open();
    window.placeOnScreen();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The remembered size is first cut to the screen and then raised to the smallest size, in that
    // order, so the smallest size wins on a small screen. With room enough, 700×580 becomes
    // 700×625, because 580 is below 625.
    EXPECT_EQ(window.size(), QSize(700, 580).boundedTo(screen.size()).expandedTo(QSize(620, 625)));
    EXPECT_EQ(window.pos(), screen.center() - window.rect().center());
}

// A window without a remembered place takes most of the screen, up to 1200×900, and never less
// than its smallest size.
QSize FirstStartSize() {
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    // On a screen of 1000×1000 the factor gives 850×850, which both limits leave alone. On
    // 1600×1200 it gives 1360×1020, which is cut to 1200×900.
    return QSize(1200, 900).boundedTo(available * 0.85).expandedTo(QSize(620, 625));
}

TEST_F(WindowTest, OlderFileWithoutTheWindowSectionStartsUnvariedAtTheFirstStartSize) {
    writeSettings(
        "[BegNumber]\nBNumber=3\n[EndNumber]\nENumber=4\n[TypEquat]\nTEquat=5\n[TypRout]\nTRout=3\n");
    MainWindow& window = open();
    EXPECT_FALSE(child<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_EQ(window.size(), FirstStartSize());
    // Keeps the comparison above from passing merely because both sides fell back to the smallest
    // width.
    EXPECT_GT(window.width(), 620) << "the offscreen screen has room for more";
    EXPECT_TRUE(button("RadioButton5")->isChecked());
    EXPECT_TRUE(button("RadioButton3")->isChecked());
}

TEST_F(WindowTest, GarbageSettingsFileStartsLikeAFirstStart) {
    // Spoilt in three ways: control bytes before the first section, a word where a number belongs,
    // and bytes that are not UTF-8. The range and the buttons still have to come out as usable
    // defaults.
    writeSettings("\x01\x02garbage\n[TypRout]\nTRout=zwei\n[BegNumber]\nBNumber=\xff\xfe\n");
    open();
    EXPECT_TRUE(button("RadioButton1")->isChecked());
    EXPECT_EQ(child<QSpinBox>("SpinEdit1")->value(), 1);
    EXPECT_TRUE(button("BitBtn1")->isEnabled());
}

// A settings text and the two buttons, one from each group, that have to be checked once it is
// read.
struct TagCase {
    const char* name;
    const char* settings;
    const char* root;
    const char* equation;
};

class StartTagsTest : public WindowTest, public ::testing::WithParamInterface<TagCase> {};

// A group never starts without a choice, so that a run never makes empty cards.
TEST_P(StartTagsTest, EachGroupStartsWithAChoice) {
    const TagCase& c = GetParam();
    writeSettings(c.settings);
    MainWindow& window = open();
    for (const char* name : kRadios) {
        const std::string_view radio = name;
        // Asks about all seven buttons, so a third one left checked fails the case as well as a
        // missing choice.
        EXPECT_EQ(button(name)->isChecked(), radio == c.root || radio == c.equation) << name;
    }
    EXPECT_TRUE(button("BitBtn1")->isEnabled());
    EXPECT_FALSE(button("BitBtn2")->isEnabled());
    EXPECT_EQ(window.statusText(), QStringLiteral("Всё выбрано: нажмите «Сформировать»."));
    EXPECT_EQ(cardsText(), Description());
    // What is selected is what is written back.
    window.close();
    const Settings saved = LoadSettings(settingsPath().toStdString());
    // The file receives the tag of the checked button, so a number that named nothing is replaced
    // at the close: TEquat=8 turns into 7 and TRout=0 into 1.
    EXPECT_EQ(saved.typRout, button(c.root)->property("Tag").toInt());
    EXPECT_EQ(saved.typEquat, button(c.equation)->property("Tag").toInt());
}

// The cases take the numbers just outside each group: 3 and 8 around the equation tags 4 to 7, 0
// and 4 around the root tags 1 to 3. The groups are judged apart, so TRout=3 is kept beside a
// TEquat=8 that is not.
INSTANTIATE_TEST_SUITE_P(Settings, StartTagsTest,
                         ::testing::Values(TagCase{.name = "NoFile",
                                                   .settings = "",
                                                   .root = "RadioButton1",
                                                   .equation = "RadioButton7"},
                                           TagCase{.name = "BothOutOfRange",
                                                   .settings = "[TypEquat]\nTEquat=3\n[TypRout]\nTRout=4\n",
                                                   .root = "RadioButton1",
                                                   .equation = "RadioButton7"},
                                           TagCase{.name = "EquationKindTooHigh",
                                                   .settings = "[TypEquat]\nTEquat=8\n[TypRout]\nTRout=3\n",
                                                   .root = "RadioButton3",
                                                   .equation = "RadioButton7"},
                                           TagCase{.name = "RootKindZero",
                                                   .settings = "[TypEquat]\nTEquat=5\n[TypRout]\nTRout=0\n",
                                                   .root = "RadioButton1",
                                                   .equation = "RadioButton5"},
                                           TagCase{.name = "BothRemembered",
                                                   .settings = "[TypEquat]\nTEquat=4\n[TypRout]\nTRout=2\n",
                                                   .root = "RadioButton2",
                                                   .equation = "RadioButton4"}),
                         [](const auto& test) { return std::string(test.param.name); });

struct CountCase {
    int first;
    int last;
    const char* label;
};

class CardCountTest : public WindowTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CardCountTest, LabelShowsTheCountWithTwoSpaces) {
    open();
    setRange(GetParam().first, GetParam().last);
    EXPECT_EQ(child<QLabel>("Label3")->text(), QString::fromUtf8(GetParam().label));
}

// Both ends belong to the range, so 3 to 5 gives 5 - 3 + 1 = 3 cards and 7 to 7 gives one. 1 to
// 9999 is the widest range the fields take.
INSTANTIATE_TEST_SUITE_P(Ranges, CardCountTest,
                         ::testing::Values(CountCase{3, 5, "Всего карточек:  3"},
                                           CountCase{7, 7, "Всего карточек:  1"},
                                           CountCase{1, 9999, "Всего карточек:  9999"}));

// A field whose text a run cannot take keeps the text as typed, turns red with its message as
// the hint, the label says the message instead of a count, and "Сформировать" makes no run but
// says why and leaves the cards shown as they were.
TEST_F(WindowTest, EachWrongFieldSaysWhyAndMakesNoRun) {
    // The text is typed into a window whose range is 3 to 4, which is why "2" as the last number
    // is reversed. The last series is 2^64, one more than a uint64_t can hold. The message is
    // expected in three places: the hint, the label and the status.
    const struct {
        const char* name;
        const char* field;
        const char* typed;
        const char* message;
    } cases[] = {
        {.name = "FirstZero",
         .field = "SpinEdit1",
         .typed = "0",
         .message = "Начальный №: нужно целое число от 1 до 9999, а не «0»"},
        {.name = "LastTooLarge",
         .field = "SpinEdit2",
         .typed = "10000",
         .message = "Конечный №: нужно целое число от 1 до 9999, а не «10000»"},
        {.name = "Reversed", .field = "SpinEdit2", .typed = "2", .message = "Конечный № (2) меньше начального (3)"},
        {.name = "SeriesLetters",
         .field = "SeriesEdit",
         .typed = "12ab-3,5",
         .message = "Серия: нужно целое число от 0 до 18446744073709551615 или пусто, а не «12ab-3,5»"},
        {.name = "SeriesBeyondAnyNumber",
         .field = "SeriesEdit",
         .typed = "18446744073709551616",
         .message = "Серия: нужно целое число от 0 до 18446744073709551615 или пусто, а не «18446744073709551616»"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindow& window = open();
        m_window->show();
        // A right range and a finished run come first, so there are cards on screen whose survival
        // can be checked.
        setRange(3, 4);
        window.BitBtn1Click();
        const QString cards = cardsText();
        auto* field = child<QWidget>(c.field);
        // The series field is a line edit itself, while a spin box keeps one as a child. Keys and
        // selection have to go to the line edit in both cases.
        auto* edit = qobject_cast<QLineEdit*>(field) != nullptr ? qobject_cast<QLineEdit*>(field)
                                                                : field->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromUtf8(c.typed));
        // Leaving the field corrects nothing.
        child<QWidget>("SpinEdit1" == std::string_view(c.field) ? "SpinEdit2" : "SpinEdit1")->setFocus();
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(field->toolTip(), QString::fromUtf8(c.message));
        // Asks for a colour other than the application's own without naming which, so a change of
        // shade does not break the test.
        EXPECT_NE(field->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        EXPECT_TRUE(LabelSays(*child<QLabel>("Label3"), QString::fromUtf8(c.message)))
            << child<QLabel>("Label3")->text().toStdString();
        window.BitBtn1Click();
        EXPECT_EQ(window.statusText(), QStringLiteral("Карточки не сформированы. ") + QString::fromUtf8(c.message) +
                                           QLatin1Char('.'));
        EXPECT_EQ(cardsText(), cards);
        // The focus was moved to another field above, so finding it here shows that the refused
        // run brought it back. Either the spin box or the line edit inside it may hold it.
        EXPECT_TRUE(m_window->focusWidget() == field || m_window->focusWidget() == edit);
        // Putting the field right takes the mark away and gives the count back.
        edit->selectAll();
        // 4 is right in all three fields: as the first number beside the last 4, as the last
        // beside the first 3, and as a series. The selected text is replaced by the key.
        QTest::keyClicks(edit, QStringLiteral("4"));
        EXPECT_EQ(field->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        EXPECT_TRUE(child<QLabel>("Label3")->text().startsWith(QStringLiteral("Всего карточек:  ")));
        // Takes the window down before the next case; otherwise open would build the new one while
        // this one still existed.
        m_window.reset();
    }
}

TEST_F(WindowTest, WrongNumbersAreNeverRemembered) {
    MainWindow& window = open();
    setRange(4, 9);
    // Both new numbers lie outside 1 to 9999, so the remembered pair has to stay the last right
    // one, 4 and 9.
    child<QSpinBox>("SpinEdit2")->setValue(0);
    child<QSpinBox>("SpinEdit1")->setValue(12000);
    EXPECT_EQ(window.remembered().iniBegNumber, 4);
    EXPECT_EQ(window.remembered().iniEndNumber, 9);
}

TEST_F(WindowTest, EmptySpinTextKeepsTheStoredNumberAndShowsNoCount) {
    MainWindow& window = open();
    setRange(4, 9);
    auto* spin = child<QSpinBox>("SpinEdit2");
    m_window->show();
    spin->setFocus();
    spin->selectAll();
    QTest::keyClick(spin, Qt::Key_Delete);
    EXPECT_EQ(window.remembered().iniEndNumber, 9);
    // For an empty field the message ends after the range; the part that quotes the typed text is
    // left out, as there is nothing to quote.
    EXPECT_TRUE(LabelSays(*child<QLabel>("Label3"), QStringLiteral("Конечный №: нужно целое число от 1 до 9999")));
    // The keys arrive one by one, so the field holds "1" before "12". That is below the first
    // number 4, a reversed range on the way, and must not stop "12" from being taken.
    QTest::keyClicks(spin, QStringLiteral("12"));
    EXPECT_EQ(window.remembered().iniEndNumber, 12);
    // 12 - 4 + 1 = 9.
    EXPECT_EQ(child<QLabel>("Label3")->text(), QStringLiteral("Всего карточек:  9"));
}

TEST_F(WindowTest, StatusBlinksUntilTheFirstRun) {
    MainWindow& window = open();
    auto* timer = m_window->findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);
    EXPECT_TRUE(window.statusShown());
    // Calls the handler in place of waiting half a second. No events are processed between these
    // lines, so the timer cannot add a tick of its own and upset the count.
    window.Timer1Timer();
    EXPECT_FALSE(window.statusShown());
    window.Timer1Timer();
    EXPECT_TRUE(window.statusShown());
    // The third call leaves the text hidden, so the run below has to bring it back and not merely
    // leave it as it was.
    window.Timer1Timer();

    window.BitBtn1Click();
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(window.statusShown());
    // A first start has the range 1 to 1: one card with eight equations.
    EXPECT_EQ(window.statusText(), QStringLiteral("Ответы проверены: 8 из 8"));
}

TEST_F(WindowTest, RunShowsCardsAndEnablesEverything) {
    MainWindow& window = open();
    choose("RadioButton7");
    window.BitBtn1Click();
    EXPECT_EQ(child<QLabel>("Label6")->text(), QStringLiteral("Карточки"));
    EXPECT_TRUE(child<QPlainTextEdit>("RichEdit1")->isEnabled());
    EXPECT_TRUE(child<QPlainTextEdit>("RichEdit2")->isEnabled());
    EXPECT_TRUE(button("BitBtn1")->isEnabled());
    EXPECT_TRUE(button("BitBtn2")->isEnabled());
    EXPECT_TRUE(button("BitBtn3")->isEnabled());
    EXPECT_TRUE(cardsText().startsWith(QStringLiteral("Вариант 1. (01.02.2026 10:15:30)\n1) ")));
}

// The worked solutions sit in a tab beside the answers, filled when the tab is first shown, and
// end with the answers of the key; the status tells how many answers their solutions agree with.
TEST_F(WindowTest, SolutionsTabShowsTheWorkOfTheShownCards) {
    MainWindow& window = open();
    choose("RadioButton7");
    choose("RadioButton3");
    setRange(2, 3);
    window.BitBtn1Click();
    EXPECT_EQ(window.statusText(), QStringLiteral("Ответы проверены: 16 из 16"));
    ASSERT_TRUE(window.shownRun().has_value());
    ASSERT_EQ(window.shownRun()->cards.size(), 2U);
    auto* solutions = child<QPlainTextEdit>("RichEdit3");
    EXPECT_TRUE(solutions->toPlainText().isEmpty());
    auto* tabs = child<QTabWidget>("AnswerTabs");
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Ответы"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Решения"));
    // The tab is filled within this call, so the text can be read on the next line without
    // processing events first.
    tabs->setCurrentWidget(solutions);
    const QString text = NotationText(solutions->toPlainText());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Вариант 2. (01.02.2026 10:15:30)\n\n1) "))) << text.toStdString();
    // Two cards of eight equations, with one such line to each: the same 16 that the status
    // counts.
    EXPECT_EQ(text.count(QStringLiteral("Ответ: ")), 16);
    // A new run with the tab shown fills it at once; an option click empties it.
    setRange(5, 5);
    window.BitBtn1Click();
    EXPECT_TRUE(solutions->toPlainText().startsWith(QStringLiteral("Вариант 5.")));
    choose("RadioButton2");
    EXPECT_TRUE(solutions->toPlainText().isEmpty());
}

// A key that disagrees with the solutions (here one answer altered after the run) is shown with
// every disagreement named, and the run can be neither saved nor printed.
TEST_F(WindowTest, KeyThatDisagreesIsReportedAndNeverLeavesTheWindow) {
    // Stands between the run and the real check: it alters a copy and passes that on, so the
    // disagreement is found by the real comparison while the window's own cards stay as they were
    // made.
    m_services.checkAnswers = [](std::span<const Card> cards) {
        std::vector<Card> altered(cards.begin(), cards.end());
        // Index 1 is the second card, number 3 in the range 2 to 3, and index 4 its fifth
        // equation, which is how the message below names them. The range must therefore hold at
        // least two cards.
        altered[1].answers[4] = "1000";
        return solve::CheckAnswers(altered);
    };
    int printersAsked = 0;
    // The comma operator counts the call and then returns false. The count is what matters: it has
    // to stay 0 although the handlers are called below.
    m_services.choosePrinter = [&printersAsked](QPrinter&) { return ++printersAsked, false; };
    MainWindow& window = open();
    choose("RadioButton7");
    choose("RadioButton3");
    setRange(2, 3);
    window.BitBtn1Click();
    EXPECT_EQ(window.statusText(), QStringLiteral("Ответы проверены: 15 из 16"));
    ASSERT_EQ(m_errors.size(), 1);
    EXPECT_TRUE(m_errors[0].startsWith(QStringLiteral("Ответы не совпали с решениями уравнений;")));
    EXPECT_TRUE(m_errors[0].contains(QStringLiteral("\nВариант 3, уравнение 5: в ответах «1000», по решению «"))) << m_errors[0].toStdString();
    // One line break for one disagreement: it stands on a line of its own below the heading.
    EXPECT_EQ(m_errors[0].count(QLatin1Char('\n')), 1);
    EXPECT_FALSE(window.shownRun().has_value());
    EXPECT_FALSE(button("BitBtn2")->isEnabled());
    EXPECT_FALSE(button("BitBtn3")->isEnabled());
    // A disabled button would swallow a click, so the handlers are called directly to show that
    // they refuse by themselves.
    window.BitBtn2Click();
    window.BitBtn3Click();
    window.Button3Click();
    EXPECT_EQ(printersAsked, 0);
    // The cards stay on screen for the teacher to see, with their solutions.
    EXPECT_TRUE(cardsText().startsWith(QStringLiteral("Вариант 2.")));
    auto* solutions = child<QPlainTextEdit>("RichEdit3");
    child<QTabWidget>("AnswerTabs")->setCurrentWidget(solutions);
    EXPECT_TRUE(solutions->toPlainText().startsWith(QStringLiteral("Вариант 2.")));
}

TEST_F(WindowTest, OptionClickAfterRunClearsPanesAndDisablesSavingAndPrinting) {
    MainWindow& window = open();
    choose("RadioButton5");
    window.BitBtn1Click();
    // Without this the disabled state checked below could simply be the one from the start.
    ASSERT_TRUE(button("BitBtn2")->isEnabled());
    // A click in the root group, though the run was prepared with one in the equation group:
    // either group clears the panes.
    choose("RadioButton2");
    EXPECT_EQ(cardsText(), Description());
    EXPECT_TRUE(answersText().isEmpty());
    EXPECT_EQ(child<QLabel>("Label6")->text(), QStringLiteral("Описание"));
    EXPECT_TRUE(button("BitBtn1")->isEnabled());
    EXPECT_FALSE(button("BitBtn2")->isEnabled());
    EXPECT_FALSE(button("BitBtn3")->isEnabled());
    EXPECT_EQ(window.statusText(), QStringLiteral("Всё выбрано: нажмите «Сформировать»."));
    // The blinking ended with the first run for good.
    EXPECT_FALSE(m_window->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    EXPECT_TRUE(window.statusShown());
    // The description is shown in the plain font again, not in the run's bold italic.
    QTextCursor cursor(child<QPlainTextEdit>("RichEdit1")->document());
    // charFormat describes the character before the cursor, so position 1 asks about the first
    // one.
    cursor.setPosition(1);
    EXPECT_FALSE(cursor.charFormat().font().bold());
    EXPECT_FALSE(cursor.charFormat().font().italic());
}

TEST_F(WindowTest, RangeChangeAfterRunKeepsCardsAndDisablesSavingAndPrinting) {
    MainWindow& window = open();
    choose("RadioButton4");
    setRange(2, 3);
    window.BitBtn1Click();
    const QString cards = cardsText();
    const QString answers = answersText();
    // The fields now ask for cards 2 to 4 while 2 and 3 are still shown. The status keeps speaking
    // of the shown run, 2 × 8 = 16, and saving is off because fields and cards no longer agree.
    child<QSpinBox>("SpinEdit2")->setValue(4);
    EXPECT_EQ(cardsText(), cards);
    EXPECT_EQ(answersText(), answers);
    EXPECT_TRUE(button("BitBtn1")->isEnabled());
    EXPECT_FALSE(button("BitBtn2")->isEnabled());
    EXPECT_FALSE(button("BitBtn3")->isEnabled());
    EXPECT_EQ(window.statusText(), QStringLiteral("Ответы проверены: 16 из 16"));
}

TEST_F(WindowTest, WindowDoesNotShrinkBelowItsSize) {
    open();
    m_window->show();
    // Smaller than the least size in both directions, so width and height are both tested.
    m_window->resize(500, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_window->size(), QSize(620, 625));
}

TEST_F(WindowTest, PanesTakeWhatTheWindowGrowsBy) {
    open();
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    const auto sizeOf = [this](const char* name) { return child<QWidget>(name)->size(); };
    // Copies taken once the window is exposed and laid out; the growth is measured against them
    // below.
    const QSize options = sizeOf("Panel2");
    const QSize cards = sizeOf("Panel1");
    const QSize answers = sizeOf("Panel3");
    const QSize gauge = sizeOf("Gauge1");
    const QSize cardsPane = sizeOf("RichEdit1");
    const QSize answersPane = sizeOf("RichEdit2");
    EXPECT_EQ(answers.height(), 215);
    m_window->resize(m_window->size() + QSize(300, 200));
    // The layout hands a new size on through events; read earlier, the sizes of the children could
    // still be the old ones.
    QCoreApplication::processEvents();
    // The option column keeps its size; the panes and the bar take all the rest.
    EXPECT_EQ(sizeOf("Panel2"), options);
    // Both panels get the 300 pixels of width, but the 200 of height go to the upper one alone,
    // since the lower keeps its 215.
    EXPECT_EQ(sizeOf("Panel1"), cards + QSize(300, 200));
    EXPECT_EQ(sizeOf("Panel3"), answers + QSize(300, 0));
    EXPECT_EQ(sizeOf("Gauge1"), gauge + QSize(0, 200));
    EXPECT_EQ(sizeOf("RichEdit1"), cardsPane + QSize(300, 200));
    EXPECT_EQ(sizeOf("RichEdit2"), answersPane + QSize(300, 0));
}

TEST_F(WindowTest, CreditLabelOpensTheAboutBoxAndItsButtonClosesIt) {
    open();
    m_window->show();
    QLabel* credit = child<QLabel>("Label5");
    QTest::mouseClick(credit, Qt::LeftButton);
    AboutBox* about = m_window->aboutBox();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    // A modal box run with its own event loop would have held the test inside the click above.
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(about->size(), QSize(341, 216));
    const QStringList lines = AboutBox::Lines();
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[3], QStringLiteral("Версия 2.0"));
    // The version is said once.
    EXPECT_EQ(lines.filter(QStringLiteral("2.0")).size(), 1);
    EXPECT_TRUE(lines[0].isEmpty());
    EXPECT_TRUE(lines[4].isEmpty());
    EXPECT_TRUE(lines[6].isEmpty());
    auto* memo = about->findChild<QTextEdit*>(QStringLiteral("Memo1"));
    ASSERT_NE(memo, nullptr);
    // Compared with all nine lines joined, so the empty ones at 0, 4 and 6 have to appear in the
    // box as empty paragraphs.
    EXPECT_EQ(memo->toPlainText(), lines.join(QLatin1Char('\n')));
    auto* close = about->findChild<QPushButton*>(QStringLiteral("Button1"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("Х"));
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());
}

// A change is in the settings file a moment after it is made, before any close: a window that is
// killed, logged out or loses its power keeps what the teacher set.
TEST_F(WindowTest, SettingsAreWrittenWhenTheyChangeNotOnlyAtClose) {
    open();
    choose("RadioButton3");
    setRange(4, 9);
    child<QLineEdit>("TitleEdit")->setText(QStringLiteral("8А класс"));
    child<QCheckBox>("KeyStripsBox")->setChecked(true);
    // qWait keeps the event loop running, which a delayed write needs; a plain sleep would hold
    // the write up too. The window is still open afterwards, so the file can only hold what was
    // written on the changes.
    QTest::qWait(1000);
    const Settings written = LoadSettings(settingsPath().toStdString());
    EXPECT_EQ(written.begNumber, 4);
    EXPECT_EQ(written.endNumber, 9);
    EXPECT_EQ(written.typRout, 3);
    EXPECT_EQ(written.title, "8А класс");
    EXPECT_TRUE(written.keyStrips);
    // A run goes into the recent sets at once too.
    m_window->BitBtn1Click();
    QTest::qWait(1000);
    // The test began without a settings file, so a single entry has to be the run just made.
    ASSERT_EQ(LoadSettings(settingsPath().toStdString()).recent.size(), 1U);
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(WindowTest, SettingsThatCannotBeWrittenAreReported) {
    // The settings folder is taken by a plain file.
    writeSettings("");
    const QString blocked = path(QStringLiteral("plain"));
    {
        // The file is there for its name alone: while it exists, no folder of that name can be
        // created for the settings.
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    m_services.reportError = [this](const QString& text) { m_errors << text; };
    // Built here and not through open, which would use settingsPath. The seed and stamp are left
    // alone, as the test makes no run.
    m_window = std::make_unique<MainWindow>(blocked + QStringLiteral("/quadcards.INI"), m_services);
    m_window->close();
    ASSERT_EQ(m_errors.size(), 1);
    EXPECT_TRUE(m_errors[0].startsWith(QStringLiteral("Не удалось сохранить настройки в файл ")));
    EXPECT_TRUE(m_errors[0].contains(blocked));
}

// The program on a terminal without a display: --version and --help answer there, and
// without them it says in Russian where the cards can be made instead.
TEST(WindowProgram, AnswersOnATerminalWithoutADisplay) {
    const struct {
        const char* name;
        QStringList args;
        int code;
        // Both streams are compared whole, so a case also claims that nothing else is printed,
        // such as a warning on standard error.
        const char* out;
        const char* err;
    } cases[] = {
        {.name = "Version", .args = {QStringLiteral("--version")}, .code = 0, .out = "quadcards 2.0\n", .err = ""},
        {.name = "Help", .args = {QStringLiteral("--help")}, .code = 0, .out = texts::kWindowUsage, .err = ""},
        {.name = "NoDisplay", .args = {}, .code = 1, .out = "", .err = texts::kNoDisplay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A child process inherits the environment, and this test program sets QT_QPA_PLATFORM to
        // "offscreen" for itself when it is unset. Left in, it would give the started program a
        // platform to run on, and the case without a display would not arise.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(name));
        }
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUADCARDS_WINDOW_PROGRAM), c.args);
        // A program that opened its window would not end by itself; that shows here as a wait that
        // runs out after a minute.
        ASSERT_TRUE(program.waitForFinished(60000));
        // The exit code means something only after a normal end, so this comes before it.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), c.code);
        EXPECT_EQ(program.readAllStandardOutput().toStdString(), c.out);
        EXPECT_EQ(program.readAllStandardError().toStdString(), c.err);
    }
}

// The picture of the window that the software centre shows: a run of three cards at the size
// the metadata names, written into the build folder (scripts/update-screenshot keeps it in the
// tree).
TEST_F(WindowTest, ScreenshotOfARun) {
    // A constant seed and stamp, so that the picture shows the same cards each time it is made.
    MainWindow& window = open(20261215, "(15.12.2026 10:15)");
    choose("RadioButton7");
    choose("RadioButton2");
    setRange(1, 3);
    window.resize(900, 640);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.BitBtn1Click();
    QCoreApplication::processEvents();
    const QImage shot = window.grab().toImage();
    // grab works in device pixels, so this holds at a scale of 1; at a scale of 2 the image would
    // be 1800×1280.
    EXPECT_EQ(shot.size(), QSize(900, 640));
    // Naming the format makes the file a PNG whatever its suffix says.
    EXPECT_TRUE(shot.save(QStringLiteral(QUADCARDS_SCREENSHOT_FILE), "PNG"));
}

}  // namespace
}  // namespace quad::testing
