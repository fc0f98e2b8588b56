/*
 * Copies at most Capacity bytes; a longer text is cut, not refused.
 */
#include "engine/text/Text80.h"

#include <algorithm>
#include <cstring>

void Text80::Assign(std::string_view text)
{
    size_ = static_cast<std::uint8_t>(std::min(text.size(), Capacity));
    if (size_ > 0) std::memcpy(chars_, text.data(), size_);
}
