// The last steps of a point's road: its grid reference, the shifts, and
// its line in the output. With no datum step each point is written as it
// comes. With one, points wait in a block so that PROJ transforms many at
// a time, and Flush writes them, in their order; the run flushes before
// every segment end marker, so the output always holds whole segments.
#pragma once

#include <cstdint>
#include <vector>

#include "Datum/DatumShift.h"

struct GridWork;
class TextOutput;

class GridPointWriter {
public:
    // datum may be null: the points are on the grid's own datum.
    GridPointWriter(GridWork& work, std::int32_t eastShift, std::int32_t northShift, TextOutput& output,
                    DatumShift* datum);

    void Add(double latitude, double longitude)
    {
        if (!datum_) {
            Write(latitude, longitude);
            return;
        }
        block_.push_back({latitude, longitude});
        if (block_.size() == BlockSize) Flush();
    }
    void Flush();

private:
    void Write(double latitude, double longitude);

    static constexpr std::size_t BlockSize = 4096;
    GridWork& work_;
    std::int32_t eastShift_;
    std::int32_t northShift_;
    TextOutput& output_;
    DatumShift* datum_;
    std::vector<LatLon> block_;
};
