#include "PointStream.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ConsoleHost.h"
#include "ExitStatus.h"
#include "SettingChecks.h"
#include "engine/datum/DatumStep.h"
#include "engine/grid/ConvertGrid.h"
#include "engine/grid/GridProjection.h"
#include "engine/grid/GridSystems.h"
#include "engine/io/InOutError.h"
#include "engine/io/TextFile.h"
#include "engine/run/PointJudgement.h"
#include "engine/run/ReverseRun.h"
#include "engine/text/FixedFormat.h"
#include "engine/text/ParseAngle.h"

namespace {

// The two fields of a line: split at its comma when it has one, else at
// its blanks and tabs. Nothing when there are not exactly two.
std::optional<std::pair<std::string_view, std::string_view>> Fields(std::string_view line)
{
    constexpr std::string_view Blanks = " \t\r\n\v\f";
    const auto trim = [&](std::string_view text) {
        const std::size_t start = text.find_first_not_of(Blanks);
        if (start == std::string_view::npos) return std::string_view{};
        return text.substr(start, text.find_last_not_of(Blanks) - start + 1);
    };
    line = trim(line);
    std::size_t cut = line.find(',');
    std::size_t next = cut + 1;
    if (cut == std::string_view::npos) {
        cut = line.find_first_of(Blanks);
        if (cut == std::string_view::npos) return std::nullopt;
        next = line.find_first_not_of(Blanks, cut);
    }
    const std::string_view first = trim(line.substr(0, cut));
    const std::string_view second = trim(line.substr(next));
    if (first.empty() || second.empty() || second.find_first_of(std::string(Blanks) + ",") != std::string_view::npos)
        return std::nullopt;
    return std::pair{first, second};
}

std::optional<double> Metres(std::string_view text)
{
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

// One line of the stream as it waits for its block's datum step.
struct Pending {
    enum class State { Blank, Failed, Converted } state = State::Blank;
    LatLon point{};
    std::uint64_t line = 0;
};

class StreamConverter {
public:
    StreamConverter(const Arguments& args, ConsoleHost& host)
        : grid_(CheckedGrid(args.grid, args.meridian)),
          params_(*FindGridSystem(grid_.system)),
          projection_(GridProjection(params_, grid_.meridian)),
          reverse_(args.reverse),
          host_(host)
    {
        if (grid_.verdict == GridVerdict::NotZoneMeridian)
            host_.MessageDlg(RunMessage(MessageId::NotZoneMeridian));
        if (const Datum datum = CheckedDatum(args.datum); datum != Datum::Local)
            datum_ = std::make_unique<DatumStep>(params_, datum);
        block_.reserve(ProjBlockSize);
    }

    void Add(std::string_view text, std::uint64_t line)
    {
        Pending pending;
        pending.line = line;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
        if (text.find_first_not_of(" \t\r\n\v\f") != std::string_view::npos) {
            const auto fields = Fields(text);
            if (!fields) {
                Fail(pending, text, "not two fields separated by blanks, a tab or a comma");
            } else if (reverse_) {
                ReadGridReference(pending, *fields, text);
            } else {
                ReadLatLong(pending, *fields, text);
            }
        }
        block_.push_back(pending);
        if (block_.size() == ProjBlockSize) Flush();
    }

    // Converts and writes the block read so far.
    void Flush()
    {
        if (datum_) ShiftBlock();
        for (const Pending& pending : block_) {
            if (pending.state == Pending::State::Converted) WriteAnswer(pending);
            else if (pending.state == Pending::State::Failed) out_ += FailedPointMarker;
            out_ += '\n';
        }
        block_.clear();
        std::cout.write(out_.data(), static_cast<std::streamsize>(out_.size()));
        out_.clear();
    }

    std::uint64_t failed() const { return failed_; }
    const RunReport& report() const { return report_; }
    const DatumStep* datum() const { return datum_.get(); }

private:
    void Fail(Pending& pending, std::string_view text, const std::string& why)
    {
        pending.state = Pending::State::Failed;
        ++failed_;
        host_.ReportError("line " + std::to_string(pending.line) + ": '" + std::string(text.substr(0, 80)) + "': " + why);
    }

    void Warn(ReportKind kind, const Pending& pending, std::string_view token)
    {
        const OddInput odd{kind, pending.line, std::string(token.substr(0, 80)), 0, -1};
        report_.Add(odd);
        host_.Reported(odd);
    }

    void ReadLatLong(Pending& pending, std::pair<std::string_view, std::string_view> fields, std::string_view text)
    {
        // As a typed point: a half without a digit is refused, not read as 0.
        const JudgedPoint judged =
            ReadTypedPoint(fields.first, fields.second, params_, grid_.meridian, datum_.get());
        if (judged.fault == ReportKind::UnreadableAngle) return Fail(pending, text, "cannot read the latitude or longitude");
        if (judged.fault == ReportKind::OutOfRange)
            return Fail(pending, text, "latitude beyond 90 degrees or longitude beyond 180 degrees");
        const std::string token = std::string(fields.first) + "+" + std::string(fields.second);
        if (judged.fault) Warn(*judged.fault, pending, token);
        if (judged.ballpark) Warn(ReportKind::BallparkDatum, pending, token);
        pending.state = Pending::State::Converted;
        pending.point = judged.point;
    }

    void ReadGridReference(Pending& pending, std::pair<std::string_view, std::string_view> fields,
                           std::string_view text)
    {
        const auto easting = Metres(fields.first);
        const auto northing = Metres(fields.second);
        if (!easting || !northing) return Fail(pending, text, "not an easting and a northing in metres");
        const GeographicDegrees inverse = projection_.Inverse(*easting, *northing);
        pending.point = {inverse.latitude, inverse.longitude};
        if (JudgePosition(params_, grid_.meridian, pending.point) == ReportKind::OutOfRange)
            return Fail(pending, text, "no latitude and longitude on this grid");
        pending.state = Pending::State::Converted;
        const std::string token = std::string(fields.first) + "," + std::string(fields.second);
        if (JudgePosition(params_, grid_.meridian, pending.point)) Warn(ReportKind::OutsideArea, pending, token);
    }

    // The datum step of the whole block at once: PROJ is far quicker on
    // many points a call than on one.
    void ShiftBlock()
    {
        points_.clear();
        for (const Pending& pending : block_)
            if (pending.state == Pending::State::Converted) points_.push_back(pending.point);
        if (reverse_) datum_->ToInputDatum(points_);
        else datum_->ToGridDatum(points_);
        std::size_t next = 0;
        for (Pending& pending : block_) {
            if (pending.state != Pending::State::Converted) continue;
            pending.point = points_[next++];
            if (reverse_ && !datum_->Published(pending.point)) Warn(ReportKind::BallparkDatum, pending, "");
        }
    }

    void WriteAnswer(const Pending& pending)
    {
        if (reverse_) {
            AppendFixed(out_, pending.point.latitude, DegreeDecimals);
            out_ += ' ';
            AppendFixed(out_, pending.point.longitude, DegreeDecimals);
            return;
        }
        const GridMetres metres = projection_.Forward(pending.point.latitude, pending.point.longitude);
        out_ += std::to_string(TruncateToMetres(metres.easting));
        out_ += ' ';
        out_ += std::to_string(TruncateToMetres(metres.northing));
    }

    GridChoice grid_;
    const GridSystemParams& params_;
    TransverseMercator projection_;
    bool reverse_;
    ConsoleHost& host_;
    std::unique_ptr<DatumStep> datum_;
    std::vector<Pending> block_;
    std::vector<LatLon> points_;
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
    StreamConverter converter(args, host);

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
        converter.Add(text, ++line);
    }
    const bool readFailed = std::ferror(in) != 0;
    const int readError = errno;
    std::free(buffer);
    converter.Flush();

    RunSummary summary;
    summary.report = converter.report();
    host.ReportEnd(summary, {});
    if (converter.datum() && !args.quiet && !converter.datum()->Description().empty())
        host.ReportInfo(converter.datum()->Description());
    if (readFailed) {
        host.ReportError(inputName + ": " + std::strerror(readError));
        return ExitStatus::Failed;
    }
    if (converter.failed() != 0) return ExitStatus::Failed;
    if (args.strict && host.WarningsPrinted() != 0) return ExitStatus::Warnings;
    return ExitStatus::Done;
}
