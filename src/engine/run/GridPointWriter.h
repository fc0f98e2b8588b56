// The last steps of a point's road: the datum step, its grid reference,
// the shifts, and its line in the output (KrynWriter.h), and the segment
// end markers among them, in the order they were given.
//
// Points are projected a block at a time (TransverseMercator::BlockSize),
// where the series run on several points per instruction: a point waits
// in the block until it is full, a marker comes, or the run asks for
// WriteHeld (before it reports or ticks, so that the observer hears of
// points, reports and ticks in the order the input gave them).
//
// With a datum step, points and markers wait in a larger block first; a
// full one goes to PROJ on a second thread while the next one fills, and
// is written, in its order, while PROJ works on that next one. Flush
// writes everything given so far; the run flushes when it stops, so after
// a Cancel read at a segment end the output holds whole segments. The
// observer hears of each point and segment end as it is written, in file
// order, on the run's thread.
#pragma once

#include <cstdint>
#include <future>
#include <vector>

#include "engine/datum/DatumStep.h"
#include "engine/grid/TransverseMercator.h"

class RunObserver;
class TextOutput;

class GridPointWriter {
public:
    // datum may be null: the points are on the grid's own datum.
    GridPointWriter(const TransverseMercator& projection, std::int32_t eastShift, std::int32_t northShift,
                    TextOutput& output, RunObserver& observer, DatumStep* datum);
    // Waits for PROJ; drops what was not flushed.
    ~GridPointWriter();
    GridPointWriter(const GridPointWriter&) = delete;
    GridPointWriter& operator=(const GridPointWriter&) = delete;

    void Add(double latitude, double longitude)
    {
        if (!datum_) {
            Hold(latitude, longitude);
            return;
        }
        filling_.points.push_back({latitude, longitude});
        if (filling_.points.size() == BlockSize) Dispatch();
    }
    // A point already in grid metres: truncated and shifted as a projected
    // one is. Only for a writer without a datum step, which writes it at
    // once, after the points held before it.
    void AddMetres(double easting, double northing)
    {
        WriteHeld();
        WriteMetres(easting, northing);
    }
    void EndSegment();
    void Flush();
    // Projects and writes the points held for a block. (With a datum
    // step none is held between calls.)
    void WriteHeld();

private:
    struct Block {
        std::vector<LatLon> points;
        std::vector<std::size_t> markersAfter;  // a marker follows this many of the points
    };

    void Dispatch();
    void WaitAndWritePending();
    static void Clear(Block& block);
    void WriteBlock(const Block& block);
    void Hold(double latitude, double longitude)
    {
        heldLatitude_[held_] = latitude;
        heldLongitude_[held_] = longitude;
        if (++held_ == HeldSize) WriteHeld();
    }
    void WriteMetres(double easting, double northing);
    void WriteMarker();

    static constexpr std::size_t BlockSize = DatumStep::BlockSize;
    const TransverseMercator& projection_;
    std::int32_t eastShift_;
    std::int32_t northShift_;
    TextOutput& output_;
    RunObserver& observer_;
    DatumStep* datum_;
    Block filling_;
    Block pending_;  // in PROJ's hands while transformed_ is valid
    Block done_;     // back from PROJ, being written
    std::future<void> transformed_;
    static constexpr std::size_t HeldSize = TransverseMercator::BlockSize;
    std::size_t held_ = 0;
    double heldLatitude_[HeldSize];
    double heldLongitude_[HeldSize];
    double easting_[HeldSize];
    double northing_[HeldSize];
};
