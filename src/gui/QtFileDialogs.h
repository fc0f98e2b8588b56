// The file-open and file-save dialogs as Qt's own QFileDialog, not the
// desktop's: its filter matches the extension in any case, which this
// case-sensitive file system would not do by itself in every desktop's
// dialog, and it behaves the same on every desktop.
#pragma once

#include "gui/FileDialogHost.h"

class QtFileDialogs final : public FileDialogHost {
public:
    std::optional<std::string> Execute(const FileDialogRequest& request) override;
};
