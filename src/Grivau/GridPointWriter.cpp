#include "Grivau/GridPointWriter.h"

#include "Grivau/CoordinateText.h"
#include "UTIL/ConvertGrid.h"
#include "platform/TextFile.h"

GridPointWriter::GridPointWriter(GridWork& work, std::int32_t eastShift, std::int32_t northShift,
                                 TextOutput& output, DatumShift* datum)
    : work_(work), eastShift_(eastShift), northShift_(northShift), output_(output), datum_(datum)
{
    if (datum_) block_.reserve(BlockSize);
}

void GridPointWriter::Flush()
{
    if (block_.empty()) return;
    datum_->ToGridDatum(block_);
    for (const LatLon& point : block_) Write(point.latitude, point.longitude);
    block_.clear();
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
