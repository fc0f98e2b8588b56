// What a run tells the user about input it converted oddly or could not
// use. Every case is counted by kind; hosts show each case as it comes
// (the command line: a warning line, up to a limit per kind) and the
// totals at the end (the desktop program: a paragraph of the finished box
// per kind).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/run/ReportKinds.h"

// One case, where it stands in the input.
struct OddInput {
    ReportKind kind = ReportKind::UnreadableAngle;
    std::uint64_t line = 0;  // 1 for the first line of the input
    std::string token;       // the token (at most 80 characters) or the line concerned
    std::uint64_t amount = 0;  // unclosed comment: bytes skipped; cut token: its length
    // The point's place among the points written (0 for the first), so a
    // host can find it in what it was given by RunObserver::PointWritten;
    // -1 when the case is no written point.
    std::int64_t point = -1;
    // line is the number of a GIS file's feature, not of a line.
    bool inFeature = false;
    // The place of the last point read before the case, -1 before the
    // first: where a case that is no written point (a point lost at the
    // cut, an unreadable line) stands. Counted as the points are read,
    // not as written, since a datum step writes them a block later.
    std::int64_t follows = -1;
};

// Whether a case's line is the number of a GIS file's feature.
inline bool InFeature(const OddInput& odd)
{
    return odd.inFeature || RowOf(odd.kind).countsFeatures;
}

// What a case's line counts: "line", or "feature" for a GIS file's.
inline std::string_view PlaceName(const OddInput& odd)
{
    return InFeature(odd) ? "feature" : "line";
}

// The one line that tells of one case, without the line number:
// "cannot read the latitude or longitude of 1.2.3+-2; converted as 361 degrees".
std::string DescribeCase(const OddInput& odd);

// What is wrong with the case, without what the run did about it: how a
// point mode, which converts nothing it cannot place, refuses it:
// "cannot read the latitude or longitude of 1.2.3+-2".
std::string DescribeFault(const OddInput& odd);

// How a count of cases of one kind reads in a total: "3 points whose
// latitude or longitude could not be read".
std::string DescribeCount(ReportKind kind, std::uint64_t count);

// The tally of one run.
class RunReport {
public:
    void Add(const OddInput& odd);

    std::uint64_t Count(ReportKind kind) const { return counts_[Index(kind)]; }
    const OddInput* First(ReportKind kind) const
    {
        const auto& first = firsts_[Index(kind)];
        return first ? &*first : nullptr;
    }
    bool Empty() const;

    // One paragraph per kind that occurred, in kind order, each ending with
    // the first case; paragraphs separated by a blank line. Empty when
    // nothing was reported.
    std::string Paragraphs() const;

private:
    static std::size_t Index(ReportKind kind) { return static_cast<std::size_t>(kind); }

    std::array<std::uint64_t, ReportKindCount> counts_{};
    std::array<std::optional<OddInput>, ReportKindCount> firsts_{};
};
