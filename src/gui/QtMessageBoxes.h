// The program's message boxes as real QMessageBox dialogs: the kind picks the
// icon and the caption; Yes and No come with the default the request
// names and No for Escape and for the title bar's close box. A box opens
// above a window that stays on top, such as the status window.
#pragma once

#include <QString>

#include "gui/MessageBoxes.h"

// One modal box over the active window. Plain text: paths may hold "<".
MsgAnswer ShowMessageBox(const QString& caption, const QString& text, MsgKind kind, MsgButtons buttons);

class QtMessageBoxes final : public MessageBoxes {
public:
    MsgAnswer MessageDlg(const QString& text, MsgKind kind, MsgButtons buttons) override;
};
