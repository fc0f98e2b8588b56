// The status window: the caption, three progress lines and Cancel that a
// conversion run shows while it works.
//
// ShowProgress is the run's only contact with the event loop: it puts the
// new line on the screen at once, then handles every event waiting for
// any window of the application, so that a click on Cancel has set
// Cancelled before it returns. Cancel only raises the flag and hides the
// window; the run stops when it next reads the flag. The close box and
// Escape differ: the close box only hides the window, Escape acts as
// Cancel.
#pragma once

#include <QWidget>

#include "Status/ProgressDisplay.h"

class QLabel;
class QPushButton;

class TStatusForm : public QWidget, public ProgressDisplay {
    Q_OBJECT
public:
    // Hidden until the first run; stays above `owner`.
    explicit TStatusForm(QWidget* owner);

    void BeginProgress(std::string_view caption) override;
    void ShowProgress(std::uint8_t line, std::string_view text) override;
    bool Cancelled() const override { return cancelled_; }
    void HideProgress() override { hide(); }

    void CancelButtonClick();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* CancelButton;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    QLabel* LineLabel(std::uint8_t line) const;

    bool cancelled_ = false;
};

// The one status window, created hidden at start-up after the main window.
extern TStatusForm* StatusForm;
