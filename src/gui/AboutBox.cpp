/*
 * Builds the About box's rich text and shows it in a modal message box. The placeholders are
 * filled in order: the program's build version, the Qt version at run time, then the PROJ and GDAL
 * versions as loaded. An empty version shows a translated "not loaded yet" instead.
 */
#include "gui/AboutBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

#include "GrivaVersion.h"
#include "gui/LoadedLibraries.h"

QString AboutText()
{
    const auto loaded = [](const QString& version) { return version.isEmpty() ? QCoreApplication::translate("AboutBox", "not loaded yet") : version; };
    return QCoreApplication::translate("AboutBox", "<h3>GRIVA %1</h3>"
              "<p>Converts KRYN boundary files between latitude and longitude and the grid references of "
              "eight Transverse Mercator grids.</p>"
              "<p>Copyright 2026 the GRIVA developers. No licence for redistribution has been chosen yet.</p>"
              "<p>Built on:</p><ul>"
              "<li>Qt %2, under the GNU LGPL version 3</li>"
              "<li>PROJ %3, under the MIT licence</li>"
              "<li>GDAL %4, under the MIT licence</li></ul>"
              "<p>Transformation grids, where installed:</p><ul>"
              "<li>OSTN15 for Britain: Derived from work by Ordnance Survey. &copy; Crown copyright and "
              "database rights, under the BSD 2-clause licence.</li>"
              "<li>The Finnish grids: contains data from the National Land Survey of Finland, under CC BY "
              "4.0.</li></ul>"
              "<p>The licences are in the package's copyright file.</p>")
        .arg(QLatin1String(GrivaVersion), QLatin1String(qVersion()), loaded(LoadedProjVersion()),
             loaded(LoadedGdalVersion()));
}

void ShowAboutBox(QWidget* parent)
{
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("AboutBox", "About GRIVA"), AboutText(), QMessageBox::Ok, parent);
    // Rich text makes the HTML tags render instead of showing as text.
    box.setTextFormat(Qt::RichText);
    // A pixmap needs a running application, so without one the box has no icon.
    box.setIconPixmap(QCoreApplication::instance() ? QPixmap(QStringLiteral(":/griva.png")) : QPixmap());
    box.exec();
}
