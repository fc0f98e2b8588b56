/*
 * Supplies the fakes and helpers the window tests share. The scripted boxes and dialogs record
 * each request and return answers a test sets beforehand. The recording status window logs each
 * progress line and runs optional hooks on either side of the base class's pump. TestWindows shows
 * the main window as it is built. PostClick, PostEnding and WhenModal act on a later turn of the
 * event loop, so a test can act inside a modal loop or an exec it starts next.
 */
#include "GuiTestSupport.h"

#include "gui/MessageWords.h"

#include <QAbstractButton>
#include <QFile>
#include <QPushButton>
#include <QTimer>


MsgAnswer ScriptedMessageBoxes::MessageDlg(const QString& text, MsgKind kind, MsgButtons buttons)
{
    shown.push_back({text.toStdString(), kind, buttons});
    // An Ok-only box never consumes a scripted answer, so the queue holds answers to questions
    // alone.
    if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
    if (buttons == MsgButtons::OkShowBoundary) return finishedAnswer;
    if (answers.empty()) return MsgAnswer::Yes;
    const MsgAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedFileDialogs::Execute(const FileDialogRequest& request)
{
    requests.push_back(request);
    return answer;
}

void RecordingStatusWindow::ShowProgress(const ProgressLine& line)
{
    // The text is taken before the base call, so the hooks and the record see the same words
    // whatever the window does with the line.
    const std::string text = WordsOf(line).toStdString();
    lines.emplace_back(line.Number(), text);
    if (beforePump) beforePump(line.Number(), text);
    StatusWindow::ShowProgress(line);
    if (afterPump) afterPump(line.Number(), text);
}

TestWindows::TestWindows()
{
    main.show();
    // A failed exposure only warns; tests that need focus wait for activation themselves.
    if (!QTest::qWaitForWindowExposed(&main)) qWarning("the main window was not exposed");
}

QList<QWidget*> TestWindows::Controls(std::initializer_list<const char*> names) const
{
    QList<QWidget*> controls;
    for (const char* name : names) controls << Named<QWidget>(main, name);
    return controls;
}

void Click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void PostClick(QAbstractButton* button)
{
    // Queued, the click runs only when events are next pumped, for example inside a modal dialog's
    // loop or QApplication::exec.
    QMetaObject::invokeMethod(button, [button] { Click(button); }, Qt::QueuedConnection);
}

void AddEndingWays()
{
    QTest::addColumn<bool>("byExitButton");
    QTest::newRow("Exit") << true;
    QTest::newRow("close box") << false;
}

void PostEnding(TestWindows& windows, bool byExitButton)
{
    if (byExitButton)
        PostClick(windows.Button("ExitBtn"));
    else
        QMetaObject::invokeMethod(&windows.main, &QWidget::close, Qt::QueuedConnection);
}

void WhenModal(std::function<void(QWidget*)> answer)
{
    // At 10 ms per poll, 500 polls give about five seconds for a modal widget to appear.
    constexpr int GiveUpAfterPolls = 500;
    // Parented to the application rather than the caller, the timer keeps polling after WhenModal
    // returns.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer), polls = 0]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && ++polls < GiveUpAfterPolls) return;
        poll->stop();
        poll->deleteLater();
        if (!modal) return;  // the test sees that nothing was answered
        const auto run = std::move(answer);  // outlives the timer that held it
        run(modal);
    });
    poll->start(10);
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed open or a short write stops the whole test program, so no test runs on a
    // half-written file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A missing file reads as empty bytes, which the callers' comparisons then report.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QByteArray CrLfLines(std::initializer_list<const char*> lines)
{
    QByteArray bytes;
    // For example, {"-1", "0"} gives "-1\r\n0\r\n".
    for (const char* line : lines) bytes += QByteArray(line) + "\r\n";
    return bytes;
}
