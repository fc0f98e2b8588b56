/*
 * Maps errno values onto the run-time's input/output codes and their user texts, and builds the
 * exception raised from them: RaiseInOutError passes errno through InOutCodeFromErrno, and the
 * InOutError constructor takes its message from InOutErrorText.
 */
#include "platform/InOutError.h"

#include <cerrno>

InOutError::InOutError(int code) : std::runtime_error(InOutErrorText(code)), code_(code) {}

std::string InOutErrorText(int code)
{
    switch (code) {
    case FileNotFoundCode: return "File not found";
    case InvalidFilenameCode: return "Invalid filename";
    case TooManyOpenFilesCode: return "Too many open files";
    case AccessDeniedCode: return "File access denied";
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
        // Any other errno is kept, offset by SystemCodeBase, so ENOSPC (28 on Linux) becomes 128
        // and reads "I/O error 128".
        return SystemCodeBase + error;
    }
}

void RaiseInOutError(int error)
{
    throw InOutError(InOutCodeFromErrno(error));
}

std::string ErrorBoxText(const std::string& message)
{
    // The byte is compared as unsigned. A message ending in a letter, digit or UTF-8 byte gains a
    // stop, but one ending in '.', ',', '!', ')' or a space does not, and an empty message stays
    // empty.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}
