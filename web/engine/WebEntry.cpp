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
#include <cstdint>
#include <exception>
#include <string>

#include "ConsoleHost.h"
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

namespace {

constexpr auto ProgressInterval = std::chrono::milliseconds(100);

class PageHost final : public ConsoleHost {
public:
    // stopAfter: the segment end after which Cancel is pressed; 0 never.
    explicit PageHost(std::int64_t stopAfter) : ConsoleHost({true, false, false, {}}), stopAfter_(stopAfter) {}

    MsgAnswer MessageDlg(const RunMessage& message) override
    {
        GrivaPageMessage(static_cast<int>(RowOf(message.id).kind), EnglishText(message).c_str());
        return ConsoleHost::MessageDlg(message);
    }

    void SegmentEnded() override { ++segmentsEnded_; }
    bool Cancelled() const override { return stopAfter_ > 0 && segmentsEnded_ >= stopAfter_; }

    void Tick(const RunProgress& progress) override
    {
        const auto now = std::chrono::steady_clock::now();
        if (now - lastTick_ < ProgressInterval) return;
        lastTick_ = now;
        GrivaPageProgress(static_cast<double>(progress.bytesRead), static_cast<double>(progress.totalBytes),
                          static_cast<double>(progress.segment), static_cast<double>(progress.totalPoints));
    }

private:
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
// segment stopAfter (0: none). Returns the RunEnd, or -1 when an
// input/output error ended the run (told as an error line).
EMSCRIPTEN_KEEPALIVE int GrivaConvert(const char* inPath, const char* outPath, const char* grid,
                                      const char* meridian, const char* east, const char* north, const char* datum,
                                      int reverse, double stopAfter)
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
    PageHost host(static_cast<std::int64_t>(stopAfter));
    try {
        ConversionRun run(host);
        const RunSummary summary = run.Execute(texts);
        host.ReportEnd(summary, texts.outPath);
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
