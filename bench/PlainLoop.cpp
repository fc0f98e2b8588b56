// The conversion as a plain loop on one thread, for bench/file-bench.sh:
// the same angle reader, projection, truncation and number formats as a
// run, but none of the run around them (no reports, progress, observer,
// settings tests or whole-file replacement). What griva-convert takes
// beyond this loop's time is what its run costs.
//
//   griva-plain-loop [--reverse] GRID INPUT OUTPUT
//
// Only for well-formed files such as bench/make-boundary-file.awk writes
// (tokens no longer than the buffer, comments closed); on those it writes
// the very bytes griva-convert does.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bdy/CoordinateText.h"
#include "engine/bdy/GridLine.h"
#include "engine/grid/GridProjection.h"
#include "engine/grid/GridSystems.h"
#include "engine/grid/TransverseMercator.h"
#include "engine/grid/TruncateToMetres.h"
#include "engine/text/FixedFormat.h"
#include "engine/text/ParseAngle.h"

namespace {

constexpr std::size_t BufferSize = 1 << 16;

class Output {
public:
    explicit Output(std::FILE* file) : file_(file) {}
    ~Output() { Flush(); }
    char* Room(std::size_t count)
    {
        if (used_ + count > BufferSize) Flush();
        return buffer_ + used_;
    }
    void Used(std::size_t count) { used_ += count; }
    void Flush()
    {
        std::fwrite(buffer_, 1, used_, file_);
        used_ = 0;
    }

private:
    std::FILE* file_;
    char buffer_[BufferSize];
    std::size_t used_ = 0;
};

bool IsSeparator(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// Points wait here to be projected a block at a time, as a run's do.
class HeldPoints {
public:
    HeldPoints(const TransverseMercator& projection, Output& out) : projection_(projection), out_(out) {}
    ~HeldPoints() { Write(); }
    void Add(double latitude, double longitude)
    {
        latitude_[count_] = latitude;
        longitude_[count_] = longitude;
        if (++count_ == Size) Write();
    }
    void Write()
    {
        projection_.ForwardToTruncate(latitude_, longitude_, easting_, northing_, count_);
        for (std::size_t i = 0; i < count_; ++i) {
            char* const line = out_.Room(2 * CoordinateRoom + 3);
            char* write = WriteCoordinate(line, TruncateToMetres(easting_[i]));
            *write++ = ',';
            write = WriteCoordinate(write, TruncateToMetres(northing_[i]));
            *write++ = '\r';
            *write++ = '\n';
            out_.Used(static_cast<std::size_t>(write - line));
        }
        count_ = 0;
    }

private:
    static constexpr std::size_t Size = TransverseMercator::BlockSize;
    const TransverseMercator& projection_;
    Output& out_;
    std::size_t count_ = 0;
    double latitude_[Size], longitude_[Size], easting_[Size], northing_[Size];
};

void WriteMarker(Output& out)
{
    std::memcpy(out.Room(5), " -1\r\n", 5);
    out.Used(5);
}

// Consumes the whole tokens of text (those followed by a separator, or
// all of it at the end of the input) and returns how much it consumed.
std::size_t ForwardTokens(std::string_view text, bool last, HeldPoints& points, Output& out)
{
    std::size_t at = 0;
    while (at < text.size()) {
        if (IsSeparator(text[at])) {
            ++at;
            continue;
        }
        if (text[at] == '{') {
            const std::size_t close = text.find('}', at);
            if (close == std::string_view::npos) return last ? text.size() : at;
            at = close + 1;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !IsSeparator(text[end]) && text[end] != '{') ++end;
        if (end == text.size() && !last) return at;
        const std::string_view token = text.substr(at, std::min<std::size_t>(end - at, 80));
        at = end;
        if (token == "-1") {
            points.Write();
            WriteMarker(out);
            continue;
        }
        const std::size_t plus = token.find('+');
        if (plus == std::string_view::npos) continue;
        const double latitude = ReadAngle(token.substr(0, plus)).value_or(RejectedAngle);
        const double longitude = ReadAngle(token.substr(plus + 1)).value_or(RejectedAngle);
        points.Add(latitude, longitude);
    }
    return at;
}

// The same for the lines of a grid file.
std::size_t ReverseLines(std::string_view text, bool last, const TransverseMercator& projection, Output& out)
{
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) {
            if (!last) return at;
            end = text.size();
        }
        const GridLine line = ParseGridLine(text.substr(at, end - at));
        at = end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2
                                                                                                      : end + 1;
        if (line.kind == GridLineKind::SegmentEnd) {
            WriteMarker(out);
        } else if (line.kind == GridLineKind::Point) {
            const LatLon point =
                projection.Inverse(static_cast<double>(line.easting), static_cast<double>(line.northing));
            char* const start = out.Room(2 * QuickFixedRoom + 3);
            char* write = WriteQuickFixed(start, point.latitude, 7);
            if (write) {
                *write++ = '+';
                write = WriteQuickFixed(write, point.longitude, 7);
            }
            if (!write) {  // near a rounding half: the exact digits
                std::string exact;
                AppendFixed(exact, point.latitude, 7);
                exact += '+';
                AppendFixed(exact, point.longitude, 7);
                write = std::copy(exact.begin(), exact.end(), start);
            }
            *write++ = '\r';
            *write++ = '\n';
            out.Used(static_cast<std::size_t>(write - start));
        }
    }
    return at;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool reverse = argc == 5 && std::string_view(argv[1]) == "--reverse";
    if (argc != 4 + (reverse ? 1 : 0)) {
        std::fprintf(stderr, "usage: griva-plain-loop [--reverse] GRID INPUT OUTPUT\n");
        return 2;
    }
    char** args = argv + (reverse ? 2 : 1);
    const auto system = GridSystemFromText(args[0]);
    std::FILE* input = std::fopen(args[1], "rb");
    std::FILE* output = std::fopen(args[2], "wb");
    if (!system || !input || !output) {
        std::fprintf(stderr, "griva-plain-loop: cannot open the grid or the files\n");
        return 1;
    }
    const TransverseMercator projection = GridProjection(*FindGridSystem(*system), 0);
    {
        Output out(output);
        HeldPoints points(projection, out);  // written before out is flushed
        std::vector<char> buffer(BufferSize);
        std::size_t held = 0;
        for (;;) {
            const std::size_t got = std::fread(buffer.data() + held, 1, buffer.size() - held, input);
            held += got;
            const bool last = got == 0;
            const std::string_view text(buffer.data(), held);
            const std::size_t used = reverse ? ReverseLines(text, last, projection, out)
                                             : ForwardTokens(text, last, points, out);
            std::memmove(buffer.data(), buffer.data() + used, held - used);
            held -= used;
            if (last) break;
        }
    }
    std::fclose(input);
    return std::fclose(output) == 0 ? 0 : 1;
}
