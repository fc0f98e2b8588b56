#include "engine/run/RunReport.h"

#include <algorithm>

namespace {

// "1 point", "2 points".
std::string Counted(std::uint64_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

const char* Pick(std::uint64_t count, const char* one, const char* many)
{
    return count == 1 ? one : many;
}

// The finished box's sentence for a kind, before "; the first ...".
std::string Sentence(ReportKind kind, std::uint64_t n)
{
    switch (kind) {
    case ReportKind::UnreadableAngle:
        return Counted(n, "point", "points") + Pick(n, " has", " have") +
               " a latitude or longitude that could not be read and " + Pick(n, "was", "were") +
               " converted as 361 degrees";
    case ReportKind::OutOfRange:
        return Counted(n, "point", "points") + Pick(n, " has", " have") +
               " a latitude beyond 90 degrees or a longitude beyond 180 degrees and " + Pick(n, "was", "were") +
               " converted as read";
    case ReportKind::CutToken:
        return Counted(n, "token", "tokens") + Pick(n, " was", " were") + " longer than 80 characters and cut to " +
               Pick(n, "its", "their") + " first 80";
    case ReportKind::LostPoint:
        return Counted(n, "point", "points") + Pick(n, " was", " were") + " lost: " + Pick(n, "its", "their") +
               " \"+\" lay beyond the first 80 characters of " + Pick(n, "its token", "their tokens");
    case ReportKind::UnclosedComment:
        return Counted(n, "comment", "comments") + Pick(n, " was", " were") + " never closed";
    case ReportKind::OutsideArea:
        return Counted(n, "point", "points") + Pick(n, " lies", " lie") +
               " outside the area where the grid is meant to be used";
    case ReportKind::BallparkDatum:
        return Counted(n, "point", "points") + Pick(n, " has", " have") +
               " no published transformation from WGS 84 and " + Pick(n, "was", "were") +
               " converted by a ballpark one, which may be wrong by 100 m or more";
    case ReportKind::UnreadableLine:
        return Counted(n, "line", "lines") + Pick(n, " was", " were") +
               " not read as a grid reference and " + Pick(n, "was", "were") + " skipped";
    }
    return Counted(n, "case", "cases");
}

}  // namespace

std::string DescribeCase(const OddInput& odd)
{
    switch (odd.kind) {
    case ReportKind::UnreadableAngle:
        return "cannot read the latitude or longitude of " + odd.token + "; converted as 361 degrees";
    case ReportKind::OutOfRange:
        return odd.token + ": latitude beyond 90 degrees or longitude beyond 180 degrees; converted as read";
    case ReportKind::CutToken:
        return "a token of " + std::to_string(odd.amount) + " characters was cut to its first 80: " + odd.token;
    case ReportKind::LostPoint:
        return "a point was lost: its \"+\" lies beyond the first 80 characters of the token " + odd.token;
    case ReportKind::UnclosedComment:
        return "a comment opened here is never closed; the remaining " + std::to_string(odd.amount) +
               " bytes of the input were skipped";
    case ReportKind::OutsideArea:
        return odd.token + " lies outside the area where the grid is meant to be used";
    case ReportKind::BallparkDatum:
        return odd.token + ": no published transformation from WGS 84 here; converted by a ballpark one";
    case ReportKind::UnreadableLine:
        return "cannot read the grid reference " + odd.token + "; skipped";
    }
    return odd.token;
}

std::string DescribeCount(ReportKind kind, std::uint64_t n)
{
    switch (kind) {
    case ReportKind::UnreadableAngle:
        return Counted(n, "point", "points") + " whose latitude or longitude could not be read";
    case ReportKind::OutOfRange:
        return Counted(n, "point", "points") + " with a latitude beyond 90 degrees or a longitude beyond 180 degrees";
    case ReportKind::CutToken: return Counted(n, "token", "tokens") + " cut to 80 characters";
    case ReportKind::LostPoint:
        return Counted(n, "point", "points") + " lost beyond the 80th character of " +
               Pick(n, "its token", "their tokens");
    case ReportKind::UnclosedComment: return Counted(n, "comment", "comments") + " never closed";
    case ReportKind::OutsideArea:
        return Counted(n, "point", "points") + " outside the area where the grid is meant to be used";
    case ReportKind::BallparkDatum:
        return Counted(n, "point", "points") + " converted by a ballpark datum transformation";
    case ReportKind::UnreadableLine:
        return Counted(n, "line", "lines") + " that could not be read as a grid reference";
    }
    return Counted(n, "case", "cases");
}

void RunReport::Add(const OddInput& odd)
{
    const std::size_t i = Index(odd.kind);
    if (counts_[i]++ == 0) firsts_[i] = odd;
}

bool RunReport::Empty() const
{
    return std::all_of(counts_.begin(), counts_.end(), [](std::uint64_t n) { return n == 0; });
}

std::string RunReport::Paragraphs() const
{
    std::string text;
    for (std::size_t i = 0; i < ReportKindCount; ++i) {
        if (counts_[i] == 0) continue;
        const OddInput& first = *firsts_[i];
        if (!text.empty()) text += "\n\n";
        text += Sentence(first.kind, counts_[i]);
        if (first.kind == ReportKind::UnclosedComment)
            text += "; it opened on line " + std::to_string(first.line) + ", and the " +
                    std::to_string(first.amount) + " bytes after it were skipped";
        else
            text += "; the first is " + first.token + " on line " + std::to_string(first.line);
    }
    return text;
}
