#include "gui/RunInProgressLook.h"

#include <QApplication>
#include <QPushButton>

#include "gui/MainForm.h"

RunInProgressLook::RunInProgressLook(TMainForm& form) : form_(form)
{
    for (QWidget* command : Commands()) command->setEnabled(false);
    // The edit boxes carry cursors of their own.
    cursors_.emplace_back(&form, form.cursor());
    for (QWidget* child : form.findChildren<QWidget*>()) {
        if (child->window() == &form && child->testAttribute(Qt::WA_SetCursor))
            cursors_.emplace_back(child, child->cursor());
    }
    for (const auto& [widget, cursor] : cursors_) widget->setCursor(Qt::BusyCursor);
    qApp->installEventFilter(&form);
}

RunInProgressLook::~RunInProgressLook()
{
    qApp->removeEventFilter(&form_);
    for (const auto& [widget, cursor] : cursors_) widget->setCursor(cursor);
    form_.unsetCursor();
    for (QWidget* command : Commands()) command->setEnabled(true);
}

std::array<QWidget*, 3> RunInProgressLook::Commands() const
{
    return {form_.ConvertBtn, form_.InFileBrowse, form_.OutFileBrowse};
}
