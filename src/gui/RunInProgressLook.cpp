/*
 * Sets the run look in the constructor and restores it in the destructor, so the look lasts
 * exactly as long as the object's scope, however that scope is left.
 */
#include "gui/RunInProgressLook.h"

#include <QApplication>
#include <QWidget>

RunInProgressLook::RunInProgressLook(QWidget& window, std::initializer_list<QWidget*> commands)
    : window_(window), commands_(commands)
{
    for (QWidget* command : commands_) command->setEnabled(false);
    // The edit boxes carry cursors of their own.
    cursors_.emplace_back(&window, window.cursor());
    // Children of other top-level windows are skipped, and children without a cursor of their own
    // inherit the window's busy cursor.
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->window() == &window && child->testAttribute(Qt::WA_SetCursor))
            cursors_.emplace_back(child, child->cursor());
    }
    for (const auto& [widget, cursor] : cursors_) widget->setCursor(Qt::BusyCursor);
    qApp->installEventFilter(&window);
}

RunInProgressLook::~RunInProgressLook()
{
    qApp->removeEventFilter(&window_);
    for (const auto& [widget, cursor] : cursors_) widget->setCursor(cursor);
    window_.unsetCursor();
    for (QWidget* command : commands_) command->setEnabled(true);
}
