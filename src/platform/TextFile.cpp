/*
 * Wraps POSIX descriptors as a buffered text reader and writer, and turns each failing call into
 * an InOutError. TextInput reads BufferSize blocks into buffer_; pos_ and end_ bound the unread
 * bytes, and consumedBefore_ sums the lengths of blocks already replaced. Line ends are counted
 * lazily up to countedTo_, so LineNumber scans only the bytes taken since the last count.
 * TextOutput gathers text in buffer_ (used_ bytes) and writes it on Flush, Close or CloseQuietly.
 */
#include "platform/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/InOutError.h"

namespace {

int OpenOrRaise(const std::string& path, int flags)
{
    // An empty path would fail as ENOENT (File not found), and a NUL would cut the name short in
    // c_str(), so both are reported as invalid filenames before open is called.
    if (path.empty()) throw InOutError(InvalidFilenameCode);
    if (path.find('\0') != std::string::npos) throw InOutError(InvalidFilenameCode);
    int fd;
    do {
        // The 0666 mode matters only when O_CREAT makes a new file, and the umask is taken from
        // it; an EINTR retries the call.
        fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) RaiseInOutError(errno);
    return fd;
}

}  // namespace

TextInput::~TextInput()
{
    if (fd_ >= 0) ::close(fd_);
}

void TextInput::Open(const std::string& path)
{
    if (fd_ >= 0) Close();
    fd_ = OpenOrRaise(path, O_RDONLY);
    struct stat info {};
    if (::fstat(fd_, &info) == 0) {
        fileSize_ = static_cast<std::uint64_t>(info.st_size);
        device_ = info.st_dev;
        inode_ = info.st_ino;
    }
    ended_ = false;
    pos_ = end_ = 0;
    consumedBefore_ = 0;
    lineFeeds_ = returns_ = 0;
    countedTo_ = 0;
}

void TextInput::CountLineEnds(std::size_t upTo) const
{
    // Only bytes between countedTo_ and upTo are scanned, so repeated calls never count a byte
    // twice; upTo must not lie below countedTo_.
    lineFeeds_ += static_cast<std::uint64_t>(std::count(buffer_ + countedTo_, buffer_ + upTo, '\n'));
    returns_ += static_cast<std::uint64_t>(std::count(buffer_ + countedTo_, buffer_ + upTo, '\r'));
    countedTo_ = upTo;
}

std::uint64_t TextInput::LineNumber() const
{
    // Counting up to pos_ gives the number of the line holding the next unread byte; after
    // "a\r\nb" is read up to the b, both counts are 1 and the result is 2.
    CountLineEnds(pos_);
    // CR LF and LF files count their line feeds, old CR files their returns.
    return 1 + std::max(lineFeeds_, returns_);
}

void TextInput::Close()
{
    if (fd_ < 0) return;
    const int fd = fd_;
    // fd_ is cleared before close, so a raised error still leaves the object closed and the
    // destructor does not close the descriptor again.
    fd_ = -1;
    ended_ = true;
    // The count is finished before the positions are zeroed, so LineNumber after Close still gives
    // the last line reached.
    CountLineEnds(pos_);
    pos_ = end_ = countedTo_ = 0;
    if (::close(fd) != 0 && errno != EINTR) RaiseInOutError(errno);
}

bool TextInput::Refill()
{
    if (ended_ || fd_ < 0) return false;
    // The whole old block is counted and added to consumedBefore_ before read overwrites buffer_.
    consumedBefore_ += end_;
    CountLineEnds(end_);
    pos_ = end_ = countedTo_ = 0;
    ssize_t got;
    do {
        got = ::read(fd_, buffer_, BufferSize);
    } while (got < 0 && errno == EINTR);
    if (got < 0) RaiseInOutError(errno);
    if (got == 0) {
        ended_ = true;
        return false;
    }
    // The end-of-file character ends the input for good.
    if (const void* eof = std::memchr(buffer_, EndOfFileChar, static_cast<std::size_t>(got))) {
        // For example, a five-byte block with that character third gives end_ 2, and ended_ stops
        // every later Refill; a block starting with it returns false at once.
        end_ = static_cast<std::size_t>(static_cast<const char*>(eof) - buffer_);
        ended_ = true;
        return end_ > 0;
    }
    end_ = static_cast<std::size_t>(got);
    return true;
}

TextOutput::~TextOutput()
{
    CloseQuietly();
}

void TextOutput::Create(const std::string& path)
{
    if (fd_ >= 0) Close();
    fd_ = OpenOrRaise(path, O_WRONLY | O_CREAT | O_TRUNC);
    used_ = 0;
}

void TextOutput::WriteThrough(std::string_view text)
{
    while (!text.empty()) {
        // write may take only part of the text; the loop drops what was written and tries again
        // with the rest.
        const ssize_t put = ::write(fd_, text.data(), text.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            RaiseInOutError(errno);
        }
        text.remove_prefix(static_cast<std::size_t>(put));
    }
}

void TextOutput::Flush()
{
    if (used_ == 0 || fd_ < 0) return;
    const std::size_t count = used_;
    // used_ is zeroed before writing, so if the write raises, the same bytes are not written a
    // second time by CloseQuietly.
    used_ = 0;
    WriteThrough({buffer_, count});
}

void TextOutput::Close()
{
    if (fd_ < 0) return;
    try {
        Flush();
    } catch (...) {
        // The descriptor is still released on a failed flush, and then the error is passed on.
        CloseQuietly();
        throw;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) RaiseInOutError(errno);
}

void TextOutput::CloseQuietly() noexcept
{
    if (fd_ < 0) return;
    try {
        Flush();
    } catch (...) {
    }
    ::close(fd_);
    fd_ = -1;
    used_ = 0;
}
