// Reads the next token of a boundary file.
//
// Blanks and every other character of code 32 or less separate tokens. A
// "{" starts a comment that runs up to and including the next "}" (or the
// end of the input) and is delivered as the token "{..}"; a "{" met inside
// a token ends that token, and the comment is the next one. A token
// delivers at most 80 characters; the rest of a longer one is consumed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/text/Text80.h"
#include "engine/io/TextFile.h"

inline constexpr std::string_view CommentToken = "{..}";
// The token that ends a segment; any other token with a "+" is a point.
inline constexpr std::string_view SegmentEndToken = "-1";

// What a token lost on its way: the characters beyond the 80th, or, for a
// comment never closed, the rest of the input. The line is only counted
// when something may be lost (a token or comment that runs past the
// characters read ahead, or a cut), so that reading pays nothing for it.
struct TokenLoss {
    std::size_t length = 0;        // the whole token's length; above 80 when it was cut
    bool plusBeyondCut = false;    // a "+" stood among the characters cut off
    bool unclosedComment = false;  // a "{" no "}" closed
    std::uint64_t line = 0;        // where a cut token or an unclosed comment began
    std::uint64_t skippedBytes = 0;  // of an unclosed comment: the bytes after its "{"

    bool Cut() const { return length > Text80::Capacity; }
};

// Passes over leading separators first; at the end of the input it
// delivers the empty text.
Text80 ReadToken(TextInput& input, TokenLoss& loss);
Text80 ReadToken(TextInput& input);

// The same token where it stands: in the input's buffer when it lies whole
// there (valid until the input is read again), else in store. Spares the
// copy of every point's token.
std::string_view ReadTokenInPlace(TextInput& input, TokenLoss& loss, Text80& store);
