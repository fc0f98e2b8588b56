/*
 * Converts single points and streams of lines. Each input is read and judged into a Pending entry,
 * and its notes are returned at once. The entries wait in pending_ until AnswerBlock sends every
 * read point through the datum step in one call and writes one answer line per entry. Forward and
 * Inverse take the same path through AnswerOne, as a block of one point. shifted_ is scratch for
 * that one call and follows the order of the read entries.
 */
#include "engine/run/PointService.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/datum/DatumStep.h"
#include "engine/grid/TruncateToMetres.h"
#include "engine/grid/GridProjection.h"
#include "engine/grid/GridSystems.h"
#include "engine/text/DegreeText.h"
#include "engine/text/Text80.h"

namespace {

// A stream is read a character at a time with these, not with the
// string searches, which call memchr over a set for every character.
constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

constexpr bool EndsField(char c)
{
    return IsBlank(c) || c == ',';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::size_t FieldEnd(std::string_view line, std::size_t from)
{
    while (from < line.size() && !EndsField(line[from])) ++from;
    return from;
}

std::size_t SkipBlanks(std::string_view line, std::size_t from)
{
    while (from < line.size() && IsBlank(line[from])) ++from;
    return from;
}

void AppendInteger(std::string& out, std::int32_t value)
{
    // Sixteen bytes hold any int32, whose longest form, "-2147483648", is eleven characters.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// A stream's line cut in three: its first two fields, then whatever
// follows them (a height, a name), answered after the point as cs2cs
// answers it. A field ends at a blank, a tab or a comma; between the two
// fields stand blanks, a comma, or both.
struct LineFields {
    std::string_view first;
    std::string_view second;
    std::string_view rest;  // from the separator after the second field, trailing blanks dropped
};

std::optional<LineFields> Fields(std::string_view line)
{
    // For "651410, 313177 12.5 name", the first field ends at the comma (6), the comma and blank
    // are passed to 8, and the second field ends at 14. rest is then " 12.5 name", its leading
    // blank kept so the answer line keeps the spacing.
    line = Trim(line);
    const std::size_t firstEnd = FieldEnd(line, 0);
    std::size_t at = SkipBlanks(line, firstEnd);
    if (at < line.size() && line[at] == ',') ++at;
    at = SkipBlanks(line, at);
    // firstEnd of 0 means the line starts with a comma; at equal to firstEnd means the first field
    // ran to the end; at at the end means a separator with nothing after it, as in "52,".
    if (firstEnd == 0 || at == firstEnd || at >= line.size()) return std::nullopt;
    const std::size_t secondEnd = FieldEnd(line, at);
    if (secondEnd == at) return std::nullopt;  // two commas in a row
    return LineFields{line.substr(0, firstEnd), line.substr(at, secondEnd - at), line.substr(secondEnd)};
}

// A stream's easting or northing: any finite decimal number of metres.
std::optional<double> Metres(std::string_view text)
{
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    // The copy gives strtod a terminated string. The whole field must be the number, so "12m"
    // fails, as do ERANGE and the infinities and NaN that strtod reads from words such as "inf".
    if (end != copy.c_str() + copy.size() || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string Joined(std::string_view first, char between, std::string_view second)
{
    std::string text(first);
    text += between;
    text += second;
    return text;
}

}  // namespace

// The members are built in declaration order, so datum_ exists before judge_ takes its pointer;
// judge_ must stay declared after datum_. Local input opens no datum step.
PointService::PointService(GridSystem system, std::int32_t meridian, Datum datum, RunDirection direction)
    : grid_(*FindGridSystem(system)),
      projection_(std::make_unique<const TransverseMercator>(GridProjection(grid_, meridian))),
      direction_(direction),
      datum_(datum == Datum::Local ? nullptr : std::make_unique<DatumStep>(grid_, datum)),
      judge_(grid_, meridian, datum_.get())
{
    pending_.reserve(DatumStep::BlockSize);
}

PointService::~PointService() = default;

PointAnswer PointService::Forward(std::string_view latitude, std::string_view longitude)
{
    if (direction_ != RunDirection::ToGrid) throw std::logic_error("Forward asked of a service going back");
    Pending pending;
    PointNotes notes;
    ReadLatLong(pending, notes, latitude, longitude);
    return AnswerOne(std::move(pending), std::move(notes));
}

PointAnswer PointService::Inverse(std::int32_t easting, std::int32_t northing)
{
    if (direction_ != RunDirection::ToLatLong) throw std::logic_error("Inverse asked of a service going forward");
    Pending pending;
    PointNotes notes;
    ReadGridReference(pending, notes, easting, northing, std::to_string(easting), std::to_string(northing));
    return AnswerOne(std::move(pending), std::move(notes));
}

bool PointService::BlockFull() const
{
    // AddLine does not answer by itself, so the caller checks this after each line.
    return pending_.size() >= DatumStep::BlockSize;
}

PointNotes PointService::AddLine(std::string_view text, std::uint64_t line)
{
    Pending pending;
    pending.line = line;
    PointNotes notes;
    // A line of blanks keeps State::Blank and gets no notes, yet still takes a place in the block,
    // so its answer line is empty.
    if (!Trim(text).empty()) {
        const auto fields = Fields(text);
        if (!fields) {
            pending.state = Pending::State::Refused;
            notes.refusal = PointRefusal::NotTwoFields;
        } else if (direction_ == RunDirection::ToLatLong) {
            const auto easting = Metres(fields->first);
            const auto northing = Metres(fields->second);
            if (easting && northing) {
                ReadGridReference(pending, notes, *easting, *northing, fields->first, fields->second);
            } else {
                pending.state = Pending::State::Refused;
                notes.refusal = PointRefusal::NotMetres;
            }
        } else {
            ReadLatLong(pending, notes, fields->first, fields->second);
        }
        // The rest is kept for refused lines too, so such a line answers as "* *" followed by its
        // columns.
        if (fields && !fields->rest.empty()) pending.rest = fields->rest;
    }
    // A stream's case names at most a token's worth of its line.
    for (OddInput& odd : notes.warnings) odd.token.resize(std::min(odd.token.size(), Text80::Capacity));
    // Every line, blank or refused included, enters the block, so AnswerBlock gives one output
    // line per input line.
    pending_.push_back(std::move(pending));
    return notes;
}

void PointService::ReadLatLong(Pending& pending, PointNotes& notes, std::string_view latitude,
                               std::string_view longitude)
{
    const JudgedPoint judged = judge_.ReadTyped(latitude, longitude);
    // These faults leave no place to convert, so they refuse the point; OutsideArea goes on below
    // as a warning.
    if (IsNoPlace(judged.fault) || judged.fault == ReportKind::OutOfRange) {
        pending.state = Pending::State::Refused;
        notes.refusal = judged.fault == ReportKind::OutOfRange ? PointRefusal::NoPlace : PointRefusal::NotAnAngle;
        notes.fault = OddInput{*judged.fault, pending.line, Joined(latitude, '+', longitude), 0};
        return;
    }
    if (judged.fault) notes.warnings.push_back({*judged.fault, pending.line, Joined(latitude, '+', longitude), 0});
    // Going to the grid, the point is still on the input's datum, so its ballpark check is made
    // here, after the position fault, in the file run's order.
    if (judged.ballpark)
        notes.warnings.push_back({ReportKind::BallparkDatum, pending.line, Joined(latitude, '+', longitude), 0});
    pending.state = Pending::State::Read;
    pending.point = judged.point;
}

void PointService::ReadGridReference(Pending& pending, PointNotes& notes, double easting, double northing,
                                     std::string_view eastingText, std::string_view northingText)
{
    // The grid reference is inverted first, so it is judged as a latitude and longitude, still on
    // the grid's datum.
    pending.point = projection_->Inverse(easting, northing);
    const auto fault = judge_.Position(pending.point);
    if (fault == ReportKind::OutOfRange) {
        pending.state = Pending::State::Refused;
        notes.refusal = PointRefusal::NoPlace;
        notes.fault = OddInput{*fault, pending.line, Joined(eastingText, ',', northingText), 0};
        return;
    }
    if (fault) notes.warnings.push_back({*fault, pending.line, Joined(eastingText, ',', northingText), 0});
    pending.state = Pending::State::Read;
    // The datum step's warning, which comes when the block is answered,
    // names the point too.
    if (datum_) pending.shown = Joined(eastingText, ',', northingText);
}

std::vector<OddInput> PointService::AnswerBlock(std::string& out)
{
    std::vector<OddInput> warnings;
    if (datum_) {
        // Only read entries are gathered; the next loop walks pending_ with the same filter, so
        // next pairs each entry with its own transformed point.
        shifted_.clear();
        for (const Pending& pending : pending_)
            if (pending.state == Pending::State::Read) shifted_.push_back(pending.point);
        // The direction picks the step: back to the input's datum after an inverse, onto the
        // grid's datum before projecting.
        if (direction_ == RunDirection::ToLatLong)
            datum_->ToInputDatum(shifted_);
        else
            datum_->ToGridDatum(shifted_);
        std::size_t next = 0;
        for (Pending& pending : pending_) {
            if (pending.state != Pending::State::Read) continue;
            pending.point = shifted_[next++];
            // Judged on the input's datum, which the point has only now reached.
            if (direction_ == RunDirection::ToLatLong && judge_.Ballpark(pending.point))
                warnings.push_back(
                    {ReportKind::BallparkDatum, pending.line, pending.shown.substr(0, Text80::Capacity), 0});
        }
    }
    // A blank entry writes only its rest, which is empty, so it answers as an empty line.
    for (const Pending& pending : pending_) {
        if (pending.state == Pending::State::Read) Answer(pending, out);
        else if (pending.state == Pending::State::Refused) out += FailedPointMarker;
        out += pending.rest;
        out += '\n';
    }
    pending_.clear();
    return warnings;
}

void PointService::Answer(const Pending& pending, std::string& out) const
{
    if (direction_ == RunDirection::ToLatLong) {
        AppendDegrees(out, pending.point.latitude);
        out += ' ';
        AppendDegrees(out, pending.point.longitude);
        return;
    }
    // Only going to the grid is the point projected here; going back, the inverse was done when
    // the line was read, and the datum step since.
    const GridMetres metres = projection_->Forward(pending.point.latitude, pending.point.longitude);
    AppendInteger(out, TruncateToMetres(metres.easting));
    out += ' ';
    AppendInteger(out, TruncateToMetres(metres.northing));
}

PointAnswer PointService::AnswerOne(Pending pending, PointNotes notes)
{
    PointAnswer answer;
    if (pending.state != Pending::State::Read) {
        answer.notes = std::move(notes);
        return answer;
    }
    // The block is emptied first, so the answer holds only this point, whatever a stream had
    // added.
    pending_.clear();
    pending_.push_back(std::move(pending));
    std::vector<OddInput> later = AnswerBlock(answer.result);
    answer.result.pop_back();  // the line end
    notes.warnings.insert(notes.warnings.end(), later.begin(), later.end());
    answer.notes = std::move(notes);
    return answer;
}

std::string PointService::Transformation() const
{
    return datum_ ? datum_->Description() : std::string();
}
