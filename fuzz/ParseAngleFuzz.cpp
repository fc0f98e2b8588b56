// Fuzzes the angle reader with arbitrary bytes.
//
// Beyond staying clear of sanitizer reports, the result must be finite or
// exactly 361, ReadAngle and ParseAngle must agree, and only the first 80
// characters may count. The reader gathers short fields as integers for
// speed; a plain reading of the same text, field by field with from_chars,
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

#include "UTIL/ParseAngle.h"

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

// The angle syntax read the slow and obvious way.
std::optional<double> PlainReading(std::string_view text)
{
    text = text.substr(0, std::min<std::size_t>(text.size(), 80));
    std::string fields[3] = {"0", "0", "0"};
    std::size_t current = 0;
    bool negative = false;
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || c == '.') {
            if (current < 3 && fields[current].size() < 80) fields[current] += c;
        } else if (c == ':' || c == ';') {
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
