// What a host may watch of a run beyond its message boxes and progress
// lines: odd input as it is found, and ticks for a progress bar. Every
// member has a default that does nothing, so a host overrides only what
// it shows.
#pragma once

#include <cstdint>
#include <string>

#include "engine/run/RunReport.h"

// How far a run has got, for hosts that show it between segment ends.
struct RunProgress {
    std::uint64_t bytesRead = 0;
    std::uint64_t totalBytes = 0;
    std::int64_t segment = 1;
    std::int64_t segmentPoints = 0;
    std::int64_t totalPoints = 0;
};

class RunObserver {
public:
    virtual ~RunObserver() = default;
    // One case of odd input, as the run meets it.
    virtual void Reported(const OddInput& /*odd*/) {}
    // Called every few thousand points and at each segment end. Handles
    // no user input: only ShowProgress does that.
    virtual void Tick(const RunProgress& /*progress*/) {}
    // Once, after the last point of a run with WGS 84 input: which datum
    // transformation PROJ used and its accuracy (RunSummary::transformation).
    virtual void TransformationUsed(const std::string& /*text*/) {}
    // Every point as written, in metres after the shifts, and every
    // segment end, in file order: for hosts that draw or export the
    // boundary.
    virtual void PointWritten(std::int64_t /*easting*/, std::int64_t /*northing*/) {}
    virtual void SegmentEnded() {}
    // True when the host tells the user of the run's end itself, from the
    // RunSummary; the run then shows no "Conversion Finished" box.
    virtual bool ReportsEnd() const { return false; }
};
