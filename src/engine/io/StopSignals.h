// Signals that end a run early, and the requests they leave behind.
//
// The handlers only set flags (and arm an alarm, see the source); the file
// layer reads them before each system call and whenever one is
// interrupted, and raises Interrupted so the run unwinds and cleans up in
// ordinary code. The handlers are installed without SA_RESTART, so a run
// blocked in open(), read() or write() gets EINTR and sees the request at
// once.
//
// A first Ctrl-C asks for a cancel, which the run honours at the next
// segment end (or at once while a file is still being opened, when there
// is nothing to keep); a second Ctrl-C, SIGTERM or SIGHUP asks it to stop
// at once. SIGPIPE is ignored, so a closed pipe is an ordinary write error.
//
// The requests exist once in a process. A module (griva-gis.so, say)
// links the engine's libraries again and so has flags of its own, which
// no handler would ever set; the module loader (ModuleLoader.h) points
// them at the program's as it loads the module, and the module's code
// then sees every stop the program's handlers record.
#pragma once

#include <csignal>

// What the handlers record; read through StopSignals alone.
struct StopRequests {
    volatile std::sig_atomic_t cancel = 0;  // Ctrl-C once
    volatile std::sig_atomic_t signal = 0;  // the signal that asked to stop at once
};

// Makes a module read `program`'s requests in place of its own; a module
// that links this file exports it, and the loader calls it.
extern "C" __attribute__((visibility("default"))) void GrivaShareStopRequests(StopRequests* program);
inline constexpr const char* ShareStopRequestsName = "GrivaShareStopRequests";

namespace StopSignals {

// Installs the handlers; for a program that runs one conversion and ends.
void Install();
// SIGTERM and SIGHUP only, for the desktop program: a run stops at once
// as above, and the window ends itself when it sees StopSignal(). Ctrl-C
// in a terminal that started it keeps its usual effect.
void InstallWithoutCtrlC();
// Only the last part of Install(): a closed pipe becomes EPIPE.
void IgnoreBrokenPipes();

// True once Ctrl-C has been pressed.
bool CancelRequested() noexcept;
// The signal that asked for a stop at once, 0 when none has.
int StopSignal() noexcept;

// Raises Interrupted when a stop has been asked for, and also after a
// mere cancel when cancelStops is set.
void ThrowIfStopped(bool cancelStops = false);

// The alarm armed by a stop is no longer needed: the run has unwound.
void Settle() noexcept;

// The name a person knows the signal by ("Ctrl-C", "SIGTERM").
const char* SignalName(int signal) noexcept;

// The requests this code reads: its own, or the program's in a module.
StopRequests* Requests() noexcept;

}  // namespace StopSignals
