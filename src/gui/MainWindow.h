// The main window: the settings of one conversion, the two file dialogs,
// the Convert, Exit and Help commands.
//
// It is a thin adapter: Convert hands the controls' texts to the
// conversion run, which tests them, converts, and reports through the
// message boxes and the status window. Only one run can be in progress:
// the status window's pump lets clicks through during a run, so Convert
// and both Browse buttons are disabled for its length, under a busy
// cursor. Exit or closing the window during a run asks first; Yes
// abandons the run and ends the program.
//
// A file dropped on the window becomes the input, one dropped on Output
// File the output. While the user has not chosen an output of their own,
// Output File follows the input: NAME-GRID.BDY beside it (NAME-LATLON.BDY
// with Reverse), renewed when the input or Reverse changes. F1 opens the
// help, Ctrl+O the input's Browse..., Ctrl+Q ends the program.
//
// Every control carries the name of its component in the window's design
// as its objectName ("AreaCombo", "Label1"...), by which tests find it.
#pragma once

#include <QWidget>

#include "engine/boundary/Boundary.h"
#include "engine/run/ConversionRun.h"
#include "engine/run/SettingsVerdict.h"
#include "engine/text/Text80.h"
#include "gui/FileDialogHost.h"
#include "gui/MessageBoxes.h"

class HelpWindow;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSettings;
class StatusWindow;
struct RunSummary;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Builds the window and fills in its start values; it is still hidden.
    MainWindow(MessageBoxes& messageBoxes, FileDialogHost& fileDialogs);
    ~MainWindow() override;

    // The status window the runs show and the help window Help shows: both
    // are built after this window, as windows of its own that close with
    // it, and are given to it before it is first shown.
    void UseWindows(StatusWindow& status, HelpWindow& help);

    // An input given from outside (the command line): as if chosen by Browse...
    void OpenInput(const QString& path);

    // Takes the choices remembered in `store` (grid, meridian, shifts,
    // datum, Reverse, the dialogs' folders, the windows' places) and keeps
    // them there when the window closes. Without a call nothing is
    // remembered: the start values stand.
    void Remember(QSettings& store);

    // The working directory when the window was built, cut to 80
    // characters: where the file dialogs open and the default paths point.
    std::string StartDir() const { return startDir_.str(); }

    // True from Convert until the run has ended, however it ends.
    bool RunInProgress() const { return runInProgress_; }

    // The question asked before a run in progress is abandoned.
    static constexpr const char* StopRunQuestion = "A conversion is in progress. Stop it and exit?";

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateReverseCheck();
    void SetTabOrder();
    void ConnectHandlers();
    void SetStartValues();

    void OnInputBrowseClicked();
    void OnOutputBrowseClicked();
    void OnConvertClicked();
    void OnExitClicked();
    void OnHelpClicked();

    bool Browse(FileDialogRequest& dialog, QLineEdit* edit, QString& lastFolder);
    void CreateKeyboardAccess();
    void SetInput(const QString& path);
    void ProposeOutput();
    bool OutputFollowsInput() const;
    bool RefusePaths();
    void FocusField(SettingField field);
    void FocusField(QLineEdit* edit);
    void SaveChoices();
    void ShowFinished(const RunSummary& summary, Boundary boundary);
    void AskBeforeReplacingWithPart(const std::string& outPath);

    QComboBox* gridList_;
    QLineEdit* meridianEdit_;
    QLineEdit* inputEdit_;
    QPushButton* inputBrowseButton_;
    QLineEdit* outputEdit_;
    QPushButton* outputBrowseButton_;
    QPushButton* convertButton_;
    QPushButton* exitButton_;
    QLineEdit* eastEdit_;
    QLineEdit* northEdit_;
    QPushButton* helpButton_;
    QCheckBox* gpsCheck_;   // input on WGS 84; between Convert and Exit
    QCheckBox* etrsCheck_;  // input on ETRS89; under the area list
    // Not in the original design: checked, Convert reads a grid-reference
    // file and writes latitude+longitude points.
    QCheckBox* reverseCheck_;
    FileDialogRequest openFileDialog_;
    FileDialogRequest saveFileDialog_;

    MessageBoxes& messageBoxes_;
    FileDialogHost& fileDialogs_;
    StatusWindow* status_ = nullptr;
    HelpWindow* help_ = nullptr;
    Text80 startDir_;
    bool runInProgress_ = false;
    bool askingToStop_ = false;
    // The output path last proposed: while Output File holds it, or only
    // a folder, the user has chosen no output of their own.
    QString proposedOutput_;
    // Where each Browse... dialog was last left; remembered between starts.
    QString lastInputFolder_;
    QString lastOutputFolder_;
    QSettings* store_ = nullptr;
    bool settingsLossSaid_ = false;
};
