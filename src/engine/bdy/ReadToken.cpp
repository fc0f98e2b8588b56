#include "engine/bdy/ReadToken.h"

#include <algorithm>
#include <cstring>

namespace {

// Skips up to and including the next "}". The opening line is only
// counted when the comment runs past the characters read ahead, which
// happens at most once per buffer.
void SkipComment(TextInput& input, TokenLoss& loss)
{
    const std::uint64_t start = input.BytesConsumed();
    for (std::string_view ahead = input.Ahead(); !ahead.empty(); ahead = input.Ahead()) {
        if (const void* close = std::memchr(ahead.data(), '}', ahead.size())) {
            input.Skip(static_cast<std::size_t>(static_cast<const char*>(close) - ahead.data()) + 1);
            return;
        }
        if (loss.line == 0) loss.line = input.LineNumber();
        input.Skip(ahead.size());
    }
    if (loss.line == 0) loss.line = input.LineNumber();  // a "{" at the very end
    loss.unclosedComment = true;
    loss.skippedBytes = input.BytesConsumed() - start;
}

bool EndsToken(char c)
{
    return static_cast<unsigned char>(c) <= ' ' || c == '{';
}

}  // namespace

Text80 ReadToken(TextInput& input, TokenLoss& loss)
{
    loss = TokenLoss{};
    if (!input.SkipBlanks()) return {};
    if (input.Peek() == '{') {
        input.Skip(1);
        SkipComment(input, loss);
        loss.length = CommentToken.size();
        return Text80(CommentToken);
    }

    // Scanned a buffer's worth at a time: this runs once per point.
    char chars[Text80::Capacity];
    std::size_t size = 0;
    std::size_t whole = 0;
    for (bool first = true;; first = false) {
        const std::string_view ahead = input.Ahead();
        const auto end = std::find_if(ahead.begin(), ahead.end(), EndsToken);
        const std::size_t length = static_cast<std::size_t>(end - ahead.begin());
        const std::size_t kept = std::min(length, Text80::Capacity - size);  // the rest is dropped
        std::copy_n(ahead.begin(), kept, chars + size);
        size += kept;
        whole += length;
        if (kept < length || (first && end == ahead.end())) {
            // Rare: a token cut, or one running past the characters read
            // ahead (and so perhaps cut later). Its line is counted while
            // its start is still in reach.
            if (first) loss.line = input.LineNumber();
            if (length > kept && std::memchr(ahead.data() + kept, '+', length - kept) != nullptr)
                loss.plusBeyondCut = true;
        }
        input.Skip(length);
        if (end != ahead.end()) {
            if (*end == ' ') input.Skip(1);  // a blank ends the token and goes with it
            break;
        }
        if (ahead.empty()) break;
    }
    loss.length = whole;
    return Text80(std::string_view(chars, size));
}

Text80 ReadToken(TextInput& input)
{
    TokenLoss loss;
    return ReadToken(input, loss);
}
