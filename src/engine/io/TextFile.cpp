#include "engine/io/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/GisContent.h"
#include "engine/io/InOutError.h"
#include "engine/io/StopSignals.h"

namespace {

// Opening may wait (a FIFO without a partner); a Ctrl-C then stops it at
// once, since nothing has been written that a cancel could keep.
int OpenOrRaise(const std::string& path, int flags)
{
    if (path.empty()) throw InOutError(InvalidFilenameCode, path);
    if (path.find('\0') != std::string::npos) throw InOutError(InvalidFilenameCode, path);
    for (;;) {
        StopSignals::ThrowIfStopped(true);
        const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0) return fd;
        if (errno != EINTR) RaiseInOutError(errno, path);
    }
}

// Byte-order marks, as an editor puts them at the start of a text.
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LittleMark = "\xFF\xFE";
constexpr std::string_view Utf16BigMark = "\xFE\xFF";

// Whether the first bytes read could still grow into a mark: a slow pipe
// may hand a mark over a byte at a time.
bool CouldBeMarkStart(std::string_view start)
{
    for (const std::string_view mark : {Utf8Mark, Utf16LittleMark, Utf16BigMark})
        if (start.size() < mark.size() && mark.starts_with(start)) return true;
    return false;
}

// What may follow the end-of-file character without a word: the blanks
// and line ends an editor or a copy adds.
bool OnlyBlanks(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == TextInput::EndOfFileChar;
    });
}

// A descriptor of its own for a standard stream, so that closing it
// leaves the stream to the rest of the program.
int DuplicateOrRaise(int fd, const std::string& path)
{
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    if (copy < 0) RaiseInOutError(errno, path);
    return copy;
}

}  // namespace

TextInput::~TextInput()
{
    if (fd_ >= 0) ::close(fd_);
}

void TextInput::Open(const std::string& path)
{
    if (fd_ >= 0) Close();
    fd_ = path == StandardInputPath ? DuplicateOrRaise(STDIN_FILENO, path) : OpenOrRaise(path, O_RDONLY);
    path_ = path;
    // The file's identity guards the output against overwriting it, so a
    // failure here is an error, not a guard quietly switched off.
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        const int error = errno;
        Close();
        RaiseInOutError(error, path);
    }
    // Only a regular file's size says how much is to come.
    fileSize_ = S_ISREG(info.st_mode) ? static_cast<std::uint64_t>(info.st_size) : 0;
    device_ = info.st_dev;
    inode_ = info.st_ino;
    started_ = ended_ = markPending_ = false;
    pastMarkFrom_ = pastMarkTo_ = 0;
    bytesAfterMark_ = endMarkLine_ = 0;
    pos_ = end_ = 0;
    consumedBefore_ = 0;
    lineFeeds_ = returns_ = 0;
    countedTo_ = 0;
}

void TextInput::CountLineEnds(std::size_t upTo) const
{
    // Both kinds in one pass over the characters; the compiler turns the
    // loop into vector compares. The per-block counts fit the bytes.
    constexpr std::size_t Block = 255;
    for (std::size_t at = countedTo_; at < upTo;) {
        const std::size_t stop = std::min(upTo, at + Block);
        std::uint8_t feeds = 0, returns = 0;
        for (; at < stop; ++at) {
            feeds = static_cast<std::uint8_t>(feeds + (buffer_[at] == '\n'));
            returns = static_cast<std::uint8_t>(returns + (buffer_[at] == '\r'));
        }
        lineFeeds_ += feeds;
        returns_ += returns;
    }
    countedTo_ = upTo;
}

std::uint64_t TextInput::LineNumber() const
{
    CountLineEnds(pos_);
    // CR LF and LF files count their line feeds, old CR files their returns.
    return 1 + std::max(lineFeeds_, returns_);
}

void TextInput::Close()
{
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    ended_ = true;
    CountLineEnds(pos_);
    pos_ = end_ = countedTo_ = 0;
    if (::close(fd) != 0 && errno != EINTR) RaiseInOutError(errno, path_);
}

std::size_t TextInput::ReadSome(char* into, std::size_t room)
{
    for (;;) {
        StopSignals::ThrowIfStopped();
        const ssize_t got = ::read(fd_, into, room);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) RaiseInOutError(errno, path_);
    }
}

// The input's first read: a byte-order mark is read whole, then passed
// over (UTF-8) or refused (UTF-16). Returns the bytes now in the buffer.
std::size_t TextInput::ReadStart(std::size_t got)
{
    started_ = true;
    while (got > 0 && CouldBeMarkStart({buffer_, got})) {
        const std::size_t more = ReadSome(buffer_ + got, BufferSize - got);
        if (more == 0) break;
        got += more;
    }
    const TextStart start = InspectTextStart({buffer_, got});
    if (start.utf16) throw InOutError(AccessDeniedCode, path_, std::string(Utf16Refusal));
    // A named GIS file never comes here; one on standard input would be
    // read as text that holds no point.
    if (path_ == StandardInputPath)
        if (const GisContent gis = GisContentOf({buffer_, got}); gis != GisContent::None)
            throw InOutError(AccessDeniedCode, path_, GisContentRefusal(gis));
    pos_ = start.markLength;
    return got;
}

TextStart InspectTextStart(std::string_view start)
{
    if (start.starts_with(Utf16LittleMark) || start.starts_with(Utf16BigMark)) return {0, true};
    return {start.starts_with(Utf8Mark) ? Utf8Mark.size() : 0, false};
}

bool TextInput::Refill()
{
    if (fd_ < 0) return false;
    while (!ended_) {
        consumedBefore_ += end_;
        CountLineEnds(end_);
        pos_ = end_ = countedTo_ = 0;
        std::size_t got = ReadSome(buffer_, BufferSize);
        if (!started_) got = ReadStart(got);
        if (got == 0) {
            ended_ = true;
            return false;
        }
        // The end-of-file character ends the input for good.
        if (const void* eof = std::memchr(buffer_ + pos_, EndOfFileChar, got - pos_)) {
            end_ = static_cast<std::size_t>(static_cast<const char*>(eof) - buffer_);
            ended_ = markPending_ = true;
            pastMarkFrom_ = end_ + 1;
            pastMarkTo_ = got;
            if (end_ > pos_) return true;
            break;
        }
        end_ = got;
        if (end_ > pos_) return true;  // else the buffer held a byte-order mark alone
    }
    if (markPending_) CountPastMark();
    return false;
}

// Everything up to the mark is consumed: what follows it is read to the
// end, only to be counted. Nothing of it reaches a reader.
void TextInput::CountPastMark()
{
    markPending_ = false;
    const std::uint64_t line = LineNumber();
    std::uint64_t count = pastMarkTo_ - pastMarkFrom_;
    bool text = !OnlyBlanks({buffer_ + pastMarkFrom_, static_cast<std::size_t>(count)});
    consumedBefore_ += end_;
    CountLineEnds(end_);
    pos_ = end_ = countedTo_ = 0;
    for (std::size_t got; (got = ReadSome(buffer_, BufferSize)) > 0;) {
        count += got;
        text = text || !OnlyBlanks({buffer_, got});
    }
    if (!text) return;
    bytesAfterMark_ = count;
    endMarkLine_ = line;
}

TextOutput::~TextOutput()
{
    Abandon();
}

void TextOutput::Create(const std::string& path)
{
    if (fd_ >= 0) Close();
    if (path.empty() || path.find('\0') != std::string::npos) throw InOutError(InvalidFilenameCode, path);
    path_ = path;
    used_ = 0;
    if (path == StandardOutputPath) {
        placement_ = Placement::InPlace;
        fd_ = DuplicateOrRaise(STDOUT_FILENO, path);
        return;
    }

    // The kernel's own look through the links decides what is there; the
    // link texts only say in which folder the file to replace lies.
    struct stat existing {};
    bool exists = ::stat(path.c_str(), &existing) == 0;
    if (!exists) RefuseUnfollowableLink(path, errno);
    const std::optional<std::string> target = FollowLinks(path);
    if ((exists && !S_ISREG(existing.st_mode)) || !target) {
        placement_ = Placement::InPlace;
        fd_ = OpenOrRaise(path, O_WRONLY | O_CREAT | O_TRUNC);
        return;
    }
    target_ = *target;
    // Replacing by rename needs no right to write the old file, but a
    // read-only output should stay refused, as it always was.
    // A file another run has just swapped out is gone from here: one
    // is then made anew.
    if (exists && ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
        if (errno != ENOENT) RaiseInOutError(errno, path);
        exists = false;
    }
    temporary_ = CreateTemporaryBeside(target_, exists ? &existing : nullptr, path);
    fd_ = temporary_.fd;
    placement_ = exists ? Placement::Replacing : Placement::Creating;
}

void TextOutput::WriteThrough(std::string_view text)
{
    while (!text.empty()) {
        StopSignals::ThrowIfStopped();
        const ssize_t put = ::write(fd_, text.data(), text.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            RaiseInOutError(errno, path_);
        }
        text.remove_prefix(static_cast<std::size_t>(put));
    }
}

void TextOutput::Flush()
{
    if (used_ == 0 || fd_ < 0) return;
    const std::size_t count = used_;
    used_ = 0;
    WriteThrough({buffer_, count});
}

void TextOutput::Take(const std::string& written)
{
    if (placement_ == Placement::InPlace || !Adopt(written)) CopyIn(written);
    ::unlink(written.c_str());
}

// The written file takes the temporary file's place, mode and owner, and
// is then sealed as the temporary file would have been.
bool TextOutput::Adopt(const std::string& written)
{
    struct stat wanted {};
    if (fd_ < 0 || used_ != 0 || ::fstat(fd_, &wanted) != 0) return false;
    const int fd = ::open(written.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    [[maybe_unused]] const int owned = ::fchown(fd, wanted.st_uid, wanted.st_gid);
    if (::fchmod(fd, wanted.st_mode & 07777) != 0 || ::rename(written.c_str(), temporary_.path.c_str()) != 0) {
        ::close(fd);
        return false;
    }
    ::close(fd_);
    fd_ = temporary_.fd = fd;
    return true;
}

void TextOutput::CopyIn(const std::string& written)
{
    const int from = ::open(written.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) RaiseInOutError(errno, path_);
    try {
        for (;;) {
            Flush();
            StopSignals::ThrowIfStopped();
            const ssize_t got = ::read(from, buffer_, BufferSize);
            if (got == 0) break;
            if (got < 0 && errno != EINTR) RaiseInOutError(errno, path_);
            used_ = got > 0 ? static_cast<std::size_t>(got) : 0;
        }
    } catch (...) {
        ::close(from);
        throw;
    }
    ::close(from);
}

void TextOutput::Close()
{
    Seal();
    MoveIn();
}

void TextOutput::Seal()
{
    if (fd_ < 0) return;
    try {
        Flush();
    } catch (...) {
        Abandon();
        throw;
    }
    const int fd = fd_;
    fd_ = -1;
    if (placement_ == Placement::InPlace) {
        if (::close(fd) != 0 && errno != EINTR) RaiseInOutError(errno, path_);
        return;
    }
    ::Seal(temporary_, path_);  // closes it, whatever happens
}

void TextOutput::MoveIn()
{
    if (placement_ == Placement::InPlace || temporary_.path.empty()) return;
    ::MoveIn(temporary_, target_, path_);
    RemoveLeftTemporaries(target_);
}

void TextOutput::Abandon() noexcept
{
    if (placement_ != Placement::InPlace) {
        Discard(temporary_);  // also once sealed and not yet moved in
        fd_ = -1;
        used_ = 0;
    }
    if (fd_ < 0) return;
    // What the run wrote before the failure is the user's: let it out.
    try {
        Flush();
    } catch (...) {
    }
    ::close(fd_);
    fd_ = -1;
    used_ = 0;
}
