#include "engine/boundary/BoundaryCollector.h"

#include <algorithm>

BoundaryCollector::BoundaryCollector()
{
    StartSegment(1);
}

void BoundaryCollector::StartSegment(std::int64_t number)
{
    if (!arena_) arena_ = std::make_shared<PointArena>();
    segments_.push_back({});
    segments_.back().number = number;
    segments_.back().points = GridPoints(ArenaAllocator<GridPoint>(arena_));
}

void BoundaryCollector::KeepPoints()
{
    if (chunksUsed_ == 0) return;
    GridPoints& points = segments_.back().points;
    const std::size_t last = static_cast<std::size_t>(next_ - chunks_[chunksUsed_ - 1].get());
    points.reserve((chunksUsed_ - 1) * ChunkPoints + last);
    for (std::size_t i = 0; i < chunksUsed_; ++i) {
        const GridPoint* start = chunks_[i].get();
        points.insert(points.end(), start, start + (i + 1 == chunksUsed_ ? last : ChunkPoints));
    }
    chunksUsed_ = 0;
    next_ = end_ = nullptr;
}

void BoundaryCollector::NextChunk()
{
    if (chunksUsed_ == chunks_.size()) chunks_.push_back(std::make_unique<GridPoint[]>(ChunkPoints));
    next_ = chunks_[chunksUsed_++].get();
    end_ = next_ + ChunkPoints;
}

void BoundaryCollector::PointWritten(std::int64_t easting, std::int64_t northing)
{
    if (next_ == end_) NextChunk();
    *next_++ = {easting, northing};
}

void BoundaryCollector::SegmentEnded()
{
    KeepPoints();
    StartSegment(segments_.back().number + 1);
}

void BoundaryCollector::Reported(const OddInput& odd)
{
    if (!RowOf(odd.kind).marksPoint) return;
    // A point that was never written has no place of its own: it is shown
    // at the point read before it. Not at the last point written: with a
    // datum step the writing is a block behind the reading.
    if (odd.point >= 0)
        marks_.push_back({odd, odd.point, true});
    else
        marks_.push_back({odd, odd.follows, false});
}

Boundary BoundaryCollector::Take(const BoundaryFrame& frame)
{
    KeepPoints();
    Boundary boundary;
    boundary.frame = frame;
    // The segment opened after the last "-1" is only one if it holds points.
    if (segments_.back().points.empty())
        segments_.pop_back();
    else
        segments_.back().ended = false;
    boundary.segments = std::move(segments_);
    ResolveMarks(boundary);

    segments_.clear();
    chunks_.clear();
    arena_.reset();  // the boundary taken keeps it
    StartSegment(1);
    marks_.clear();
    return boundary;
}

void BoundaryCollector::ResolveMarks(Boundary& boundary) const
{
    // First place of each segment, for a binary search; empty segments
    // share the place of the next one and are never chosen.
    std::vector<std::int64_t> firsts;
    std::int64_t place = 0;
    for (const auto& segment : boundary.segments) {
        firsts.push_back(place);
        place += static_cast<std::int64_t>(segment.points.size());
    }
    for (const PendingMark& mark : marks_) {
        // A point lost before any was written is shown at the first one.
        const std::int64_t at = std::max<std::int64_t>(mark.place, 0);
        if (at >= place) continue;  // nothing was written to show it at
        const auto after = std::upper_bound(firsts.begin(), firsts.end(), at);
        const auto segment = static_cast<std::size_t>(after - firsts.begin() - 1);
        boundary.marks.push_back({mark.odd.kind, segment, static_cast<std::size_t>(at - firsts[segment]),
                                  mark.written, mark.odd.line, mark.odd.token});
    }
}

BoundaryFrame FrameOf(const ConversionSettings& settings)
{
    return {settings.gridSystem, settings.centralMeridian, settings.eastShift, settings.northShift};
}
