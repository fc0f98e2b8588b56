// The page's door into the engine: the conversion run griva-convert
// makes of one INPUT and one OUTPUT, on files in the worker's memory file
// system, with griva-convert's own terminal host, so the output and every
// warning line are the command line's to the byte. What the page shows
// beyond those lines comes typed from here: the message boxes the run
// asks for (kind and text), progress, the run's end and its counts.
// A worker busy in the engine hears nothing from the page, so Cancel
// comes as a run again: the page ends the worker that was converting and
// has a new one convert the same input up to the segment end the first
// had reached, where this host then says Cancel, and the run ends as a
// cancelled one does, its complete segments kept.
#include <emscripten/emscripten.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <vector>

#include "ConsoleHost.h"
#include "engine/boundary/BoundaryCollector.h"
#include "engine/grid/GridSystems.h"
#include "engine/io/InOutError.h"
#include "engine/io/OutputProposal.h"
#include "engine/run/ConversionRun.h"
#include "engine/run/RunMessage.h"

// The page's side, in web/src/worker.js.
EM_JS(void, GrivaPageMessage, (int kind, const char* text), { grivaPage.message(kind, UTF8ToString(text)); });
EM_JS(void, GrivaPageProgress, (double bytesRead, double totalBytes, double segment, double points),
      { grivaPage.progress(bytesRead, totalBytes, segment, points); });
EM_JS(void, GrivaPageEnd, (int end, double points, double segments),
      { grivaPage.end(end, points, segments); });
EM_JS(void, GrivaPagePreview,
      (const char* title, double left, double bottom, double lowE, double lowN, double scale, const float* path,
       int pathLength, const float* marks, int markCount),
      {
          grivaPage.preview({
              title : UTF8ToString(title),
              left,
              bottom,
              lowE,
              lowN,
              scale,
              path : HEAPF32.slice(path >> 2, (path >> 2) + pathLength),
              marks : HEAPF32.slice(marks >> 2, (marks >> 2) + 3 * markCount)
          });
      });

namespace {

constexpr auto ProgressInterval = std::chrono::milliseconds(100);

// The page's preview of a boundary: every segment as a path in the
// canvas's pixels, a point dropped where it falls on the pixel of the one
// before, so what the page draws grows with the pixels the boundary
// covers, not with its points, and never past one point a pixel.
struct PreviewArea {
    double width;
    double height;
    double margin;
};

void SendPreview(const Boundary& boundary, const PreviewArea& area)
{
    double lowE = std::numeric_limits<double>::infinity(), lowN = lowE, highE = -lowE, highN = -lowE;
    for (const BoundarySegment& segment : boundary.segments)
        for (const GridPoint& point : segment.points) {
            lowE = std::min(lowE, static_cast<double>(point.easting));
            highE = std::max(highE, static_cast<double>(point.easting));
            lowN = std::min(lowN, static_cast<double>(point.northing));
            highN = std::max(highN, static_cast<double>(point.northing));
        }
    if (!(lowE <= highE)) return;
    const double plotWidth = area.width - 2 * area.margin, plotHeight = area.height - 2 * area.margin;
    // At least a metre each way, so a single point is drawn.
    const double scale = std::min(plotWidth / std::max(highE - lowE, 1.0), plotHeight / std::max(highN - lowN, 1.0));
    const double left = area.margin + (plotWidth - (highE - lowE) * scale) / 2;
    const double bottom = area.height - area.margin - (plotHeight - (highN - lowN) * scale) / 2;
    const auto x = [&](const GridPoint& p) { return static_cast<float>(left + (static_cast<double>(p.easting) - lowE) * scale); };
    const auto y = [&](const GridPoint& p) { return static_cast<float>(bottom - (static_cast<double>(p.northing) - lowN) * scale); };

    const auto room = static_cast<std::size_t>(area.width * area.height);
    std::vector<float> path;  // x, y pairs; a segment ends with a pair of NaN
    for (const BoundarySegment& segment : boundary.segments) {
        float lastX = std::nanf(""), lastY = lastX;
        for (std::size_t i = 0; i < segment.points.size() && path.size() < 2 * room; ++i) {
            const float px = x(segment.points[i]), py = y(segment.points[i]);
            const bool last = i + 1 == segment.points.size();
            if (!last && std::floor(px) == std::floor(lastX) && std::floor(py) == std::floor(lastY)) continue;
            path.insert(path.end(), {px, py});
            lastX = px;
            lastY = py;
        }
        path.insert(path.end(), {std::nanf(""), std::nanf("")});
    }
    std::vector<float> marks;  // x, y, 1 for a written point or 0 for one lost near there
    for (const BoundaryMark& mark : boundary.marks) {
        if (mark.segment >= boundary.segments.size() || mark.index >= boundary.segments[mark.segment].points.size())
            continue;
        const GridPoint& at = boundary.PointOf(mark);
        marks.insert(marks.end(), {x(at), y(at), mark.written ? 1.0f : 0.0f});
    }
    GrivaPagePreview(BoundaryTitle(boundary).c_str(), left, bottom, lowE, lowN, scale, path.data(),
                     static_cast<int>(path.size()), marks.data(), static_cast<int>(marks.size() / 3));
}

class PageHost final : public ConsoleHost {
public:
    // stopAfter: the segment end after which Cancel is pressed; 0 never.
    explicit PageHost(std::int64_t stopAfter) : ConsoleHost({true, false, false, {}}), stopAfter_(stopAfter) {}

    MsgAnswer MessageDlg(const RunMessage& message) override
    {
        GrivaPageMessage(static_cast<int>(RowOf(message.id).kind), EnglishText(message).c_str());
        return ConsoleHost::MessageDlg(message);
    }

    void SegmentEnded() override
    {
        ++segmentsEnded_;
        collector_.SegmentEnded();
    }
    void PointWritten(std::int64_t easting, std::int64_t northing) override
    {
        collector_.PointWritten(easting, northing);
    }
    void Reported(const OddInput& odd) override
    {
        ConsoleHost::Reported(odd);
        collector_.Reported(odd);
    }
    bool Cancelled() const override { return stopAfter_ > 0 && segmentsEnded_ >= stopAfter_; }

    void Tick(const RunProgress& progress) override
    {
        const auto now = std::chrono::steady_clock::now();
        if (now - lastTick_ < ProgressInterval) return;
        lastTick_ = now;
        GrivaPageProgress(static_cast<double>(progress.bytesRead), static_cast<double>(progress.totalBytes),
                          static_cast<double>(progress.segment), static_cast<double>(progress.totalPoints));
    }

    BoundaryCollector& Collector() { return collector_; }

private:
    BoundaryCollector collector_;
    const std::int64_t stopAfter_;
    std::int64_t segmentsEnded_ = 0;
    std::chrono::steady_clock::time_point lastTick_{};
};

std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

}  // namespace

extern "C" {

// The grid table as the page lists it: [{"code":1,"name":"...","utm":false},...].
EMSCRIPTEN_KEEPALIVE const char* GrivaGrids()
{
    static std::string json;
    json = "[";
    for (const GridSystemParams& grid : GridSystems()) {
        if (json.size() > 1) json += ',';
        json += "{\"code\":" + std::to_string(grid.code) + ",\"name\":" + JsonString(grid.name) +
                ",\"shortName\":" + JsonString(grid.shortName) + ",\"utm\":" + (grid.utm ? "true" : "false") + "}";
    }
    json += "]";
    return json.c_str();
}

// The output's name the desktop program proposes for an input's.
EMSCRIPTEN_KEEPALIVE const char* GrivaProposedName(const char* inName, int reverse)
{
    static std::string name;
    name = ProposedOutputPath(inName, reverse ? ProposalDirection::ToLatLong : ProposalDirection::ToGrid);
    return name.c_str();
}

// One run from inPath to outPath; the settings as typed; Cancel after
// segment stopAfter (0: none); the preview drawn for a canvas of the
// size given (none when 0) once grid references are written. Returns the
// RunEnd, or -1 when an input/output error ended the run (told as an
// error line).
EMSCRIPTEN_KEEPALIVE int GrivaConvert(const char* inPath, const char* outPath, const char* grid,
                                      const char* meridian, const char* east, const char* north, const char* datum,
                                      int reverse, double stopAfter, double previewWidth, double previewHeight)
{
    SettingsTexts texts;
    texts.inPath = inPath;
    texts.outPath = outPath;
    texts.gridText = grid;
    texts.meridianText = meridian;
    texts.eastText = east;
    texts.northText = north;
    texts.datumText = datum;
    texts.direction = reverse ? RunDirection::ToLatLong : RunDirection::ToGrid;
    PageHost host(stopAfter >= 1 && stopAfter < 9e18 ? static_cast<std::int64_t>(stopAfter) : 0);
    try {
        ConversionRun run(host);
        const RunSummary summary = run.Execute(texts);
        host.ReportEnd(summary, texts.outPath);
        const bool written = summary.end == RunEnd::Complete || summary.end == RunEnd::Cancelled;
        if (written && !reverse && previewWidth > 0 && previewHeight > 0)
            SendPreview(host.Collector().Take(FrameOf(summary.settings)), {previewWidth, previewHeight, 48});
        GrivaPageEnd(static_cast<int>(summary.end), static_cast<double>(summary.pointsWritten),
                     static_cast<double>(summary.markersWritten));
        return static_cast<int>(summary.end);
    } catch (const InOutError& error) {
        host.ReportError(error.Detail());
    } catch (const std::exception& error) {
        host.ReportError(error.what());
    }
    GrivaPageEnd(-1, 0, 0);
    return -1;
}

}  // extern "C"
