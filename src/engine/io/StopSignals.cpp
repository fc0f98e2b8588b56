#include "engine/io/StopSignals.h"

#include <csignal>
#include <unistd.h>

#include "engine/io/InOutError.h"

namespace {

// The program's own requests; a module's `requests` points at its
// program's from the moment it is loaded.
StopRequests ownRequests;
StopRequests* requests = &ownRequests;

// A stop that lands between the file layer's look at the flags and the
// system call it then makes would find that call blocked for good (a FIFO
// nobody writes). The alarm interrupts it a second later, and again every
// second, until the run has seen the request.
constexpr unsigned RepokeSeconds = 1;

extern "C" void OnStopSignal(int signal)
{
    if (signal == SIGINT && !requests->cancel) {
        requests->cancel = 1;
        return;
    }
    if (!requests->signal) requests->signal = signal;
    ::alarm(RepokeSeconds);
}

extern "C" void OnAlarm(int)
{
    if (requests->signal) ::alarm(RepokeSeconds);
}

void Handle(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocked call returns EINTR
    ::sigaction(signal, &action, nullptr);
}

}  // namespace

namespace StopSignals {

void Install()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) Handle(signal, OnStopSignal);
    Handle(SIGALRM, OnAlarm);
    IgnoreBrokenPipes();
}

void InstallWithoutCtrlC()
{
    for (const int signal : {SIGTERM, SIGHUP}) Handle(signal, OnStopSignal);
    Handle(SIGALRM, OnAlarm);
    IgnoreBrokenPipes();
}

void IgnoreBrokenPipes()
{
    Handle(SIGPIPE, SIG_IGN);
}

bool CancelRequested() noexcept
{
    return requests->cancel != 0;
}

int StopSignal() noexcept
{
    return requests->signal;
}

void ThrowIfStopped(bool cancelStops)
{
    if (const int signal = requests->signal) throw Interrupted(signal);
    if (cancelStops && requests->cancel) throw Interrupted(SIGINT);
}

StopRequests* Requests() noexcept
{
    return requests;
}

void Settle() noexcept
{
    ::alarm(0);
}

const char* SignalName(int signal) noexcept
{
    switch (signal) {
    case SIGINT: return "Ctrl-C";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    default: return "a signal";
    }
}

}  // namespace StopSignals

extern "C" void GrivaShareStopRequests(StopRequests* program)
{
    requests = program;
}
