// The main window: the settings of one conversion, the two file dialogs,
// the Convert, Exit and Help commands.
//
// It is a thin adapter: Convert hands the controls' texts to the
// conversion run, which tests them, converts, and reports through the
// message boxes and the status window. Only one run can be in progress:
// the status window's pump lets clicks through during a run, so Convert
// and both Browse buttons then do nothing, and Exit or closing the window
// cancels the run at its next segment end and ends the program after it.
#pragma once

#include <QWidget>

#include "platform/FileDialogHost.h"
#include "UTIL/Text80.h"
#include "platform/MessageBox.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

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
    // Not in the original design: checked, Convert reads a grid-reference
    // file and writes latitude+longitude points.
    QCheckBox* ReverseCheck;

    void FormCreate();
    void InFileBrowseClick();
    void OutFileBrowseClick();
    void ConvertBtnClick();
    void ExitBtnClick();
    void HelpButtonClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateComponents();
    void CreateReverseCheck();
    void SetTabOrder();
    void ConnectHandlers();
    void Browse(FileDialogRequest& dialog, QLineEdit* edit);

    MessageBoxHost& messageBoxes_;
    FileDialogHost& fileDialogs_;
};

// The one main window, created first at start-up.
extern TMainForm* MainForm;

// The working directory when the main window was created, cut to 80
// characters: where the file dialogs open and the default paths point.
extern Text80 StartDir;
