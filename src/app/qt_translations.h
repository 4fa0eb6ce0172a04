// Qt's own texts (standard dialogs, buttons, context menus) in the window's language.
#pragma once

#include <QLocale>

class QCoreApplication;
class QTranslator;

namespace quad {

// Loads Qt's translation of its own texts for locale from the system's translations folder
// and installs it in app, which owns it. Null when the system has none for that language; Qt's
// texts then stay English and ours are unaffected.
QTranslator* InstallQtTranslations(QCoreApplication& app, const QLocale& locale);

}  // namespace quad
