#include "engine/run/GridPointWriter.h"

#include <pthread.h>
#include <csignal>

#include "engine/bdy/KrynWriter.h"
#include "engine/grid/TruncateToMetres.h"
#include "engine/grid/TransverseMercator.h"
#include "engine/run/RunObserver.h"

namespace {

// A thread started inside this scope starts with every signal blocked, so
// the run's own thread takes them and its file calls see the interruption.
class SignalsBlocked {
public:
    SignalsBlocked()
    {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &before_);
    }
    ~SignalsBlocked() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    SignalsBlocked(const SignalsBlocked&) = delete;
    SignalsBlocked& operator=(const SignalsBlocked&) = delete;

private:
    sigset_t before_;
};

}  // namespace

GridPointWriter::GridPointWriter(const TransverseMercator& projection, std::int32_t eastShift,
                                 std::int32_t northShift, TextOutput& output, RunObserver& observer,
                                 DatumStep* datum)
    : projection_(projection),
      eastShift_(eastShift),
      northShift_(northShift),
      output_(output),
      observer_(observer),
      datum_(datum)
{
    if (datum_) filling_.points.reserve(BlockSize);
}

GridPointWriter::~GridPointWriter()
{
    if (transformed_.valid()) transformed_.wait();
}

void GridPointWriter::EndSegment()
{
    if (!datum_) {
        WriteHeld();
        WriteMarker();
        return;
    }
    filling_.markersAfter.push_back(filling_.points.size());
}

// The block PROJ has finished is written only after the next one is in
// PROJ's hands, so reading and writing overlap PROJ's work; at most three
// blocks are held at any time. PROJ's objects are used by one thread at a
// time: only by the worker while a block is out.
void GridPointWriter::Dispatch()
{
    const bool done = transformed_.valid();
    if (done) {
        transformed_.get();
        std::swap(done_, pending_);
    }
    std::swap(pending_, filling_);
    Clear(filling_);
    {
        const SignalsBlocked inherited;
        transformed_ = std::async(std::launch::async, [this] { datum_->ToGridDatum(pending_.points); });
    }
    if (done) WriteBlock(done_);
}

void GridPointWriter::WaitAndWritePending()
{
    if (!transformed_.valid()) return;
    transformed_.get();
    WriteBlock(pending_);
    Clear(pending_);
}

void GridPointWriter::Clear(Block& block)
{
    block.points.clear();
    block.markersAfter.clear();
}

void GridPointWriter::Flush()
{
    if (!datum_) {
        WriteHeld();
        return;
    }
    WaitAndWritePending();
    datum_->ToGridDatum(filling_.points);
    WriteBlock(filling_);
    Clear(filling_);
}

void GridPointWriter::WriteBlock(const Block& block)
{
    auto marker = block.markersAfter.begin();
    for (std::size_t i = 0; i <= block.points.size(); ++i) {
        if (marker != block.markersAfter.end() && *marker == i) WriteHeld();
        for (; marker != block.markersAfter.end() && *marker == i; ++marker) WriteMarker();
        if (i < block.points.size()) Hold(block.points[i].latitude, block.points[i].longitude);
    }
    WriteHeld();
}

void GridPointWriter::WriteHeld()
{
    projection_.ForwardToTruncate(heldLatitude_, heldLongitude_, easting_, northing_, held_);
    for (std::size_t i = 0; i < held_; ++i) WriteMetres(easting_[i], northing_[i]);
    held_ = 0;
}

void GridPointWriter::WriteMarker()
{
    WriteSegmentEndLine(output_);
    observer_.SegmentEnded();
}

void GridPointWriter::WriteMetres(double easting, double northing)
{
    const GridRef ref{TruncateToMetres(easting), TruncateToMetres(northing)};

    // Shifted in 64 bits: the sum of two 32-bit values always fits.
    const std::int64_t shiftedEast = std::int64_t{ref.Easting} + eastShift_;
    const std::int64_t shiftedNorth = std::int64_t{ref.Northing} + northShift_;
    WriteGridPointLine(output_, shiftedEast, shiftedNorth);
    observer_.PointWritten(shiftedEast, shiftedNorth);
}
