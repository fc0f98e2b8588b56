// What a run did, for the host to tell and for the finished box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/datum/DatumOperation.h"
#include "engine/run/NothingRead.h"
#include "engine/run/RunReport.h"
#include "engine/run/RunSettings.h"

enum class RunEnd {
    Refused,    // a test failed, or the replace question was answered No
    Complete,   // the whole input was converted
    Cancelled,  // stopped at a segment end after Cancel
    Busy,       // another run is in progress; nothing was done
};

struct RunSummary {
    RunEnd end = RunEnd::Refused;
    std::int64_t pointsWritten = 0;
    std::int64_t markersWritten = 0;
    RunReport report;  // the odd input met, by kind
    // With WGS 84 input: which datum transformation PROJ used, and its
    // accuracy. Empty otherwise.
    std::string transformation;
    // The same operations as facts, for a report a script reads.
    std::vector<DatumOperation> operations;
    // With a GIS file: what was read and how its CRS was taken.
    std::string source;
    // A warning when no point was written from an input that held some
    // text (see NothingRead.h); empty otherwise.
    std::string nothingRead;
    NothingReadShape nothingReadShape = NothingReadShape::None;  // the same, as a value
    ConversionSettings settings;  // as read, once they passed their tests
};

// The paragraphs that follow "Conversion Finished" in the finished box:
// what nothing read means, the GIS source, the datum transformation used,
// a paragraph per kind of odd input met; each in English.
std::vector<std::string> FinishedNotes(const RunSummary& summary);
