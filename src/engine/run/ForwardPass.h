// The conversion run's forward direction: latitude+longitude points in,
// grid references out. From a KRYN file, token by token: a "-1" ends a
// segment, a token with a "+" is a point, split at its first "+" and
// judged (PointJudgement.h), anything else is ignored and reported, and a
// token cut at 80 characters or a comment never closed is told of. From
// a PointSource (a GIS layer), segment by segment, each ending as a
// file's "-1" does. Every point goes to the GridPointWriter, which takes
// it through the datum step and the projection to its line. Segment ends,
// progress, Cancel and the reports are the run's own, reached through
// RunSteps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/run/PointJudgement.h"
#include "engine/run/PointSource.h"
#include "engine/run/RunSteps.h"

class GridPointWriter;
class TextInput;
class TransverseMercator;
struct TokenLoss;

class ForwardPass {
public:
    // judge: on the input's datum, as the writer takes the points.
    ForwardPass(RunSteps& steps, GridPointWriter& points, const PointJudge& judge,
                const TransverseMercator& projection)
        : steps_(steps), points_(points), judge_(judge), projection_(projection)
    {
    }

    // To the input's end, or to the segment end where Cancel was seen.
    void Convert(TextInput& input);
    void Convert(const PointSource& source);

private:
    // plus: where the token's first "+" stands. The token may lie in the
    // input's buffer: valid until the input is read again. Returns the
    // point's place among the points written.
    std::int64_t ConvertPoint(std::string_view token, std::size_t plus, const TextInput& input);
    void ReportLoss(std::string_view token, const TokenLoss& loss);
    void ConvertSourcePoint(const PointSource& source, const SourcePoint& point, std::uint64_t feature);

    RunSteps& steps_;
    GridPointWriter& points_;
    const PointJudge& judge_;
    const TransverseMercator& projection_;
};
