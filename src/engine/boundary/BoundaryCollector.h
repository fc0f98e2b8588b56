// Watches a run and keeps the boundary it writes: every point, every
// segment end, and where each reported point stands. Both the command
// line and the desktop program draw and export what it collects.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/boundary/Boundary.h"
#include "engine/run/ConversionRun.h"
#include "engine/run/RunObserver.h"

class BoundaryCollector final : public RunObserver {
public:
    BoundaryCollector();

    void PointWritten(std::int64_t easting, std::int64_t northing) override;
    void SegmentEnded() override;
    void Reported(const OddInput& odd) override;

    // The boundary so far, on the given frame; points after the last "-1"
    // make a last segment that did not end. The collector starts afresh.
    Boundary Take(const BoundaryFrame& frame);

private:
    // A report as the run gave it: the point's place among all points
    // written, and whether that point was written at all.
    struct PendingMark {
        OddInput odd;
        std::int64_t place;
        bool written;
    };

    void ResolveMarks(Boundary& boundary) const;
    void StartSegment(std::int64_t number);
    void KeepPoints();

    // A segment's points gather in `current_`, whose memory (an arena of
    // its own) is reused, and are then kept in the boundary's arena at
    // their final size.
    std::shared_ptr<PointArena> arena_;
    GridPoints current_{ArenaAllocator<GridPoint>(std::make_shared<PointArena>())};
    std::vector<BoundarySegment> segments_;
    std::vector<PendingMark> marks_;
};

// The frame of a forward run's settings.
BoundaryFrame FrameOf(const ConversionSettings& settings);
