// Fuzzes the whole conversion run with arbitrary boundary files.
//
// The input goes into a memory file and the run converts it, with a host
// that says Yes and never cancels. The output must be well formed: every
// line ends with CR LF, holds at most 25 characters and is either " -1" or
// an easting,northing pair in kilometres with three decimals. It must also
// be what the token rules, read the plain way on the whole file, give when
// each point is split with SplitPair and converted with ConvertGrid. The
// token reader must deliver those very tokens, at most 80 characters each,
// and the run must report every cut token, lost point, unclosed comment,
// unreadable angle and angle out of range that the plain reading finds.
//
// The input's size picks the grid system and the shifts, the extreme
// shifts included, so that the longest possible lines turn up. For about
// one size in eleven, a long word that the run ignores goes in front of
// the input and puts the end of the reader's first buffer in its middle,
// so that tokens split across two buffers are fuzzed too; not for every
// size, since scanning the word costs more than the rest of a run.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/run/ConversionRun.h"
#include "engine/grid/GridArea.h"
#include "engine/text/ParseAngle.h"
#include "engine/bdy/ReadToken.h"
#include "engine/text/TextRoutines.h"
#include "engine/io/TextFile.h"
#include "support/ConvertGrid.h"
#include "FuzzRun.h"

namespace {

void Require(bool holds, const char* what)
{
    if (holds) return;
    std::fprintf(stderr, "BoundaryFile: %s\n", what);
    std::abort();
}

// Says Yes, never cancels, and keeps count.
class SilentHost : public YesHost {
public:
    void ShowProgress(const ProgressLine& line) override
    {
        Require(line.Number() >= 1 && line.Number() <= 3, "progress line out of 1..3");
        if (line.Number() == 3) ++segmentLines;
    }
    void Reported(const OddInput& odd) override { ++reported[static_cast<std::size_t>(odd.kind)]; }

    std::int64_t segmentLines = 0;
    std::array<std::uint64_t, ReportKindCount> reported{};
};

struct Settings {
    GridSystem system;
    std::int32_t eastShift;
    std::int32_t northShift;
};

constexpr std::int32_t Meridian = 3;  // a UTM zone's, so no warning comes

Settings SettingsFor(std::size_t size)
{
    static constexpr std::array<std::array<std::int32_t, 2>, 4> Shifts = {{
        {0, 0},
        {100, -250},
        {INT32_MAX, INT32_MAX},
        {INT32_MIN, INT32_MIN},
    }};
    const auto& shift = Shifts[(size / 8) % Shifts.size()];
    return {static_cast<GridSystem>(size % 8 + 1), shift[0], shift[1]};
}

// One output line: a marker, or a point in whole metres.
struct Line {
    bool marker = false;
    std::int64_t east = 0;
    std::int64_t north = 0;
    friend bool operator==(const Line&, const Line&) = default;
};

// "-?digits.ddd" back to whole metres; the integer part has no leading zero.
bool ReadCoordinate(std::string_view text, std::int64_t& metres)
{
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos || point == 0 || text.size() != point + 4) return false;
    if (point > 1 && text[0] == '0') return false;
    std::uint64_t kilometres = 0, rest = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), text.data() + point, kilometres).ptr != text.data() + point) return false;
    if (std::from_chars(text.data() + point + 1, end, rest).ptr != end) return false;
    const auto magnitude = static_cast<std::int64_t>(kilometres * 1000 + rest);
    if (negative && magnitude == 0) return false;
    metres = negative ? -magnitude : magnitude;
    return true;
}

std::vector<Line> ReadOutput(std::string_view output)
{
    std::vector<Line> lines;
    while (!output.empty()) {
        const std::size_t end = output.find("\r\n");
        Require(end != std::string_view::npos, "output does not end with CR LF");
        const std::string_view text = output.substr(0, end);
        output.remove_prefix(end + 2);
        Require(text.size() <= 25, "output line longer than 25 characters");
        Line line;
        if (text == " -1") {
            line.marker = true;
        } else {
            const std::size_t comma = text.find(',');
            Require(comma != std::string_view::npos, "output line neither \" -1\" nor a point");
            Require(ReadCoordinate(text.substr(0, comma), line.east), "malformed easting");
            Require(ReadCoordinate(text.substr(comma + 1), line.north), "malformed northing");
        }
        lines.push_back(line);
    }
    return lines;
}

// The token rules read the plain way, on the whole file at once: the
// character 26 ends it, every character of code 32 or less separates, and
// a "{" ends a token and opens a comment up to the next "}". The tokens
// come whole; the run keeps the first 80 characters of each.
struct PlainInput {
    std::vector<std::string> tokens;
    bool unclosedComment = false;
    bool textAfterMark = false;  // more than blanks after the character 26
};

PlainInput PlainTokens(std::string_view file)
{
    PlainInput plain;
    if (file.starts_with("\xEF\xBB\xBF")) file.remove_prefix(3);
    if (const std::size_t mark = file.find('\x1a'); mark != std::string_view::npos) {
        plain.textAfterMark = file.find_first_not_of(std::string_view(" \t\r\n\x1a"), mark) != std::string_view::npos;
        file = file.substr(0, mark);
    }
    const auto separates = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    std::size_t at = 0;
    for (;;) {
        while (at < file.size() && separates(file[at])) ++at;
        if (at == file.size()) return plain;
        if (file[at] == '{') {
            const std::size_t close = file.find('}', at);
            plain.unclosedComment = close == std::string_view::npos;
            at = plain.unclosedComment ? file.size() : close + 1;
            plain.tokens.emplace_back(CommentToken);
            continue;
        }
        std::size_t end = at;
        while (end < file.size() && !separates(file[end]) && file[end] != '{') ++end;
        plain.tokens.emplace_back(file.substr(at, end - at));
        at = end;
    }
}

std::string Cut(const std::string& token)
{
    return token.substr(0, std::min<std::size_t>(token.size(), 80));
}

std::vector<std::string> CutTokens(const std::vector<std::string>& tokens)
{
    std::vector<std::string> cut;
    for (const std::string& token : tokens) cut.push_back(Cut(token));
    return cut;
}

// The tokens as the run's reader delivers them from the file.
std::vector<std::string> ReaderTokens(const std::string& path)
{
    std::vector<std::string> tokens;
    TextInput input;
    input.Open(path);
    while (input.SkipBlanks()) {
        const std::uint64_t before = input.BytesConsumed();
        tokens.push_back(ReadToken(input).str());
        Require(input.BytesConsumed() > before, "a token consumed nothing");
    }
    return tokens;
}

// How many cases of each kind the run should report.
struct ExpectedReport {
    std::array<std::uint64_t, ReportKindCount> counts{};
    void Add(ReportKind kind) { ++counts[static_cast<std::size_t>(kind)]; }
    std::uint64_t Count(ReportKind kind) const { return counts[static_cast<std::size_t>(kind)]; }
};

// What the run should write: each point token split with SplitPair and
// converted with ConvertGrid, the shifts added in 64 bits. Every token
// longer than 80 characters is reported, as a lost point when it holds a
// "+" only after its 80th character.
std::vector<Line> ExpectedLines(const PlainInput& plain, const Settings& settings, ExpectedReport& report)
{
    std::vector<Line> lines;
    for (const std::string& whole : plain.tokens) {
        const std::string token = Cut(whole);
        const bool hasPlus = token.find('+') != std::string::npos;
        if (whole.size() > 80)
            report.Add(!hasPlus && whole.find('+') != std::string::npos ? ReportKind::LostPoint : ReportKind::CutToken);
        if (token == "-1") {
            lines.push_back({true, 0, 0});
        } else if (hasPlus) {
            Text80 latitude, longitude;
            SplitPair(token, latitude, longitude, '+');
            const auto lat = ReadAngle(latitude), lon = ReadAngle(longitude);
            const auto digitless = [](const Text80& half) {
                return std::string(half.view()).find_first_of("0123456789") == std::string::npos;
            };
            if (!lat || !lon)
                report.Add(ReportKind::UnreadableAngle);
            else if ((*lat == 0 && digitless(latitude)) || (*lon == 0 && digitless(longitude)))
                report.Add(ReportKind::DigitlessAngle);
            else if (std::fabs(*lat) > 90 || std::fabs(*lon) > 180)
                report.Add(ReportKind::OutOfRange);
            else if (!InGridArea(*FindGridSystem(settings.system), Meridian, *lat, *lon))
                report.Add(ReportKind::OutsideArea);
            GridRef ref;
            ConvertGrid(ref, latitude, longitude, settings.system, Meridian, 0);
            lines.push_back({false, std::int64_t{ref.Easting} + settings.eastShift,
                             std::int64_t{ref.Northing} + settings.northShift});
        } else if (token != CommentToken && whole.size() <= 80) {
            report.Add(ReportKind::IgnoredToken);
        }
    }
    return lines;
}

// The size of the reader's buffer.
constexpr std::size_t ReaderBuffer = 64 * 1024;

// An ignored word and its blank, long enough that the first buffer ends
// halfway into the input.
std::string_view FrontFor(std::size_t size)
{
    static const std::string word = std::string(ReaderBuffer - 1, 'x') + " ";
    if (size % 11 != 5) return {};
    return std::string_view(word).substr(std::min(size / 2, ReaderBuffer));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const MemoryFile in("griva-fuzz-in");
    static const MemoryFile out("griva-fuzz-out");

    const std::string_view content(reinterpret_cast<const char*>(data), size);
    // UTF-16 is refused before anything is read; the run's tests cover it.
    if (FrontFor(size).empty() && (content.starts_with("\xFF\xFE") || content.starts_with("\xFE\xFF"))) return 0;
    in.Fill(FrontFor(size), content);

    const Settings settings = SettingsFor(size);
    SettingsTexts texts;
    texts.inPath = in.Path();
    texts.outPath = out.Path();
    texts.gridSystem = settings.system;
    texts.meridianText = std::to_string(Meridian);
    texts.eastText = std::to_string(settings.eastShift);
    texts.northText = std::to_string(settings.northShift);

    SilentHost host;
    const RunSummary summary = ConversionRun(host).Execute(texts);
    Require(summary.end == RunEnd::Complete, "the run did not complete");
    Require(host.lastMessage == MessageId::Finished, "the run did not end with Conversion Finished");

    const std::vector<Line> written = ReadOutput(out.Content());
    const PlainInput plain = PlainTokens(in.Content());
    Require(ReaderTokens(in.Path()) == CutTokens(plain.tokens),
            "the token reader differs from a plain reading of the file");

    ExpectedReport report;
    if (plain.unclosedComment) report.Add(ReportKind::UnclosedComment);
    if (plain.textAfterMark) report.Add(ReportKind::TextAfterEndMark);
    const std::vector<Line> expected = ExpectedLines(plain, settings, report);
    Require(written == expected, "the run wrote other lines than its parts give");
    for (std::size_t i = 0; i < ReportKindCount; ++i) {
        const auto kind = static_cast<ReportKind>(i);
        Require(summary.report.Count(kind) == report.Count(kind) && host.reported[i] == report.Count(kind),
                "odd input miscounted");
    }

    std::int64_t markers = 0;
    for (const Line& line : written) markers += line.marker ? 1 : 0;
    Require(summary.markersWritten == markers, "markers miscounted");
    Require(summary.pointsWritten == static_cast<std::int64_t>(written.size()) - markers, "points miscounted");
    Require(host.segmentLines == markers + 1, "progress not shown once per segment end");
    return 0;
}
