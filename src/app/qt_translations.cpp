// Qt's own texts (standard dialogs, buttons, context menus) in the window's language.
#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quad {

namespace {

// The kinds of entry that the file dialog's "Тип" column names, which Qt's catalogue for this
// language lacks (it would say "Folder").
class FileTypeTexts final : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0 && qstrcmp(context, "QFileSystemModel") != 0) {
            return {};
        }
        static constexpr struct {
            const char* english;
            const char* russian;
        } kTypes[] = {{"Folder", "Папка"}, {"Drive", "Диск"}, {"File", "Файл"}, {"Unknown", "Неизвестно"}};
        for (const auto& type : kTypes) {
            if (qstrcmp(source, type.english) == 0) {
                return QString::fromUtf8(type.russian);
            }
        }
        return {};
    }
};

}  // namespace

QTranslator* InstallQtTranslations(QCoreApplication& app, const QLocale& locale) {
    auto* translator = new QTranslator(&app);
    // qtbase holds the dialogs, the buttons and the text widgets' context menus.
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    // Goes with Qt's catalogue: installed after it, asked first, and removed with it.
    QCoreApplication::installTranslator(new FileTypeTexts(translator));
    return translator;
}

}  // namespace quad
