// Watches a run and keeps the boundary it writes: every point, every
// segment end, and where each reported point stands. Both the command
// line and the desktop program draw and export what it collects.
#pragma once

#include <cstddef>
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

    void NextChunk();

    // A segment's points gather in chunks, reused from one segment to the
    // next, and are then kept in the boundary's arena at their final size.
    // One growing array would leave every smaller copy of itself behind in
    // an arena, which never gives memory back: twice the segment's final
    // capacity, 270 MB for a segment of five million points, where the
    // chunks and the kept copy take 160 MB at most, and the chunks go
    // when the boundary is taken.
    static constexpr std::size_t ChunkPoints = std::size_t{1} << 16;
    std::shared_ptr<PointArena> arena_;
    std::vector<std::unique_ptr<GridPoint[]>> chunks_;
    std::size_t chunksUsed_ = 0;
    GridPoint* next_ = nullptr;  // in the chunk being filled
    GridPoint* end_ = nullptr;
    std::vector<BoundarySegment> segments_;
    std::vector<PendingMark> marks_;
};

// The frame of a forward run's settings.
BoundaryFrame FrameOf(const ConversionSettings& settings);
