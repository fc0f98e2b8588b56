// The modal message box, as the engine asks for it. The desktop program
// shows a real box; the command line prints a line; tests script answers.
#pragma once

#include <string>

enum class MsgKind { Warning, Error, Information, Confirmation };
// With Yes and No, Escape answers No; YesNo has Yes as the default button,
// YesNoDefaultNo has No, for a question whose Yes loses work.
// OkShowBoundary is the finished box's OK with "Show Boundary" beside it;
// OK is the default and answers Escape.
enum class MsgButtons { Ok, YesNo, YesNoDefaultNo, OkShowBoundary };
enum class MsgAnswer { Ok, Yes, No, Dismissed, ShowBoundary };

class MessageBoxHost {
public:
    virtual ~MessageBoxHost() = default;
    virtual MsgAnswer MessageDlg(const std::string& text, MsgKind kind, MsgButtons buttons) = 0;
};
