#include "engine/text/TextRoutines.h"

#include <algorithm>

namespace {

// Built in a plain buffer and stored at once: SplitPair runs once per
// point, and a character-by-character Append costs a test per character.
void AssignUpper(Text80& target, std::string_view text)
{
    char chars[Text80::Capacity];
    const std::size_t size = std::min(text.size(), Text80::Capacity);
    std::transform(text.begin(), text.begin() + size, chars,
                   [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
    target.Assign({chars, size});
}

}  // namespace

Text80 UpperText(std::string_view text)
{
    Text80 result;
    AssignUpper(result, text);
    return result;
}

std::string_view TrimLeadingSpaces(std::string_view text)
{
    if (text.empty()) return text;
    const std::size_t first = text.find_first_not_of(' ');
    return text.substr(first == std::string_view::npos ? text.size() - 1 : first);
}

void SplitPair(std::string_view text, Text80& first, Text80& second, char separator)
{
    text = text.substr(0, std::min(text.size(), Text80::Capacity));
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) {
        first.Clear();
        second.Clear();
        return;
    }
    AssignUpper(first, text.substr(0, at));
    AssignUpper(second, text.substr(at + 1));
}

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes) return text;
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto isContinuation = [&byte](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
    if (!isContinuation(maxBytes)) return text.substr(0, maxBytes);

    // The lead byte of the character the first dropped byte belongs to: at
    // most three continuation bytes back.
    std::size_t lead = maxBytes;
    for (int back = 0; back < 4 && lead > 0; ++back) {
        --lead;
        if (!isContinuation(lead)) break;
    }
    const unsigned char first = byte(lead);
    const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    return text.substr(0, lead + length > maxBytes ? lead : maxBytes);
}
