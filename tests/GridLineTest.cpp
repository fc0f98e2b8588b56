// Reading grid-reference lines: the forms a point line may take, what
// makes one unreadable, and the reader's line ends, comments and numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UTIL/GridLine.h"
#include "support/TempDir.h"

namespace {

// These aliases keep the case table short.
constexpr auto Point = GridLineKind::Point;
constexpr auto Unreadable = GridLineKind::Unreadable;

TEST(ParseGridLine, Cases)
{
    const struct {
        const char* text;
        GridLineKind kind;
        // The values are 64-bit because parsed values pass the 32-bit range: "-4294967.296" km
        // gives -4294967296 m.
        std::int64_t easting, northing;
    } cases[] = {
        {"651.409,313.177", Point, 651409, 313177},
        {"-1.500,0.007", Point, -1500, 7},
        {"0.000,-5527.063", Point, 0, -5527063},
        {"-4294967.296,4294967.295", Point, -4294967296, 4294967295},
        {"  651.409 , 313.177\t", Point, 651409, 313177},
        {"651.409 313.177", Unreadable, 0, 0},
        {"+651.409,+313.177", Point, 651409, 313177},
        {"0651,313.1", Point, 651000, 313100},
        {"651.,.5", Point, 651000, 500},
        // below a metre: to the nearest, halves away from zero
        {"651.4094,313.1775", Point, 651409, 313178},
        {"-651.4095,-313.17749", Point, -651410, -313177},
        {"-1", GridLineKind::SegmentEnd, 0, 0},
        {" -1 ", GridLineKind::SegmentEnd, 0, 0},
        {"", GridLineKind::Blank, 0, 0},
        {" \t ", GridLineKind::Blank, 0, 0},
        {"651.409", Unreadable, 0, 0},
        {"651.409,", Unreadable, 0, 0},
        {",313.177", Unreadable, 0, 0},
        {"651.409,,313.177", Unreadable, 0, 0},
        {"651.409-313.177", Unreadable, 0, 0},
        {"651.409,313.177,0", Unreadable, 0, 0},
        {"651.409,313.177 -1", Unreadable, 0, 0},
        {"651,409;313,177", Unreadable, 0, 0},
        {"E651.409,N313.177", Unreadable, 0, 0},
        {"52.65757+1.71791", Unreadable, 0, 0},
        {"1e3,2", Unreadable, 0, 0},
        {".,1", Unreadable, 0, 0},
        {"-,1", Unreadable, 0, 0},
        {"-1 -1", Unreadable, 0, 0},
        {"-1,-1", Point, -1000, -1000},
        // eight digits of kilometres are more than any run writes
        {"10000000,0", Unreadable, 0, 0},
        {"00000009999999.999,0", Point, 9999999999, 0},
    };
    // Kilometres with three decimals become metres, and extra digits round halves away from zero:
    // -651.4095 km is -651409.5 m, which gives -651410, and -313.17749 gives -313177. Leading
    // zeros do not count toward the digit limit, so "0000000999…" reads while "10000000" is
    // refused.
    for (const auto& c : cases) {
        const GridLine line = ParseGridLine(c.text);
        EXPECT_EQ(line.kind, c.kind) << c.text;
        // Position is checked only for Point lines.
        if (c.kind == Point) {
            EXPECT_EQ(line.easting, c.easting) << c.text;
            EXPECT_EQ(line.northing, c.northing) << c.text;
        }
    }
}

// Records what the reader gives for each line; the defaulted == lets whole vectors be compared.
struct ReadLine {
    GridLineKind kind;
    std::uint64_t number;
    std::string text;
    friend bool operator==(const ReadLine&, const ReadLine&) = default;
};

// Lets gtest print a mismatched record as its kind, number and text.
std::ostream& operator<<(std::ostream& out, const ReadLine& line)
{
    return out << static_cast<int>(line.kind) << " line " << line.number << " '" << line.text << "'";
}

// Writes the bytes to a temporary file and reads them to the end. It also expects every comment to
// have been closed.
std::vector<ReadLine> ReadAll(const std::string& bytes)
{
    TempDir dir;
    TextInput input;
    input.Open(dir.Write("GRID.BDY", bytes));
    GridLineReader reader(input);
    std::vector<ReadLine> lines;
    GridLine line;
    while (reader.Next(line)) lines.push_back({line.kind, reader.LineNumber(), std::string(reader.Text())});
    EXPECT_FALSE(reader.CommentUnclosed());
    return lines;
}

TEST(GridLineReader, LineEndsAndComments)
{
    const std::vector<ReadLine> expected = {
        {Point, 1, "651.409,313.177"}, {GridLineKind::SegmentEnd, 2, " -1"}, {Point, 3, "1.000,2.000"}};
    // The numbers 1, 2, 3 are expected with CR LF, LF and CR alike, so a CR LF pair counts as one
    // line end.
    for (const char* end : {"\r\n", "\n", "\r"}) {
        const std::string e = end;
        // int(end[0]) prints 13 or 10 to tell the failing case apart.
        EXPECT_EQ(ReadAll("651.409,313.177" + e + " -1" + e + "1.000,2.000" + e), expected) << int(end[0]);
        // The last line needs no line end.
        EXPECT_EQ(ReadAll("651.409,313.177" + e + " -1" + e + "1.000,2.000"), expected);
    }

    // A comment counts as a blank; one across lines keeps the lines after it numbered right.
    const std::vector<ReadLine> commented = {{GridLineKind::Blank, 1, "  "},
                                             {Point, 3, "651.409,313.177  "},
                                             {Unreadable, 4, "1 .000,2.000"},
                                             {GridLineKind::SegmentEnd, 5, " -1  "}};
    // Each comment becomes one space: "1{x}.000" turns into the unreadable "1 .000". The two-line
    // comment forms one Blank numbered 1, where it starts, and the next line is numbered 3.
    EXPECT_EQ(ReadAll("{A boundary,\r\nsurveyed} \r\n651.409,313.177 {gate}\r\n1{x}.000,2.000\r\n -1 {}\r\n"),
              commented);
    // An empty file gives no lines at all, not one Blank.
    EXPECT_TRUE(ReadAll("").empty());
}

TEST(GridLineReader, UnclosedCommentAndLongLines)
{
    TempDir dir;
    TextInput input;
    const std::string longLine = std::string(200, ' ') + "651.409,313.177";
    // "3.000,4.000" follows character 26 and is never read.
    input.Open(dir.Write("GRID.BDY", longLine + "\r\n1.000,2.000\x1a" "3.000,4.000\r\n"));
    GridLineReader reader(input);
    GridLine line;

    // Too long to be kept whole: unreadable, never read from its first part.
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line.kind, Unreadable);
    // The reader keeps LineCapacity characters of the 215, so the point at the line's end is lost.
    EXPECT_EQ(reader.Text().size(), GridLineReader::LineCapacity);
    // Character 26 ends the input, as in every boundary file.
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line.kind, Point);
    EXPECT_FALSE(reader.Next(line));

    TextInput second;
    // The point before the brace is read, and the "-1" inside the comment is not.
    second.Open(dir.Write("OPEN.BDY", "5.000,6.000 {never closed\r\n-1\r\n"));
    GridLineReader open(second);
    ASSERT_TRUE(open.Next(line));
    EXPECT_EQ(line.kind, Point);
    EXPECT_EQ(line.easting, 5000);
    EXPECT_FALSE(open.Next(line));
    EXPECT_TRUE(open.CommentUnclosed());
    EXPECT_EQ(open.UnclosedCommentLine(), 1u);
    // 18 bytes follow the brace: "never closed", two CR LF pairs and "-1".
    EXPECT_EQ(open.UnclosedCommentBytes(), 18u);
}

}  // namespace
