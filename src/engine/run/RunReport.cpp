#include "engine/run/RunReport.h"

#include <algorithm>

namespace {

// A pattern of ReportKinds.h with a case's values and a count put in.
std::string Fill(std::string_view pattern, const OddInput& odd, std::uint64_t count)
{
    std::string text;
    while (!pattern.empty()) {
        const std::size_t open = pattern.find('{');
        text += pattern.substr(0, open);
        if (open == std::string_view::npos) break;
        const std::size_t close = pattern.find('}', open);
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        pattern.remove_prefix(close + 1);
        if (const std::size_t bar = name.find('|'); bar != std::string_view::npos)
            text += count == 1 ? name.substr(0, bar) : name.substr(bar + 1);
        else if (name == "n")
            text += std::to_string(count);
        else if (name == "token")
            text += odd.token;
        else if (name == "amount")
            text += std::to_string(odd.amount);
        else if (name == "line")
            text += std::to_string(odd.line);
    }
    return text;
}

}  // namespace

std::string DescribeCase(const OddInput& odd)
{
    const ReportKindRow& row = RowOf(odd.kind);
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
        const ReportKindRow& row = RowOf(first.kind);
        const std::string_view firstCase =
            InFeature(first) && row.firstCase == FirstIsToken ? FirstIsTokenInFeature : row.firstCase;
        text += Fill(row.paragraph, first, counts_[i]) + Fill(firstCase, first, 1);
    }
    return text;
}
