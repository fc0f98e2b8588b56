#include "gui/GisInput.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QStringList>
#include <filesystem>

#include "engine/grid/GridChoice.h"
#include "engine/io/FileSystem.h"
#include "gis/GisImport.h"

bool ReadGisInput(QWidget* parent, MessageBoxHost& boxes, SettingsTexts& texts, PointSource& source)
{
    const GridChoice grid = ChooseGrid(texts.gridSystem, texts.meridianText);
    if (grid.verdict == GridVerdict::UnknownGrid || grid.verdict == GridVerdict::InvalidMeridian ||
        !FileExists(texts.inPath))
        return true;

    GisImportRequest request{texts.inPath, {}, BoundaryFrame{grid.system, grid.meridian, 0, 0}, texts.datum};
    const std::vector<std::string> layers = GisLineLayers(texts.inPath);
    if (layers.size() > 1) {
        QStringList names;
        for (const std::string& name : layers) names << QString::fromStdString(name);
        bool chosen = false;
        const QString file = QString::fromStdString(std::filesystem::path(texts.inPath).filename().string());
        const QString layer = QInputDialog::getItem(parent, QStringLiteral("GRIVA"),
                                                    QCoreApplication::translate("GisInput", "%1 has several layers. Convert:").arg(file),
                                                    names, 0, false, &chosen);
        if (!chosen) return false;
        request.layer = layer.toStdString();
    }
    if (const std::string error = ImportGisFile(request, source); !error.empty()) {
        boxes.MessageDlg(texts.inPath + ": " + error, MsgKind::Error, MsgButtons::Ok);
        return false;
    }
    for (const std::string& warning : source.warnings) boxes.MessageDlg(warning, MsgKind::Warning, MsgButtons::Ok);
    texts.source = &source;
    return true;
}
