#include "engine/run/ReplaceQuestion.h"

#include "engine/io/FileSystem.h"
#include "engine/io/TextFile.h"

bool MayReplace(MessageBoxHost& boxes, const std::string& path)
{
    if (!FileExists(path) || !IsRegularFile(path) || path == StandardOutputPath) return true;
    RunMessage question{MessageId::ReplaceFile};
    question.file = path;
    return boxes.MessageDlg(question) == MsgAnswer::Yes;
}
