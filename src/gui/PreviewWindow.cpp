#include "gui/PreviewWindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>
#include <filesystem>

#include "export/BoundaryExport.h"
#include "engine/run/ReplaceQuestion.h"
#include "picture/PictureFile.h"
#include "gui/BoundaryCanvas.h"
#include "gui/GrivaApplication.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* PictureFilter = "Picture (*.svg *.png)";
constexpr const char* ExportFilter = "GIS file (*.gpkg *.shp *.geojson *.kml *.gpx)";

}  // namespace

PreviewWindow::PreviewWindow(Boundary boundary, const std::string& outputPath, MessageBoxHost& boxes,
                             FileDialogHost& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window),
      boundary_(std::move(boundary)),
      folder_(fs::path(outputPath).parent_path().string()),
      stem_(fs::path(outputPath).stem().string()),
      boxes_(boxes),
      dialogs_(dialogs)
{
    setWindowTitle(QString::fromLatin1(PreviewCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    if (stem_.empty()) stem_ = "boundary";

    auto* canvas = new BoundaryCanvas(boundary_, this);
    canvas->setToolTip(QStringLiteral("Drag to move, wheel to zoom, double-click to fit"));
    auto* fitButton = new QPushButton(QStringLiteral("&Fit"), this);
    auto* savePictureButton = new QPushButton(QStringLiteral("&Save Picture..."), this);
    auto* exportButton = new QPushButton(QStringLiteral("&Export..."), this);
    auto* closeButton = new QPushButton(QStringLiteral("&Close"), this);
    const std::pair<QWidget*, const char*> names[] = {
        {canvas, "Canvas"},           {fitButton, "FitButton"},     {savePictureButton, "SavePictureButton"},
        {exportButton, "ExportButton"}, {closeButton, "CloseButton"},
    };
    for (const auto& [widget, name] : names) widget->setObjectName(QString::fromLatin1(name));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(fitButton);
    buttons->addStretch();
    buttons->addWidget(savePictureButton);
    buttons->addWidget(exportButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(canvas, 1);
    layout->addLayout(buttons);

    // An error escaping a handler ends that handler alone, here.
    const auto guarded = [this](QPushButton* button, auto handler) {
        connect(button, &QPushButton::clicked, this, [handler] {
            try {
                handler();
            } catch (const std::exception& error) {
                ShowErrorBox(error.what());
            }
        });
    };
    guarded(fitButton, [canvas] { canvas->Fit(); });
    guarded(savePictureButton, [this] { OnSavePictureClicked(); });
    guarded(exportButton, [this] { OnExportClicked(); });
    guarded(closeButton, [this] { close(); });
    resize(900, 700);
}

std::optional<std::string> PreviewWindow::AskPath(const char* filter, const char* extension,
                                                  bool (*fits)(const std::string&), const std::string& endings)
{
    const auto path = dialogs_.Execute({FileDialogKind::Save, filter, folder_, stem_ + extension});
    if (!path) return std::nullopt;
    if (!fits(*path)) {
        boxes_.MessageDlg("The name must end in " + endings + ": " + *path, MsgKind::Warning, MsgButtons::Ok);
        return std::nullopt;
    }
    if (!MayReplace(boxes_, *path)) return std::nullopt;
    return path;
}

void PreviewWindow::Tell(const std::string& problem, const std::string& path)
{
    boxes_.MessageDlg("Cannot write " + path + ": " + problem, MsgKind::Error, MsgButtons::Ok);
}

void PreviewWindow::OnSavePictureClicked()
{
    const auto fits = [](const std::string& name) { return PictureFormatOf(name).has_value(); };
    const auto path = AskPath(PictureFilter, ".svg", fits, ".svg or .png");
    if (!path) return;
    if (const std::string problem = SavePicture(boundary_, *path); !problem.empty()) Tell(problem, *path);
}

void PreviewWindow::OnExportClicked()
{
    const auto fits = [](const std::string& name) { return ExportFormatOf(name).has_value(); };
    const auto path = AskPath(ExportFilter, ".gpkg", fits, ExportExtensions);
    if (!path) return;
    if (const std::string problem = ExportBoundary(boundary_, *path); !problem.empty()) Tell(problem, *path);
}
