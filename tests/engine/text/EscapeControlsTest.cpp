/*
 * Checks that EscapeControls writes control bytes, including NUL, DEL and a terminal escape
 * sequence, as backslash escapes, and leaves printable text and multi-byte UTF-8 unchanged.
 */
#include <gtest/gtest.h>

#include "engine/text/EscapeControls.h"

TEST(EscapeControls, ControlBytesAreShownPrintableTextIsKept)
{
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"52:39N+1:43E", "52:39N+1:43E"},
        {"\x1b]0;title\x07" "52N", "\\x1b]0;title\\x0752N"},
        {"a\nb\rc\td", "a\\nb\\rc\\td"},
        {std::string("x\0y", 3), "x\\x00y"},
        {"\x7f\x1f ", "\\x7f\\x1f "},
        {"50\xC2\xB0" "01\xE2\x80\x99", "50\xC2\xB0" "01\xE2\x80\x99"},  // UTF-8 stays
    };
    for (const auto& c : cases) EXPECT_EQ(EscapeControls(c.text), c.shown);
}
