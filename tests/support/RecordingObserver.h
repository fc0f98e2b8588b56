// An observer for tests that records every call of a run as one line of
// text: "EASTING,NORTHING" per point, "-1" per segment end, and
// "line L point P: CASE" per report.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/run/RunObserver.h"

class RecordingObserver : public RunObserver {
public:
    std::vector<std::string> seen;
    void PointWritten(std::int64_t easting, std::int64_t northing) override
    {
        seen.push_back(std::to_string(easting) + "," + std::to_string(northing));
    }
    void SegmentEnded() override { seen.push_back("-1"); }
    void Reported(const OddInput& odd) override
    {
        seen.push_back("line " + std::to_string(odd.line) + " point " + std::to_string(odd.point) + ": " +
                       DescribeCase(odd));
    }
};
