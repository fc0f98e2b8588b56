// What the window tests share: message boxes and file dialogs that answer
// from a script, a status window that records the run's progress lines
// and can act during the pump, the test windows, and a watcher that
// answers the real modal dialogs from inside their event loop.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QtTest>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gui/MessageBoxes.h"
#include "gui/FileDialogHost.h"
#include "gui/GrivaApplication.h"
#include "gui/ProgramWindows.h"
#include "gui/StatusWindow.h"

class QAbstractButton;

struct ShownBox {
    std::string text;
    MsgKind kind;
    MsgButtons buttons;
    friend bool operator==(const ShownBox&, const ShownBox&) = default;
};

class ScriptedMessageBoxes final : public MessageBoxes {
public:
    MsgAnswer MessageDlg(const QString& text, MsgKind kind, MsgButtons buttons) override;

    std::vector<ShownBox> shown;
    std::deque<MsgAnswer> answers;  // to Yes/No questions, in turn; Yes once they run out
    MsgAnswer finishedAnswer = MsgAnswer::Ok;  // to the finished box with Show Boundary
};

class ScriptedFileDialogs final : public FileDialogHost {
public:
    std::optional<std::string> Execute(const FileDialogRequest& request) override;

    std::vector<FileDialogRequest> requests;
    std::optional<std::string> answer;  // nothing: the user cancels
};

using ProgressHook = std::function<void(std::uint8_t line, const std::string& text)>;

class RecordingStatusWindow final : public StatusWindow {
public:
    using StatusWindow::StatusWindow;
    using StatusWindow::ShowProgress;
    // Records the run's lines in the window's words.
    void ShowProgress(const ProgressLine& line) override;

    std::vector<std::pair<int, std::string>> lines;
    ProgressHook beforePump;  // what it posts is handled by this call's pump
    ProgressHook afterPump;   // what it posts waits for the next call
};

// The child of `parent` named `name`, of its type; a test that looks for
// a widget that is not there stops at once.
template <typename Widget>
Widget* Named(const QObject& parent, const char* name)
{
    auto* widget = parent.findChild<Widget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (!widget) qFatal("no %s named %s", Widget::staticMetaObject.className(), name);
    return widget;
}

// The windows as start-up makes them, the main one shown, over scripted
// boxes and dialogs; the main window's controls by their names.
struct TestWindows {
    TestWindows();

    QPushButton* Button(const char* name) const { return Named<QPushButton>(main, name); }
    QLineEdit* Edit(const char* name) const { return Named<QLineEdit>(main, name); }
    QLabel* Label(const char* name) const { return Named<QLabel>(main, name); }
    QCheckBox* Check(const char* name) const { return Named<QCheckBox>(main, name); }
    QComboBox* GridList() const { return Named<QComboBox>(main, "AreaCombo"); }
    QList<QWidget*> Controls(std::initializer_list<const char*> names) const;

    ScriptedMessageBoxes boxes;
    ScriptedFileDialogs dialogs;
    ProgramWindows<RecordingStatusWindow> program{boxes, dialogs};
    MainWindow& main = program.main;
    RecordingStatusWindow& status = program.status;
    HelpWindow& help = program.help;
};

// A click through the application's event delivery, as the user's would be.
void Click(QAbstractButton* button);
// The same click, waiting in the queue for the next pump of events.
void PostClick(QAbstractButton* button);

// The two ways to end the program, Exit and the main window's close box,
// as a test's data: the column "byExitButton".
void AddEndingWays();
// One of them, waiting in the queue for the next pump of events.
void PostEnding(TestWindows& windows, bool byExitButton);

// Calls `answer` with the next modal widget, from inside its event loop;
// `answer` must close it.
void WhenModal(std::function<void(QWidget*)> answer);

void WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);

// Lines ending in carriage return and line feed, as the boundary files have them.
QByteArray CrLfLines(std::initializer_list<const char*> lines);

#define GRIVA_GUI_TEST_MAIN(TestClass)                  \
    int main(int argc, char* argv[])                    \
    {                                                   \
        GrivaApplication application(argc, argv);       \
        TestClass test;                                 \
        return QTest::qExec(&test, argc, argv);         \
    }
