#include "UTIL/ReadToken.h"

namespace {

void SkipComment(TextInput& input)
{
    for (;;) {
        const int c = input.Get();
        if (c == TextInput::EndOfInput || c == '}') return;
    }
}

}  // namespace

Text80 ReadToken(TextInput& input)
{
    Text80 token;
    if (!input.SkipBlanks()) return token;

    const int first = input.Get();
    if (first == '{') {
        SkipComment(input);
        token = CommentToken;
        return token;
    }
    token.Append(static_cast<char>(first));

    for (;;) {
        const int c = input.Peek();
        if (c == TextInput::EndOfInput || c == '{') break;
        if (c <= ' ') {
            if (c == ' ') input.Get();  // a blank ends the token and goes with it
            break;
        }
        input.Get();
        token.Append(static_cast<char>(c));  // past 80 characters: consumed, dropped
    }
    return token;
}
