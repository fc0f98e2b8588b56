/*
 * Keeps the run's tallies for a pass, and writes the held grid points before the observer hears of
 * each report or tick, so that it hears of them in input order.
 */
#include "engine/run/PassSteps.h"

#include <utility>

#include "engine/run/GridPointWriter.h"
#include "engine/run/ProgressLine.h"

void PassSteps::Report(ReportKind kind, std::uint64_t line, std::string token, std::uint64_t amount,
                       std::int64_t point)
{
    // A GIS file's places are its features; a KRYN file's, its lines.
    const std::int64_t follows = (point >= 0 ? point : summary_.pointsWritten) - 1;
    // The points before the case are written before it is told.
    points_.WriteHeld();
    const OddInput odd{kind, line, std::move(token), amount, point, inFeatures_, follows};
    summary_.report.Add(odd);
    observer_.Reported(odd);
}

std::int64_t PassSteps::CountPoint()
{
    ++position_.segmentPoints;
    ++position_.totalPoints;
    return summary_.pointsWritten++;
}

void PassSteps::SawNoPoint(std::string_view text)
{
    nothingRead_.Saw(text);
}

bool PassSteps::EndSegment(std::uint64_t done)
{
    points_.EndSegment();
    ++summary_.markersWritten;
    progress_.ShowProgress(ProgressLine::SegmentConverted(position_.segment, position_.segmentPoints));
    Tick(done);
    // Cancel is read only after the marker and the tick, so the output ends on a segment's end.
    if (progress_.Cancelled()) {
        summary_.end = RunEnd::Cancelled;
        return false;
    }
    position_.segmentPoints = 0;
    ++position_.segment;
    return true;
}

void PassSteps::Tick(std::uint64_t done)
{
    points_.WriteHeld();
    position_.bytesRead = done;
    observer_.Tick(position_);
}
