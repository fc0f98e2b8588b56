/*
 * Upper-cases, trims and splits short texts, each result cut to Text80's 80 characters.
 */
#include "UTIL/TextRoutines.h"

#include <algorithm>

Text80 UpperText(std::string_view text)
{
    Text80 result;
    // Only ASCII a to z change; other bytes pass through as they are.
    for (char c : text.substr(0, std::min(text.size(), Text80::Capacity))) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        result.Append(c);
    }
    return result;
}

std::string_view TrimLeadingSpaces(std::string_view text)
{
    if (text.empty()) return text;
    const std::size_t first = text.find_first_not_of(' ');
    // An all-blank text keeps its last blank rather than becoming empty: "   " gives " ".
    return text.substr(first == std::string_view::npos ? text.size() - 1 : first);
}

void SplitPair(std::string_view text, Text80& first, Text80& second, char separator)
{
    text = text.substr(0, std::min(text.size(), Text80::Capacity));
    const std::size_t at = text.find(separator);
    // Without a separator, both outputs are cleared.
    if (at == std::string_view::npos) {
        first.Clear();
        second.Clear();
        return;
    }
    first = UpperText(text.substr(0, at));
    // Only the first separator splits: with ':', "a:b:c" gives "A" and "B:C".
    second = UpperText(text.substr(at + 1));
}
