// The conversion run's other direction: a grid-reference boundary file
// back to a latitude+longitude one. Every point line becomes one
// LATITUDE+LONGITUDE token in decimal degrees with DegreeDecimals decimals
// ("52.6575678+1.7179228"), the texts of the inverse grid conversion without
// their leading blanks, so that the forward run reads the file back. The
// shifts the forward run added are taken off first. With WGS 84 chosen,
// the points go from the grid's datum to WGS 84 through PROJ, a block at
// a time, each block written before the segment end that follows it.
// Segment ends, progress, Cancel and the end of the run are the run's
// own, reached through RunSteps.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/run/RunSettings.h"
#include "engine/run/RunSteps.h"

// Decimals of a degree in every latitude and longitude the inverse gives
// (files, --inverse, point streams). Seven: within 0.6 cm of the computed
// point in latitude, less in longitude; the same form the five-decimal
// files had, so every reader of latitude+longitude files takes them.
inline constexpr int DegreeDecimals = 7;

class DatumStep;
class RunObserver;
class TextInput;
class TextOutput;
class TransverseMercator;
struct GridLine;
struct GridSystemParams;
struct LatLongBlock;

class ReversePass {
public:
    // datum: null unless the points go on to WGS 84.
    ReversePass(RunSteps& steps, RunObserver& observer, const ConversionSettings& settings,
                const GridSystemParams& grid, const TransverseMercator& projection, DatumStep* datum)
        : steps_(steps), observer_(observer), settings_(settings), grid_(grid), projection_(projection),
          datum_(datum)
    {
    }

    // To the input's end, or to the segment end where Cancel was seen.
    void Convert(TextInput& input, TextOutput& output);

private:
    // text: the line as read, for reports. Returns the point's place among
    // the points written.
    std::int64_t ConvertPoint(const GridLine& line, std::string_view text, std::uint64_t lineNumber, LatLongBlock& block,
                      TextOutput& output);
    void WriteBlock(LatLongBlock& block, TextOutput& output);

    RunSteps& steps_;
    RunObserver& observer_;
    const ConversionSettings& settings_;
    const GridSystemParams& grid_;
    const TransverseMercator& projection_;
    DatumStep* datum_;
};
