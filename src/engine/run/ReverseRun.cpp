#include "engine/run/ReverseRun.h"

#include <vector>

#include "engine/datum/DatumStep.h"
#include "engine/run/RunObserver.h"
#include "engine/bdy/CoordinateText.h"
#include "engine/grid/TransverseMercator.h"
#include "engine/run/PointJudgement.h"
#include "engine/bdy/GridLine.h"
#include "engine/text/FixedFormat.h"
#include "engine/io/TextFile.h"

namespace {

static_assert(GridLineReader::LineCapacity == 128, "the LongLine report names the limit");

// A line as a report shows it: without the blanks around it, at most 80
// characters.
std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    text = text.substr(first, text.find_last_not_of(" \t") + 1 - first);
    return text.substr(0, Text80::Capacity);
}

// "LATITUDE+LONGITUDE" and the line end at once; the exact digits are
// needed only near a rounding half or for numbers far out of range.
void WritePointLine(double latitude, double longitude, TextOutput& output)
{
    // Built where the output keeps it; committed only when whole.
    char* const line = output.Reserve(2 * QuickFixedRoom + 3);
    char* end = WriteQuickFixed(line, latitude, DegreeDecimals);
    if (end) {
        *end++ = '+';
        end = WriteQuickFixed(end, longitude, DegreeDecimals);
    }
    if (end) {
        *end++ = '\r';
        *end++ = '\n';
        output.Commit(static_cast<std::size_t>(end - line));
        return;
    }
    std::string text;
    AppendFixed(text, latitude, DegreeDecimals);
    text += '+';
    AppendFixed(text, longitude, DegreeDecimals);
    output.WriteLine(text);
}

}  // namespace

// Points waiting for PROJ, on the grid's datum, and where each came from.
struct LatLongBlock {
    struct Source {
        std::uint64_t line;
        std::int64_t point;
        std::int64_t easting, northing;  // metres, as in the file
    };
    static constexpr std::size_t Size = ProjBlockSize;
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
            if ((ConvertPoint(line, reader.Text(), reader.LineNumber(), block, output) + 1) %
                    RunSteps::TickEveryPoints ==
                0)
                steps_.Tick(input);
            break;
        case GridLineKind::SegmentEnd:
            WriteBlock(block, output);
            if (!steps_.EndSegment(input)) return;
            break;
        }
    }
    WriteBlock(block, output);
    if (reader.CommentUnclosed())
        steps_.Report(ReportKind::UnclosedComment, reader.UnclosedCommentLine(), "{", reader.UnclosedCommentBytes());
}

std::int64_t ReversePass::ConvertPoint(const GridLine& line, std::string_view text, std::uint64_t lineNumber,
                               LatLongBlock& block, TextOutput& output)
{
    // Both differences are exact in a double: a file's coordinates are far
    // below 2^53 metres.
    const GeographicDegrees geographic =
        projection_.Inverse(static_cast<double>(line.easting - settings_.eastShift),
                           static_cast<double>(line.northing - settings_.northShift));
    const double latitude = geographic.latitude, longitude = geographic.longitude;

    // The file's own coordinates, as the forward run reports its output's.
    observer_.PointWritten(line.easting, line.northing);
    const std::int64_t point = steps_.CountPoint();
    if (const auto fault = JudgePosition(grid_, settings_.centralMeridian, {latitude, longitude}))
        steps_.Report(*fault, lineNumber, std::string(Trimmed(text)), 0, point);

    if (datum_) {
        block.points.push_back({latitude, longitude});
        block.sources.push_back({lineNumber, point, line.easting, line.northing});
        if (block.points.size() == LatLongBlock::Size) WriteBlock(block, output);
    } else {
        WritePointLine(latitude, longitude, output);
    }
    return point;
}

void ReversePass::WriteBlock(LatLongBlock& block, TextOutput& output)
{
    if (block.points.empty()) return;
    datum_->ToInputDatum(block.points);
    for (std::size_t i = 0; i < block.points.size(); ++i) {
        const LatLongBlock::Source& source = block.sources[i];
        if (!datum_->Published(block.points[i]))
            steps_.Report(ReportKind::BallparkDatum, source.line,
                   CoordinateText(source.easting).str() + "," + CoordinateText(source.northing).str(), 0,
                   source.point);
        WritePointLine(block.points[i].latitude, block.points[i].longitude, output);
    }
    block.points.clear();
    block.sources.clear();
}
