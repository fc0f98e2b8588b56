// The run's side of the RunSteps port, in a class of its own so that the
// passes and the run that chooses them never call each other: a pass
// reports, ends segments, ticks and counts points here, and this keeps
// the tally in the run's summary, shows it on the progress display and
// tells the observer. It lives for one pass, between the opened files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/run/NothingRead.h"
#include "engine/run/ProgressDisplay.h"
#include "engine/run/RunObserver.h"
#include "engine/run/RunSteps.h"
#include "engine/run/RunSummary.h"

class GridPointWriter;

class PassSteps final : public RunSteps {
public:
    // inFeatures: the places of the cases are a GIS file's features, not lines.
    PassSteps(RunSummary& summary, RunProgress& position, NothingRead& nothingRead, ProgressDisplay& progress,
              RunObserver& observer, GridPointWriter& points, bool inFeatures)
        : summary_(summary), position_(position), nothingRead_(nothingRead), progress_(progress),
          observer_(observer), points_(points), inFeatures_(inFeatures)
    {
    }

    void Report(ReportKind kind, std::uint64_t line, std::string token, std::uint64_t amount = 0,
                std::int64_t point = -1) override;
    void SawNoPoint(std::string_view text) override;
    bool EndSegment(std::uint64_t done) override;
    void Tick(std::uint64_t done) override;
    std::int64_t CountPoint() override;
    std::int64_t PointsCounted() const override { return summary_.pointsWritten; }

private:
    RunSummary& summary_;
    RunProgress& position_;
    NothingRead& nothingRead_;
    ProgressDisplay& progress_;
    RunObserver& observer_;
    GridPointWriter& points_;
    bool inFeatures_;
};
