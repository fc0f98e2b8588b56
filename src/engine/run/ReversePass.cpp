/*
 * Reads a grid-reference file line by line and writes one latitude+longitude line per point. Blank
 * lines are passed over, and unreadable or overlong ones are reported. With a datum step set,
 * points wait in a LatLongBlock until the block is full or a segment ends, and then go through the
 * datum step together. Without one, each point is written at once.
 */
#include "engine/run/ReversePass.h"

#include <vector>

#include "engine/bdy/CoordinateText.h"
#include "engine/bdy/GridLine.h"
#include "engine/bdy/KrynWriter.h"
#include "engine/datum/DatumStep.h"
#include "engine/grid/TransverseMercator.h"
#include "engine/grid/TruncateToMetres.h"
#include "engine/io/TextFile.h"
#include "engine/run/RunObserver.h"

namespace {

// Keeps the "at most 128" in the LongLine report's text equal to the reader's real limit.
static_assert(GridLineReader::LineCapacity == 128, "the LongLine report names the limit");

// A line as a report shows it: without the blanks around it, at most 80
// characters.
std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // The length runs from the first to the last non-blank: "  NT 12 " gives first 2, last 6,
    // length 5.
    text = text.substr(first, text.find_last_not_of(" \t") + 1 - first);
    return text.substr(0, Text80::Capacity);
}

}  // namespace

// Points waiting for PROJ, on the grid's datum, and where each came from.
struct LatLongBlock {
    // Parallel to points by index. It keeps what a BallparkDatum report names after the datum step
    // has moved the point.
    struct Source {
        std::uint64_t line;
        std::int64_t point;
        std::int64_t easting, northing;  // metres, as in the file
    };
    static constexpr std::size_t Size = DatumStep::BlockSize;
    std::vector<LatLon> points;
    std::vector<Source> sources;
};

void ReversePass::Convert(TextInput& input, TextOutput& output)
{
    GridLineReader reader(input);
    LatLongBlock block;
    GridLine line;
    while (reader.Next(line)) {
        switch (line.kind) {
        case GridLineKind::Blank:
            break;
        case GridLineKind::Unreadable:
            steps_.Report(ReportKind::UnreadableLine, reader.LineNumber(), std::string(Trimmed(reader.Text())));
            break;
        case GridLineKind::TooLong:
            steps_.Report(ReportKind::LongLine, reader.LineNumber(), std::string(Trimmed(reader.Text())),
                          reader.Length());
            break;
        case GridLineKind::Point:
            // Ticks progress once every TickEveryPoints points, counted by the place ConvertPoint
            // returns.
            if ((ConvertPoint(line, reader.Text(), reader.LineNumber(), block, output) + 1) %
                    RunSteps::TickEveryPoints ==
                0)
                steps_.Tick(input.BytesConsumed());
            break;
        case GridLineKind::SegmentEnd:
            // Flushes the waiting points first, so they are written before this segment's end.
            WriteBlock(block, output);
            // A Cancel stops the run here with nothing left waiting, and the unclosed-comment
            // report below is skipped.
            if (!steps_.EndSegment(input.BytesConsumed())) return;
            break;
        }
    }
    // Writes the points left over after the last segment end.
    WriteBlock(block, output);
    if (reader.CommentUnclosed())
        steps_.Report(ReportKind::UnclosedComment, reader.UnclosedCommentLine(), "{", reader.UnclosedCommentBytes());
}

std::int64_t ReversePass::ConvertPoint(const GridLine& line, std::string_view text, std::uint64_t lineNumber,
                                       LatLongBlock& block, TextOutput& output)
{
    // The middle of the metre the forward run truncated to, so that the
    // answer converts forward to this very reference again.
    const LatLon geographic = projection_.Inverse(MiddleOfMetre(line.easting - settings_.eastShift),
                                                  MiddleOfMetre(line.northing - settings_.northShift));

    // The file's own coordinates, as the forward run reports its output's.
    observer_.PointWritten(line.easting, line.northing);
    const std::int64_t point = steps_.CountPoint();
    // Position yields a fault kind only when the point is judged out of place; the report has no
    // amount.
    if (const auto fault = judge_.Position(geographic))
        steps_.Report(*fault, lineNumber, std::string(Trimmed(text)), 0, point);

    if (datum_) {
        block.points.push_back(geographic);
        block.sources.push_back({lineNumber, point, line.easting, line.northing});
        // A full block goes through the datum step at once, so a block never holds more than Size
        // points.
        if (block.points.size() == LatLongBlock::Size) WriteBlock(block, output);
    } else {
        WriteLatLongLine(output, geographic.latitude, geographic.longitude);
    }
    return point;
}

void ReversePass::WriteBlock(LatLongBlock& block, TextOutput& output)
{
    // Points are only buffered when datum_ is set, so this return also keeps a null datum_ from
    // being used.
    if (block.points.empty()) return;
    // Converts the block in place, keeping its order, so each point still matches sources[i].
    datum_->ToInputDatum(block.points);
    for (std::size_t i = 0; i < block.points.size(); ++i) {
        const LatLongBlock::Source& source = block.sources[i];
        if (judge_.Ballpark(block.points[i]))
            steps_.Report(ReportKind::BallparkDatum, source.line,
                          CoordinateText(source.easting).str() + "," + CoordinateText(source.northing).str(), 0,
                          source.point);
        WriteLatLongLine(output, block.points[i].latitude, block.points[i].longitude);
    }
    block.points.clear();
    block.sources.clear();
}
