// The run's message boxes as real QMessageBox dialogs: the kind picks the
// icon and the caption; Yes and No come with Yes the default and No for
// Escape and for the title bar's close box.
#pragma once

#include <QString>

#include "platform/MessageBox.h"

// One modal box over the active window. Plain text: paths may hold "<".
MsgAnswer ShowMessageBox(const QString& caption, const QString& text, MsgKind kind, MsgButtons buttons);

class QtMessageBoxes final : public MessageBoxHost {
public:
    MsgAnswer MessageDlg(const std::string& text, MsgKind kind, MsgButtons buttons) override;
};
