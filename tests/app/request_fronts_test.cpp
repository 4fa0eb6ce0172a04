// A request the run cannot take is refused with the same Russian message by the window, the
// command line and the web page: all three hand their text to the one reader of requests.
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "cli/cli_app.h"
#include "web/web_core.h"
#include "window_fixture.h"

namespace quad::testing {
namespace {

struct BadRequest {
    const char* name;
    // What is typed, in every front: the first and last card, the series, the title.
    const char* first = "1";
    const char* last = "2";
    const char* series = "";
    const char* title = "";
    // The window's field, the command line's option and the page's field that are told.
    const char* windowField;
    const char* option;
    const char* pageField;
    const char* message;
};

const BadRequest kBadRequests[] = {
    {.name = "FirstZero",
     .first = "0",
     .windowField = "SpinEdit1",
     .option = "--from",
     .pageField = "from",
     .message = "Начальный №: нужно целое число от 1 до 9999, а не «0»"},
    {.name = "LastBeyondTheCards",
     .last = "10000",
     .windowField = "SpinEdit2",
     .option = "--to",
     .pageField = "to",
     .message = "Конечный №: нужно целое число от 1 до 9999, а не «10000»"},
    {.name = "LastBelowFirst",
     .first = "5",
     .last = "3",
     .windowField = "SpinEdit2",
     .option = "--to",
     .pageField = "to",
     .message = "Конечный № (3) меньше начального (5)"},
    {.name = "SeriesWithLetters",
     .series = "12x",
     .windowField = "SeriesEdit",
     .option = "--seed",
     .pageField = "seed",
     .message = "Серия: нужно целое число от 0 до 18446744073709551615 или пусто, а не «12x»"},
    {.name = "SeriesBeyondAnyNumber",
     .series = "18446744073709551616",
     .windowField = "SeriesEdit",
     .option = "--seed",
     .pageField = "seed",
     .message = "Серия: нужно целое число от 0 до 18446744073709551615 или пусто, а не «18446744073709551616»"},
    {.name = "TitleTurningTheDirection",
     .title = "\u202e8А",
     .windowField = "TitleEdit",
     .option = "--stamp",
     .pageField = "stamp",
     .message = "Подпись: знак направления письма в тексте «\\u202e8А»"},
};

class RequestFronts : public WindowTest, public ::testing::WithParamInterface<BadRequest> {};

TEST_P(RequestFronts, SameMessageInEveryFront) {
    const BadRequest& c = GetParam();
    // The window: typed into its fields, refused when the run is asked for.
    MainWindow& window = open();
    child<QSpinBox>("SpinEdit1")->findChild<QLineEdit*>()->setText(QString::fromUtf8(c.first));
    child<QSpinBox>("SpinEdit2")->findChild<QLineEdit*>()->setText(QString::fromUtf8(c.last));
    child<QLineEdit>("SeriesEdit")->setText(QString::fromUtf8(c.series));
    child<QLineEdit>("TitleEdit")->setText(QString::fromUtf8(c.title));
    window.BitBtn1Click();
    EXPECT_FALSE(window.shownRun().has_value());
    const QString message = QString::fromUtf8(c.message);
    if (std::string_view(c.windowField) == "TitleEdit") {
        EXPECT_EQ(child<QLabel>("TitleProblem")->text(), message);
    } else {
        EXPECT_EQ(child<QWidget>(c.windowField)->toolTip(), message);
        EXPECT_EQ(window.statusText(), QStringLiteral("Карточки не сформированы. ") + message + QLatin1Char('.'));
    }

    // The command line: the option named, then the same message.
    std::vector<std::string> args = {"--from", c.first, "--to", c.last};
    if (*c.series != '\0') {
        args.insert(args.end(), {"--seed", c.series});
    }
    if (*c.title != '\0') {
        args.insert(args.end(), {"--stamp", c.title});
    }
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCli(args, out, err), 2);
    EXPECT_EQ(err.str(), "quadcards-cli: " + std::string(c.option) + ": " + c.message + "\n");
    EXPECT_EQ(out.str(), "");

    // The page: the same fields of its form.
    web::RequestFields fields;
    fields.from = c.first;
    fields.to = c.last;
    fields.seed = c.series;
    if (*c.title != '\0') {
        fields.stamp = c.title;
    }
    const web::RequestReading reading = web::ReadRequest(fields);
    EXPECT_FALSE(reading.request.has_value());
    EXPECT_EQ(reading.problem.field, c.pageField);
    EXPECT_EQ(reading.problem.message, c.message);
}

INSTANTIATE_TEST_SUITE_P(Requests, RequestFronts, ::testing::ValuesIn(kBadRequests),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace quad::testing
