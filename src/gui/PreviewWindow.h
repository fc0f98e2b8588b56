// The boundary of the last run in a window of its own, opened by "Show
// Boundary" in the finished box: the picture to pan and zoom, Fit, and
// the same picture and GIS files as griva-convert's --plot and --export.
// Its canvas and buttons are named "Canvas", "FitButton",
// "SavePictureButton", "ExportButton" and "CloseButton".
#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "engine/boundary/Boundary.h"
#include "gui/FileDialogHost.h"
#include "gui/MessageBoxes.h"

class BoundaryCanvas;

class PreviewWindow final : public QWidget {
    Q_OBJECT
public:
    // `outputPath`: the converted file, whose folder and name the save
    // dialogs start from.
    PreviewWindow(Boundary boundary, const std::string& outputPath, MessageBoxes& boxes,
                  FileDialogHost& dialogs, QWidget* parent);
    ~PreviewWindow() override;
    PreviewWindow(const PreviewWindow&) = delete;
    PreviewWindow& operator=(const PreviewWindow&) = delete;

    const Boundary& Shown() const { return boundary_; }

private:
    void OnSavePictureClicked();
    void OnExportClicked();
    // The chosen path, once its name fits and it may be written; nothing
    // when the user cancels or the name does not fit.
    std::optional<std::string> AskPath(const std::string& filter, const char* extension,
                                       bool (*fits)(const std::string&), const std::string& endings);
    // The done box; notes (what an export left out) follow its first line.
    void Confirm(const char* done, const std::string& path, const std::vector<std::string>& notes = {});
    void Tell(const std::string& problem, const std::string& path);

    Boundary boundary_;
    BoundaryCanvas* canvas_ = nullptr;  // draws boundary_, at times on a thread of its own
    std::string folder_;
    std::string stem_;
    MessageBoxes& boxes_;
    FileDialogHost& dialogs_;
};

inline constexpr const char* PreviewCaption = QT_TRANSLATE_NOOP("PreviewWindow", "GRIVA Boundary");
