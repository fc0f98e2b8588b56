/*
 * Maps each progress step to its status-window line and gives the program's English wording for
 * it; the host picks the line by Number and may word it itself instead of calling EnglishText.
 */
#include "engine/run/ProgressLine.h"

std::uint8_t ProgressLine::Number() const
{
    switch (step) {
    case ProgressStep::Reading: return 1;
    case ProgressStep::Writing: return 2;
    case ProgressStep::SegmentStarted:
    case ProgressStep::SegmentConverted: return 3;
    }
    return 3;
}

std::string EnglishText(const ProgressLine& line)
{
    switch (line.step) {
    case ProgressStep::Reading: return "Reading: " + std::string(line.path);
    case ProgressStep::Writing: return "Writing: " + std::string(line.path);
    case ProgressStep::SegmentStarted: return "Segment " + std::to_string(line.segment) + ".. please wait";
    case ProgressStep::SegmentConverted:
        return "Segment " + std::to_string(line.segment) + ".. " + std::to_string(line.points) +
               " Grid References converted";
    }
    // Empty text for a step value outside the enum.
    return {};
}
