// What a conversion run needs of the status window: its caption, three
// progress lines given as values (ProgressLine.h), which the host words,
// and the Cancel flag.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/run/ProgressLine.h"

// Thrown by ShowProgress when the user has chosen to stop the run and end
// the program. It unwinds the run like an input/output error (both files
// closed, the progress display hidden) and is caught by whoever started
// the run, which then ends without a "Conversion Finished" box.
class RunAbandoned : public std::runtime_error {
public:
    RunAbandoned() : std::runtime_error("conversion abandoned") {}
};

class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;
    // Clears Cancelled and the three lines, shows the display with the
    // run's caption (ProgressCaption).
    virtual void BeginProgress() = 0;
    // Sets the line's text (line.Number() says which), then lets waiting
    // user input run, so a Cancel is seen before it returns. Throws
    // RunAbandoned when that input asked to stop and exit.
    virtual void ShowProgress(const ProgressLine& line) = 0;
    virtual bool Cancelled() const = 0;
    virtual void HideProgress() = 0;
};
