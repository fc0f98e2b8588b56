// The run-time's input/output error: raised by every failing file
// operation, carrying a code and the text the user sees, the file it
// happened on and the system's own reason.
//
// Codes 2 to 5 are the four kinds the user is told about by name; any
// other failure of the operating system gets the code 100 + errno and
// the text "I/O error N". The short text stays what() so the error box
// can keep it as its first line; the file, the reason and what became
// of the output are told beneath it.
#pragma once

#include <stdexcept>
#include <string>

enum InOutCode : int {
    FileNotFoundCode = 2,
    InvalidFilenameCode = 3,
    TooManyOpenFilesCode = 4,
    AccessDeniedCode = 5,
    SystemCodeBase = 100,
};

class InOutError : public std::runtime_error {
public:
    // reason: why, in the system's words ("No space left on device") or
    // the program's own; may be empty, as may the path.
    explicit InOutError(int code, std::string path = {}, std::string reason = {});

    int code() const { return code_; }
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

    // What became of the output, said after the error ("OUT was not
    // changed"); the run fills it in once it has cleaned up.
    const std::string& outputNote() const { return outputNote_; }
    void SetOutputNote(std::string note) { outputNote_ = std::move(note); }

    // One line: "PATH: TEXT (REASON); NOTE", each part only when known.
    std::string Detail() const;

private:
    int code_;
    std::string path_;
    std::string reason_;
    std::string outputNote_;
};

// A run stopped by a signal (SIGTERM, SIGHUP, a Ctrl-C that must not
// wait for a segment end) while it worked on its files. Raised as an
// input/output error so everything that cleans up after one cleans up
// after this too.
class Interrupted : public InOutError {
public:
    explicit Interrupted(int signal);
    int signal() const { return signal_; }

private:
    int signal_;
};

// "File not found", "Invalid filename", "Too many open files",
// "File access denied", or "I/O error N".
std::string InOutErrorText(int code);

// The code for a Linux errno value.
int InOutCodeFromErrno(int error);

// Raises the error for the given errno, on the file at path.
[[noreturn]] void RaiseInOutError(int error, const std::string& path = {});

// The text of the default error box: the message, then a full stop when
// its last character sorts after ".".
std::string ErrorBoxText(const std::string& message);

// The error box's text for an input/output error: the text above as its
// first line, then the file with the system's reason, then what became of
// the output.
std::string ErrorBoxText(const InOutError& error);
