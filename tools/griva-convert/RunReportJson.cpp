#include "RunReportJson.h"

#include <cstdio>

#include "ConsoleHost.h"
#include "engine/grid/GridSystems.h"
#include "engine/io/InOutError.h"
#include "engine/io/TextFile.h"
#include "engine/run/PointSource.h"

namespace {

std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7f) {
            // Bytes beyond ASCII may be no UTF-8: each stands as its own code point.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// A case's place is a line of a KRYN file, or a feature of a GIS file.
std::string Kinds(const RunSummary& summary, const std::vector<OddInput>& cases)
{
    std::string out = "[";
    bool firstKind = true;
    for (std::size_t i = 0; i < ReportKindCount; ++i) {
        const auto kind = static_cast<ReportKind>(i);
        const std::uint64_t count = summary.report.Count(kind);
        if (count == 0) continue;
        out += firstKind ? "\n    " : ",\n    ";
        firstKind = false;
        out += "{\"kind\": " + Quoted(RowOf(kind).jsonName) + ", \"count\": " + std::to_string(count) +
               ", \"cases\": [";
        bool firstCase = true;
        for (const OddInput& odd : cases) {
            if (odd.kind != kind) continue;
            out += firstCase ? "" : ", ";
            firstCase = false;
            out += '{';
            out += Quoted(PlaceName(odd));
            out += ": " + std::to_string(odd.line) + ", \"token\": " + Quoted(odd.token) + "}";
        }
        out += "]}";
    }
    return out + (firstKind ? "]" : "\n  ]");
}

// The datum of the points read: a GIS file's own, which may also be the
// grid's projected CRS itself.
std::string DatumName(const ReportFacts& facts)
{
    const PointSource* source = facts.source;
    if (source && source->coordinates == SourceCoordinates::GridMetres) return "grid";
    const Datum datum = source ? source->datum : facts.settings.datum;
    switch (datum) {
    case Datum::Local: return "local";
    case Datum::Wgs84: return "wgs84";
    case Datum::Etrs89: return "etrs89";
    }
    return "local";
}

std::string OrNull(const std::string& text)
{
    return text.empty() ? "null" : Quoted(text);
}

}  // namespace

std::string RunReportText(const ReportFacts& facts)
{
    const SettingsTexts& texts = facts.texts;
    const RunSummary& summary = facts.summary;
    const bool ran = summary.end == RunEnd::Complete || summary.end == RunEnd::Cancelled;
    const GridSystemParams* grid = FindGridSystem(facts.settings.gridSystem);
    const ConversionSettings& read = summary.settings;
    std::string out = "{\n";
    out += "  \"input\": " + Quoted(texts.inPath) + ",\n";
    out += "  \"output\": " + Quoted(texts.outPath) + ",\n";
    out += "  \"layer\": " + OrNull(facts.layer) + ",\n";
    out += "  \"source\": " + OrNull(summary.source) + ",\n";
    out += "  \"direction\": " + Quoted(texts.direction == RunDirection::ToGrid ? "to-grid" : "to-latlong") + ",\n";
    out += "  \"grid\": {\"code\": " + std::to_string(facts.settings.gridSystem) +
           ", \"name\": " + Quoted(grid ? grid->shortName : "") + "},\n";
    out += "  \"meridian\": " + std::to_string(ran ? read.centralMeridian : 0) + ",\n";
    out += "  \"east_shift\": " + std::to_string(ran ? read.eastShift : 0) + ",\n";
    out += "  \"north_shift\": " + std::to_string(ran ? read.northShift : 0) + ",\n";
    out += "  \"datum\": " + Quoted(DatumName(facts)) + ",\n";
    out += "  \"operation\": " + (summary.transformation.empty() ? "null" : Quoted(summary.transformation)) + ",\n";
    out += "  \"points_written\": " + std::to_string(summary.pointsWritten) + ",\n";
    out += "  \"segments_written\": " + std::to_string(summary.markersWritten) + ",\n";
    out += "  \"reports\": " + Kinds(summary, facts.cases) + ",\n";
    out += "  \"completed\": " + std::string(summary.end == RunEnd::Complete && facts.error.empty() ? "true" : "false") +
           ",\n";
    out += "  \"cancelled\": " + std::string(summary.end == RunEnd::Cancelled ? "true" : "false") + ",\n";
    out += "  \"error\": " + (facts.error.empty() ? "null" : Quoted(facts.error)) + ",\n";
    out += "  \"exit_status\": " + std::to_string(facts.exitStatus) + "\n}\n";
    return out;
}

std::string ManyRunsReportText(const std::vector<std::string>& runs, int exitStatus)
{
    std::string out = "{\n  \"files\": [";
    for (std::size_t i = 0; i < runs.size(); ++i) {
        out += i == 0 ? "\n    " : ",\n    ";
        // Each run's object, indented one step further.
        for (std::size_t at = 0; at < runs[i].size(); ++at) {
            if (runs[i][at] == '\n' && at + 1 == runs[i].size()) break;
            out += runs[i][at];
            if (runs[i][at] == '\n') out += "    ";
        }
    }
    out += runs.empty() ? "],\n" : "\n  ],\n";
    return out + "  \"exit_status\": " + std::to_string(exitStatus) + "\n}\n";
}
