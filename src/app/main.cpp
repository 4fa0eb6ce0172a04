// Entry point of quadcards, the window.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>

#include "app/main_window.h"
#include "app/qt_translations.h"
#include "app/texts.h"
#include "quadcards_version.h"

namespace {

// The settings file is named after the program with ".INI" and kept in the user's
// configuration folder.
QString SettingsPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return QDir(folder).filePath(name + QStringLiteral(".INI"));
}

// What the program answers on the terminal, before any window: --version and --help need no
// display, and without one the teacher learns where the cards can still be made. Returns the
// exit code, or nullopt when the window is to open.
std::optional<int> TerminalAnswer(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--version") {
            std::cout << "quadcards " QUADCARDS_VERSION "\n";
            return 0;
        }
        if (arg == "--help" || arg == "-h") {
            std::cout << quad::texts::kWindowUsage;
            return 0;
        }
    }
    const auto unset = [](const char* name) {
        const char* value = std::getenv(name);
        return value == nullptr || *value == '\0';
    };
    if (unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("QT_QPA_PLATFORM")) {
        std::cerr << quad::texts::kNoDisplay;
        return 1;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    // The stamp and the system's reasons in messages follow the user's locale; numbers never do.
    std::setlocale(LC_ALL, "");
    if (const std::optional<int> code = TerminalAnswer(argc, argv)) {
        return *code;
    }
    QApplication app(argc, argv);
    // The desktop shows the window under its installed menu entry and icon (where the icon theme
    // has it: not when started from the build folder).
    QGuiApplication::setDesktopFileName(QStringLiteral(QUADCARDS_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(QUADCARDS_APP_ID)));
    // Our texts are Russian whatever the locale; Qt's own dialogs and menus follow them.
    quad::InstallQtTranslations(app, QLocale(QLocale::Russian, QLocale::Russia));
    std::setlocale(LC_NUMERIC, "C");
    quad::MainWindow window(SettingsPath());
    window.placeOnScreen();
    window.show();
    return QApplication::exec();
}
