// What a conversion run needs of the status window: a caption, three
// progress lines, and the Cancel flag. Texts longer than 80 characters
// show their first 80.
#pragma once

#include <cstdint>
#include <string_view>

class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;
    // Clears Cancelled and the three lines, shows the display.
    virtual void BeginProgress(std::string_view caption) = 0;
    // Sets line 1, 2 or 3 (any other number changes nothing), then lets
    // waiting user input run, so a Cancel is seen before it returns.
    virtual void ShowProgress(std::uint8_t line, std::string_view text) = 0;
    virtual bool Cancelled() const = 0;
    virtual void HideProgress() = 0;
};
