#include "PointStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string_view>
#include <vector>

#include "ConsoleHost.h"
#include "ExitStatus.h"
#include "SettingChecks.h"
#include "engine/io/TextFile.h"
#include "engine/run/PointService.h"

namespace {

// Why a line got no answer, after "line N: 'TEXT': ".
const char* Why(PointRefusal refusal, bool reverse)
{
    switch (refusal) {
    case PointRefusal::NotTwoFields: return "not two fields separated by blanks, a tab or a comma";
    case PointRefusal::NotAnAngle: return "cannot read the latitude or longitude";
    case PointRefusal::NotMetres: return "not an easting and a northing in metres";
    case PointRefusal::NoPlace:
        return reverse ? "no latitude and longitude on this grid"
                       : "latitude beyond 90 degrees or longitude beyond 180 degrees";
    }
    return "cannot be converted";
}

// The service's answers and what it found, to the terminal.
class StreamOutput {
public:
    StreamOutput(PointService& service, ConsoleHost& host, bool reverse)
        : service_(service), host_(host), reverse_(reverse)
    {
    }

    void Add(std::string_view text, std::uint64_t line)
    {
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
        const PointNotes notes = service_.AddLine(text, line);
        if (notes.refusal) {
            ++failed_;
            host_.ReportError("line " + std::to_string(line) + ": '" + std::string(text.substr(0, 80)) +
                              "': " + Why(*notes.refusal, reverse_));
        }
        for (const OddInput& odd : notes.warnings) Tell(odd);
        if (service_.BlockFull()) Flush();
    }

    // Answers and writes the block read so far.
    void Flush()
    {
        if (service_.BlockEmpty()) return;
        for (const OddInput& odd : service_.AnswerBlock(out_)) Tell(odd);
        std::cout.write(out_.data(), static_cast<std::streamsize>(out_.size()));
        out_.clear();
    }

    std::uint64_t failed() const { return failed_; }
    const RunReport& report() const { return report_; }

private:
    void Tell(const OddInput& odd)
    {
        report_.Add(odd);
        host_.Reported(odd);
    }

    PointService& service_;
    ConsoleHost& host_;
    bool reverse_;
    std::string out_;
    std::uint64_t failed_ = 0;
    RunReport report_;
};

// The input's bytes, read as they come: a whole buffer of a regular
// file at a time, and from a pipe or a terminal whatever has arrived, so
// that a line a co-process wrote is answered before it writes the next.
class LineReader {
public:
    explicit LineReader(int fd) : fd_(fd), buffer_(64 * 1024) {}

    // Calls take(line) for every whole line one read() brought, without
    // its line end, and at the end of the input for a last line that has
    // none; take returns false to stop. False at the end of the input,
    // on an error (error() tells it) or when take stopped.
    template <typename Take>
    bool ReadSome(Take&& take)
    {
        if (filled_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);  // a line longer than the buffer
        ssize_t got = 0;
        do {
            got = ::read(fd_, buffer_.data() + filled_, buffer_.size() - filled_);
        } while (got < 0 && errno == EINTR);
        if (got < 0) {
            error_ = errno;
            return false;
        }
        if (got == 0) {
            if (filled_ != 0) take(std::string_view(buffer_.data(), filled_));
            filled_ = 0;
            return false;
        }
        const std::size_t scanned = filled_;
        filled_ += static_cast<std::size_t>(got);
        std::size_t begin = 0;
        const char* from = buffer_.data() + scanned;
        while (const void* found = std::memchr(from, '\n', filled_ - static_cast<std::size_t>(from - buffer_.data()))) {
            const char* end = static_cast<const char*>(found);
            if (!take(std::string_view(buffer_.data() + begin, static_cast<std::size_t>(end - buffer_.data()) - begin)))
                return false;
            begin = static_cast<std::size_t>(end - buffer_.data()) + 1;
            from = end + 1;
        }
        std::memmove(buffer_.data(), buffer_.data() + begin, filled_ - begin);
        filled_ -= begin;
        return true;
    }

    int error() const { return error_; }

private:
    int fd_;
    int error_ = 0;
    std::vector<char> buffer_;
    std::size_t filled_ = 0;
};

struct FdCloser {
    int fd = -1;
    ~FdCloser()
    {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

int ConvertPointStream(const Arguments& args)
{
    ConsoleHost host({false, args.quiet, true, {}});
    const GridChoice grid = CheckedGrid(args.grid, args.meridian, host);
    PointService service(grid.system, grid.meridian, CheckedDatum(args.datum),
                         args.reverse ? RunDirection::ToLatLong : RunDirection::ToGrid);
    StreamOutput stream(service, host, args.reverse);

    const std::string path = args.points.value_or("");
    const std::string inputName = path.empty() ? "standard input" : path;  // as errors name it
    FdCloser file;
    int in = STDIN_FILENO;
    if (!path.empty() && path != StandardStreamArgument) {
        file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file.fd < 0) {
            const int error = errno;
            host.ReportError(path + ": " + (error == ENOENT ? std::string("no such file") : std::strerror(error)));
            return ExitStatus::Failed;
        }
        in = file.fd;
    }
    // A file is answered a block at a time, for speed; anything else (a
    // pipe, a terminal) as soon as its lines are read, as a filter must.
    struct stat status {};
    const bool answerAsRead = ::fstat(in, &status) != 0 || !S_ISREG(status.st_mode);

    LineReader reader(in);
    std::uint64_t line = 0;
    bool utf16 = false;
    const auto take = [&](std::string_view text) {
        if (line == 0) {
            // A mark an editor put before the first line, as a file run takes it.
            const TextStart start = InspectTextStart(text);
            if (start.utf16) {
                utf16 = true;
                return false;
            }
            text.remove_prefix(start.markLength);
        }
        stream.Add(text, ++line);
        // The reader went away (`| head -1`): no answer can arrive, so
        // the stream stops at once.
        return static_cast<bool>(std::cout);
    };
    bool more = true;
    while (more) {
        more = reader.ReadSome(take);
        if (more && answerAsRead && std::cout) {
            stream.Flush();
            std::cout.flush();
        }
        // The failed write is told once, as the file mode tells it
        // (FinishOutput), with its errno kept.
        if (!std::cout) return ExitStatus::Failed;
    }
    if (utf16) {
        host.ReportError(inputName + ": " + std::string(Utf16Refusal));
        return ExitStatus::Failed;
    }
    const int readError = reader.error();
    stream.Flush();
    if (!std::cout) return ExitStatus::Failed;

    RunSummary summary;
    summary.report = stream.report();
    host.ReportEnd(summary, {});
    if (const std::string transformation = service.Transformation(); !transformation.empty())
        host.ReportInfo(transformation);
    if (readError != 0) {
        host.ReportError(inputName + ": " + std::strerror(readError));
        return ExitStatus::Failed;
    }
    if (stream.failed() != 0) return ExitStatus::Failed;
    if (args.strict && host.WarningsPrinted() != 0) return ExitStatus::Warnings;
    return ExitStatus::Done;
}
