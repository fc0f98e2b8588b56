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
#include <QTimer>
#include <QWidget>
#include <array>
#include <string>

#include "engine/run/ProgressDisplay.h"

class QLabel;
class QPushButton;

class StatusWindow : public QWidget, public ProgressDisplay {
    Q_OBJECT
public:
    static constexpr int RepaintEveryMs = 50;

    // Hidden until the first run; stays above `owner`.
    explicit StatusWindow(QWidget* owner);

    void BeginProgress(std::string_view caption) override;
    void ShowProgress(std::uint8_t line, std::string_view text) override;
    bool Cancelled() const override { return cancelled_; }
    void HideProgress() override;

    // Asks the run to stop and the program to end: the next ShowProgress
    // throws RunAbandoned once its pump is done.
    void Abandon() { abandoned_ = true; }

    // True from BeginProgress to HideProgress, hidden by its close box or not.
    bool Running() const { return running_; }

    // The newest text of line 1, 2 or 3, painted or not yet.
    const std::string& Line(std::uint8_t line) const { return lines_.at(line - 1u); }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnCancelClicked();
    // Puts the newest texts into the labels and paints them now.
    void PaintLines();

    bool cancelled_ = false;
    bool abandoned_ = false;
    bool running_ = false;
    // The progress lines 1, 2 and 3, named "Label1".."Label3" as in the
    // window's design, and the texts they are to show.
    std::array<QLabel*, 3> lineLabels_;
    QPushButton* cancelButton_;
    std::array<std::string, 3> lines_;
    bool linesPainted_ = true;
    QElapsedTimer sincePaint_;
    QTimer latePaint_;  // paints texts held back, should the pump run again
};
