// The engine's messages and progress lines in the desktop program's words:
// each made with tr() from the message's fields. The source strings are
// the engine's English, so without a translation nothing reads otherwise
// than EnglishText gives it.
#pragma once

#include <QString>

#include "engine/run/ProgressLine.h"
#include "engine/run/RunMessage.h"

// The box's text. The finished box says, beneath its first line, after
// which segment a cancelled run stopped; the run's notes follow.
QString WordsOf(const RunMessage& message);

QString WordsOf(const ProgressLine& line);

// A Reading or Writing line's words around the path given, which may be
// the line's path shortened to fit.
QString PathLineWords(ProgressStep step, const QString& path);

// The status window's caption during a run.
QString RunCaption();
