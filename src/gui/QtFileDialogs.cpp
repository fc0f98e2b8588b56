#include "gui/QtFileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

#include "gui/WindowPlacement.h"

namespace {

// Wide enough for every column of the detailed file list beside a long name.
constexpr QSize OpenSize(860, 540);

// Qt's own dialog opens small, with fixed column widths that cut the
// Type and Date Modified columns; here every column but the name takes
// the width its contents need, and the name takes the rest.
void FitColumns(QFileDialog& dialog)
{
    const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    dialog.resize(OpenSize.boundedTo(screen->availableGeometry().size()));
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list) return;
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}

}  // namespace

std::optional<std::string> QtFileDialogs::Execute(const FileDialogRequest& request)
{
    QFileDialog dialog(DialogOwner());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(request.kind == FileDialogKind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QString::fromStdString(request.filter));
    dialog.setDirectory(QString::fromStdString(request.initialDir));
    dialog.selectFile(QString::fromStdString(request.fileName));
    FitColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}
