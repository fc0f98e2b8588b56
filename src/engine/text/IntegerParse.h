// Whole numbers typed by the user: the shifts and the central meridian.
//
// Syntax, nothing else: optional leading blanks (the space only), then
// either an optional "+" or "-" and decimal digits with a value in the
// signed 32-bit range, or a hexadecimal number introduced by "$", "x",
// "X", "0x" or "0X" (no sign) with at least one digit and a value below
// 2^32, taken as 32-bit two's complement. Nothing may follow the number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

std::optional<std::int32_t> ParseInteger(std::string_view text);
