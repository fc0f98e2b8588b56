#include "UTIL/ParseAngle.h"

#include <algorithm>
#include <charconv>

namespace {

// One of the three fields. It starts as "0" and holds at most 80
// characters, that leading "0" included; characters beyond are dropped.
struct AngleField {
    static constexpr std::size_t Capacity = 80;
    char chars[Capacity] = {'0'};
    std::size_t size = 1;

    void Append(char c)
    {
        if (size < Capacity) chars[size++] = c;
    }

    // Digits with at most one point anywhere ("0." included).
    std::optional<double> Value() const
    {
        double value = 0;
        const char* end = chars + size;
        const auto [ptr, ec] = std::from_chars(chars, end, value, std::chars_format::fixed);
        if (ec != std::errc{} || ptr != end) return std::nullopt;
        return value;
    }
};

bool IsSignLetter(char c)
{
    return c == '-' || c == 'S' || c == 'W' || c == 's' || c == 'w';
}

}  // namespace

std::optional<double> ReadAngle(std::string_view text)
{
    text = text.substr(0, std::min<std::size_t>(text.size(), 80));

    AngleField fields[3];
    std::size_t current = 0;  // goes on counting past the third field
    bool negative = false;

    for (const char c : text) {
        if ((c >= '0' && c <= '9') || c == '.') {
            if (current < 3) fields[current].Append(c);
        } else if (c == ':' || c == ';') {
            ++current;
        } else if (IsSignLetter(c)) {
            negative = true;
        }
    }

    const auto degrees = fields[0].Value();
    const auto minutes = fields[1].Value();
    const auto seconds = fields[2].Value();
    if (!degrees || !minutes || !seconds) return std::nullopt;

    const double value = (*minutes / 60 + *degrees) + *seconds / 3600;
    return negative ? -value : value;
}

double ParseAngle(std::string_view text)
{
    return ReadAngle(text).value_or(RejectedAngle);
}
