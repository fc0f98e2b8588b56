// Reads the next token of a boundary file.
//
// Blanks and every other character of code 32 or less separate tokens. A
// "{" starts a comment that runs up to and including the next "}" (or the
// end of the input) and is delivered as the token "{..}"; a "{" met inside
// a token ends that token, and the comment is the next one. A token
// delivers at most 80 characters; the rest of a longer one is consumed.
#pragma once

#include "UTIL/Text80.h"
#include "platform/TextFile.h"

inline constexpr std::string_view CommentToken = "{..}";

// Passes over leading separators first; at the end of the input it
// delivers the empty text.
Text80 ReadToken(TextInput& input);
