// ParseInteger: the whole text must be one number, decimal with an
// optional sign or hexadecimal after "$", "x" or "0x".
#include <gtest/gtest.h>

#include <optional>

#include "engine/text/IntegerParse.h"

namespace {

struct ParseCase {
    const char* text;
    std::optional<std::int32_t> value;
};

const ParseCase kCases[] = {
    {"0", 0},
    {"-0", 0},
    {"5", 5},
    {"  5", 5},
    {"+5", 5},
    {"-250", -250},
    {"007", 7},
    {"2147483647", 2147483647},
    {"-2147483648", INT32_MIN},
    {"00000000002147483647", 2147483647},
    // hexadecimal: every prefix, either case, two's complement
    {"$1F", 31},
    {"x1f", 31},
    {"X1F", 31},
    {"0x1F", 31},
    {"0X1f", 31},
    {"  $1F", 31},
    {"$7FFFFFFF", 2147483647},
    {"$80000000", INT32_MIN},
    {"$FFFFFFFF", -1},
    {"$0000000000FF", 255},
    // nothing, or nothing but blanks
    {"", std::nullopt},
    {"   ", std::nullopt},
    // something after the number, even a blank
    {"5 ", std::nullopt},
    {"5a", std::nullopt},
    {"1e3", std::nullopt},
    {"1.0", std::nullopt},
    {"$1G", std::nullopt},
    // blanks are the space character only
    {"\t5", std::nullopt},
    {"- 5", std::nullopt},
    // a sign or a prefix without digits
    {"+", std::nullopt},
    {"-", std::nullopt},
    {"$", std::nullopt},
    {"x", std::nullopt},
    {"0x", std::nullopt},
    // no sign before a hexadecimal number
    {"-$1F", std::nullopt},
    {"+0x1F", std::nullopt},
    // out of range
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"$100000000", std::nullopt},
};

TEST(ParseInteger, AcceptsExactlyTheDocumentedSyntax)
{
    for (const auto& c : kCases) EXPECT_EQ(ParseInteger(c.text), c.value) << "text \"" << c.text << "\"";
}

}  // namespace
