// The modal message box, as the engine asks for it: a message as a value
// (RunMessage.h). The desktop program words and shows a real box; the
// command line prints a line or asks on the terminal; tests script answers.
#pragma once

#include "engine/run/RunMessage.h"

class MessageBoxHost {
public:
    virtual ~MessageBoxHost() = default;
    virtual MsgAnswer MessageDlg(const RunMessage& message) = 0;
};
