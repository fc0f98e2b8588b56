// --report FILE.json: what a file run did, for scripts. The fields are
// described in docs/command-line.md and the manual page.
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
};

// One run's report: a JSON object.
std::string RunReportText(const ReportFacts& facts);

// The report of --output-dir: each file's object, in the order given, and
// the exit status of the whole.
std::string ManyRunsReportText(const std::vector<std::string>& runs, int exitStatus);
