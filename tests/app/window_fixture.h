// A window on a temporary settings file, with its failures collected instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextEdit>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/pane_view.h"

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace quad::testing {

// The whole content of a file, or "" when it cannot be read.
std::string ReadWhole(const QString& path);

// The two texts of the command-line tool.
struct CliRun {
    QString cards;
    QString answers;

    // The cards as the window shows them: a raised "2" for each "^".
    QString shownCards() const {
        QString shown = cards;
        shown.replace(QLatin1Char('^'), QLatin1Char('2'));
        return shown;
    }
};

// Runs the command-line tool with options, its two texts written into files in dir.
CliRun RunCommandLine(const QTemporaryDir& dir, const std::vector<std::string>& options);

// Whether a label says message: whole in its hint, and on its line whole or cut short with "…".
bool LabelSays(const QLabel& label, const QString& message);

// The text of a PDF document as pdftotext lays it out.
QString PdfText(const QString& pdf);

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString settingsPath() const { return m_dir.filePath(QStringLiteral("quadcards.INI")); }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    void writeSettings(const std::string& text);
    std::string readSettings() const;

    // Opens the window on the settings file, with the given seed and stamp for its runs.
    MainWindow& open(uint64_t seed = 1, std::string stamp = "(01.02.2026 10:15:30)");

    template <typename T>
    T* child(const char* name) {
        T* widget = m_window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QAbstractButton* button(const char* name) { return child<QAbstractButton>(name); }
    // The panes' texts as the notation writes them.
    QString cardsText() { return NotationText(child<QPlainTextEdit>("RichEdit1")->toPlainText()); }
    QString answersText() { return NotationText(child<QPlainTextEdit>("RichEdit2")->toPlainText()); }
    // Selects an option button the way a click does.
    void choose(const char* name);
    void setRange(int first, int last);

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
    QStringList m_errors;
    WindowServices m_services;
};

}  // namespace quad::testing
