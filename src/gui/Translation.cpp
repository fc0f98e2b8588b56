#include "gui/Translation.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void InstallTranslation(QApplication& application)
{
    const QLocale locale;
    auto* own = new QTranslator(&application);
    const QString besideProgram = QApplication::applicationDirPath() + QStringLiteral("/translations");
    if (own->load(locale, QStringLiteral("griva"), QStringLiteral("_"), besideProgram) ||
        own->load(locale, QStringLiteral("griva"), QStringLiteral("_"), QStringLiteral(GRIVA_TRANSLATIONS_DIR)))
        QApplication::installTranslator(own);
    auto* qt = new QTranslator(&application);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qt);
}
