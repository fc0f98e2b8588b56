#include "RunReportJson.h"

#include <cstdio>

#include "ConsoleHost.h"
#include "ExitStatus.h"
#include "engine/grid/GridSystems.h"
#include "engine/io/InOutError.h"
#include "engine/io/TextFile.h"
#include "engine/run/PointSource.h"

namespace {

// The length of the UTF-8 sequence at the start of `text`, or 0 where
// it is no valid one (a stray continuation, a cut or overlong sequence, a
// surrogate, beyond U+10FFFF).
std::size_t Utf8Length(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

// A JSON string. UTF-8 stands as it is; a control character is escaped;
// a byte that is no part of valid UTF-8 (a file name in Latin-1, say)
// becomes \uDCXX, the lone surrogate that Python's "surrogateescape"
// gives such a byte, so that os.fsencode() returns the name's very bytes.
std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
            ++at;
        } else if (byte < 0x20 || byte == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
            ++at;
        } else if (byte < 0x80) {
            out += c;
            ++at;
        } else if (const std::size_t length = Utf8Length(text.substr(at)); length != 0) {
            out.append(text.substr(at, length));
            at += length;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\udc%02x", byte);
            out += escape;
            ++at;
        }
    }
    return out + "\"";
}

std::string Strings(const std::vector<std::string>& texts)
{
    std::string out = "[";
    for (std::size_t i = 0; i < texts.size(); ++i) out += (i == 0 ? "" : ", ") + Quoted(texts[i]);
    return out + "]";
}

// The datum transformations used, as facts beside the sentence.
std::string Operations(const std::vector<DatumOperation>& operations)
{
    std::string out = "[";
    for (std::size_t i = 0; i < operations.size(); ++i) {
        const DatumOperation& operation = operations[i];
        char accuracy[32] = "null";
        if (operation.accuracy >= 0) std::snprintf(accuracy, sizeof accuracy, "%g", operation.accuracy);
        out += (i == 0 ? "" : ", ");
        out += "{\"name\": " + Quoted(operation.name) + ", \"code\": " +
               (operation.code.empty() ? std::string("null") : Quoted(operation.code)) +
               ", \"accuracy_m\": " + accuracy + ", \"ballpark\": " + (operation.ballpark ? "true" : "false") + "}";
    }
    return out + "]";
}

// Why the run did not end with 0 or 3: the error that ended it, else the
// first error it printed.
std::string ErrorOf(const ReportFacts& facts)
{
    if (!facts.error.empty()) return facts.error;
    if (facts.exitStatus == ExitStatus::Done || facts.exitStatus == ExitStatus::Warnings) return {};
    if (!facts.errors.empty()) return facts.errors.front();
    if (facts.summary.end == RunEnd::Cancelled) return "cancelled by Ctrl-C";
    return "not converted";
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
    out += "  \"source_crs\": " + OrNull(facts.source ? facts.source->crs : std::string()) + ",\n";
    out += "  \"direction\": " + Quoted(texts.direction == RunDirection::ToGrid ? "to-grid" : "to-latlong") + ",\n";
    out += "  \"grid\": {\"code\": " + std::to_string(facts.settings.gridSystem) +
           ", \"name\": " + Quoted(grid ? grid->shortName : "") + "},\n";
    out += "  \"meridian\": " + std::to_string(ran ? read.centralMeridian : 0) + ",\n";
    out += "  \"east_shift\": " + std::to_string(ran ? read.eastShift : 0) + ",\n";
    out += "  \"north_shift\": " + std::to_string(ran ? read.northShift : 0) + ",\n";
    out += "  \"datum\": " + Quoted(DatumName(facts)) + ",\n";
    out += "  \"operation\": " + (summary.transformation.empty() ? "null" : Quoted(summary.transformation)) + ",\n";
    out += "  \"operations\": " + Operations(summary.operations) + ",\n";
    out += "  \"points_written\": " + std::to_string(summary.pointsWritten) + ",\n";
    out += "  \"segments_written\": " + std::to_string(summary.markersWritten) + ",\n";
    out += "  \"reports\": " + Kinds(summary, facts.cases) + ",\n";
    out += "  \"completed\": " + std::string(summary.end == RunEnd::Complete && facts.error.empty() ? "true" : "false") +
           ",\n";
    out += "  \"cancelled\": " + std::string(summary.end == RunEnd::Cancelled ? "true" : "false") + ",\n";
    out += "  \"warnings\": " + Strings(facts.warnings) + ",\n";
    const std::string error = ErrorOf(facts);
    out += "  \"error\": " + (error.empty() ? "null" : Quoted(error)) + ",\n";
    out += "  \"exit_status\": " + std::to_string(facts.exitStatus) + "\n}\n";
    return out;
}

std::string ManyRunsReportText(const std::vector<std::string>& runs, int exitStatus)
{
    std::string out = "{\n  \"schema_version\": " + std::to_string(ReportSchemaVersion) + ",\n  \"files\": [";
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
