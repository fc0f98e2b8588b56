// UpperText, TrimLeadingSpaces and SplitPair at their edges.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/TextRoutines.h"

namespace {

TEST(UpperText, CapitalisesAsciiLettersOnlyAndKeepsEightyCharacters)
{
    EXPECT_EQ(UpperText("51:30:00n+0:10:00w"), "51:30:00N+0:10:00W");
    EXPECT_EQ(UpperText("az AZ 09 {}~"), "AZ AZ 09 {}~");
    EXPECT_EQ(UpperText("caf\xe9 \xff"), "CAF\xe9 \xff");  // accented letters stay as they are
    EXPECT_EQ(UpperText(""), "");
    EXPECT_EQ(UpperText(std::string(90, 'q')), std::string(80, 'Q'));
}

TEST(TrimLeadingSpaces, DropsLeadingBlanksButNeverTheLastCharacter)
{
    const struct {
        const char* text;
        const char* trimmed;
    } cases[] = {
        {"", ""},         {"   ", " "},        {" ", " "},
        {"  0.007", "0.007"}, {" a b", "a b"}, {"a  ", "a  "},
        {"\t5", "\t5"},  // only the space is a blank here
    };
    for (const auto& c : cases) EXPECT_EQ(TrimLeadingSpaces(c.text), c.trimmed) << "text \"" << c.text << "\"";
}

TEST(SplitPair, SplitsAtTheFirstSeparatorIntoUpperCasedHalves)
{
    const struct {
        std::string text;
        std::string first;
        std::string second;
    } cases[] = {
        {"51:30:00n+0:10:00w", "51:30:00N", "0:10:00W"},
        {"a+b+c", "A", "B+C"},
        {"+", "", ""},
        {"a+", "A", ""},
        {"+b", "", "B"},
        // no separator: both halves emptied
        {"abc", "", ""},
        {"", "", ""},
        // only the first 80 characters are looked at
        {std::string(80, 'a') + "+b", "", ""},
        {std::string(79, 'a') + "+b", std::string(79, 'A'), ""},
    };
    for (const auto& c : cases) {
        Text80 first("old"), second("old");
        SplitPair(c.text, first, second, '+');
        EXPECT_EQ(first, c.first) << "text \"" << c.text << "\"";
        EXPECT_EQ(second, c.second) << "text \"" << c.text << "\"";
    }
}

TEST(Utf8Prefix, CutsBeforeACharacterTheLimitWouldSplit)
{
    const std::string e = "\xc3\xa9";          // two bytes
    const std::string euro = "\xe2\x82\xac";   // three
    const std::string clef = "\xf0\x9d\x84\x9e";  // four
    const struct {
        std::string text;
        std::size_t limit;
        std::string kept;
    } cases[] = {
        {"plain", 3, "pla"},
        {"short", 80, "short"},
        {"ab" + e, 3, "ab"},
        {"ab" + e, 4, "ab" + e},
        {"a" + euro, 2, "a"},
        {"a" + euro, 3, "a"},
        {"a" + euro + "b", 4, "a" + euro},
        {clef + clef, 7, clef},
        {e + "\x80\x80", 3, e + "\x80"},  // stray continuation bytes are cut like any byte
        {"\xff\xfe\xfd", 2, "\xff\xfe"},  // not UTF-8: cut where the limit says
        {std::string(79, 'x') + e, 80, std::string(79, 'x')},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8Prefix(c.text, c.limit), c.kept) << "limit " << c.limit;
}

}  // namespace
