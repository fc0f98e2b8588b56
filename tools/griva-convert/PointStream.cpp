#include "PointStream.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string_view>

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

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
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
    std::unique_ptr<std::FILE, FileCloser> file;
    std::FILE* in = stdin;
    if (!path.empty() && path != StandardStreamArgument) {
        file.reset(std::fopen(path.c_str(), "rb"));
        if (!file) {
            const int error = errno;
            host.ReportError(path + ": " + (error == ENOENT ? std::string("no such file") : std::strerror(error)));
            return ExitStatus::Failed;
        }
        in = file.get();
    }

    char* buffer = nullptr;
    std::size_t room = 0;
    std::uint64_t line = 0;
    ssize_t length = 0;
    while ((length = ::getline(&buffer, &room, in)) >= 0) {
        std::string_view text(buffer, static_cast<std::size_t>(length));
        if (line == 0) {
            // A mark an editor put before the first line, as a file run takes it.
            const TextStart start = InspectTextStart(text);
            if (start.utf16) {
                std::free(buffer);
                host.ReportError(inputName + ": " + std::string(Utf16Refusal));
                return ExitStatus::Failed;
            }
            text.remove_prefix(start.markLength);
        }
        stream.Add(text, ++line);
        // The reader went away (`| head -1`): no answer can arrive, so
        // the stream stops at once, and the failed write is told once, as
        // the file mode tells it (FinishOutput), with its errno kept.
        if (!std::cout) {
            const int writeError = errno;
            std::free(buffer);
            errno = writeError;
            return ExitStatus::Failed;
        }
    }
    const bool readFailed = std::ferror(in) != 0;
    const int readError = errno;
    std::free(buffer);
    stream.Flush();

    RunSummary summary;
    summary.report = stream.report();
    host.ReportEnd(summary, {});
    if (const std::string transformation = service.Transformation(); !transformation.empty())
        host.ReportInfo(transformation);
    if (readFailed) {
        host.ReportError(inputName + ": " + std::strerror(readError));
        return ExitStatus::Failed;
    }
    if (stream.failed() != 0) return ExitStatus::Failed;
    if (args.strict && host.WarningsPrinted() != 0) return ExitStatus::Warnings;
    return ExitStatus::Done;
}
