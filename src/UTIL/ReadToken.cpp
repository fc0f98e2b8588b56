#include "UTIL/ReadToken.h"

#include <algorithm>

namespace {

void SkipComment(TextInput& input)
{
    for (;;) {
        const int c = input.Get();
        if (c == TextInput::EndOfInput || c == '}') return;
    }
}

bool EndsToken(char c)
{
    return static_cast<unsigned char>(c) <= ' ' || c == '{';
}

}  // namespace

Text80 ReadToken(TextInput& input)
{
    if (!input.SkipBlanks()) return {};
    if (input.Peek() == '{') {
        input.Skip(1);
        SkipComment(input);
        return Text80(CommentToken);
    }

    // Scanned a buffer's worth at a time: this runs once per point.
    char chars[Text80::Capacity];
    std::size_t size = 0;
    for (;;) {
        const std::string_view ahead = input.Ahead();
        const auto end = std::find_if(ahead.begin(), ahead.end(), EndsToken);
        const std::size_t length = static_cast<std::size_t>(end - ahead.begin());
        const std::size_t kept = std::min(length, Text80::Capacity - size);  // the rest is dropped
        std::copy_n(ahead.begin(), kept, chars + size);
        size += kept;
        input.Skip(length);
        if (end != ahead.end()) {
            if (*end == ' ') input.Skip(1);  // a blank ends the token and goes with it
            break;
        }
        if (ahead.empty()) break;
    }
    return Text80(std::string_view(chars, size));
}
