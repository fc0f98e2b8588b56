// Points one at a time, either way, for every mode that converts a point
// outside a boundary file (griva-convert's --point, --inverse and
// --points): read and judged with the file run's own judgement
// (PointJudgement.h), taken through the datum step, projected, truncated
// to whole metres, and answered as text: "EASTING NORTHING" in whole
// metres, or "LATITUDE LONGITUDE" in degrees (DegreeText.h). What is
// wrong with a point comes back typed: the warnings the file run gives
// the same point (OddInput), and a refusal for a point that is no place,
// which a point mode does not convert.
//
// A stream of points is the same service a line at a time: each line is
// read and judged as it is added, and the block of lines goes through
// the datum step at once when it is answered, as PROJ is far quicker on
// many points a call than on one.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/datum/DatumSetting.h"
#include "engine/grid/GridTypes.h"
#include "engine/run/PointJudgement.h"
#include "engine/run/RunReport.h"
#include "engine/run/RunSettings.h"

class DatumStep;
class TransverseMercator;
struct GridSystemParams;

// Why a point gets no answer.
enum class PointRefusal : std::uint8_t {
    NotTwoFields,  // a stream's line that is not two fields
    NotAnAngle,    // a latitude or longitude that cannot be read, a digitless one included
    NotMetres,     // a stream's field that is no number of metres
    NoPlace,       // a latitude beyond 90 degrees or a longitude beyond 180, as read or as the inverse gives it
};

// The answer line of a stream's line that got none.
inline constexpr std::string_view FailedPointMarker = "* *";

// What reading one point found.
struct PointNotes {
    std::optional<PointRefusal> refusal;
    // A point refused as NotAnAngle or NoPlace: the fault as the file run
    // tells it (RunReport.h's DescribeFault), UnreadableAngle or
    // OutOfRange.
    std::optional<OddInput> fault;
    // As the file run reports the same point, in its order; those of the
    // datum step coming back to latitude and longitude follow with the
    // answer. Each names the point as a boundary file's token would
    // ("52+1") or as "EASTING,NORTHING" ("651410,313177"), a stream's at
    // most 80 characters, and carries its stream line.
    std::vector<OddInput> warnings;
};

// One point, whole.
struct PointAnswer {
    std::string result;  // empty when refused
    PointNotes notes;    // every warning, the datum step's included
};

class PointService {
public:
    // meridian: as the settings verdict gave it. Opens the datum step for
    // WGS 84 or ETRS89 input; throws DatumError when it cannot be opened.
    PointService(GridSystem system, std::int32_t meridian, Datum datum, RunDirection direction);
    ~PointService();
    PointService(const PointService&) = delete;
    PointService& operator=(const PointService&) = delete;

    // --point: a latitude and a longitude typed as two texts, of a
    // service made ToGrid.
    PointAnswer Forward(std::string_view latitude, std::string_view longitude);
    // --inverse: a grid reference in whole metres, of a service made ToLatLong.
    PointAnswer Inverse(std::int32_t easting, std::int32_t northing);

    // One line of a stream without its line end, numbered from 1:
    // "LATITUDE LONGITUDE" forward, "EASTING NORTHING" in metres back, the
    // two fields separated by blanks, a tab or a comma; a line of blanks
    // alone is blank. What follows the two fields (a height, a name) is
    // passed through after the answer, as cs2cs does. Returns what reading
    // it found; the answer waits for AnswerBlock.
    PointNotes AddLine(std::string_view text, std::uint64_t line);
    bool BlockFull() const;
    bool BlockEmpty() const { return pending_.empty(); }
    // Answers every line added since the last call, in order, each on a
    // line of its own ending with "\n": the answer, FailedPointMarker for
    // a refused line, nothing for a blank one, each followed by the
    // line's columns after its two numbers. Returns the warnings of
    // the datum step.
    std::vector<OddInput> AnswerBlock(std::string& out);

    // Which datum transformation PROJ used and its accuracy; empty
    // without a datum step or before the first point.
    std::string Transformation() const;

private:
    // A line of the stream, or the one point, waiting for its block.
    struct Pending {
        enum class State : std::uint8_t { Blank, Refused, Read } state = State::Blank;
        LatLon point;  // on the input's side: as read, or as the inverse gave it
        std::uint64_t line = 0;
        std::string shown;  // for the datum step's warning, back to latitude and longitude
        std::string rest;   // a stream's columns after the two numbers, passed through
    };

    void ReadLatLong(Pending& pending, PointNotes& notes, std::string_view latitude, std::string_view longitude);
    // The texts: the numbers as given, for the warnings.
    void ReadGridReference(Pending& pending, PointNotes& notes, double easting, double northing,
                           std::string_view eastingText, std::string_view northingText);
    void Answer(const Pending& pending, std::string& out) const;
    // One point as a block of its own, its answer without the line end.
    PointAnswer AnswerOne(Pending pending, PointNotes notes);

    const GridSystemParams& grid_;
    const std::unique_ptr<const TransverseMercator> projection_;
    const RunDirection direction_;
    std::unique_ptr<DatumStep> datum_;
    const PointJudge judge_;
    std::vector<Pending> pending_;
    std::vector<LatLon> shifted_;  // a block's points as the datum step takes them
};
