// The token reader, driven as the conversion run drives it: pass over
// separators, and read a token while anything else is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bdy/ReadToken.h"
#include "support/TempDir.h"

namespace {

using Tokens = std::vector<std::string>;

// A file of the given bytes, open for reading.
struct InputOf {
    TempDir dir;
    TextInput input;
    explicit InputOf(const std::string& bytes) { input.Open(dir.Write("IN.BDY", bytes)); }
};

Tokens ReadAllTokens(const std::string& bytes)
{
    InputOf file(bytes);
    Tokens tokens;
    while (file.input.SkipBlanks()) tokens.push_back(ReadToken(file.input).str());
    return tokens;
}

struct TokenCase {
    const char* name;
    std::string bytes;
    Tokens tokens;
};

const std::string kLong81 = std::string(81, 'a');
const std::string kLong200 = std::string(120, 'b') + std::string(80, 'c');
// The input is read in blocks of 64 KiB: these put a token across a block edge.
const std::string kBlockPad = std::string(65535, ' ');

const TokenCase kCases[] = {
    {"blank", "51N+1W 52N+2W", {"51N+1W", "52N+2W"}},
    {"CR LF", "a\r\nb\r\n", {"a", "b"}},
    {"lone CR", "a\rb", {"a", "b"}},
    {"lone LF separates", "a\n-1\nb", {"a", "-1", "b"}},
    {"tab separates", "a\tb", {"a", "b"}},
    {"other control characters separate", "a\x01" "b\x1f" "c", {"a", "b", "c"}},
    {"runs of separators", " \t\r\n a \r\n\r\n\t b \n", {"a", "b"}},
    {"marker and look-alikes", "-1 -10 1-1 -1x", {"-1", "-10", "1-1", "-1x"}},
    {"plus alone", "+", {"+"}},
    {"bytes above 127 belong to tokens", "\xe9\xff \x80", {"\xe9\xff", "\x80"}},
    {"comment", "{a comment} x", {"{..}", "x"}},
    {"comment across lines", "{a\r\nb\nc} x", {"{..}", "x"}},
    {"text right after a comment", "{c}51N+1W", {"{..}", "51N+1W"}},
    {"comment right after a token", "51N+1W{c}52N+2W", {"51N+1W", "{..}", "52N+2W"}},
    {"comments do not nest", "{a{b}c}", {"{..}", "c}"}},
    {"closing brace outside a comment", "a}b }", {"a}b", "}"}},
    {"unclosed comment swallows the rest", "x {never closed -1 51N+1W", {"x", "{..}"}},
    {"character 26 ends the input", "a\x1a" "b -1", {"a"}},
    {"character 26 inside a comment", "{a\x1a} b", {"{..}"}},
    {"character 26 first", "\x1a" "a", {}},
    {"empty input", "", {}},
    {"separators only", " \r\n\t", {}},
    {"80 characters kept whole", std::string(80, 'k') + " z", {std::string(80, 'k'), "z"}},
    {"81 characters cut to 80", kLong81 + " z", {std::string(80, 'a'), "z"}},
    {"200 characters cut, rest consumed", kLong200 + " z", {std::string(80, 'b'), "z"}},
    {"token across a block edge", kBlockPad + "ab cd", {"ab", "cd"}},
    {"character 26 first in a block", kBlockPad + "a\x1a" "b", {"a"}},
    {"comment across a block edge", kBlockPad + "{c} d", {"{..}", "d"}},
};

TEST(ReadToken, DeliversTheTokensOfAnInput)
{
    for (const auto& c : kCases) EXPECT_EQ(ReadAllTokens(c.bytes), c.tokens) << c.name;
}

// What the run learns of the last token beside its first 80 characters.
TEST(ReadToken, TellsTheWholeLengthAPlusCutOffAndAnUnclosedComment)
{
    const struct {
        const char* name;
        std::string bytes;  // the last token is the one looked at
        std::size_t length;
        bool plusBeyondCut;
        bool unclosed;
        std::uint64_t line;  // counted only for a cut token or an unclosed comment
    } cases[] = {
        {"short", "51N+1W", 6, false, false, 0},
        {"80 characters", std::string(80, 'k'), 80, false, false, 0},
        {"a plus after the 80th", std::string(81, 'a') + "+1", 83, true, false, 1},
        {"a plus kept, the rest cut", "+" + std::string(81, 'a'), 82, false, false, 1},
        {"cut on line 2", "x\r\n" + std::string(90, 'c'), 90, false, false, 2},
        {"across a block edge, plus kept", kBlockPad + std::string(79, 'b') + "+c", 81, false, false, 1},
        {"across a block edge, plus cut off", kBlockPad + std::string(85, 'b') + "+", 86, true, false, 1},
        {"closed comment", "{a\r\nb}", 4, false, false, 0},
        {"unclosed comment on line 2", "x\r\n{abc\r\n", 4, false, true, 2},
    };
    for (const auto& c : cases) {
        InputOf file(c.bytes);
        TokenLoss loss;
        while (file.input.SkipBlanks()) ReadToken(file.input, loss);
        EXPECT_EQ(loss.length, c.length) << c.name;
        EXPECT_EQ(loss.Cut(), c.length > 80) << c.name;
        EXPECT_EQ(loss.plusBeyondCut, c.plusBeyondCut) << c.name;
        EXPECT_EQ(loss.unclosedComment, c.unclosed) << c.name;
        if (c.line != 0) {
            EXPECT_EQ(loss.line, c.line) << c.name;
        }
    }
}

// The end of a token is found several characters at a time: every byte
// that ends one, at every place in a word of eight, among bytes that do
// not (the neighbours of the ending bytes, and bytes above 127).
TEST(ReadToken, FindsTheEndAtEveryPlace)
{
    const std::string fillers[] = {"!", "z", "|", "\x7f", "\x80", "\xa0", "\xfb", "\xff"};
    for (const char end : {'\0', '\x01', '\t', '\x1f', ' ', '{'}) {
        std::string bytes;
        Tokens expected;
        for (const std::string& filler : fillers) {
            for (std::size_t length = 1; length <= 20; ++length) {
                std::string token;
                for (std::size_t i = 0; i < length; ++i) token += i % 3 == 1 ? filler : std::string("7");
                bytes += token + end + (end == '{' ? "}" : "");
                expected.push_back(token);
                if (end == '{') expected.emplace_back("{..}");
            }
        }
        EXPECT_EQ(ReadAllTokens(bytes), expected) << "ended by byte " << int(end);
    }
}

TEST(ReadToken, DeliversNothingWhenOnlySeparatorsAreLeft)
{
    InputOf file("  \r\n");
    EXPECT_EQ(ReadToken(file.input), "");
    EXPECT_EQ(file.input.Peek(), TextInput::EndOfInput);
}

// The blank that ends a token goes with it; a line end stays for the
// next pass over separators.
TEST(ReadToken, ConsumesTheEndingBlankButNotALineEnd)
{
    InputOf file("a  b\r\n");
    EXPECT_EQ(ReadToken(file.input), "a");
    EXPECT_EQ(file.input.Peek(), ' ');
    EXPECT_EQ(ReadToken(file.input), "b");
    EXPECT_EQ(file.input.Peek(), '\r');
}

}  // namespace
