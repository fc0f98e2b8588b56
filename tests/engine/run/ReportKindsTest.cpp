// The report kinds' table: a kind added without its words, or with a
// pattern naming a value the filler does not know, shows up here rather
// than as an empty JSON name or a text with a hole in it.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "engine/run/RunReport.h"

namespace {

// The placeholders every pattern may use; any other name would vanish
// from the text unseen.
bool KnownPlaceholders(std::string_view pattern)
{
    static const std::regex placeholder(R"(\{([^{}]*)\})");
    const std::string text(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1];
        const bool known = name == "token" || name == "amount" || name == "line" || name == "n" ||
                           (name.find('|') != std::string::npos && name.find('|') == name.rfind('|'));
        if (!known) return false;
    }
    // Every brace belongs to a placeholder.
    return std::regex_replace(text, placeholder, "").find_first_of("{}") == std::string::npos;
}

TEST(ReportKinds, EveryKindHasItsWordsAndAJsonNameOfItsOwn)
{
    std::set<std::string_view> jsonNames;
    for (std::size_t i = 0; i < ReportKindCount; ++i) {
        const auto kind = static_cast<ReportKind>(i);
        const ReportKindRow& row = RowOf(kind);
        SCOPED_TRACE(row.jsonName);
        EXPECT_EQ(row.kind, kind);
        EXPECT_TRUE(std::regex_match(std::string(row.jsonName), std::regex("[a-z0-9]+(-[a-z0-9]+)*")));
        EXPECT_TRUE(jsonNames.insert(row.jsonName).second) << "a JSON name used twice";
        for (const std::string_view text : {row.fault, row.count, row.paragraph, row.firstCase}) {
            EXPECT_FALSE(text.empty());
            EXPECT_TRUE(KnownPlaceholders(text)) << text;
        }
        EXPECT_TRUE(KnownPlaceholders(row.outcome)) << row.outcome;
        EXPECT_TRUE(row.firstCase.starts_with("; ")) << "it follows the paragraph";
        EXPECT_GT(row.casesShown, 0u);
        // A feature has no point of its own to mark.
        EXPECT_FALSE(row.countsFeatures && row.marksPoint);
    }
}

// A kind that counts features says so whether or not the case was marked
// as read from a GIS file; any other kind follows the case.
TEST(ReportKinds, APlaceIsAFeatureByTheRowOrByTheCase)
{
    const struct {
        ReportKind kind;
        bool inFeature;
        const char* place;
        const char* firstCase;
    } cases[] = {
        {ReportKind::RingClosed, false, "feature", "; the first is feature 7"},
        {ReportKind::OutsideArea, false, "line", "; the first is 1+2 on line 7"},
        {ReportKind::OutsideArea, true, "feature", "; the first is 1+2 in feature 7"},
    };
    for (const auto& c : cases) {
        OddInput odd{c.kind, 7, "1+2"};
        odd.inFeature = c.inFeature;
        EXPECT_EQ(PlaceName(odd), c.place);
        RunReport report;
        report.Add(odd);
        EXPECT_TRUE(report.Paragraphs().ends_with(c.firstCase)) << report.Paragraphs();
    }
}

}  // namespace
