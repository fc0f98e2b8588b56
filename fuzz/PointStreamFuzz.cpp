// Fuzzes the point service a stream of points goes through, either way,
// with arbitrary lines.
//
// The first byte picks the grid and the direction; the rest is cut into
// lines at line feeds. Every line must get exactly one answer line: empty
// for a blank line, "* *" for a refused one, else "EASTING NORTHING" in
// whole metres forward or two degrees with seven decimals back; and what
// follows that answer must be the end of the line as given, the columns
// after the two numbers passed through.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/run/PointService.h"

namespace {

void Require(bool holds, const char* what)
{
    if (holds) return;
    std::fprintf(stderr, "PointStream: %s\n", what);
    std::abort();
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// "-?DIGITS", and with `decimals`, "." and that many digits; returns
// what follows.
bool TakeNumber(std::string_view& text, std::size_t decimals)
{
    if (text.starts_with('-')) text.remove_prefix(1);
    std::size_t digits = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
    if (digits == 0) return false;
    text.remove_prefix(digits);
    if (decimals == 0) return true;
    if (text.size() < decimals + 1 || text[0] != '.') return false;
    for (std::size_t i = 1; i <= decimals; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    text.remove_prefix(decimals + 1);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const auto system = static_cast<GridSystem>(data[0] % 8 + 1);
    const bool back = (data[0] & 0x80) != 0;
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<std::string_view> lines;
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1))
        lines.push_back(text.substr(0, end));
    if (!text.empty()) lines.push_back(text);

    PointService service(system, 3, Datum::Local, back ? RunDirection::ToLatLong : RunDirection::ToGrid);
    std::vector<bool> refused;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const PointNotes notes = service.AddLine(lines[i], i + 1);
        // A point that is read but no place or no angle carries its fault.
        const bool faulted = notes.refusal && (*notes.refusal == PointRefusal::NotAnAngle ||
                                               *notes.refusal == PointRefusal::NoPlace);
        Require(faulted == notes.fault.has_value(), "a refused point without its fault, or a fault unrefused");
        refused.push_back(notes.refusal.has_value());
    }
    std::string out;
    service.AnswerBlock(out);

    std::string_view answers = out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t end = answers.find('\n');
        Require(end != std::string_view::npos, "fewer answers than lines");
        std::string_view answer = answers.substr(0, end);
        answers.remove_prefix(end + 1);

        std::string_view line = lines[i];
        while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
        if (line.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos) {
            Require(answer.empty(), "a blank line answered");
            continue;
        }
        if (refused[i]) {
            Require(answer.starts_with("* *"), "a refused line without the marker");
            answer.remove_prefix(3);
        } else {
            const std::size_t decimals = back ? 7 : 0;
            Require(TakeNumber(answer, decimals), "a malformed first number");
            Require(answer.starts_with(' '), "no blank between the two numbers");
            answer.remove_prefix(1);
            Require(TakeNumber(answer, decimals), "a malformed second number");
        }
        Require(line.ends_with(answer), "what follows the answer is not the end of the line");
        Require(answer.empty() || IsBlank(answer[0]) || answer[0] == ',',
                "passed-through columns that do not start at a separator");
    }
    Require(answers.empty(), "more answers than lines");
    return 0;
}
