// Fuzzes the reverse run (grid references back to latitude and longitude)
// with arbitrary files.
//
// The input goes into a memory file and the run converts it back, with a
// host that says Yes and never cancels. The run must complete, and its
// output must be well formed: every line ends with CR LF and is either
// " -1" or "LATITUDE+LONGITUDE" in degrees with seven decimals (a point
// beyond the poles is written as the inverse gives it, with a warning);
// the count of each kind of line must be what the summary says was
// written.
//
// The input's size picks the grid system and the shifts, the extreme
// shifts included.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzRun.h"

namespace {

void Require(bool holds, const char* what)
{
    if (holds) return;
    std::fprintf(stderr, "ReverseFile: %s\n", what);
    std::abort();
}

// "-?D.DDDDDDD", a finite number, read the plain way.
bool ReadDegrees(std::string_view text)
{
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos || text.size() != point + 8) return false;
    const std::string_view whole = text.starts_with('-') ? text.substr(1, point - 1) : text.substr(0, point);
    if (whole.empty() || whole.find_first_not_of("0123456789") != std::string_view::npos) return false;
    if (text.substr(point + 1).find_first_not_of("0123456789") != std::string_view::npos) return false;
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ptr != text.data() + text.size()) return false;
    return std::isfinite(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const MemoryFile in("griva-fuzz-reverse-in");
    static const MemoryFile out("griva-fuzz-reverse-out");

    const std::string_view content(reinterpret_cast<const char*>(data), size);
    // UTF-16 is refused before anything is read; the run's tests cover it.
    if (content.starts_with("\xFF\xFE") || content.starts_with("\xFE\xFF")) return 0;
    in.Fill({}, content);

    static constexpr std::array<std::array<std::int32_t, 2>, 3> Shifts = {{{0, 0}, {100, -250}, {-2000000, 3000000}}};
    const auto& shift = Shifts[(size / 8) % Shifts.size()];
    SettingsTexts texts;
    texts.inPath = in.Path();
    texts.outPath = out.Path();
    texts.gridSystem = static_cast<GridSystem>(size % 8 + 1);
    texts.meridianText = "3";  // a UTM zone's, so no warning comes
    texts.eastText = std::to_string(shift[0]);
    texts.northText = std::to_string(shift[1]);
    texts.direction = RunDirection::ToLatLong;

    YesHost host;
    const RunSummary summary = ConversionRun(host).Execute(texts);
    Require(summary.end == RunEnd::Complete, "the run did not complete");

    std::string_view output;
    const std::string written = out.Content();
    output = written;
    std::int64_t points = 0, markers = 0;
    while (!output.empty()) {
        const std::size_t end = output.find("\r\n");
        Require(end != std::string_view::npos, "output does not end with CR LF");
        const std::string_view line = output.substr(0, end);
        output.remove_prefix(end + 2);
        if (line == " -1") {
            ++markers;
            continue;
        }
        const std::size_t plus = line.find('+');
        Require(plus != std::string_view::npos, "output line neither \" -1\" nor a point");
        Require(ReadDegrees(line.substr(0, plus)), "malformed latitude");
        Require(ReadDegrees(line.substr(plus + 1)), "malformed longitude");
        ++points;
    }
    Require(points == summary.pointsWritten, "points written differ from the summary");
    Require(markers == summary.markersWritten, "markers written differ from the summary");
    return 0;
}
