#include "engine/bdy/ReadToken.h"

#include <algorithm>
#include <bit>
#include <cstdint>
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

// The first character of text that ends a token, or its end. Eight
// characters at a time: in each word, a byte below 0x21 or equal to "{"
// sets its top bit in the mask. A borrow only runs upwards from a byte
// that is flagged anyway, so the lowest flag is exact.
const char* FindTokenEnd(const char* at, const char* end)
{
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t Ones = 0x0101010101010101, Highs = 0x8080808080808080;
        for (; end - at >= 8; at += 8) {
            std::uint64_t word;
            std::memcpy(&word, at, sizeof word);
            const std::uint64_t brace = word ^ (Ones * '{');
            const std::uint64_t mask = (((word - Ones * 0x21) & ~word) | ((brace - Ones) & ~brace)) & Highs;
            if (mask != 0) return at + std::countr_zero(mask) / 8;
        }
    }
    return std::find_if(at, end, EndsToken);
}

}  // namespace

std::string_view ReadTokenInPlace(TextInput& input, TokenLoss& loss, Text80& store)
{
    loss = TokenLoss{};
    if (!input.SkipBlanks()) return {};
    if (input.Peek() == '{') {
        input.Skip(1);
        SkipComment(input, loss);
        loss.length = CommentToken.size();
        return CommentToken;
    }

    // Most tokens end within the characters read ahead: read them there.
    // This runs once per point.
    std::string_view ahead = input.Ahead();
    const char* end = FindTokenEnd(ahead.data(), ahead.data() + ahead.size());
    std::size_t length = static_cast<std::size_t>(end - ahead.data());
    if (end != ahead.data() + ahead.size() && length <= Text80::Capacity) {
        input.Skip(length + (*end == ' ' ? 1 : 0));  // a blank ends the token and goes with it
        loss.length = length;
        return ahead.substr(0, length);
    }

    // Otherwise a buffer's worth at a time, into store.
    char chars[Text80::Capacity];
    std::size_t size = 0;
    std::size_t whole = 0;
    for (bool first = true;; first = false) {
        if (!first) {
            ahead = input.Ahead();
            end = FindTokenEnd(ahead.data(), ahead.data() + ahead.size());
            length = static_cast<std::size_t>(end - ahead.data());
        }
        const std::size_t kept = std::min(length, Text80::Capacity - size);  // the rest is dropped
        std::copy_n(ahead.begin(), kept, chars + size);
        size += kept;
        whole += length;
        if (kept < length || (first && end == ahead.data() + ahead.size())) {
            // Rare: a token cut, or one running past the characters read
            // ahead (and so perhaps cut later). Its line is counted while
            // its start is still in reach.
            if (first) loss.line = input.LineNumber();
            if (length > kept && std::memchr(ahead.data() + kept, '+', length - kept) != nullptr)
                loss.plusBeyondCut = true;
        }
        input.Skip(length);
        if (end != ahead.data() + ahead.size()) {
            if (*end == ' ') input.Skip(1);
            break;
        }
        if (ahead.empty()) break;
    }
    loss.length = whole;
    store.Assign(std::string_view(chars, size));
    return store.view();
}

Text80 ReadToken(TextInput& input, TokenLoss& loss)
{
    Text80 store;
    return Text80(ReadTokenInPlace(input, loss, store));
}

Text80 ReadToken(TextInput& input)
{
    TokenLoss loss;
    return ReadToken(input, loss);
}
