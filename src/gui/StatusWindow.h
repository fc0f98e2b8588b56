// The status window: the caption, three progress lines and Cancel that a
// conversion run shows while it works. It stays on top of every ordinary
// window, so Cancel is never hidden behind the help window.
//
// ShowProgress is the run's only contact with the event loop: it handles
// every event waiting for any window of the application, so that a click
// on Cancel has set Cancelled before it returns. Cancel only raises the
// flag and hides the window; the run stops when it next reads the flag.
// The close box and Escape differ: the close box only hides the window,
// Escape acts as Cancel.
//
// Painting is what costs: a run calls ShowProgress at every segment end,
// thousands of times a second on short segments. So a line takes its new
// text at once, but the window repaints a changed line at most every
// RepaintEveryMs; a line that was empty shows at once, and the newest
// texts are painted before the window hides at the end of a run.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/run/ProgressDisplay.h"

class QLabel;
class QPushButton;

// Thrown by ShowProgress when the user cancelled a run that replaces a
// complete earlier output and chose to keep that file: the run unwinds as
// for RunAbandoned, leaving the earlier file as it was, and whoever
// started it says so; the program goes on.
class RunDiscarded : public std::runtime_error {
public:
    RunDiscarded() : std::runtime_error("conversion cancelled, earlier output kept") {}
};

class StatusWindow : public QWidget, public ProgressDisplay {
    Q_OBJECT
public:
    static constexpr int RepaintEveryMs = 50;

    // Hidden until the first run; stays above `owner`.
    explicit StatusWindow(QWidget* owner);

    // The run's side: its caption and lines in the window's words.
    void BeginProgress() override;
    void ShowProgress(const ProgressLine& line) override;
    bool Cancelled() const override { return cancelled_; }
    void HideProgress() override;

    // Any caption and any text on line 1, 2 or 3 (another number changes
    // no line, but the pump still runs); texts show their first 80 bytes.
    void BeginProgress(std::string_view caption);
    void ShowProgress(std::uint8_t line, std::string_view text);

    // Asks the run to stop and the program to end: the next ShowProgress
    // throws RunAbandoned once its pump is done.
    void Abandon() { abandoned_ = true; }

    // For a run that replaces a complete earlier output: asked at Cancel,
    // true when the part converted so far may replace that file; false
    // keeps it, and the next ShowProgress throws RunDiscarded. Without a
    // question (an empty one clears it) Cancel just stops the run.
    void AskBeforeReplacingWithPart(std::function<bool()> question) { partQuestion_ = std::move(question); }

    // True from BeginProgress to HideProgress, hidden by its close box or not.
    bool Running() const { return running_; }

    // The newest text of line 1, 2 or 3, painted or not yet.
    const std::string& Line(std::uint8_t line) const { return lines_.at(line - 1u); }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnCancelClicked();
    // Holds a line's newest text, painting it now or a little later, and
    // runs the pump. path: the path a Reading or Writing line names,
    // whose folders give way in the middle when the line is too long.
    void SetLine(std::uint8_t line, std::string_view text, const ProgressLine* path);
    // Puts the newest texts into the labels and paints them now.
    void PaintLines();

    bool cancelled_ = false;
    bool abandoned_ = false;
    bool discarded_ = false;
    std::function<bool()> partQuestion_;
    bool running_ = false;
    // The progress lines 1, 2 and 3, named "Label1".."Label3" as in the
    // window's design, and the texts they are to show.
    std::array<QLabel*, 3> lineLabels_;
    QPushButton* cancelButton_;
    std::array<std::string, 3> lines_;
    // A path line's path and whether it is read or written; else empty.
    std::array<QString, 3> paths_;
    std::array<ProgressStep, 3> pathSteps_{};
    bool linesPainted_ = true;
    QElapsedTimer sincePaint_;
    QTimer latePaint_;  // paints texts held back, should the pump run again
};
