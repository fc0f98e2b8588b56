/*
 * Reads a GIS file into a PointSource for a run started from the window. The file's line layers
 * are listed first, and the user picks one only when there are several. The import then runs with
 * the settings' path, grid system, central meridian and datum, and its error or warnings become
 * message boxes. An interruption by a stop signal empties the source and returns false without a
 * box.
 */
#include "gui/GisInput.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QStringList>
#include <filesystem>

#include "engine/io/InOutError.h"
#include "engine/io/StopSignals.h"
#include "gis/GisImport.h"

bool ReadGisInput(QWidget* parent, MessageBoxes& boxes, const SettingsVerdict& verdict, PointSource& source)
{
    const ConversionSettings& settings = verdict.settings;
    GisImportRequest request{settings.inPath, {},
                             BoundaryFrame{settings.gridSystem, settings.centralMeridian, 0, 0}, settings.datum};
    const std::vector<std::string> layers = GisLineLayers(settings.inPath);
    // With one layer or none, no question is asked and the request's layer stays empty.
    if (layers.size() > 1) {
        QStringList names;
        for (const std::string& name : layers) names << QString::fromStdString(name);
        bool chosen = false;
        const QString file = QString::fromStdString(std::filesystem::path(settings.inPath).filename().string());
        // The list cannot be edited and starts on the first layer; Cancel leaves chosen false,
        // which ends the read with no message.
        const QString layer = QInputDialog::getItem(parent, QCoreApplication::applicationName(),
                                                    QCoreApplication::translate("GisInput", "%1 has several layers. Convert:").arg(file),
                                                    names, 0, false, &chosen);
        if (!chosen) return false;
        request.layer = layer.toStdString();
    }
    std::string error;
    try {
        error = ImportGisFile(request, source);
    } catch (const Interrupted&) {
        // SIGTERM or SIGHUP: the window ends itself when it sees the stop.
        StopSignals::Settle();
        // The import may have filled part of the source before the stop, so it is reset and the
        // caller finds nothing to convert.
        source = PointSource{};
        return false;
    }
    if (!error.empty()) {
        // The path prefixes the reason, as in "/data/roads.shp: reason".
        boxes.MessageDlg(QString::fromStdString(settings.inPath + ": " + error), MsgKind::Error, MsgButtons::Ok);
        return false;
    }
    // Warnings are shown only after a successful import, one box each, in the order the source
    // holds them.
    for (const std::string& warning : source.warnings)
        boxes.MessageDlg(QString::fromStdString(warning), MsgKind::Warning, MsgButtons::Ok);
    return true;
}
