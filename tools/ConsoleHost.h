// The conversion run's host on a terminal: message boxes become lines on
// standard error, the replace question is asked on an interactive
// terminal, progress is a bar, and Ctrl-C acts as Cancel (StopSignals.h).
#pragma once

#include <chrono>
#include <string>

#include "Grivau/ConversionRun.h"

class ConsoleHost : public RunHost {
public:
    struct Options {
        bool assumeYes = false;  // replace an existing output without asking
        bool quiet = false;      // warnings and errors only
    };

    explicit ConsoleHost(Options options);

    MsgAnswer MessageDlg(const std::string& text, MsgKind kind, MsgButtons buttons) override;
    void BeginProgress(std::string_view caption) override;
    void ShowProgress(std::uint8_t line, std::string_view text) override;
    bool Cancelled() const override;
    void HideProgress() override;
    void Reported(const OddInput& odd) override;
    void Tick(const RunProgress& progress) override;

    // Prints "griva-convert: error: TEXT".
    void ReportError(const std::string& text);

private:
    MsgAnswer AskReplace(const std::string& question);
    void PrintLine(const char* label, const std::string& text);
    void ClearBar();
    void DrawBar(const RunProgress& progress);

    Options options_;
    bool showBar_ = false;
    bool barDrawn_ = false;
    std::chrono::steady_clock::time_point lastDraw_{};
};
