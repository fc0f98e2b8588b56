// The modal file-open and file-save dialogs, as the main window asks for
// them. The desktop program shows the real dialogs; tests script answers.
#pragma once

#include <optional>
#include <string>

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    std::string filter;      // "Description (*.EXT)", several apart by ";;"; matches the extension in any case
    std::string initialDir;  // where the dialog opens, whatever was chosen before
    std::string fileName;    // preset in the file-name box
};

class FileDialogHost {
public:
    virtual ~FileDialogHost() = default;
    // The full path of the chosen file, or nothing when the user cancels.
    // Neither kind asks before an existing file is chosen nor insists
    // that the file exist: the conversion run makes those checks.
    virtual std::optional<std::string> Execute(const FileDialogRequest& request) = 0;
};
