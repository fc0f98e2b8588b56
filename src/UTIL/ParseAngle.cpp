#include "UTIL/ParseAngle.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace {

// A field holds at most 80 characters, its leading "0" included.
constexpr std::size_t FieldCapacity = 80;

enum class CharKind : std::uint8_t { Skipped, Digit, Point, Separator, Sign };

// One look-up per character instead of a chain of comparisons.
constexpr std::array<CharKind, 256> CharKinds = [] {
    std::array<CharKind, 256> kinds{};
    for (char c = '0'; c <= '9'; ++c) kinds[static_cast<unsigned char>(c)] = CharKind::Digit;
    kinds['.'] = CharKind::Point;
    kinds[':'] = kinds[';'] = CharKind::Separator;
    for (const char c : {'-', 'S', 'W', 's', 'w'}) kinds[static_cast<unsigned char>(c)] = CharKind::Sign;
    return kinds;
}();

CharKind KindOf(char c)
{
    return CharKinds[static_cast<unsigned char>(c)];
}

// The slow and sure way: the field's text, "0" and then its digits and
// points, read by from_chars. False when the field is rejected.
bool ReadFieldText(std::string_view stretch, double& value)
{
    char chars[FieldCapacity] = {'0'};
    std::size_t size = 1;
    for (const char c : stretch) {
        const CharKind kind = KindOf(c);
        if ((kind == CharKind::Digit || kind == CharKind::Point) && size < FieldCapacity) chars[size++] = c;
    }
    const auto [ptr, ec] = std::from_chars(chars, chars + size, value, std::chars_format::fixed);
    return ec == std::errc{} && ptr == chars + size;
}

// One field, gathered as its characters come. While the digits make an
// integer below 2^53 with at most 22 decimals, that integer divided by an
// exact power of ten is the correctly rounded value: the very double that
// from_chars gives. Anything longer goes to ReadFieldText.
struct FieldScan {
    static constexpr std::uint64_t MaxBeforeDigit = ((std::uint64_t{1} << 53) - 10) / 10;
    static constexpr std::array<double, 23> PowersOfTen = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

    std::uint64_t mantissa = 0;
    std::size_t size = 1;  // the leading "0" counts
    std::size_t decimals = 0;
    bool point = false;
    bool secondPoint = false;
    bool exact = true;

    void Digit(char c)
    {
        if (size == FieldCapacity) return;
        ++size;
        exact &= mantissa <= MaxBeforeDigit;
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        decimals += point ? 1 : 0;
    }
    void Point()
    {
        if (size == FieldCapacity) return;
        ++size;
        secondPoint |= point;
        point = true;
    }
    // The stretch is the text this field was gathered from. False when
    // the field is rejected. (Plain flags rather than std::optional: this
    // runs twice per point.)
    bool Value(std::string_view stretch, double& value) const
    {
        if (secondPoint) return false;
        if (exact && decimals < PowersOfTen.size()) {
            value = static_cast<double>(mantissa) / PowersOfTen[decimals];
            return true;
        }
        return ReadFieldText(stretch, value);
    }
};

}  // namespace

std::optional<double> ReadAngle(std::string_view text)
{
    text = text.substr(0, std::min<std::size_t>(text.size(), 80));

    double fields[3] = {0, 0, 0};
    bool accepted = true;
    std::size_t current = 0;  // goes on counting past the third field
    std::size_t stretchStart = 0;
    FieldScan scan;
    bool negative = false;

    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (KindOf(text[i])) {
        case CharKind::Digit: scan.Digit(text[i]); break;
        case CharKind::Point: scan.Point(); break;
        case CharKind::Sign: negative = true; break;
        case CharKind::Skipped: break;
        case CharKind::Separator:
            if (current < 3) accepted &= scan.Value(text.substr(stretchStart, i - stretchStart), fields[current]);
            ++current;
            stretchStart = i + 1;
            scan = FieldScan{};
            break;
        }
    }
    if (current < 3) accepted &= scan.Value(text.substr(stretchStart), fields[current]);

    if (!accepted) return std::nullopt;
    const double value = (fields[1] / 60 + fields[0]) + fields[2] / 3600;
    return negative ? -value : value;
}

double ParseAngle(std::string_view text)
{
    return ReadAngle(text).value_or(RejectedAngle);
}
