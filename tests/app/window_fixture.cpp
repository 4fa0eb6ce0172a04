// A window on a temporary settings file, with its failures collected instead of shown.
#include "window_fixture.h"

#include <QProcess>
#include <QTest>
#include <fstream>
#include <sstream>

#include "cli/cli_app.h"

namespace quad::testing {

// Gives the window tests their common tools: a window built on a settings file in a temporary
// folder, clicks and values sent to its controls, and the same job done by the command line for
// comparison. open fills m_services before it builds the window, and controls are then found by
// name in m_window, so it comes before choose and setRange. Reported failures gather in m_errors.
// RunCommandLine calls RunCli inside the test process and reads back the two files it wrote.
std::string ReadWhole(const QString& path) {
    std::ifstream file(path.toStdString(), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

CliRun RunCommandLine(const QTemporaryDir& dir, const std::vector<std::string>& options) {
    std::vector<std::string> args = options;
    const QString cards = dir.filePath(QStringLiteral("cli-cards.txt"));
    const QString answers = dir.filePath(QStringLiteral("cli-answers.txt"));
    // The file names stay the same, so a second call on one folder writes over the texts of the
    // first.
    args.insert(args.end(), {"--cards", cards.toStdString(), "--answers", answers.toStdString()});
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCli(args, out, err), 0) << err.str();
    return {QString::fromStdString(ReadWhole(cards)), QString::fromStdString(ReadWhole(answers))};
}

bool LabelSays(const QLabel& label, const QString& message) {
    const QString shown = label.text();
    const bool whole = shown == message;
    // 0x2026 is "…": the label "Коне…" passes for a message that starts with "Коне".
    const bool cut = shown.endsWith(QChar(0x2026)) && message.startsWith(shown.chopped(1));
    return label.toolTip() == message && (whole || cut);
}

QString PdfText(const QString& pdf) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

void WindowTest::writeSettings(const std::string& text) {
    std::ofstream file(settingsPath().toStdString(), std::ios::binary);
    file << text;
}

std::string WindowTest::readSettings() const { return ReadWhole(settingsPath()); }

MainWindow& WindowTest::open(uint64_t seed, std::string stamp) {
    m_services.seed = [seed] { return seed; };
    m_services.stamp = [stamp] { return stamp; };
    m_services.reportError = [this](const QString& text) { m_errors << text; };
    // When a window is already open, the new one is built before the assignment destroys the old.
    m_window = std::make_unique<MainWindow>(settingsPath(), m_services);
    return *m_window;
}

void WindowTest::choose(const char* name) {
    QAbstractButton* radio = button(name);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_NE(radio, nullptr);
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    ASSERT_TRUE(radio->isChecked()) << name;
}

void WindowTest::setRange(int first, int last) {
    // Two separate changes: between them the new first number stands beside the old last one,
    // which may be a reversed range.
    child<QSpinBox>("SpinEdit1")->setValue(first);
    child<QSpinBox>("SpinEdit2")->setValue(last);
}

}  // namespace quad::testing
