// griva-convert's exit statuses, and the two kinds of error that end it
// before any conversion.
#pragma once

#include <string>

namespace ExitStatus {
inline constexpr int Done = 0;
inline constexpr int Failed = 1;      // a file, point or output could not be converted or written
inline constexpr int Usage = 2;       // the command line or a setting's value
inline constexpr int Warnings = 3;    // --strict: done, but with warnings
inline constexpr int Cancelled = 130;
inline constexpr int SignalBase = 128;  // + the signal that stopped the run, as a shell reports it

// The worse of two statuses, for a run of many files: a stop by a signal
// over any failure, a failure over warnings, warnings over success.
int Worse(int a, int b);
}  // namespace ExitStatus

// The command line asks for something impossible: exit status 2.
struct UsageError {
    std::string message;
};

// Something the user cannot mend by other arguments: exit status 1.
struct SetupError {
    std::string message;
};
