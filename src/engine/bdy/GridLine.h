// Reads a grid-reference boundary file, the kind the conversion run
// writes: one point a line as "EASTING,NORTHING" in kilometres with three
// decimals ("651.409,313.177"), and " -1" lines that end a segment.
//
// What people do to such files by hand is tolerated: blank lines, blanks
// around the numbers and the comma (trailing ones past any length), LF, CR LF
// or CR line ends, "{...}" comments anywhere (even across lines),
// a sign on either number and more or fewer than three decimals. A point
// is read to the nearest whole metre, halves away from zero. Anything
// else on a line makes the whole line unreadable; nothing of it is
// guessed at.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/io/TextFile.h"

enum class GridLineKind : std::uint8_t {
    Blank,       // nothing but blanks and comments
    Point,       // easting and northing
    SegmentEnd,  // "-1"
    Unreadable,  // anything else
    TooLong,     // longer than GridLineReader::LineCapacity, trailing blanks not counted
};

struct GridLine {
    GridLineKind kind = GridLineKind::Blank;
    std::int64_t easting = 0;  // metres
    std::int64_t northing = 0;
};

// One line's text without its line end, comments already replaced by
// blanks.
GridLine ParseGridLine(std::string_view text);

class GridLineReader {
public:
    // Longest line kept whole; a longer one is TooLong. Blanks after a
    // line's last other character do not count.
    static constexpr std::size_t LineCapacity = 128;

    explicit GridLineReader(TextInput& input) : input_(input) {}

    // Reads and parses the next line; false at the end of the input.
    bool Next(GridLine& line);

    // The line just read without its comments (at most LineCapacity
    // characters; valid until the input is read again) and the number of
    // the line it began on, from 1.
    std::string_view Text() const { return text_; }
    std::uint64_t LineNumber() const { return lineNumber_; }
    // Of a TooLong line: its length up to its last character that is no
    // blank, a comment counted as one blank.
    std::size_t Length() const { return length_; }

    // A "{" never closed swallows the rest of the input: where it opened
    // and how many bytes it took.
    bool CommentUnclosed() const { return commentUnclosed_; }
    std::uint64_t UnclosedCommentLine() const { return unclosedLine_; }
    std::uint64_t UnclosedCommentBytes() const { return unclosedBytes_; }

private:
    void Keep(std::string_view chars);
    void SkipComment();
    // Consumes a line end that starts with c, CR LF as one.
    void EndLine(char c);

    TextInput& input_;
    std::string_view text_;
    char store_[LineCapacity];  // a line that needs piecing together
    std::size_t size_ = 0;
    std::size_t seen_ = 0;    // characters of the line so far
    std::size_t length_ = 0;  // up to the last one that is no blank
    std::uint64_t lineNumber_ = 0;
    std::uint64_t nextLineNumber_ = 1;
    bool commentUnclosed_ = false;
    std::uint64_t unclosedLine_ = 0;
    std::uint64_t unclosedBytes_ = 0;
};
