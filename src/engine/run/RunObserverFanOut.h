// One observer that hands every call on to several, in the order given:
// the command line's warnings and a boundary collector watch the same run.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/run/RunObserver.h"

class RunObserverFanOut final : public RunObserver {
public:
    // Null entries are skipped, so optional observers can be listed as they are.
    RunObserverFanOut(std::initializer_list<RunObserver*> observers);

    void Reported(const OddInput& odd) override;
    void Tick(const RunProgress& progress) override;
    void PointWritten(std::int64_t easting, std::int64_t northing) override;
    void SegmentEnded() override;
    // True when any of them tells of the run's end itself.
    bool ReportsEnd() const override;

private:
    std::vector<RunObserver*> observers_;
};
