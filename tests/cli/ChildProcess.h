// Runs a program as a child process with its standard output and error
// captured, for end-to-end tests of the command line.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

struct ProgramResult {
    int status = -1;  // exit status, 128 + signal when killed, -1 after a timeout
    std::string out;
    std::string err;
};

class ChildProcess {
public:
    // Standard input comes from stdinFd, or from /dev/null when it is -1;
    // standard output goes to stdoutFd instead of being captured when it
    // is not -1.
    ChildProcess(const std::string& program, const std::vector<std::string>& args, int stdinFd = -1,
                 int stdoutFd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    void Signal(int signal) const;
    // Reads both outputs to their ends and reaps the child. A child still
    // running after the timeout is killed.
    ProgramResult Wait(int timeoutSeconds = 30);

private:
    pid_t pid_ = -1;
    int outFd_ = -1;
    int errFd_ = -1;
};

// Runs the program to its end with standard input from /dev/null.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args);
