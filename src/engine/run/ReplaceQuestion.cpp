#include "engine/run/ReplaceQuestion.h"

#include "engine/io/FileSystem.h"
#include "engine/io/TextFile.h"
#include "engine/run/ConversionRun.h"

bool MayReplace(MessageBoxHost& boxes, const std::string& path)
{
    if (!FileExists(path) || !IsRegularFile(path) || path == StandardOutputPath) return true;
    return boxes.MessageDlg(RunText::ReplaceFile + path + "?", MsgKind::Confirmation, MsgButtons::YesNo) ==
           MsgAnswer::Yes;
}
