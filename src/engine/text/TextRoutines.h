// Small text routines of the conversion run.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/text/Text80.h"

// The first 80 characters with "a".."z" made capitals; every other
// character, accented letters included, stays as it is.
Text80 UpperText(std::string_view text);

// The text from its first character that is not a blank. The last
// character always remains: blanks alone give one blank.
std::string_view TrimLeadingSpaces(std::string_view text);

// Splits the first 80 characters of text at the first separator into two
// upper-cased halves. Without a separator both halves are empty.
void SplitPair(std::string_view text, Text80& first, Text80& second, char separator);

// The longest start of text of at most maxBytes bytes that does not end
// inside a UTF-8 character: a status line cut to 80 bytes shows whole
// characters only. Bytes that are not UTF-8 are cut like any others.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);
