// The conversion run's host on a terminal: message boxes become lines on
// standard error, the replace question is asked on an interactive
// terminal, progress is a bar, and Ctrl-C acts as Cancel (StopSignals.h).
// Odd input is one warning line per case, up to ten of a kind, and one
// line with the rest of that kind's count at the end; the end itself is
// an info line.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/run/ConversionRun.h"

// True when standard error is a terminal that takes escape codes: not
// redirected, and TERM set to something other than "dumb".
bool TerminalTakesEscapes();

class ConsoleHost : public RunHost {
public:
    struct Options {
        bool assumeYes = false;  // replace an existing output without asking
        bool quiet = false;      // warnings and errors only
        bool inputOnStdin = false;  // standard input holds the data: never read an answer from it
        std::string subject;     // with many files: the input each line is about, before its text
    };

    explicit ConsoleHost(Options options);

    // The run's messages in a terminal's words: a missing input is an
    // error line, the replace question a prompt, the rest their English.
    MsgAnswer MessageDlg(const RunMessage& message) override;
    void BeginProgress() override;
    void ShowProgress(const ProgressLine& line) override;
    bool Cancelled() const override;
    void HideProgress() override;
    void Reported(const OddInput& odd) override;
    void Tick(const RunProgress& progress) override;
    bool ReportsEnd() const override { return true; }

    // The lines that close a run that got as far as converting: the count
    // of each kind of odd input not shown case by case (a warning), then
    // how the run ended (info).
    void ReportEnd(const RunSummary& summary, const std::string& outPath);

    // Prints "griva-convert: warning: TEXT" (counted for --strict).
    void ReportWarning(const std::string& text);
    // Prints "griva-convert: error: TEXT".
    void ReportError(const std::string& text);
    // Prints "griva-convert: info: TEXT" unless quiet.
    void ReportInfo(const std::string& text);

    // How many warning lines were printed, for --strict.
    std::uint64_t WarningsPrinted() const { return warnings_; }
    // Every warning and error line printed, as printed without the
    // program's name and the label, for the report.
    const std::vector<std::string>& WarningLines() const { return warningLines_; }
    const std::vector<std::string>& ErrorLines() const { return errorLines_; }
    // The cases shown one by one, in the order met (ten of a kind at most).
    const std::vector<OddInput>& CasesShown() const { return cases_; }

private:
    MsgAnswer AskReplace(const RunMessage& question);
    void PrintLine(const char* label, const std::string& text);
    void ClearBar();
    void DrawBar(const RunProgress& progress);

    Options options_;
    bool showBar_ = false;
    bool barDrawn_ = false;
    std::uint64_t warnings_ = 0;
    std::vector<OddInput> cases_;
    std::vector<std::string> warningLines_;
    std::vector<std::string> errorLines_;
    std::chrono::steady_clock::time_point lastDraw_{};
    std::array<std::uint64_t, ReportKindCount> shown_{};
};
