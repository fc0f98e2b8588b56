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
// A file dropped on the window becomes the input; F1 opens the help.
#pragma once

#include <QWidget>

#include "engine/boundary/Boundary.h"
#include "gui/FileDialogHost.h"
#include "engine/text/Text80.h"
#include "engine/run/MessageBox.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct RunSummary;

class TMainForm : public QWidget {
    Q_OBJECT
public:
    // Builds the window and fills in its defaults; it is still hidden.
    TMainForm(MessageBoxHost& messageBoxes, FileDialogHost& fileDialogs);

    QLabel* Label1;
    QLabel* Label2;
    QComboBox* AreaCombo;
    QLabel* Label3;
    QLineEdit* MeridianEdit;
    QLabel* Label4;
    QLineEdit* InFileEdit;
    QPushButton* InFileBrowse;
    QLabel* Label5;
    QLineEdit* OutFileEdit;
    QPushButton* OutFileBrowse;
    QPushButton* ConvertBtn;
    QPushButton* ExitBtn;
    FileDialogRequest OpenFileDialog;
    FileDialogRequest SaveFileDialog;
    QLabel* Label6;
    QLineEdit* EastEdit;
    QLineEdit* NorthEdit;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QPushButton* HelpButton;
    QCheckBox* GpsCheck;  // input on WGS 84; between Convert and Exit
    // Not in the original design: checked, Convert reads a grid-reference
    // file and writes latitude+longitude points.
    QCheckBox* ReverseCheck;

    void FormCreate();
    void InFileBrowseClick();
    void OutFileBrowseClick();
    void ConvertBtnClick();
    void ExitBtnClick();
    void HelpButtonClick();

    // The question asked before a run in progress is abandoned.
    static constexpr const char* StopRunQuestion = "A conversion is in progress. Stop it and exit?";

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateComponents();
    void CreateReverseCheck();
    void SetTabOrder();
    void ConnectHandlers();
    void Browse(FileDialogRequest& dialog, QLineEdit* edit);
    void ShowFinished(const RunSummary& summary, Boundary boundary);

    MessageBoxHost& messageBoxes_;
    FileDialogHost& fileDialogs_;
    bool askingToStop_ = false;
};

// The one main window, created first at start-up.
extern TMainForm* MainForm;

// The working directory when the main window was created, cut to 80
// characters: where the file dialogs open and the default paths point.
extern Text80 StartDir;
