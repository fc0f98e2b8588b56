#include "engine/run/ReplaceQuestion.h"

#include "engine/io/FileSystem.h"
#include "engine/io/TextFile.h"
#include "engine/io/WrittenFiles.h"

bool MayReplace(MessageBoxHost& boxes, const std::string& path)
{
    if (path.empty() || path == StandardOutputPath) return true;
    // A Shapefile replaces its side files too: a .dbf left beside no .shp
    // is as much the user's file as the .shp itself.
    for (const std::string& file : FilesWrittenFor(path)) {
        if (!FileExists(file) || !IsRegularFile(file)) continue;
        RunMessage question{MessageId::ReplaceFile};
        question.file = file;
        return boxes.MessageDlg(question) == MsgAnswer::Yes;
    }
    return true;
}
