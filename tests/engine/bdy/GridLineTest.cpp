// Reading grid-reference lines: the forms a point line may take, what
// makes one unreadable, and the reader's line ends, comments and numbers.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/bdy/GridLine.h"
#include "support/TempDir.h"

namespace {

constexpr auto Point = GridLineKind::Point;
constexpr auto Unreadable = GridLineKind::Unreadable;
constexpr auto TooLong = GridLineKind::TooLong;

TEST(ParseGridLine, Cases)
{
    const struct {
        const char* text;
        GridLineKind kind;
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
    for (const auto& c : cases) {
        const GridLine line = ParseGridLine(c.text);
        EXPECT_EQ(line.kind, c.kind) << c.text;
        if (c.kind == Point) {
            EXPECT_EQ(line.easting, c.easting) << c.text;
            EXPECT_EQ(line.northing, c.northing) << c.text;
        }
    }
}

struct ReadLine {
    GridLineKind kind;
    std::uint64_t number;
    std::string text;
    friend bool operator==(const ReadLine&, const ReadLine&) = default;
};

std::ostream& operator<<(std::ostream& out, const ReadLine& line)
{
    return out << static_cast<int>(line.kind) << " line " << line.number << " '" << line.text << "'";
}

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
    for (const char* end : {"\r\n", "\n", "\r"}) {
        const std::string e = end;
        EXPECT_EQ(ReadAll("651.409,313.177" + e + " -1" + e + "1.000,2.000" + e), expected) << int(end[0]);
        // The last line needs no line end.
        EXPECT_EQ(ReadAll("651.409,313.177" + e + " -1" + e + "1.000,2.000"), expected);
    }

    // A comment counts as a blank; one across lines keeps the lines after it numbered right.
    const std::vector<ReadLine> commented = {{GridLineKind::Blank, 1, "  "},
                                             {Point, 3, "651.409,313.177  "},
                                             {Unreadable, 4, "1 .000,2.000"},
                                             {GridLineKind::SegmentEnd, 5, " -1  "}};
    EXPECT_EQ(ReadAll("{A boundary,\r\nsurveyed} \r\n651.409,313.177 {gate}\r\n1{x}.000,2.000\r\n -1 {}\r\n"),
              commented);
    EXPECT_TRUE(ReadAll("").empty());
}

TEST(GridLineReader, UnclosedCommentAndLongLines)
{
    TempDir dir;
    TextInput input;
    const std::string longLine = std::string(200, ' ') + "651.409,313.177";
    const std::string blanksAfter = "651.409,313.177" + std::string(200, ' ') + "\t ";
    input.Open(dir.Write("GRID.BDY", longLine + "\r\n" + blanksAfter + "{c} \r\n1.000,2.000\x1a" "3.000,4.000\r\n"));
    GridLineReader reader(input);
    GridLine line;

    // Too long to be kept whole: never read from its first part, and its
    // length is known for the message.
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line.kind, TooLong);
    EXPECT_EQ(reader.Text().size(), GridLineReader::LineCapacity);
    EXPECT_EQ(reader.Length(), 215u);
    // Blanks and comments after the last number are no length.
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line.kind, Point);
    EXPECT_EQ(line.easting, 651409);
    // Character 26 ends the input, as in every boundary file.
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line.kind, Point);
    EXPECT_FALSE(reader.Next(line));

    TextInput second;
    second.Open(dir.Write("OPEN.BDY", "5.000,6.000 {never closed\r\n-1\r\n"));
    GridLineReader open(second);
    ASSERT_TRUE(open.Next(line));
    EXPECT_EQ(line.kind, Point);
    EXPECT_EQ(line.easting, 5000);
    EXPECT_FALSE(open.Next(line));
    EXPECT_TRUE(open.CommentUnclosed());
    EXPECT_EQ(open.UnclosedCommentLine(), 1u);
    EXPECT_EQ(open.UnclosedCommentBytes(), 18u);
}

// The reader takes most lines straight from its buffer and pieces the
// others together; both ways must give what a plain reading of the whole
// file gives, wherever the buffer ends fall. The plain reading: comments
// become one blank, a line ends at LF, CR LF or CR, and a line longer
// than the reader keeps, not counting its trailing blanks, is too long.
std::vector<ReadLine> PlainReading(const std::string& bytes)
{
    std::vector<ReadLine> lines;
    std::uint64_t number = 1;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint64_t first = number;
        std::string text;
        while (i < bytes.size() && bytes[i] != '\n' && bytes[i] != '\r') {
            if (bytes[i] == '{') {
                for (++i; i < bytes.size() && bytes[i] != '}'; ++i) {
                    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
                        ++number;
                }
                ++i;
                text += ' ';
            } else {
                text += bytes[i++];
            }
        }
        if (i < bytes.size()) {
            i += bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 2u : 1u;
            ++number;
        }
        std::size_t length = text.size();
        while (length > 0 && static_cast<unsigned char>(text[length - 1]) <= ' ') --length;
        const bool overlong = length > GridLineReader::LineCapacity;
        if (text.size() > GridLineReader::LineCapacity) text.resize(GridLineReader::LineCapacity);
        lines.push_back({overlong ? TooLong : ParseGridLine(text).kind, first, text});
    }
    return lines;
}

TEST(GridLineReader, SameAsAPlainReadingAcrossBufferEnds)
{
    std::mt19937 random(2026);
    const char* const ends[] = {"\r\n", "\n", "\r"};
    const char* const pieces[] = {"651.409,313.177", " -1", "", "  527.239 , 179.542 ", "{c}", "{over\r\nlines}",
                                  "bad line", "1.5,-2.25 {gate}", "-0.0005,9999999.9995"};
    std::string lines;
    while (lines.size() < 70000) {  // a little more than one buffer
        lines += pieces[random() % std::size(pieces)];
        if (random() % 499 == 0) lines += std::string(100 + random() % 100, ' ') + "1,2";  // overlong
        if (random() % 499 == 0) lines += "1,2" + std::string(100 + random() % 100, ' ');  // long, but blanks
        lines += ends[random() % std::size(ends)];
    }
    lines += "1.000,2.000";  // no line end at the very end

    // A blank first line of every length up to a few lines' worth moves
    // the end of the first buffer across every kind of place.
    for (std::size_t pad = 0; pad < 100; ++pad) {
        const std::string bytes = std::string(pad, ' ') + "\n" + lines;
        const std::vector<ReadLine> expected = PlainReading(bytes);
        const std::vector<ReadLine> read = ReadAll(bytes);
        ASSERT_EQ(read.size(), expected.size()) << "pad " << pad;
        for (std::size_t k = 0; k < read.size(); ++k) ASSERT_EQ(read[k], expected[k]) << "pad " << pad << " line " << k;
    }
}

}  // namespace
