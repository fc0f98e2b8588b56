// The output paths the window refuses before a run starts, each with a
// message that says what to do instead: nothing typed, a folder, the
// input itself, a file or folder that cannot be written. Asked before the
// replace question, so no one is asked to replace a file that then is
// not written.
#pragma once

#include <QString>

// The message's text, or an empty text when the run may try the path.
QString OutputRefusal(const QString& inPath, const QString& outPath, bool reverse);
