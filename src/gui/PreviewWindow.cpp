/*
 * Shows one run's boundary on a pannable canvas and, on request, writes it out as a picture or a
 * GIS file. Each button's handler runs inside a guard that turns a thrown error into an error box.
 * Save Picture and Export both go through AskPath for a name that fits the chosen kind and may be
 * replaced, write under a busy cursor, then report through Tell or Confirm. The window deletes
 * itself when closed.
 */
#include "gui/PreviewWindow.h"

#include "gui/WindowPlacement.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QShortcut>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>
#include <filesystem>

#include "gis/BoundaryExport.h"
#include "engine/io/InOutError.h"
#include "engine/run/ReplaceQuestion.h"
#include "picture/PictureFile.h"
#include "gui/BoundaryCanvas.h"
#include "gui/FileFilters.h"
#include "gui/WindowPlacement.h"
#include "gui/GrivaApplication.h"
#include "gui/WordedMessageBoxes.h"

namespace fs = std::filesystem;

namespace {

// The busy cursor for as long as a file is being written; the window is
// painted first, so no dialog's ghost stays on it meanwhile.
class BusyCursor {
public:
    BusyCursor()
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Only pending paints and other non-input events run here, so no click reaches the window
        // while the cursor changes.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // The cursor is restored when the scope ends, also when the writer throws.
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

// The save dialogs start in the output's folder with its stem: "/data/area-GRID.BDY" gives folder
// "/data" and stem "area-GRID", so Export proposes "area-GRID.gpkg".
PreviewWindow::PreviewWindow(Boundary boundary, const std::string& outputPath, MessageBoxes& boxes,
                             FileDialogHost& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window),
      boundary_(std::move(boundary)),
      folder_(fs::path(outputPath).parent_path().string()),
      stem_(fs::path(outputPath).stem().string()),
      boxes_(boxes),
      dialogs_(dialogs)
{
    setWindowTitle(tr(PreviewCaption));
    KeepOnScreenWhenShown(*this);
    // Closing deletes the window, and with it its copy of the boundary.
    setAttribute(Qt::WA_DeleteOnClose);
    // An output path with no stem would otherwise leave the dialogs an empty name.
    if (stem_.empty()) stem_ = "boundary";

    auto* canvas = canvas_ = new BoundaryCanvas(boundary_, this);
    canvas->setToolTip(tr("Drag to move, wheel to zoom, double-click to fit"));
    auto* fitButton = new QPushButton(tr("&Fit"), this);
    auto* savePictureButton = new QPushButton(tr("&Save Picture..."), this);
    auto* exportButton = new QPushButton(tr("&Export..."), this);
    auto* closeButton = new QPushButton(tr("&Close"), this);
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
        // The handler is copied into the connection, so it outlives the constructor's local
        // lambda.
        connect(button, &QPushButton::clicked, this, [handler] {
            try {
                handler();
            } catch (const Interrupted&) {
                // SIGTERM or SIGHUP: the file was not left half written, and
                // the program ends (see StopSignalWatch).
            } catch (const std::exception& error) {
                ShowErrorBox(error.what());
            }
        });
    };
    guarded(fitButton, [canvas] { canvas->Fit(); });
    guarded(savePictureButton, [this] { OnSavePictureClicked(); });
    guarded(exportButton, [this] { OnExportClicked(); });
    guarded(closeButton, [this] { close(); });
    // Within the screen's free area, buttons included, at any scale.
    const QScreen* where = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    // For example, a 1280x680 free area gives a 1152x612 bound, so the window opens at 900x612.
    resize(QSize(900, 700).boundedTo(where->availableGeometry().size() * 9 / 10));
    // Escape closes the window, and so deletes it.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

PreviewWindow::~PreviewWindow()
{
    // The canvas's drawing thread reads boundary_: the canvas goes first
    // and waits for it, before boundary_ is destroyed.
    delete canvas_;
}

// What was written, once it is: "Exported 3 segments, 12 points to OUT.gpkg".
void PreviewWindow::Confirm(const char* done, const std::string& path, const std::vector<std::string>& notes)
{
    // tr(done) translates the text its caller marked with QT_TR_NOOP, and %n picks the plural of
    // the segment count.
    const QString text = tr("%1 %n segments, %2 points to %3", nullptr, static_cast<int>(boundary_.segments.size()))
                             .arg(tr(done))
                             .arg(boundary_.PointCount())
                             .arg(QString::fromStdString(path));
    QString box = text;
    for (const std::string& note : notes) box += QStringLiteral("\n\n") + QString::fromStdString(note);
    boxes_.MessageDlg(box, MsgKind::Information, MsgButtons::Ok);
}

std::optional<std::string> PreviewWindow::AskPath(const std::string& filter, const char* extension,
                                                  bool (*fits)(const std::string&), const std::string& endings)
{
    // The dialog proposes the output's stem with this kind's default extension, in the output's
    // folder.
    const auto path = dialogs_.Execute({FileDialogKind::Save, filter, folder_, stem_ + extension});
    if (!path) return std::nullopt;
    // The ending is checked before the replace question, so no one is asked to replace a file
    // under a name that is then refused.
    if (!fits(*path)) {
        boxes_.MessageDlg(
            tr("The name must end in %1: %2").arg(QString::fromStdString(endings), QString::fromStdString(*path)),
            MsgKind::Warning, MsgButtons::Ok);
        return std::nullopt;
    }
    // The replace question is the engine's, worded for these boxes.
    WordedMessageBoxes question(boxes_);
    if (!MayReplace(question, *path)) return std::nullopt;
    return path;
}

void PreviewWindow::Tell(const std::string& problem, const std::string& path)
{
    boxes_.MessageDlg(tr("Cannot write %1: %2").arg(QString::fromStdString(path), QString::fromStdString(problem)),
                      MsgKind::Error, MsgButtons::Ok);
}

void PreviewWindow::OnSavePictureClicked()
{
    const auto fits = [](const std::string& name) { return FormatOf(name, PictureFiles).has_value(); };
    const auto path = AskPath(PictureFilter(), ".svg", fits, ExtensionList(PictureFiles));
    if (!path) return;
    std::string problem;
    {
        // The busy scope closes before any box appears, so the cursor is normal again while the
        // user reads it.
        const BusyCursor busy;
        problem = SavePicture(boundary_, *path);
    }
    // An empty problem text means the file was written.
    if (!problem.empty())
        Tell(problem, *path);
    else
        Confirm(QT_TR_NOOP("Saved a picture of"), *path);
}

void PreviewWindow::OnExportClicked()
{
    const auto fits = [](const std::string& name) { return FormatOf(name, ExportFiles).has_value(); };
    const auto path = AskPath(ExportFilter(), ".gpkg", fits, ExtensionList(ExportFiles));
    if (!path) return;
    std::string problem;
    std::vector<std::string> warnings;
    {
        const BusyCursor busy;
        // Whatever the export could not carry comes back in warnings, which Confirm shows beneath
        // its first line.
        problem = ExportBoundary(boundary_, *path, &warnings);
    }
    if (!problem.empty())
        Tell(problem, *path);
    else
        Confirm(QT_TR_NOOP("Exported"), *path, warnings);
}
