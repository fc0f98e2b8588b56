#include "engine/text/ParseAngle.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// A field holds at most 80 characters, its leading "0" included.
constexpr std::size_t FieldCapacity = 80;

// Five kinds, no more: a sixth turns the compiler's switch into a jump
// table, which costs the per-character loop a sixth of its speed.
enum class CharKind : std::uint8_t { Skipped, Digit, Point, Separator, Sign };

constexpr unsigned char DegreeByte = 0xB0;       // ° alone (Latin-1), or after 0xC2 (UTF-8)
constexpr unsigned char OrdinalByte = 0xBA;      // º alone (Latin-1), or after 0xC2 (UTF-8)
constexpr unsigned char PrimeByte = 0xB2;        // ′ after 0xE2 0x80 (UTF-8)
constexpr unsigned char DoublePrimeByte = 0xB3;  // ″ after 0xE2 0x80 (UTF-8)
// What word processors type for ' and ": ’ and ” after 0xE2 0x80 (UTF-8)
// or alone (Windows-1252), ´ alone (Latin-1) or after 0xC2 (UTF-8), and
// ˝ after 0xCB (UTF-8).
constexpr unsigned char RightQuoteByte = 0x99;        // ’ U+2019
constexpr unsigned char RightDoubleQuoteByte = 0x9D;  // ” U+201D; ˝ U+02DD after 0xCB
constexpr unsigned char WindowsQuoteByte = 0x92;      // ’
constexpr unsigned char WindowsDoubleQuoteByte = 0x94;  // ”
constexpr unsigned char AcuteByte = 0xB4;             // ´

// One look-up per character instead of a chain of comparisons.
constexpr std::array<CharKind, 256> CharKinds = [] {
    std::array<CharKind, 256> kinds{};
    for (char c = '0'; c <= '9'; ++c) kinds[static_cast<unsigned char>(c)] = CharKind::Digit;
    kinds['.'] = CharKind::Point;
    kinds[':'] = kinds[';'] = kinds['\''] = kinds['"'] = CharKind::Separator;
    // The last bytes of the signs; whether one ends a sign depends on the
    // bytes before it (EndsAngleSign).
    for (const unsigned char c : {DegreeByte, OrdinalByte, PrimeByte, DoublePrimeByte, RightQuoteByte,
                                  RightDoubleQuoteByte, WindowsQuoteByte, WindowsDoubleQuoteByte, AcuteByte})
        kinds[c] = CharKind::Separator;
    for (const char c : {'-', 'S', 'W', 's', 'w'}) kinds[static_cast<unsigned char>(c)] = CharKind::Sign;
    return kinds;
}();

CharKind KindOf(char c)
{
    return CharKinds[static_cast<unsigned char>(c)];
}

bool IsDigit(char c)
{
    return static_cast<unsigned char>(c - '0') < 10;
}

unsigned char ByteAt(std::string_view text, std::size_t i)
{
    return static_cast<unsigned char>(text[i]);
}

// Whether the sign's last byte at i (above 127) ends a degree, minute or
// second sign.
// A lone 0xB0 or 0xBA is ° or º of a Latin-1 or Windows-1252 file; after
// 0xC2 it ends the same sign in UTF-8. After any other byte above 127 it
// is the tail of some other UTF-8 character, and is skipped like it. The
// primes exist in UTF-8 only: alone, 0xB2 and 0xB3 are Latin-1's ² and ³.
bool EndsAngleSign(std::string_view text, std::size_t i)
{
    const unsigned char c = ByteAt(text, i);
    const unsigned char before = i == 0 ? 0 : ByteAt(text, i - 1);
    const bool alone = before < 0x80;
    const bool afterE280 = i >= 2 && ByteAt(text, i - 2) == 0xE2 && before == 0x80;
    switch (c) {
    case DegreeByte:
    case OrdinalByte:
    case AcuteByte: return alone || before == 0xC2;
    case WindowsQuoteByte:
    case WindowsDoubleQuoteByte: return alone;
    case RightDoubleQuoteByte: return afterE280 || before == 0xCB;
    default: return afterE280;
    }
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
#if defined(__cpp_lib_to_chars)
    const auto [ptr, ec] = std::from_chars(chars, chars + size, value, std::chars_format::fixed);
    return ec == std::errc{} && ptr == chars + size;
#else
    // A C++ library without the floating-point from_chars (emscripten's):
    // the text is digits and points alone, which strtod reads to the same
    // correctly rounded double, and stops at the same place.
    char text[FieldCapacity + 1];
    std::copy(chars, chars + size, text);
    text[size] = '\0';
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end == text + size;
#endif
}

// One field, gathered as its characters come. While there are at most 15
// digits, they make an integer below 2^53, and that integer divided by an
// exact power of ten is the correctly rounded value: the very double that
// from_chars gives. Longer fields, and fields so long that characters were
// dropped, go to ReadFieldText.
struct FieldScan {
    static constexpr std::size_t MaxExactDigits = 15;
    static constexpr std::array<double, MaxExactDigits + 1> PowersOfTen = {
        1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

    std::uint64_t mantissa = 0;
    std::size_t digits = 0;
    std::size_t points = 0;
    std::size_t digitsBeforePoint = 0;

    void Point()
    {
        if (points++ == 0) digitsBeforePoint = digits;
    }
    // The stretch is the text this field was gathered from. False when
    // the field is rejected. (Plain flags rather than std::optional: this
    // runs twice per point.)
    bool Value(std::string_view stretch, double& value) const
    {
        if (digits + points >= FieldCapacity) return ReadFieldText(stretch, value);
        if (points > 1) return false;
        if (digits > MaxExactDigits) return ReadFieldText(stretch, value);
        const std::size_t decimals = points == 0 ? 0 : digits - digitsBeforePoint;
        value = static_cast<double>(static_cast<std::int64_t>(mantissa));
        if (decimals > 0) value /= PowersOfTen[decimals];  // a division is dear
        return true;
    }
};

// The run of digits that starts a field, up to seven of them, read eight
// bytes at a time (first byte lowest): which bytes are digits, then the
// digits folded into a number in three multiplications, with no branch per
// character. `at` must have eight bytes to read. False for eight digits or
// more, which the general reader takes.
bool ReadShortDigits(const char* at, std::uint64_t& value, std::size_t& count)
{
    std::uint64_t bytes;
    std::memcpy(&bytes, at, sizeof bytes);
    const std::uint64_t x = bytes ^ 0x3030303030303030u;  // a digit's byte is now its value
    // A byte of 10 or more gets its top bit set; a carry out of it can only
    // flag bytes after it, and only the first flagged one counts.
    const std::uint64_t notDigits = ((x + 0x7676767676767676u) | x) & 0x8080808080808080u;
    if (notDigits == 0) return false;
    count = static_cast<std::size_t>(std::countr_zero(notDigits) / 8);
    if (count == 0) {
        value = 0;
        return true;
    }
    std::uint64_t v = x << (8 * (8 - count));  // the digits last, zeros before them
    v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFu;
    v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFu;
    v = (v * 10000 + (v >> 32)) & 0xFFFFFFFFu;
    value = v;
    return true;
}

constexpr std::array<std::uint64_t, 8> WholePowersOfTen = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// The layout almost every file has, D:M:S or D:M:S.s with one hemisphere
// letter or none after it ("51:30:15.1234N"), in one straight pass with no
// look-up per character. The fields come out as the general reader makes
// them (the same integers, divided by the same power of ten), so the angle
// is the same to the bit. False for any other text, which the general
// reader then takes from its start.
bool ReadCommonLayout(std::string_view text, double (&fields)[3], bool& negative)
{
    if constexpr (std::endian::native != std::endian::little) return false;
    constexpr std::size_t Longest = 24;
    if (text.size() > Longest) return false;
    char buffer[Longest + 8] = {};  // zeros after the text: never digits
    std::memcpy(buffer, text.data(), text.size());
    const char* at = buffer;
    const char* const end = buffer + text.size();
    std::uint64_t whole[3];
    std::size_t digits[3];
    for (int field = 0; field < 3; ++field) {
        if (!ReadShortDigits(at, whole[field], digits[field]) || digits[field] == 0) return false;
        at += digits[field];
        if (field < 2 && *at++ != ':') return false;
    }
    std::size_t decimals = 0;
    if (*at == '.') {
        std::uint64_t fraction;
        if (!ReadShortDigits(++at, fraction, decimals) || digits[2] + decimals > FieldScan::MaxExactDigits)
            return false;
        at += decimals;
        whole[2] = whole[2] * WholePowersOfTen[decimals] + fraction;
    }
    negative = false;
    if (at < end) {
        switch (*at) {
        case 'S': case 's': case 'W': case 'w': negative = true; break;
        case 'N': case 'n': case 'E': case 'e': break;
        default: return false;
        }
        ++at;
    }
    if (at != end) return false;
    fields[0] = static_cast<double>(static_cast<std::int64_t>(whole[0]));
    fields[1] = static_cast<double>(static_cast<std::int64_t>(whole[1]));
    fields[2] = static_cast<double>(static_cast<std::int64_t>(whole[2]));
    if (decimals > 0) fields[2] /= FieldScan::PowersOfTen[decimals];
    return true;
}

// Minutes and seconds divided in one instruction, on the compiler's
// vector of two doubles: each quotient is the one its own division gives,
// for half the divider's time. Seconds first: read as one 16-byte load,
// fields[1] and fields[2] would wait for the two 8-byte stores that wrote
// them.
double Degrees(const double (&fields)[3], bool negative)
{
    using TwoDoubles = double __attribute__((vector_size(16)));
    const TwoDoubles parts = TwoDoubles{fields[2], fields[1]} / TwoDoubles{3600, 60};
    const double value = (parts[1] + fields[0]) + parts[0];
    return negative ? -value : value;
}

}  // namespace

bool ReadAngle(std::string_view text, double& angle)
{
    text = text.substr(0, std::min<std::size_t>(text.size(), 80));
    double fields[3] = {0, 0, 0};
    bool negative = false;
    if (ReadCommonLayout(text, fields, negative)) {
        angle = Degrees(fields, negative);
        return true;
    }

    bool accepted = true;
    std::size_t current = 0;  // goes on counting past the third field
    std::size_t stretchStart = 0;
    FieldScan scan;

    for (std::size_t i = 0; i < text.size(); ++i) {
        // A run of digits in a loop of its own: most characters are digits,
        // and the loop costs a mispredicted branch per run, not per kind.
        if (IsDigit(text[i])) {
            std::uint64_t mantissa = scan.mantissa;
            std::size_t digits = scan.digits;
            do {
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[i] - '0');
                ++digits;
            } while (++i < text.size() && IsDigit(text[i]));
            scan.mantissa = mantissa;
            scan.digits = digits;
            if (i == text.size()) break;
        }
        switch (KindOf(text[i])) {
        case CharKind::Digit: break;  // never: taken above
        case CharKind::Point: scan.Point(); break;
        case CharKind::Sign: negative = true; break;
        case CharKind::Skipped: break;
        case CharKind::Separator:
            if (ByteAt(text, i) >= 0x80 && !EndsAngleSign(text, i)) break;
            if (current < 3) accepted &= scan.Value(text.substr(stretchStart, i - stretchStart), fields[current]);
            ++current;
            stretchStart = i + 1;
            scan = FieldScan{};
            break;
        }
    }
    if (current < 3) accepted &= scan.Value(text.substr(stretchStart), fields[current]);

    if (!accepted) return false;
    angle = Degrees(fields, negative);
    return true;
}

std::optional<double> ReadAngle(std::string_view text)
{
    double angle;
    if (!ReadAngle(text, angle)) return std::nullopt;
    return angle;
}

double ParseAngle(std::string_view text)
{
    return ReadAngle(text).value_or(RejectedAngle);
}
