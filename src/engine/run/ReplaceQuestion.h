// The one question asked before anything is written over a file the user
// already has: the run's output, a picture, an export. Each host asks it
// its own way (a box, a terminal prompt, --yes); when to ask is decided
// here, by the existence test the run itself uses (FileExists): a
// directory or an unreadable path is no file to replace, and a link that
// leads nowhere is refused by the writer (RefuseUnfollowableLink).
#pragma once

#include <string>

#include "engine/run/MessageBox.h"

// True when path may be written: no regular file is there, or the host
// answered Yes to "Replace existing file PATH?". For a Shapefile the
// question names the first of its files that exists (the .shp, else a
// side file). An empty path is never asked about, nor one that is no
// regular file (a pipe, a device, /dev/stdout, /dev/null): those are
// written in place, nothing replaced.
bool MayReplace(MessageBoxHost& boxes, const std::string& path);
