/*
 * Words the message, appends any help its setting problem gives, and shows the result with the
 * kind and buttons its message row names.
 */
#include "gui/WordedMessageBoxes.h"

#include "gui/MessageWords.h"
#include "gui/SettingsErrorBoxes.h"

MsgAnswer WordedMessageBoxes::MessageDlg(const RunMessage& message)
{
    QString text = WordsOf(message);
    if (message.setting)
        if (const QString help = SettingHelp(*message.setting, inPath_); !help.isEmpty())
            text += QLatin1Char('\n') + help;
    const MessageRow& row = RowOf(message.id);
    return boxes_.MessageDlg(text, row.kind, row.buttons);
}
