// Angle texts: fields, separators, sign letters, skipped characters,
// rejection, and the 80-character limits of the text and of each field.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/text/ParseAngle.h"

namespace {

struct AngleCase {
    std::string text;
    double expected;
};

const std::string k79Ones(79, '1');
const std::string k78Ones(78, '1');

const AngleCase kAngleCases[] = {
    {"51:30:00", 51.5},
    {"51.5", 51.5},
    {"1;30", 1.5},
    {"12:3.5:0.5", 12.058472222222222},
    {"10::30", 10.008333333333333},
    {"::36", 0.01},
    // sign letters anywhere, any number of them, negate once
    {"1:30W", -1.5},
    {"W6:15", -6.25},
    {"-12:30S", -12.5},
    {"0:30:36s", -0.51},
    {"w1", -1},
    {"52:39:27.2531N", 52.65757030555556},
    // nothing to read
    {"", 0},
    {"N", 0},
    {":", 0},
    {"0.", 0},
    {".", 0},
    {".5", 0.5},
    // skipped characters do not end a number
    {"51,5", 515},
    {"51 30", 5130},
    {"1e2", 12},
    {"+5E", 5},
    // degree, minute and second signs end their fields like ":"
    {"51\xC2\xB0" "30\xE2\x80\xB2" "15.2\xE2\x80\xB3" "N", 51.504222222222225},  // UTF-8 ° ′ ″
    {"51\xC2\xB0" "30'15.2\"N", 51.504222222222225},
    {"51\xB0" "30'", 51.5},                    // Latin-1 °
    {"51\xBA" "30", 51.5},                     // Latin-1 º
    {"51\xC2\xBA" "30", 51.5},                 // UTF-8 º
    {"0\xB0" "30'W", -0.5},
    {"51'30\"15", 51.50416666666667},
    // what word processors type for ' and " ends a field the same way
    {"50\xC2\xB0" "01\xE2\x80\x99" "30\xE2\x80\x9D" "N", 50.025},  // UTF-8 ’ ”
    {"50\xB0" "01\x92" "30\x94" "N", 50.025},                        // Windows-1252 ’ ”
    {"50\xB0" "01\xB4" "30\xB4\xB4", 50.025},                         // Latin-1 ´, ´´
    {"50\xC2\xB0" "01\xC2\xB4" "30\xCB\x9D", 50.025},               // UTF-8 ´ ˝
    // the same last bytes of other characters are skipped whole
    {"5\xE2\x80\x92" "1", 51},                                        // ‒ figure dash
    {"5\xC3\xB4" "1", 51},                                             // ô
    {"5\xE2\x80\x94" "1", 51},                                        // — em dash
    // other characters ending in the same bytes are skipped whole
    {"5\xC3\xB0" "1", 51},                     // ð
    {"5\xE2\x80\xB0" "1", 51},                 // ‰
    {"5\xB2" "1\xB3", 51},                     // Latin-1 ² and ³
    {"\xB0" "30", 0.5},                        // a sign first ends an empty degrees field
    // after a third separator only sign letters still count
    {"1:30:36:99", 1.51},
    {"1:30:36:9.9.9", 1.51},
    {"1:30:36:W", -1.51},
    // a field with a second point is rejected, whatever the sign
    {"1.2.3", 361},
    {"5..:", 361},
    {"1:2.3.4", 361},
    {"W1.2.3", 361},
    // only the first 80 characters are read
    {std::string(80, ' ') + "-5", 0},
    {std::string(79, ' ') + "5-", 5},
    // a field holds 80 characters, its leading "0" included: the 80th
    // digit is dropped, and so is a second point that does not fit
    {k79Ones + "1", std::strtod(k79Ones.c_str(), nullptr)},
    {k78Ones + "..", std::strtod(k78Ones.c_str(), nullptr)},
};

TEST(ParseAngle, Cases)
{
    for (const auto& c : kAngleCases) EXPECT_DOUBLE_EQ(ParseAngle(c.text), c.expected) << '"' << c.text << '"';
}

// Up to 15 digits a field is read as an integer scaled by a power of ten;
// from 16 on, by from_chars. Both must give the correctly rounded double,
// which is what the compiler makes of the same literal.
TEST(ParseAngle, FieldsOnBothSidesOfTheFifteenDigitPathAreExact)
{
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"123456789012345", 123456789012345.0},
        {"1234567890123456", 1234567890123456.0},
        {"9007199254740993", 9007199254740993.0},  // 2^53 + 1: not a double; rounds to even
        {"1.23456789012345", 1.23456789012345},
        {"1.234567890123456", 1.234567890123456},
        {"0.000000000000001", 0.000000000000001},
        {"0.0000000000000001", 0.0000000000000001},
        {"99999999999999.9", 99999999999999.9},
        {"999999999999999.9", 999999999999999.9},
        {"0:123456789012345", 123456789012345.0 / 60},
        {"0:0:1234567890123456", 1234567890123456.0 / 3600},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseAngle(c.text), c.expected) << c.text;
}

// The D:M:S.s layout has a quick path of its own; a leading space (skipped)
// sends the same text down the general one. The two must agree to the
// bit, on generated texts and on the edges of the quick path's layout: up
// to and past 15 digits a field, no fraction, a bare point, either case of
// every hemisphere letter, and texts that only nearly have the layout.
TEST(ParseAngle, TheCommonLayoutReadsAsTheGeneralReaderDoes)
{
    std::vector<std::string> texts = {
        "51:30:15.1234N", "0:0:0", "0:0:0.", "00:00:00.0000000000000", "1:2:3.45678901234567",
        "1:2:12345678901234.5", "1:2:1234567890123.45", "123456789012345:1:1", "1234567890123456:1:1",
        "1:123456789012345:1", "90:0:0s", "6:15:0w", "6:15:0e", "6:15:0n", "6:15:0W", "6:15:0E", "6:15:0S",
        "51:30:15.1234NN", "51:30:15.1234N ", "51:30:15.12.34", "51:30:15:1", "51:30", ":30:15", "51::15",
        "51:30:.5", "51:30:15.1234X", "-51:30:15", "51:30:15-", "51:30:15.1234\xC2\xB0",
        // seven digits a field and eight; the longest texts taken quickly and one more
        "1234567:1:1", "12345678:1:1", "1:2:3.1234567", "1:2:3.12345678", "0000001:0000002:0000003.0000001S",
        "1:2:3.4N\x01", std::string("1:2:3\0", 6), std::string("1:2:3.4N\0", 9),
    };
    std::mt19937 random(1991);
    for (int i = 0; i < 20000; ++i) {
        const auto number = [&](std::uint32_t limit) { return std::to_string(random() % limit); };
        std::string text = number(181) + ":" + number(60) + ":" + number(60);
        if (random() % 4 != 0) {
            text += ".";
            const auto decimals = random() % 9;
            for (std::uint32_t d = 0; d < decimals; ++d) text += static_cast<char>('0' + random() % 10);
        }
        text += std::string("NSEWnsew")[random() % 8];
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const std::optional<double> quick = ReadAngle(text);
        const std::optional<double> general = ReadAngle(" " + text);
        ASSERT_EQ(quick.has_value(), general.has_value()) << text;
        if (!quick) continue;
        ASSERT_EQ(*quick, *general) << text;  // to the bit, its sign included
        ASSERT_EQ(std::signbit(*quick), std::signbit(*general)) << text;
    }
}

TEST(ParseAngle, RejectionIsExactly361AndReadAngleSaysNothing)
{
    EXPECT_EQ(ParseAngle("1.2.3"), 361.0);
    EXPECT_FALSE(ReadAngle("1.2.3").has_value());
    EXPECT_EQ(ReadAngle("51:30"), 51.5);
    double angle = 7;
    EXPECT_FALSE(ReadAngle("1.2.3", angle));
    EXPECT_EQ(angle, 7);
    EXPECT_TRUE(ReadAngle("51:30S", angle));
    EXPECT_EQ(angle, -51.5);
}

}  // namespace
