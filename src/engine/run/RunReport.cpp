/*
 * Words reports from the kind table and keeps a run's tally. Fill puts a case's fields into one of
 * a row's patterns. The Describe functions pick the fault, outcome or count pattern. RunReport
 * counts cases per kind and keeps the first of each, and Paragraphs words these as the finished
 * box's paragraphs.
 */
#include "engine/run/RunReport.h"

#include <algorithm>

#include "engine/text/TextPattern.h"

namespace {

// A pattern of ReportKinds.h with a case's values and a count put in.
// "{one|many}" picks by the count.
std::string Fill(std::string_view pattern, const OddInput& odd, std::uint64_t count)
{
    return FillPattern(pattern, [&](std::string_view name) -> std::string {
        // A name with a bar is a plural choice: "{point|points}" gives "point" for a count of 1
        // and "points" for 0, 2 or more. It is checked before the plain names.
        if (const std::size_t bar = name.find('|'); bar != std::string_view::npos)
            return std::string(count == 1 ? name.substr(0, bar) : name.substr(bar + 1));
        if (name == "n") return std::to_string(count);
        if (name == "token") return odd.token;
        if (name == "amount") return std::to_string(odd.amount);
        if (name == "line") return std::to_string(odd.line);
        // Unknown names fill as empty text.
        return {};
    });
}

}  // namespace

std::string DescribeCase(const OddInput& odd)
{
    const ReportKindRow& row = RowOf(odd.kind);
    // One case is worded with a count of 1, so any "{one|many}" choice takes its first form.
    std::string text = Fill(row.fault, odd, 1);
    if (!row.outcome.empty()) text += "; " + Fill(row.outcome, odd, 1);
    return text;
}

std::string DescribeFault(const OddInput& odd)
{
    return Fill(RowOf(odd.kind).fault, odd, 1);
}

std::string DescribeCount(ReportKind kind, std::uint64_t count)
{
    // A count names no case.
    return Fill(RowOf(kind).count, OddInput{}, count);
}

void RunReport::Add(const OddInput& odd)
{
    const std::size_t i = Index(odd.kind);
    // Only the first case of each kind is stored. Later ones raise only the count, so the tally
    // stays the same size whatever the input.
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
        // A nonzero count means Add stored a first case, so the optional holds a value here.
        const OddInput& first = *firsts_[i];
        if (!text.empty()) text += "\n\n";
        const ReportKindRow& row = RowOf(first.kind);
        const std::string_view firstCase =
            InFeature(first) && row.firstCase == FirstIsToken ? FirstIsTokenInFeature : row.firstCase;
        text += Fill(row.paragraph, first, counts_[i]) + Fill(firstCase, first, 1);
    }
    return text;
}
