/*
 * Installs up to three translators on the application, each kept only when its file loads: the
 * built-in English forms, the program's own for the locale, and Qt's base translations.
 */
#include "gui/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

bool Install(QCoreApplication& application, const auto& load)
{
    auto* translator = new QTranslator(&application);
    // A translator that loads stays, owned by the application; one that does not is deleted at
    // once.
    if (load(*translator)) return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
}

}  // namespace

void InstallTranslation(QCoreApplication& application)
{
    const QLocale locale;
    // English's own plural forms first; a translation installed later is
    // asked before it.
    Install(application, [](QTranslator& english) { return english.load(QStringLiteral(":/translations/griva_en")); });
    Install(application, [&](QTranslator& own) {
        const QString besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
        for (const QString& folder : {besideProgram, QStringLiteral(GRIVA_TRANSLATIONS_DIR),
                                      QStringLiteral(":/translations")}) {
            // The folders are tried in order, and a file that loads as English does not count, so
            // the search goes on.
            if (own.load(locale, QStringLiteral("griva"), QStringLiteral("_"), folder) &&
                own.language() != QLatin1String("en"))
                return true;
        }
        return false;
    });
    Install(application, [&](QTranslator& qt) {
        return qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    });
}
