// --report FILE.json: what a file run did, for scripts. The fields are
// described in the README and the manual page.
#pragma once

#include <string>

#include "engine/run/ConversionRun.h"

class ConsoleHost;

struct ReportFacts {
    const SettingsTexts& texts;
    const RunSummary& summary;
    const std::string& error;  // the error that ended the run, or empty
    int exitStatus;
};

// The report's text.
std::string RunReportText(const ReportFacts& facts, const ConsoleHost& host);

// Writes it whole (replacing any file there); false, with an error
// printed, when it cannot be written.
bool WriteRunReport(const std::string& path, const ReportFacts& facts, ConsoleHost& host);
