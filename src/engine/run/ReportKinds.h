// The kinds of odd input a run reports, each declared once: its texts and
// how many of its cases a host shows one by one. A new kind is a value
// of ReportKind and its row in ReportKinds, in the same place; the count
// and every text follow from them.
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
};

struct ReportKindTexts {
    ReportKind kind;
    // One case, without its line number: what is wrong with it, then,
    // after "; ", what the run did about it (empty when the first says it).
    std::string_view fault;
    std::string_view outcome;
    std::string_view count;      // a total: "3 points whose latitude or longitude could not be read"
    std::string_view paragraph;  // the finished box's paragraph, before its first case
    std::string_view firstCase;  // how that paragraph names the first case
    std::uint64_t casesShown;    // cases a terminal shows one by one; the rest only count
};

inline constexpr std::string_view FirstIsToken = "; the first is {token} on line {line}";
inline constexpr std::string_view FirstIsFeature = "; the first is feature {line}";
// FirstIsToken for a point read from a GIS file.
inline constexpr std::string_view FirstIsTokenInFeature = "; the first is {token} in feature {line}";

inline constexpr std::array ReportKinds{
    ReportKindTexts{ReportKind::UnreadableAngle,
                    "cannot read the latitude or longitude of {token}",
                    "converted as 361 degrees",
                    "{n} {point|points} whose latitude or longitude could not be read",
                    "{n} {point has|points have} a latitude or longitude that could not be read and {was|were} "
                    "converted as 361 degrees",
                    FirstIsToken, 10},
    ReportKindTexts{ReportKind::DigitlessAngle,
                    "{token}: a latitude or longitude without a digit",
                    "converted as 0 degrees",
                    "{n} {point|points} with a latitude or longitude without a digit",
                    "{n} {point has|points have} a latitude or longitude without a single digit and {was|were} "
                    "converted as 0 degrees",
                    FirstIsToken, 10},
    ReportKindTexts{ReportKind::OutOfRange,
                    "{token}: latitude beyond 90 degrees or longitude beyond 180 degrees",
                    "converted as read",
                    "{n} {point|points} with a latitude beyond 90 degrees or a longitude beyond 180 degrees",
                    "{n} {point has|points have} a latitude beyond 90 degrees or a longitude beyond 180 degrees "
                    "and {was|were} converted as read",
                    FirstIsToken, 10},
    ReportKindTexts{ReportKind::CutToken,
                    "a token of {amount} characters was cut to its first 80: {token}",
                    "",
                    "{n} {token|tokens} cut to 80 characters",
                    "{n} {token was|tokens were} longer than 80 characters and cut to {its|their} first 80",
                    FirstIsToken, 10},
    ReportKindTexts{ReportKind::LostPoint,
                    "a point was lost: its \"+\" lies beyond the first 80 characters of the token "
                    "{token}",
                    "",
                    "{n} {point|points} lost beyond the 80th character of {its token|their tokens}",
                    "{n} {point was|points were} lost: {its|their} \"+\" lay beyond the first 80 characters of "
                    "{its token|their tokens}",
                    FirstIsToken, 10},
    ReportKindTexts{ReportKind::UnclosedComment,
                    "a comment opened here is never closed",
                    "the remaining {amount} bytes of the input were skipped",
                    "{n} {comment|comments} never closed", "{n} {comment was|comments were} never closed",
                    "; it opened on line {line}, and the {amount} bytes after it were skipped", 10},
    ReportKindTexts{ReportKind::OutsideArea,
                    "{token} lies outside the area where the grid is meant to be used",
                    "",
                    "{n} {point|points} outside the area where the grid is meant to be used",
                    "{n} {point lies|points lie} outside the area where the grid is meant to be used", FirstIsToken,
                    10},
    ReportKindTexts{ReportKind::BallparkDatum,
                    "{token}: no published datum transformation covers it",
                    "converted by a ballpark one",
                    "{n} {point|points} converted by a ballpark datum transformation",
                    "{n} {point has|points have} no published datum transformation and {was|were} converted "
                    "by a ballpark one, which may be wrong by 100 m or more",
                    FirstIsToken, 10},
    ReportKindTexts{ReportKind::UnreadableLine,
                    "cannot read the grid reference {token}",
                    "skipped",
                    "{n} {line|lines} that could not be read as a grid reference",
                    "{n} {line was|lines were} not read as a grid reference and {was|were} skipped", FirstIsToken,
                    10},
    ReportKindTexts{ReportKind::LongLine,
                    "a line of {amount} characters is too long for a grid reference (at most 128)",
                    "skipped: {token}",
                    "{n} {line|lines} longer than 128 characters",
                    "{n} {line was|lines were} longer than the 128 characters of a grid reference and {was|were} "
                    "skipped",
                    FirstIsToken, 10},
    ReportKindTexts{ReportKind::TextAfterEndMark,
                    "a character 26 (Ctrl-Z, the old end-of-file mark) ends the input here",
                    "the {amount} bytes after it were not read",
                    "{n} {input|inputs} ended by a character 26 before {its|their} end",
                    "The input was ended by a character 26 (Ctrl-Z, the old end-of-file mark)",
                    "; it stands on line {line}, and the {amount} bytes after it were not read", 10},
    ReportKindTexts{ReportKind::IgnoredToken,
                    "{token} is neither a point nor a segment end",
                    "ignored",
                    "{n} {token|tokens} that {is|are} neither a point nor a segment end",
                    "{n} {token was|tokens were} neither a point nor a segment end and {was|were} ignored",
                    FirstIsToken, 10},
    ReportKindTexts{ReportKind::RingClosed,
                    "a ring of {token} was not closed",
                    "its first point was added at its end",
                    "{n} {ring|rings} closed by repeating {its|their} first point",
                    "{n} polygon {ring was|rings were} not closed and {was|were} closed by repeating {its|their} "
                    "first point",
                    FirstIsFeature, 10},
    ReportKindTexts{ReportKind::FeatureSkipped,
                    "{token} was skipped: its geometry is empty, invalid or not a line",
                    "",
                    "{n} {feature|features} skipped", "{n} {feature was|features were} skipped: empty, invalid or "
                    "not a line", FirstIsFeature, 10},
    ReportKindTexts{ReportKind::HeightDropped,
                    "{token} has heights or measures",
                    "only latitude and longitude are used",
                    "{n} {feature|features} whose heights or measures were dropped",
                    "{n} {feature has|features have} heights or measures, which were dropped", FirstIsFeature, 10},
};

// Whether a kind's line is a feature's number rather than a line's.
constexpr bool CountsFeatures(ReportKind kind)
{
    return kind == ReportKind::RingClosed || kind == ReportKind::FeatureSkipped || kind == ReportKind::HeightDropped;
}

inline constexpr std::size_t ReportKindCount = ReportKinds.size();

// The row of a kind.
constexpr const ReportKindTexts& TextsOf(ReportKind kind)
{
    return ReportKinds[static_cast<std::size_t>(kind)];
}

// The rows stand in the order of the kinds, so a kind is its row's index.
inline constexpr bool KindsInOrder = [] {
    for (std::size_t i = 0; i < ReportKinds.size(); ++i)
        if (static_cast<std::size_t>(ReportKinds[i].kind) != i) return false;
    return true;
}();
static_assert(KindsInOrder, "ReportKinds must list every ReportKind once, in order");
