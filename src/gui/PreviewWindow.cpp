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

    Canvas = new BoundaryCanvas(boundary_, this);
    Canvas->setToolTip(QStringLiteral("Drag to move, wheel to zoom, double-click to fit"));
    FitButton = new QPushButton(QStringLiteral("&Fit"), this);
    SavePictureButton = new QPushButton(QStringLiteral("&Save Picture..."), this);
    ExportButton = new QPushButton(QStringLiteral("&Export..."), this);
    CloseButton = new QPushButton(QStringLiteral("&Close"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FitButton);
    buttons->addStretch();
    buttons->addWidget(SavePictureButton);
    buttons->addWidget(ExportButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Canvas, 1);
    layout->addLayout(buttons);

    // An error escaping a handler ends that handler alone, here.
    const auto guarded = [this](QPushButton* button, auto handler) {
        connect(button, &QPushButton::clicked, this, [this, handler] {
            try {
                handler(*this);
            } catch (const std::exception& error) {
                ShowErrorBox(error.what());
            }
        });
    };
    guarded(FitButton, [](PreviewWindow& window) { window.Canvas->Fit(); });
    guarded(SavePictureButton, [](PreviewWindow& window) { window.SavePictureClick(); });
    guarded(ExportButton, [](PreviewWindow& window) { window.ExportClick(); });
    guarded(CloseButton, [](PreviewWindow& window) { window.close(); });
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

void PreviewWindow::SavePictureClick()
{
    const auto fits = [](const std::string& name) { return PictureFormatOf(name).has_value(); };
    const auto path = AskPath(PictureFilter, ".svg", fits, ".svg or .png");
    if (!path) return;
    if (const std::string problem = SavePicture(boundary_, *path); !problem.empty()) Tell(problem, *path);
}

void PreviewWindow::ExportClick()
{
    const auto fits = [](const std::string& name) { return ExportFormatOf(name).has_value(); };
    const auto path = AskPath(ExportFilter, ".gpkg", fits, ExportExtensions);
    if (!path) return;
    if (const std::string problem = ExportBoundary(boundary_, *path); !problem.empty()) Tell(problem, *path);
}
