// The desktop program's modal message boxes, their text already in the
// window's words: real QMessageBox dialogs (QtMessageBoxes), or a script
// in the tests. The engine's typed messages reach them worded by
// WordedMessageBoxes.
#pragma once

#include <QString>

#include "engine/run/RunMessage.h"

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MsgAnswer MessageDlg(const QString& text, MsgKind kind, MsgButtons buttons) = 0;
};
