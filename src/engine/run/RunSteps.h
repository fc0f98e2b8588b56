// What a pass over the input shares with the run that drives it: reports,
// segment ends (where Cancel takes effect), progress, and the count of
// points written. The forward pass lives in the run itself; the reverse
// pass (ReverseRun.h) sees the run only through this port.
#pragma once

#include <cstdint>
#include <string>

#include "engine/run/RunReport.h"

class TextInput;

class RunSteps {
public:
    // Progress is shown every so many points, besides at every segment end.
    static constexpr std::int64_t TickEveryPoints = 4096;

    // point: the case's place among the points written, or -1.
    virtual void Report(ReportKind kind, std::uint64_t line, std::string token, std::uint64_t amount = 0,
                        std::int64_t point = -1) = 0;
    // Writes the marker and shows the segment's line; false once Cancel
    // is seen there, and the pass then stops.
    virtual bool EndSegment(const TextInput& input) = 0;
    virtual void Tick(const TextInput& input) = 0;
    // Counts a point as written; its place among the points written.
    virtual std::int64_t CountPoint() = 0;

protected:
    ~RunSteps() = default;
};
