// The engine's message boxes as the desktop program shows them: each
// typed message worded (MessageWords.h) and shown by the program's boxes;
// a box about a setting keeps the run's text and kind as its first line
// and then says what was typed and what is accepted.
#pragma once

#include <QString>

#include "engine/run/MessageBox.h"
#include "gui/MessageBoxes.h"

class WordedMessageBoxes final : public MessageBoxHost {
public:
    // inPath: the run's input, whose first point the zone advice reads.
    explicit WordedMessageBoxes(MessageBoxes& boxes, QString inPath = {})
        : boxes_(boxes), inPath_(std::move(inPath))
    {
    }

    MsgAnswer MessageDlg(const RunMessage& message) override;

private:
    MessageBoxes& boxes_;
    QString inPath_;
};
