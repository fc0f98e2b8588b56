/*
 * Starts a program with its standard output and error on pipes, then reads both pipes to their
 * ends and reaps the child into a ProgramResult. Wait sets pid_ to -1 after reaping, so the
 * destructor kills and reaps only a child that Wait never collected.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace {

void Pipe(int fds[2])
{
    // With O_CLOEXEC, the only pipe ends the program keeps are the copies dup2 places on
    // descriptors 0 to 2, since dup2 clears the flag on those.
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
}

// Appends what the descriptor has; false at its end.
bool Drain(int fd, std::string& into)
{
    char chunk[4096];
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got > 0) into.append(chunk, static_cast<std::size_t>(got));
    // EINTR keeps the side open so that Wait polls it again. End of file (0) and any other error
    // close that side.
    return got > 0 || (got < 0 && errno == EINTR);
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args, int stdinFd,
                           int stdoutFd)
{
    int out[2], err[2];
    Pipe(out);
    Pipe(err);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        // SIGINT goes back to the default, because an ignored disposition would survive execv.
        // Exit status 127 means execv failed.
        const int in = stdinFd >= 0 ? stdinFd : ::open("/dev/null", O_RDONLY);
        ::dup2(in, STDIN_FILENO);
        ::dup2(stdoutFd >= 0 ? stdoutFd : out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        ::signal(SIGINT, SIG_DFL);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    // The parent closes its write ends so that each read end reaches end of file when the child
    // exits. An unused stdout pipe becomes outFd_ -1, which Wait treats as already closed.
    if (stdoutFd >= 0) ::close(out[0]);
    outFd_ = stdoutFd >= 0 ? -1 : out[0];
    errFd_ = err[0];
}

ChildProcess::~ChildProcess()
{
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (outFd_ >= 0) ::close(outFd_);
    if (errFd_ >= 0) ::close(errFd_);
}

void ChildProcess::Signal(int signal) const
{
    ::kill(pid_, signal);
}

ProgramResult ChildProcess::Wait(int timeoutSeconds)
{
    ProgramResult result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    bool outOpen = outFd_ >= 0, errOpen = true;
    while (outOpen || errOpen) {
        using std::chrono::milliseconds;
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ::kill(pid_, SIGKILL);
            break;
        }
        pollfd fds[2] = {{outOpen ? outFd_ : -1, POLLIN, 0}, {errOpen ? errFd_ : -1, POLLIN, 0}};
        // A timeout (0) or an error such as EINTR goes back to the deadline check. poll ignores
        // entries whose descriptor is -1.
        if (::poll(fds, 2, static_cast<int>(left.count())) <= 0) continue;
        if (fds[0].revents != 0) outOpen = Drain(outFd_, result.out);
        if (fds[1].revents != 0) errOpen = Drain(errFd_, result.err);
    }

    int status = 0;
    ::waitpid(pid_, &status, 0);
    // Marks the child as reaped, so the destructor does not signal the process ID again.
    pid_ = -1;
    // A side still open means the deadline ended the loop. For example, a child killed by SIGTERM
    // gives 128 + 15 = 143.
    if (outOpen || errOpen)
        result.status = -1;
    else if (WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.status = 128 + WTERMSIG(status);
    return result;
}

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args)
{
    return ChildProcess(program, args).Wait();
}
