// The inputs the window refuses before a run starts: a pipe, a socket or
// a device would hold the window in open() or read() until something
// writes to it, with no Cancel to reach. griva-convert reads those.
#pragma once

#include <QString>

// The message's text, or an empty text when the run may try the path
// (a missing file or a folder is the run's own to report).
QString InputRefusal(const QString& inPath);
