#include "ConsoleHost.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <unistd.h>
#include <utility>

#include "engine/io/InOutError.h"
#include "engine/io/StopSignals.h"
#include "engine/text/EscapeControls.h"

namespace {

const char* LabelOf(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Warning: return "warning";
    case MsgKind::Error: return "error";
    case MsgKind::Information: return "info";
    case MsgKind::Confirmation: return "question";
    }
    return "info";
}

constexpr auto RedrawInterval = std::chrono::milliseconds(100);
constexpr int BarWidth = 30;

}  // namespace

bool TerminalTakesEscapes()
{
    const char* term = std::getenv("TERM");
    return ::isatty(STDERR_FILENO) && term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

ConsoleHost::ConsoleHost(Options options) : options_(std::move(options))
{
    showBar_ = !options_.quiet && TerminalTakesEscapes();
}

void ConsoleHost::PrintLine(const char* label, const std::string& text)
{
    ClearBar();
    if (std::strcmp(label, "warning") == 0) ++warnings_;
    const std::string subject = options_.subject.empty() ? "" : options_.subject + ": ";
    // A message of several paragraphs prints as several lines.
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // Input lines and paths may hold control bytes; they are shown, not obeyed.
        if (end > start) {
            const std::string line = text.substr(start, end - start);
            std::cerr << "griva-convert: " << label << ": " << EscapeControls(subject + line) << '\n';
            if (std::strcmp(label, "warning") == 0) warningLines_.push_back(line);
            if (std::strcmp(label, "error") == 0) errorLines_.push_back(line);
        }
        start = end + 1;
    }
    std::cerr.flush();
}

MsgAnswer ConsoleHost::MessageDlg(const RunMessage& given)
{
    // A path or a reason may hold control bytes, a newline among them:
    // each is shown as an escape, and the message stays on its lines.
    RunMessage message = given;
    message.file = EscapeControls(given.file);
    message.why = EscapeControls(given.why);
    const MessageRow& row = RowOf(message.id);
    if (row.buttons == MsgButtons::YesNo) return AskReplace(message);
    if (row.kind == MsgKind::Information && options_.quiet) return MsgAnswer::Ok;
    // A missing input is an error of the command line's, whatever the
    // run calls it.
    if (message.id == MessageId::FileNotFound) {
        PrintLine("error", (given.file == options_.subject ? "" : message.file + ": ") + "no such file");
        return MsgAnswer::Ok;
    }
    PrintLine(LabelOf(row.kind), EnglishText(message));
    return MsgAnswer::Ok;
}

MsgAnswer ConsoleHost::AskReplace(const RunMessage& message)
{
    const std::string question = EnglishText(message);
    if (options_.assumeYes) return MsgAnswer::Yes;
    if (options_.inputOnStdin || !::isatty(STDIN_FILENO)) {
        PrintLine("error", question + " No: not asked without a terminal; --yes replaces it");
        return MsgAnswer::No;
    }
    ClearBar();
    std::cerr << "griva-convert: " << question << " [y/N] " << std::flush;
    std::string answer;
    if (!std::getline(std::cin, answer)) {
        std::cerr << '\n';
        return MsgAnswer::Dismissed;
    }
    return (answer == "y" || answer == "Y" || answer == "yes" || answer == "Yes") ? MsgAnswer::Yes : MsgAnswer::No;
}

void ConsoleHost::BeginProgress() {}

void ConsoleHost::ShowProgress(const ProgressLine&) {}

bool ConsoleHost::Cancelled() const
{
    return StopSignals::CancelRequested();
}

void ConsoleHost::HideProgress()
{
    ClearBar();
}

void ConsoleHost::Reported(const OddInput& odd)
{
    std::uint64_t& shown = shown_[static_cast<std::size_t>(odd.kind)];
    if (shown == RowOf(odd.kind).casesShown) return;
    ++shown;
    cases_.push_back(odd);
    PrintLine("warning", std::string(PlaceName(odd)) + " " + std::to_string(odd.line) + ": " + DescribeCase(odd));
}

void ConsoleHost::ReportEnd(const RunSummary& summary, const std::string& outPath)
{
    for (std::size_t i = 0; i < ReportKindCount; ++i) {
        const auto kind = static_cast<ReportKind>(i);
        const std::uint64_t count = summary.report.Count(kind);
        if (count > shown_[i])
            PrintLine("warning", "... and " + std::to_string(count - shown_[i]) + " more (" +
                                     DescribeCount(kind, count) + ")");
    }
    if (!summary.nothingRead.empty()) PrintLine("warning", summary.nothingRead);
    if (options_.quiet) return;
    // With a GIS file: what was read, and how its CRS was taken.
    // It names the file and its layers, which may hold a newline.
    if (!summary.source.empty()) PrintLine("info", EscapeControls(summary.source));
    if (summary.end == RunEnd::Complete) {
        PrintLine("info", EnglishText(RunMessage(MessageId::Finished)));
    } else if (summary.end == RunEnd::Cancelled) {
        const std::string n = std::to_string(summary.markersWritten);
        // The path is escaped before the line is split into paragraphs.
        PrintLine("info", "Conversion cancelled after segment " + n + ": " + EscapeControls(outPath) + " holds its " + n +
                              (summary.markersWritten == 1 ? " complete segment" : " complete segments"));
    }
    // With WGS 84 input: which datum transformation PROJ used.
    if (!summary.transformation.empty()) PrintLine("info", summary.transformation);
}

void ConsoleHost::ReportWarning(const std::string& text)
{
    // One line, as an error's: a token or a name may hold a newline.
    PrintLine("warning", EscapeControls(text));
}

void ConsoleHost::ReportError(const std::string& text)
{
    // One line: a newline in it belongs to a path and is shown as "\n".
    PrintLine("error", EscapeControls(text));
}

void ConsoleHost::ReportInfo(const std::string& text)
{
    if (!options_.quiet) PrintLine("info", text);
}

void ConsoleHost::Tick(const RunProgress& progress)
{
    if (!showBar_) return;
    const auto now = std::chrono::steady_clock::now();
    if (barDrawn_ && now - lastDraw_ < RedrawInterval) return;
    lastDraw_ = now;
    DrawBar(progress);
}

void ConsoleHost::DrawBar(const RunProgress& progress)
{
    const double fraction = progress.totalBytes == 0
                                ? 1.0
                                : static_cast<double>(progress.bytesRead) / static_cast<double>(progress.totalBytes);
    const int filled = static_cast<int>(fraction * BarWidth);
    std::string bar(static_cast<std::size_t>(BarWidth), '.');
    for (int i = 0; i < filled && i < BarWidth; ++i) bar[static_cast<std::size_t>(i)] = '#';
    std::fprintf(stderr, "\r[%s] %3d%%  segment %lld  %lld points\x1b[K", bar.c_str(),
                 static_cast<int>(fraction * 100), static_cast<long long>(progress.segment),
                 static_cast<long long>(progress.totalPoints));
    std::fflush(stderr);
    barDrawn_ = true;
}

void ConsoleHost::ClearBar()
{
    if (!barDrawn_) return;
    std::fputs("\r\x1b[K", stderr);
    std::fflush(stderr);
    barDrawn_ = false;
}
