/*
 * Runs one modal Qt file dialog for a FileDialogRequest and returns the chosen path, or nothing
 * when the user cancels.
 */
#include "platform/qt/QtFileDialogs.h"

#include <QApplication>
#include <QFileDialog>

std::optional<std::string> QtFileDialogs::Execute(const FileDialogRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(request.kind == FileDialogKind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Without an overwrite prompt and with AnyFile, even an Open dialog can return a name that
    // does not exist or one that already exists.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QString::fromStdString(request.filter));
    dialog.setDirectory(QString::fromStdString(request.initialDir));
    dialog.selectFile(QString::fromStdString(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // Only the first selected file is returned, converted to UTF-8 by toStdString.
    return dialog.selectedFiles().constFirst().toStdString();
}
