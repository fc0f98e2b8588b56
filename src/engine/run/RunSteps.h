// What a pass over the input shares with the run that drives it: reports,
// segment ends (where Cancel takes effect), progress, and the count of
// points written. The run (ConversionRun.h) chooses the pass and hands it
// PassSteps.h, which implements this port on the run's tally and progress
// display; the passes (ForwardPass.h, ReversePass.h) see the run only
// through it, so the run and its passes never call each other.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/run/RunReport.h"

class RunSteps {
public:
    // Progress is shown every so many points, besides at every segment end.
    static constexpr std::int64_t TickEveryPoints = 4096;

    // point: the case's place among the points written, or -1.
    virtual void Report(ReportKind kind, std::uint64_t line, std::string token, std::uint64_t amount = 0,
                        std::int64_t point = -1) = 0;
    // A token or line that gave no point, for what the run says when it
    // wrote none (NothingRead.h).
    virtual void SawNoPoint(std::string_view text) = 0;
    // Writes the marker and shows the segment's line; false once Cancel
    // is seen there, and the pass then stops. done: how far the input is
    // read, in the run's measure of it (bytes of a file, points of a
    // source).
    virtual bool EndSegment(std::uint64_t done) = 0;
    virtual void Tick(std::uint64_t done) = 0;
    // Counts a point as written; its place among the points written.
    virtual std::int64_t CountPoint() = 0;
    // The points counted so far: the place the next one will take.
    virtual std::int64_t PointsCounted() const = 0;

protected:
    ~RunSteps() = default;
};
