// --report FILE.json: what a file run did, for scripts. The fields are
// described in docs/command-line.md and the manual page. One file and
// many take the same shape: a schema version, an object per file in
// "files", and the exit status of the whole.
#pragma once

#include <string>
#include <vector>

#include "engine/run/ConversionRun.h"

struct ReportFacts {
    const SettingsTexts& texts;
    const ConversionSettings& settings;  // as the verdict read them
    const PointSource* source;           // a GIS file's points, when they were read
    const std::string& layer;  // --layer, or empty
    const RunSummary& summary;
    const std::vector<OddInput>& cases;  // the cases shown one by one
    const std::string& error;            // the error that ended the run, or empty
    int exitStatus;
    const std::vector<std::string>& warnings;  // every warning line printed
    const std::vector<std::string>& errors;    // every error line printed
};

// Raised whenever a field changes meaning or a field is taken away; new
// fields may come without it.
inline constexpr int ReportSchemaVersion = 2;

// One run's report: a JSON object.
std::string RunReportText(const ReportFacts& facts);

// The whole report: each file's object, in the order given (one without
// --output-dir), and the exit status of the whole.
std::string ManyRunsReportText(const std::vector<std::string>& runs, int exitStatus);
