/*
 * Builds the run-time's input/output errors from a code, a path and a reason. The code's short
 * text becomes what(), and Detail and ErrorBoxText lay out all the parts for a log line or a
 * dialog.
 */
#include "engine/io/InOutError.h"

#include <cerrno>
#include <cstring>

#include "engine/io/StopSignals.h"

InOutError::InOutError(int code, std::string path, std::string reason)
    : std::runtime_error(InOutErrorText(code)), code_(code), path_(std::move(path)), reason_(std::move(reason))
{
}

std::string InOutError::Detail() const
{
    // With EACCES on "a.txt" this gives "a.txt: File access denied (Permission denied)".
    std::string line = path_.empty() ? what() : path_ + ": " + what();
    if (!reason_.empty()) line += " (" + reason_ + ")";
    if (!outputNote_.empty()) line += "; " + outputNote_;
    return line;
}

Interrupted::Interrupted(int signal)
    : InOutError(SystemCodeBase + EINTR, {}, std::string("stopped by ") + StopSignals::SignalName(signal)), signal_(signal)
{
}

std::string InOutErrorText(int code)
{
    switch (code) {
    case FileNotFoundCode: return "File not found";
    case InvalidFilenameCode: return "Invalid filename";
    case TooManyOpenFilesCode: return "Too many open files";
    case AccessDeniedCode: return "File access denied";
    // Codes built from an errno show as their number, such as 100 plus EIO.
    default: return "I/O error " + std::to_string(code);
    }
}

int InOutCodeFromErrno(int error)
{
    switch (error) {
    case ENOENT:
        return FileNotFoundCode;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
        return InvalidFilenameCode;
    case EMFILE:
    case ENFILE:
        return TooManyOpenFilesCode;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
        return AccessDeniedCode;
    default:
        return SystemCodeBase + error;
    }
}

void RaiseInOutError(int error, const std::string& path)
{
    throw InOutError(InOutCodeFromErrno(error), path, std::strerror(error));
}

std::string ErrorBoxText(const std::string& message)
{
    // The unsigned cast makes UTF-8 bytes sort after "."; "error 5" gets a stop, "done!" does not.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

std::string ErrorBoxText(const InOutError& error)
{
    std::string text = ErrorBoxText(std::string(error.what()));
    if (!error.path().empty()) {
        // The reason is only shown beside a path; without a path it is left out.
        text += "\n\n" + error.path();
        if (!error.reason().empty()) text += ": " + error.reason();
    }
    if (!error.outputNote().empty()) text += "\n" + ErrorBoxText(error.outputNote());
    return text;
}
