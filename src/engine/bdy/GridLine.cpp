#include "engine/bdy/GridLine.h"

#include <algorithm>
#include <optional>

namespace {

// Seven digits of whole kilometres hold every coordinate the conversion
// run can write (a 32-bit metre value plus a 32-bit shift) and keep the
// series far from overflow.
constexpr int MaxWholeDigits = 7;

bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsLineStop(char c)
{
    return c == '\n' || c == '\r' || c == '{';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A signed decimal number of kilometres at the start of text, in whole
// metres rounded half away from zero; consumes what it read. Runs twice a
// point, so it walks the characters once with no more tests than needed.
std::optional<std::int64_t> ReadKilometres(std::string_view& text)
{
    const char* at = text.data();
    const char* const end = at + text.size();
    bool negative = false;
    if (at < end && (*at == '-' || *at == '+')) negative = *at++ == '-';

    const char* const first = at;
    while (at < end && *at == '0') ++at;  // leading zeros
    std::int64_t whole = 0;
    for (int count = 0; at < end && IsDigit(*at); ++at) {
        if (++count > MaxWholeDigits) return std::nullopt;
        whole = whole * 10 + (*at - '0');
    }
    bool anyDigit = at > first;

    std::int64_t metres = whole * 1000;
    if (at < end && *at == '.') {
        const char* const decimals = ++at;
        while (at < end && IsDigit(*at)) ++at;
        const auto count = at - decimals;
        anyDigit = anyDigit || count > 0;
        constexpr int Place[] = {100, 10, 1};  // metres a decimal is worth
        for (int i = 0; i < count && i < 3; ++i) metres += (decimals[i] - '0') * Place[i];
        if (count > 3 && decimals[3] >= '5') ++metres;  // the first digit below a metre decides
    }
    if (!anyDigit) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(at - text.data()));
    return negative ? -metres : metres;
}

}  // namespace

GridLine ParseGridLine(std::string_view text)
{
    text = Trim(text);
    if (text.empty()) return {};
    if (text == "-1") return {GridLineKind::SegmentEnd};

    const GridLine unreadable{GridLineKind::Unreadable};
    const auto easting = ReadKilometres(text);
    if (!easting) return unreadable;

    // A comma between the two numbers, blanks around it allowed. Blanks
    // alone would make "-1 -1" a point.
    text = Trim(text);
    if (text.empty() || text.front() != ',') return unreadable;
    text = Trim(text.substr(1));

    const auto northing = ReadKilometres(text);
    if (!northing || !text.empty()) return unreadable;
    return {GridLineKind::Point, *easting, *northing};
}

void GridLineReader::Keep(std::string_view chars)
{
    const std::size_t kept = std::min(chars.size(), LineCapacity - size_);
    std::copy_n(chars.begin(), kept, store_ + size_);
    size_ += kept;
    const auto last = std::find_if_not(chars.rbegin(), chars.rend(), IsBlank);
    if (last != chars.rend()) length_ = seen_ + static_cast<std::size_t>(chars.rend() - last);
    seen_ += chars.size();
}

void GridLineReader::EndLine(char c)
{
    input_.Skip(1);
    if (c == '\r' && input_.Peek() == '\n') input_.Skip(1);
    ++nextLineNumber_;
}

void GridLineReader::SkipComment()
{
    const std::uint64_t opened = nextLineNumber_;
    const std::uint64_t start = input_.BytesConsumed();
    for (int c = input_.Peek(); c != TextInput::EndOfInput; c = input_.Peek()) {
        if (c == '}') {
            input_.Skip(1);
            return;
        }
        if (c == '\n' || c == '\r')
            EndLine(static_cast<char>(c));  // counted, so later lines keep their numbers
        else
            input_.Skip(1);
    }
    commentUnclosed_ = true;
    unclosedLine_ = opened;
    unclosedBytes_ = input_.BytesConsumed() - start;
}

bool GridLineReader::Next(GridLine& line)
{
    std::string_view ahead = input_.Ahead();
    if (ahead.empty()) return false;
    lineNumber_ = nextLineNumber_;
    size_ = seen_ = length_ = 0;

    // Most lines lie whole in what is read ahead, with no comment: read
    // them where they stand. This runs once per point.
    const auto stop = std::find_if(ahead.begin(), ahead.end(), IsLineStop);
    const auto length = static_cast<std::size_t>(stop - ahead.begin());
    if (stop != ahead.end() && *stop != '{' && length <= LineCapacity) {
        const bool crlf = *stop == '\r' && length + 1 < ahead.size() && ahead[length + 1] == '\n';
        if (*stop == '\n' || crlf || length + 1 < ahead.size()) {
            text_ = ahead.substr(0, length);
            input_.Skip(length + (crlf ? 2 : 1));
            ++nextLineNumber_;
            line = ParseGridLine(text_);
            return true;
        }
    }

    // Otherwise a buffer's worth at a time, into the line's own store.
    for (; !ahead.empty(); ahead = input_.Ahead()) {
        const auto end = std::find_if(ahead.begin(), ahead.end(), IsLineStop);
        const auto count = static_cast<std::size_t>(end - ahead.begin());
        Keep(ahead.substr(0, count));
        input_.Skip(count);
        if (end == ahead.end()) continue;
        if (*end == '{') {
            input_.Skip(1);
            SkipComment();
            Keep(" ");  // a comment separates what stands around it
            continue;
        }
        EndLine(*end);
        break;
    }
    text_ = {store_, size_};
    line = length_ > LineCapacity ? GridLine{GridLineKind::TooLong} : ParseGridLine(text_);
    return true;
}
