#include "engine/run/ForwardPass.h"

#include <cstdio>
#include <string>

#include "engine/bdy/ReadToken.h"
#include "engine/grid/TransverseMercator.h"
#include "engine/io/TextFile.h"
#include "engine/run/GridPointWriter.h"
#include "engine/text/DegreeText.h"

namespace {

// A point read from a GIS file, as its reports show it.
std::string PointText(const LatLon& point)
{
    return DegreesText(point.latitude) + "," + DegreesText(point.longitude);
}

// A point of a file in the grid's own CRS, in its metres.
std::string MetresText(double easting, double northing)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.3f,%.3f", easting, northing);
    return text;
}

}  // namespace

void ForwardPass::Convert(TextInput& input)
{
    TokenLoss loss;
    Text80 store;
    while (input.SkipBlanks()) {
        const std::string_view token = ReadTokenInPlace(input, loss, store);
        if (loss.Cut() || loss.unclosedComment) ReportLoss(token, loss);
        if (token == SegmentEndToken) {
            if (!steps_.EndSegment(input.BytesConsumed())) return;
        } else if (const std::size_t plus = token.find('+'); plus != std::string_view::npos) {
            if ((ConvertPoint(token, plus, input) + 1) % RunSteps::TickEveryPoints == 0)
                steps_.Tick(input.BytesConsumed());
        } else if (token != CommentToken && !token.empty()) {
            steps_.SawNoPoint(token);
            // A cut token was reported as one already.
            if (!loss.Cut()) steps_.Report(ReportKind::IgnoredToken, input.LineNumber(), std::string(token));
        }
    }
}

std::int64_t ForwardPass::ConvertPoint(std::string_view token, std::size_t plus, const TextInput& input)
{
    // The halves as they stand in the token, split at its first "+".
    // ReadAngle takes "s" and "w" for "S" and "W" and skips every other
    // letter, so the upper-casing of SplitPair would change nothing here
    // but the time a point takes.
    const JudgedPoint judged = judge_.Read(token.substr(0, plus), token.substr(plus + 1));
    const std::int64_t point = steps_.CountPoint();
    // The input counts its lines only when asked (TextFile.h); asking at
    // every point would cost a few per cent of the run, so only a report asks.
    if (judged.fault) steps_.Report(*judged.fault, input.LineNumber(), std::string(token), 0, point);
    if (judged.ballpark) steps_.Report(ReportKind::BallparkDatum, input.LineNumber(), std::string(token), 0, point);
    points_.Add(judged.point.latitude, judged.point.longitude);
    return point;
}

// A token cut at 80 characters is still read as those 80; it lost a point
// of its own only when its "+" was among the characters cut off.
void ForwardPass::ReportLoss(std::string_view token, const TokenLoss& loss)
{
    if (loss.unclosedComment) {
        steps_.Report(ReportKind::UnclosedComment, loss.line, "{", loss.skippedBytes);
        return;
    }
    const bool isPoint = token.find('+') != std::string_view::npos;
    if (!isPoint && loss.plusBeyondCut) {
        steps_.Report(ReportKind::LostPoint, loss.line, std::string(token), loss.length);
        return;
    }
    // A cut point is the one written next.
    steps_.Report(ReportKind::CutToken, loss.line, std::string(token), loss.length,
                  isPoint ? steps_.PointsCounted() : -1);
}

// Every source segment ends with a marker, as a KRYN file's does; the
// progress counts points where a file counts bytes.
void ForwardPass::Convert(const PointSource& source)
{
    for (const OddInput& note : source.notes) steps_.Report(note.kind, note.line, note.token, note.amount);
    const auto done = [this] { return static_cast<std::uint64_t>(steps_.PointsCounted()); };
    for (const auto& segment : source.segments) {
        for (const SourcePoint& each : segment.points) {
            ConvertSourcePoint(source, each, segment.feature);
            if (steps_.PointsCounted() % RunSteps::TickEveryPoints == 0) steps_.Tick(done());
        }
        if (!steps_.EndSegment(done())) return;
    }
}

// Judged as a file's points are: latitude+longitude as read, grid metres
// where they lie, as a grid-reference file's points are.
void ForwardPass::ConvertSourcePoint(const PointSource& source, const SourcePoint& each, std::uint64_t feature)
{
    const std::int64_t point = steps_.CountPoint();
    if (source.coordinates == SourceCoordinates::GridMetres) {
        if (const auto fault = judge_.Position(projection_.Inverse(each.x, each.y)))
            steps_.Report(*fault, feature, MetresText(each.x, each.y), 0, point);
        points_.AddMetres(each.x, each.y);
        return;
    }
    const LatLon at{each.x, each.y};
    const JudgedPoint judged = judge_.Judge(at);
    if (judged.fault) steps_.Report(*judged.fault, feature, PointText(at), 0, point);
    if (judged.ballpark) steps_.Report(ReportKind::BallparkDatum, feature, PointText(at), 0, point);
    points_.Add(at.latitude, at.longitude);
}
