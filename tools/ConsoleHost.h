// The conversion run's host on a terminal: message boxes become lines on
// standard error, the replace question is asked on an interactive
// terminal, progress is a bar, and Ctrl-C acts as Cancel (StopSignals.h).
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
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
    void TransformationUsed(const std::string& text) override;

    // Prints "griva-convert: error: TEXT".
    void ReportError(const std::string& text);

private:
    MsgAnswer AskReplace(const std::string& question);
    void PrintLine(const char* label, const std::string& text);
    void ClearBar();
    void DrawBar(const RunProgress& progress);

    // A warning line for each of the first few cases of a kind; the run's
    // closing lines give every total.
    static constexpr std::uint64_t WarningsPerKind = 10;
    std::array<std::uint64_t, ReportKindCount> warned_{};

    Options options_;
    bool showBar_ = false;
    bool barDrawn_ = false;
    std::chrono::steady_clock::time_point lastDraw_{};
};
