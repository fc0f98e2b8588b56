// Fuzzes the angle reader with arbitrary bytes.
//
// Beyond staying clear of sanitizer reports, the result must be finite or
// exactly 361, ReadAngle and ParseAngle must agree, and only the first 80
// characters may count. The reader gathers short fields as integers and
// tells degree signs by the bytes before them; a plain reading of the
// same text, matching each sign whole, field by field with from_chars,
// must give the very same double, bit for bit.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/ParseAngle.h"

namespace {

void Require(bool holds, const char* what, std::string_view text)
{
    if (holds) return;
    std::fprintf(stderr, "ParseAngle: %s, text of %zu bytes\n", what, text.size());
    std::abort();
}

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// How many bytes of a degree, minute or second sign start at i, 0 if
// none does: the UTF-8 forms of °, º, ′, ″ and of the quotes word
// processors type for them (’ ” ´ ˝) whole, or the single byte of °, º, ´
// (Latin-1) or ’, ” (Windows-1252) where no other byte above 127 stands
// before it.
std::size_t SignAt(std::string_view text, std::size_t i)
{
    for (const std::string_view sign : {"\xC2\xB0", "\xC2\xBA", "\xE2\x80\xB2", "\xE2\x80\xB3", "\xE2\x80\x99",
                                        "\xE2\x80\x9D", "\xC2\xB4", "\xCB\x9D"})
        if (text.substr(i).starts_with(sign)) return sign.size();
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const bool alone = i == 0 || byte(i - 1) < 0x80;
    for (const int single : {0xB0, 0xBA, 0xB4, 0x92, 0x94})
        if (byte(i) == single && alone) return 1;
    return 0;
}

// The angle syntax read the slow and obvious way.
std::optional<double> PlainReading(std::string_view text)
{
    text = text.substr(0, std::min<std::size_t>(text.size(), 80));
    std::string fields[3] = {"0", "0", "0"};
    std::size_t current = 0;
    bool negative = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (const std::size_t sign = SignAt(text, i); sign > 0) {
            ++current;
            i += sign - 1;
        } else if ((c >= '0' && c <= '9') || c == '.') {
            if (current < 3 && fields[current].size() < 80) fields[current] += c;
        } else if (c == ':' || c == ';' || c == '\'' || c == '"') {
            ++current;
        } else if (std::string_view("-SWsw").find(c) != std::string_view::npos) {
            negative = true;
        }
    }
    double values[3];
    for (int i = 0; i < 3; ++i) {
        const std::string& field = fields[i];
        const char* end = field.data() + field.size();
        const auto [ptr, ec] = std::from_chars(field.data(), end, values[i], std::chars_format::fixed);
        if (ec != std::errc{} || ptr != end) return std::nullopt;
    }
    const double value = (values[1] / 60 + values[0]) + values[2] / 3600;
    return negative ? -value : value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::optional<double> read = ReadAngle(text);
    const double parsed = ParseAngle(text);

    // A rejected text gives exactly 361; any other gives a finite value.
    Require(!read || std::isfinite(*read), "ReadAngle gave a value that is not finite", text);
    Require(SameBits(parsed, read.value_or(RejectedAngle)), "ParseAngle and ReadAngle disagree", text);

    const std::string_view first80 = text.substr(0, std::min<std::size_t>(size, 80));
    Require(SameBits(ParseAngle(first80), parsed), "characters after the 80th changed the result", text);

    const std::optional<double> plain = PlainReading(text);
    Require(plain.has_value() == read.has_value(), "accepts what a plain reading rejects, or back", text);
    Require(!plain || SameBits(*plain, *read), "differs from a plain reading of the fields", text);
    return 0;
}
