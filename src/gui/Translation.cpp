#include "gui/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void InstallTranslation(QCoreApplication& application)
{
    const QLocale locale;
    auto* own = new QTranslator(&application);
    const QString besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    if (own->load(locale, QStringLiteral("griva"), QStringLiteral("_"), besideProgram) ||
        own->load(locale, QStringLiteral("griva"), QStringLiteral("_"), QStringLiteral(GRIVA_TRANSLATIONS_DIR)))
        QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(&application);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}
