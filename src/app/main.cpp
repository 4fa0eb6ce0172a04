// Entry point of quadcards, the window.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>
#include <clocale>

#include "app/main_window.h"
#include "app/qt_translations.h"
#include "quadcards_version.h"

namespace {

// The settings file is named after the program with ".INI" and kept in the user's
// configuration folder.
QString SettingsPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return QDir(folder).filePath(name + QStringLiteral(".INI"));
}

}  // namespace

int main(int argc, char** argv) {
    // The stamp and the system's reasons in messages follow the user's locale; numbers never do.
    std::setlocale(LC_ALL, "");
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
