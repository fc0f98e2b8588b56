#include "engine/text/FixedFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// How many decimals make the fixed-point text of a finite double exact:
// value = M × 2^(e − 53) with a 53-bit integer M.
int ExactDecimals(double magnitude)
{
    if (magnitude == 0) return 0;
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    return exponent >= 53 ? 0 : 53 - exponent;
}

// Adds one unit in the last place of a string of decimal digits.
void IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string PadLeft(std::string text, int width)
{
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

}  // namespace

std::string FormatFixed(double value, int width, int decimals)
{
    if (std::isnan(value)) return PadLeft("NAN", width);
    if (std::isinf(value)) return PadLeft(value < 0 ? "-INF" : "INF", width);
    if (decimals < 0) decimals = 0;

    const bool negative = value < 0;
    const double magnitude = std::fabs(value);

    // The exact decimal expansion, then rounded by hand: printf and
    // to_chars round ties to even, which is not what is asked for here.
    char exact[1500];
    const int precision = ExactDecimals(magnitude);
#if defined(__cpp_lib_to_chars)
    const auto result = std::to_chars(exact, exact + sizeof exact, magnitude, std::chars_format::fixed, precision);
    const std::string_view text(exact, static_cast<std::size_t>(result.ptr - exact));
#else
    // A C++ library without the floating-point to_chars (emscripten's):
    // with the exact number of decimals nothing is rounded, so printf
    // writes the same digits.
    const int length = std::snprintf(exact, sizeof exact, "%.*f", precision, magnitude);
    const std::string_view text(exact, static_cast<std::size_t>(length));
#endif

    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);

    // All kept digits in one string, so a carry can run into the whole part.
    std::string digits(whole);
    const auto kept = static_cast<std::size_t>(decimals);
    for (std::size_t i = 0; i < kept; ++i) digits += i < fraction.size() ? fraction[i] : '0';
    if (fraction.size() > kept && fraction[kept] >= '5') IncrementDigits(digits);

    std::string out = negative ? "-" : "";
    out.append(digits, 0, digits.size() - kept);
    if (kept > 0) {
        out += '.';
        out.append(digits, digits.size() - kept, kept);
    }
    return PadLeft(std::move(out), width);
}

void AppendFixed(std::string& out, double value, int decimals)
{
    char text[QuickFixedRoom];
    if (const char* end = WriteQuickFixed(text, value, decimals))
        out.append(text, static_cast<std::size_t>(end - text));
    else
        out += FormatFixed(value, 0, decimals);
}
