// The run-time's input/output error: raised by every failing file
// operation, carrying a code and the text the user sees.
//
// Codes 2 to 5 are the four kinds the user is told about by name; any
// other failure of the operating system gets the code 100 + errno and
// the text "I/O error N".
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
    explicit InOutError(int code);
    int code() const { return code_; }

private:
    int code_;
};

// "File not found", "Invalid filename", "Too many open files",
// "File access denied", or "I/O error N".
std::string InOutErrorText(int code);

// The code for a Linux errno value.
int InOutCodeFromErrno(int error);

// Raises the error for the current errno.
[[noreturn]] void RaiseInOutError(int error);

// The text of the default error box: the message, then a full stop when
// its last character sorts after ".".
std::string ErrorBoxText(const std::string& message);
