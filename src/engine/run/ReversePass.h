// The conversion run's other direction: a grid-reference boundary file
// back to a latitude+longitude one. Every point line becomes one
// LATITUDE+LONGITUDE token (KrynWriter.h: "52.6575678+1.7179228"), so
// that the forward run reads the file back. The shifts the forward run
// added are taken off first, and each reference is taken back from the
// middle of the metre it stands for (MiddleOfMetre), so that converting
// the answer forward again gives the very same reference, however many
// times a file goes round; the answer lies up to half a metre in each
// coordinate from the reference's own corner. With WGS 84 chosen, the points go from the
// grid's datum to WGS 84 through PROJ, a block at a time, each block
// written before the segment end that follows it. Segment ends,
// progress, Cancel and the end of the run are the run's own, reached
// through RunSteps.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/run/PointJudgement.h"
#include "engine/run/RunSettings.h"
#include "engine/run/RunSteps.h"

class DatumStep;
class RunObserver;
class TextInput;
class TextOutput;
class TransverseMercator;
struct GridLine;
struct LatLongBlock;

class ReversePass {
public:
    // datum: null unless the points go on to WGS 84; judge: with the same
    // datum step.
    ReversePass(RunSteps& steps, RunObserver& observer, const ConversionSettings& settings, const PointJudge& judge,
                const TransverseMercator& projection, DatumStep* datum)
        : steps_(steps), observer_(observer), settings_(settings), judge_(judge), projection_(projection),
          datum_(datum)
    {
    }

    // To the input's end, or to the segment end where Cancel was seen.
    void Convert(TextInput& input, TextOutput& output);

private:
    // text: the line as read, for reports. Returns the point's place among
    // the points written.
    std::int64_t ConvertPoint(const GridLine& line, std::string_view text, std::uint64_t lineNumber,
                              LatLongBlock& block, TextOutput& output);
    void WriteBlock(LatLongBlock& block, TextOutput& output);

    RunSteps& steps_;
    RunObserver& observer_;
    const ConversionSettings& settings_;
    const PointJudge& judge_;
    const TransverseMercator& projection_;
    DatumStep* datum_;
};
