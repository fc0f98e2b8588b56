/*
 * Shows each message box as a modal QMessageBox over DialogOwner(). IconOf maps the kind to an
 * icon and CaptionOf maps it to a translated caption. ShowMessageBox turns the requested buttons
 * into standard or added buttons, then turns the button clicked into a MsgAnswer.
 * QtMessageBoxes::MessageDlg only supplies the caption for the kind.
 */
#include "gui/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "gui/WindowPlacement.h"

namespace {

QMessageBox::Icon IconOf(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Warning: return QMessageBox::Warning;
    case MsgKind::Error: return QMessageBox::Critical;
    case MsgKind::Information: return QMessageBox::Information;
    case MsgKind::Confirmation: return QMessageBox::Question;
    }
    // Reached only for a value outside the four listed kinds; the box then shows no icon.
    return QMessageBox::NoIcon;
}

// The captions the program's message boxes always had.
QString CaptionOf(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Warning: return QCoreApplication::translate("MessageBoxes", "Warning");
    case MsgKind::Error: return QCoreApplication::translate("MessageBoxes", "Error");
    case MsgKind::Information: return QCoreApplication::translate("MessageBoxes", "Information");
    case MsgKind::Confirmation: return QCoreApplication::translate("MessageBoxes", "Confirm");
    }
    return {};
}

// True when any visible top-level window has the stay-on-top flag; the box then takes the flag
// too, so it does not open behind that window.
bool StayOnTopWindowShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
        return window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
}

}  // namespace

MsgAnswer ShowMessageBox(const QString& caption, const QString& text, MsgKind kind, MsgButtons buttons)
{
    QMessageBox box(IconOf(kind), caption, text, QMessageBox::NoButton, DialogOwner());
    box.setTextFormat(Qt::PlainText);
    if (StayOnTopWindowShown()) box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // A lone Ok answers Ok however the box was closed.
    if (buttons == MsgButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return MsgAnswer::Ok;
    }
    if (buttons == MsgButtons::OkShowBoundary) {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        // Clicking this added button ends exec like any other; clickedButton tells it apart from
        // Ok, and Escape counts as Ok.
        QAbstractButton* show = box.addButton(QCoreApplication::translate("MessageBoxes", "Show &Boundary"), QMessageBox::ActionRole);
        box.exec();
        return box.clickedButton() == show ? MsgAnswer::ShowBoundary : MsgAnswer::Ok;
    }
    // Any other request is a Yes/No question: YesNoDefaultNo makes No the default, every other
    // request makes it Yes.
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(buttons == MsgButtons::YesNoDefaultNo ? QMessageBox::No : QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    box.exec();
    // Escape and the close box press the escape button No, so only a click on Yes answers Yes.
    return box.clickedButton() == box.button(QMessageBox::Yes) ? MsgAnswer::Yes : MsgAnswer::No;
}

MsgAnswer QtMessageBoxes::MessageDlg(const QString& text, MsgKind kind, MsgButtons buttons)
{
    return ShowMessageBox(CaptionOf(kind), text, kind, buttons);
}
