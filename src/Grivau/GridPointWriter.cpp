#include "Grivau/GridPointWriter.h"

#include "Grivau/CoordinateText.h"
#include "UTIL/ConvertGrid.h"
#include "platform/TextFile.h"

GridPointWriter::GridPointWriter(GridWork& work, std::int32_t eastShift, std::int32_t northShift,
                                 TextOutput& output, DatumShift* datum)
    : work_(work), eastShift_(eastShift), northShift_(northShift), output_(output), datum_(datum)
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
        WriteMarker();
        return;
    }
    filling_.markersAfter.push_back(filling_.points.size());
}

// The previous block is written before this one leaves, so at most two
// blocks are held at any time. PROJ's objects are used by one thread at a
// time: only by the worker while a block is out.
void GridPointWriter::Dispatch()
{
    WaitAndWritePending();
    std::swap(pending_, filling_);
    filling_.points.clear();
    filling_.markersAfter.clear();
    transformed_ = std::async(std::launch::async, [this] { datum_->ToGridDatum(pending_.points); });
}

void GridPointWriter::WaitAndWritePending()
{
    if (!transformed_.valid()) return;
    transformed_.get();
    WriteBlock(pending_);
}

void GridPointWriter::Flush()
{
    if (!datum_) return;
    WaitAndWritePending();
    datum_->ToGridDatum(filling_.points);
    WriteBlock(filling_);
    filling_.points.clear();
    filling_.markersAfter.clear();
}

void GridPointWriter::WriteBlock(const Block& block)
{
    auto marker = block.markersAfter.begin();
    for (std::size_t i = 0; i <= block.points.size(); ++i) {
        for (; marker != block.markersAfter.end() && *marker == i; ++marker) WriteMarker();
        if (i < block.points.size()) Write(block.points[i].latitude, block.points[i].longitude);
    }
}

void GridPointWriter::WriteMarker()
{
    output_.WriteLine(" -1");
}

void GridPointWriter::Write(double latitude, double longitude)
{
    GeographicToGrid(work_, latitude, longitude);
    const GridRef ref{TruncateToMetres(work_.E), TruncateToMetres(work_.N)};

    // Shifted in 64 bits: the sum of two 32-bit values always fits.
    const Text80 east = CoordinateText(std::int64_t{ref.Easting} + eastShift_);
    const Text80 north = CoordinateText(std::int64_t{ref.Northing} + northShift_);
    char line[2 * Text80::Capacity + 1];
    std::size_t length = 0;
    for (char c : east.view()) line[length++] = c;
    line[length++] = ',';
    for (char c : north.view()) line[length++] = c;
    output_.WriteLine({line, length});
}
