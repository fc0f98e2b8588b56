// What a conversion run needs of the status window: a caption, three
// progress lines, and the Cancel flag. Texts longer than 80 characters
// show their first 80.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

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
    // Clears Cancelled and the three lines, shows the display.
    virtual void BeginProgress(std::string_view caption) = 0;
    // Sets line 1, 2 or 3 (any other number changes nothing), then lets
    // waiting user input run, so a Cancel is seen before it returns.
    // Throws RunAbandoned when that input asked to stop and exit.
    virtual void ShowProgress(std::uint8_t line, std::string_view text) = 0;
    virtual bool Cancelled() const = 0;
    virtual void HideProgress() = 0;
};
