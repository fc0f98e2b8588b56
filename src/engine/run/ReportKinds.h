// The kinds of odd input a run reports, each declared once as one row:
// its texts, its name in --report's JSON, whether its place is a GIS
// feature, whether it stands for a point of the boundary, and how many of
// its cases a terminal shows one by one. A new kind is a value of
// ReportKind and its row in ReportKinds, in the same place; everything
// else reads the row.
//
// The texts are patterns: "{token}", "{amount}" and "{line}" stand for a
// case's values, "{n}" for a count, and "{one|many}" picks by the count
// (the case itself counts as one).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

enum class ReportKind : std::uint8_t {
    UnreadableAngle,  // a latitude or longitude text could not be read: converted as 361 degrees
    DigitlessAngle,   // a latitude or longitude without a digit ("N", ""): converted as 0 degrees
    OutOfRange,       // a latitude beyond ±90 or a longitude beyond ±180 after reading
    CutToken,         // a token longer than 80 characters, cut to its first 80
    LostPoint,        // a token cut before its "+": a point that was never converted
    UnclosedComment,  // a "{" never closed: the rest of the input was skipped
    OutsideArea,      // a point outside the area where its grid is meant to be used
    BallparkDatum,    // a point for which only a ballpark datum transformation exists
    UnreadableLine,   // a line of a grid-reference file that could not be read
    LongLine,         // a line of a grid-reference file too long to be one: skipped
    TextAfterEndMark,  // a character 26 ended the input with more than blanks after it
    IgnoredToken,      // a token that is neither a point, a segment end nor a comment: ignored
    // Read from a GIS file; their line is the feature's number.
    RingClosed,      // a polygon ring whose last point did not repeat its first: the first was added
    FeatureSkipped,  // a feature with an empty or invalid geometry, or no line in it
    HeightDropped,   // a feature whose points have heights or measures, which a grid reference has not
    NoPlace,         // a point whose coordinates are not finite or lie far outside their CRS's area: left out
    PointAmongLines,  // a point in a collection of lines and rings (a KML MultiGeometry): left out
    // Not a kind: how many there are. A kind added above it needs its row.
    KindCount,
};

struct ReportKindRow {
    ReportKind kind;
    std::string_view jsonName;  // its name in --report's JSON: "unreadable-angle"
    // One case, without its line number: what is wrong with it, then,
    // after "; ", what the run did about it (empty when the first says it).
    std::string_view fault;
    std::string_view outcome;
    std::string_view count;      // a total: "3 points whose latitude or longitude could not be read"
    std::string_view paragraph;  // the finished box's paragraph, before its first case
    std::string_view firstCase;  // how that paragraph names the first case
    // Its line is always the number of a GIS file's feature (a case of
    // another kind counts features only when it was read from one).
    bool countsFeatures;
    // It stands for a point of the boundary, which a picture marks; not
    // for a token, a comment or a feature.
    bool marksPoint;
    std::uint64_t casesShown;  // cases a terminal shows one by one; the rest only count
};

inline constexpr std::string_view FirstIsToken = "; the first is {token} on line {line}";
inline constexpr std::string_view FirstIsFeature = "; the first is feature {line}";
// FirstIsToken for a point read from a GIS file.
inline constexpr std::string_view FirstIsTokenInFeature = "; the first is {token} in feature {line}";

inline constexpr std::array ReportKinds{
    ReportKindRow{.kind = ReportKind::UnreadableAngle,
                  .jsonName = "unreadable-angle",
                  .fault = "cannot read the latitude or longitude of {token}",
                  .outcome = "converted as 361 degrees",
                  .count = "{n} {point|points} whose latitude or longitude could not be read",
                  .paragraph = "{n} {point has|points have} a latitude or longitude that could not be read and "
                               "{was|were} converted as 361 degrees",
                  .firstCase = FirstIsToken,
                  .countsFeatures = false,
                  .marksPoint = true,
                  .casesShown = 10},
    ReportKindRow{.kind = ReportKind::DigitlessAngle,
                  .jsonName = "digitless-angle",
                  .fault = "{token}: a latitude or longitude without a digit",
                  .outcome = "converted as 0 degrees",
                  .count = "{n} {point|points} with a latitude or longitude without a digit",
                  .paragraph = "{n} {point has|points have} a latitude or longitude without a single digit and "
                               "{was|were} converted as 0 degrees",
                  .firstCase = FirstIsToken,
                  .countsFeatures = false,
                  .marksPoint = true,
                  .casesShown = 10},
    ReportKindRow{.kind = ReportKind::OutOfRange,
                  .jsonName = "out-of-range",
                  .fault = "{token}: latitude beyond 90 degrees or longitude beyond 180 degrees",
                  .outcome = "converted as read",
                  .count = "{n} {point|points} with a latitude beyond 90 degrees or a longitude beyond 180 degrees",
                  .paragraph = "{n} {point has|points have} a latitude beyond 90 degrees or a longitude beyond 180 "
                               "degrees and {was|were} converted as read",
                  .firstCase = FirstIsToken,
                  .countsFeatures = false,
                  .marksPoint = true,
                  .casesShown = 10},
    ReportKindRow{.kind = ReportKind::CutToken,
                  .jsonName = "cut-token",
                  .fault = "a token of {amount} characters was cut to its first 80: {token}",
                  .outcome = "",
                  .count = "{n} {token|tokens} cut to 80 characters",
                  .paragraph = "{n} {token was|tokens were} longer than 80 characters and cut to {its|their} first 80",
                  .firstCase = FirstIsToken,
                  .countsFeatures = false,
                  .marksPoint = false,
                  .casesShown = 10},
    ReportKindRow{.kind = ReportKind::LostPoint,
                  .jsonName = "lost-point",
                  .fault = "a point was lost: its \"+\" lies beyond the first 80 characters of the token {token}",
                  .outcome = "",
                  .count = "{n} {point|points} lost beyond the 80th character of {its token|their tokens}",
                  .paragraph = "{n} {point was|points were} lost: {its|their} \"+\" lay beyond the first 80 "
                               "characters of {its token|their tokens}",
                  .firstCase = FirstIsToken,
                  .countsFeatures = false,
                  .marksPoint = true,
                  .casesShown = 10},
    ReportKindRow{.kind = ReportKind::UnclosedComment,
                  .jsonName = "unclosed-comment",
                  .fault = "a comment opened here is never closed",
                  .outcome = "the remaining {amount} bytes of the input were skipped",
                  .count = "{n} {comment|comments} never closed",
                  .paragraph = "{n} {comment was|comments were} never closed",
                  .firstCase = "; it opened on line {line}, and the {amount} bytes after it were skipped",
                  .countsFeatures = false,
                  .marksPoint = false,
                  .casesShown = 10},
    ReportKindRow{.kind = ReportKind::OutsideArea,
                  .jsonName = "outside-area",
                  .fault = "{token} lies outside the area where the grid is meant to be used",
                  .outcome = "",
                  .count = "{n} {point|points} outside the area where the grid is meant to be used",
                  .paragraph = "{n} {point lies|points lie} outside the area where the grid is meant to be used",
                  .firstCase = FirstIsToken,
                  .countsFeatures = false,
                  .marksPoint = true,
                  .casesShown = 10},
    ReportKindRow{.kind = ReportKind::BallparkDatum,
                  .jsonName = "ballpark-datum",
                  .fault = "{token}: no published datum transformation covers it",
                  .outcome = "converted by a ballpark one",
                  .count = "{n} {point|points} converted by a ballpark datum transformation",
                  .paragraph = "{n} {point has|points have} no published datum transformation and {was|were} "
                               "converted by a ballpark one, which may be wrong by 100 m or more",
                  .firstCase = FirstIsToken,
                  .countsFeatures = false,
                  .marksPoint = false,
                  .casesShown = 10},
    ReportKindRow{.kind = ReportKind::UnreadableLine,
                  .jsonName = "unreadable-line",
                  .fault = "cannot read the grid reference {token}",
                  .outcome = "skipped",
                  .count = "{n} {line|lines} that could not be read as a grid reference",
                  .paragraph = "{n} {line was|lines were} not read as a grid reference and {was|were} skipped",
                  .firstCase = FirstIsToken,
                  .countsFeatures = false,
                  .marksPoint = true,
                  .casesShown = 10},
    ReportKindRow{.kind = ReportKind::LongLine,
                  .jsonName = "long-line",
                  .fault = "a line of {amount} characters is too long for a grid reference (at most 128)",
                  .outcome = "skipped: {token}",
                  .count = "{n} {line|lines} longer than 128 characters",
                  .paragraph = "{n} {line was|lines were} longer than the 128 characters of a grid reference and "
                               "{was|were} skipped",
                  .firstCase = FirstIsToken,
                  .countsFeatures = false,
                  .marksPoint = true,
                  .casesShown = 10},
    ReportKindRow{.kind = ReportKind::TextAfterEndMark,
                  .jsonName = "text-after-end-mark",
                  .fault = "a character 26 (Ctrl-Z, the old end-of-file mark) ends the input here",
                  .outcome = "the {amount} bytes after it were not read",
                  .count = "{n} {input|inputs} ended by a character 26 before {its|their} end",
                  .paragraph = "The input was ended by a character 26 (Ctrl-Z, the old end-of-file mark)",
                  .firstCase = "; it stands on line {line}, and the {amount} bytes after it were not read",
                  .countsFeatures = false,
                  .marksPoint = false,
                  .casesShown = 10},
    ReportKindRow{.kind = ReportKind::IgnoredToken,
                  .jsonName = "ignored-token",
                  .fault = "{token} is neither a point nor a segment end",
                  .outcome = "ignored",
                  .count = "{n} {token|tokens} that {is|are} neither a point nor a segment end",
                  .paragraph = "{n} {token was|tokens were} neither a point nor a segment end and {was|were} ignored",
                  .firstCase = FirstIsToken,
                  .countsFeatures = false,
                  .marksPoint = false,
                  .casesShown = 10},
    ReportKindRow{.kind = ReportKind::RingClosed,
                  .jsonName = "ring-closed",
                  .fault = "a ring of {token} was not closed",
                  .outcome = "its first point was added at its end",
                  .count = "{n} {ring|rings} closed by repeating {its|their} first point",
                  .paragraph = "{n} polygon {ring was|rings were} not closed and {was|were} closed by repeating "
                               "{its|their} first point",
                  .firstCase = FirstIsFeature,
                  .countsFeatures = true,
                  .marksPoint = false,
                  .casesShown = 10},
    ReportKindRow{.kind = ReportKind::FeatureSkipped,
                  .jsonName = "feature-skipped",
                  .fault = "{token} was skipped: its geometry is empty, invalid or not a line",
                  .outcome = "",
                  .count = "{n} {feature|features} skipped",
                  .paragraph = "{n} {feature was|features were} skipped: empty, invalid or not a line",
                  .firstCase = FirstIsFeature,
                  .countsFeatures = true,
                  .marksPoint = false,
                  .casesShown = 10},
    ReportKindRow{.kind = ReportKind::HeightDropped,
                  .jsonName = "height-dropped",
                  .fault = "{token} has heights or measures",
                  .outcome = "only latitude and longitude are used",
                  .count = "{n} {feature|features} whose heights or measures were dropped",
                  .paragraph = "{n} {feature has|features have} heights or measures, which were dropped",
                  .firstCase = FirstIsFeature,
                  .countsFeatures = true,
                  .marksPoint = false,
                  .casesShown = 10},
    ReportKindRow{.kind = ReportKind::NoPlace,
                  .jsonName = "no-place",
                  .fault = "{token} names no place: a coordinate is not a finite number or lies far outside the "
                           "area of its coordinate reference system",
                  .outcome = "left out",
                  .count = "{n} {point|points} that name no place, left out",
                  .paragraph = "{n} {point names|points name} no place (a coordinate not a finite number, or far "
                               "outside the area of its coordinate reference system) and {was|were} left out",
                  .firstCase = FirstIsToken,
                  .countsFeatures = true,
                  .marksPoint = false,
                  .casesShown = 10},
    ReportKindRow{.kind = ReportKind::PointAmongLines,
                  .jsonName = "point-among-lines",
                  .fault = "the point {token} stands among lines",
                  .outcome = "left out: only lines and rings make the boundary",
                  .count = "{n} {point|points} among lines, left out",
                  .paragraph = "{n} {point stood|points stood} among the lines of a collection and {was|were} left "
                               "out",
                  .firstCase = FirstIsToken,
                  .countsFeatures = true,
                  .marksPoint = false,
                  .casesShown = 10},
};

inline constexpr std::size_t ReportKindCount = static_cast<std::size_t>(ReportKind::KindCount);

// The row of a kind.
constexpr const ReportKindRow& RowOf(ReportKind kind)
{
    return ReportKinds[static_cast<std::size_t>(kind)];
}

// The rows stand in the order of the kinds, so a kind is its row's index.
inline constexpr bool KindsInOrder = [] {
    for (std::size_t i = 0; i < ReportKinds.size(); ++i)
        if (static_cast<std::size_t>(ReportKinds[i].kind) != i) return false;
    return true;
}();
static_assert(ReportKinds.size() == ReportKindCount, "every ReportKind needs its row in ReportKinds");
static_assert(KindsInOrder, "ReportKinds must list every ReportKind once, in order");
