// The conversion run: settings texts in, a grid-reference boundary file
// out. The desktop program's Convert button, the command-line program and
// the tests all drive this one engine through a RunHost.
//
// The settings are tested in a fixed order, each failure with its own
// message box; an existing output is only replaced after Yes. Then every
// point token of the input is converted and written, every "-1" segment
// end marker is copied, progress is shown at every segment end, and a
// Cancel takes effect there. The output reaches its path only when the
// run ends or is cancelled (TextFile.h): an input/output error, a stop by
// a signal or any other exception removes the unfinished output, leaves
// what was at the path as it was, closes both files, hides the progress
// display and goes on to the caller; an InOutError then says what became
// of the output.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/datum/DatumStep.h"
#include "engine/grid/GridTypes.h"
#include "engine/text/Text80.h"
#include "engine/run/RunObserver.h"
#include "engine/run/RunReport.h"
#include "engine/run/ProgressDisplay.h"
#include "engine/run/MessageBox.h"
#include "engine/run/NothingRead.h"
#include "engine/run/RunSettings.h"
#include "engine/run/RunSteps.h"
#include "engine/run/PointSource.h"

struct GridSystemParams;
class TransverseMercator;
class GridPointWriter;
class TextInput;
class TextOutput;

// A host that is all three at once: message boxes, progress display and
// observer. The run itself takes them apart.
class RunHost : public MessageBoxHost, public ProgressDisplay, public RunObserver {};


enum class RunEnd {
    Refused,    // a test failed, or the replace question was answered No
    Complete,   // the whole input was converted
    Cancelled,  // stopped at a segment end after Cancel
    Busy,       // another run is in progress; nothing was done
};

struct RunSummary {
    RunEnd end = RunEnd::Refused;
    std::int64_t pointsWritten = 0;
    std::int64_t markersWritten = 0;
    RunReport report;  // the odd input met, by kind
    // With WGS 84 input: which datum transformation PROJ used, and its
    // accuracy. Empty otherwise.
    std::string transformation;
    // With a GIS file: what was read and how its CRS was taken.
    std::string source;
    // A warning when no point was written from an input that held some
    // text (see NothingRead.h); empty otherwise.
    std::string nothingRead;
    ConversionSettings settings;  // as read, once they passed their tests
};

// Message texts of the run.
namespace RunText {
inline constexpr const char* InvalidEasting = "Invalid value for Easting Adjustment";
inline constexpr const char* InvalidNorthing = "Invalid value for Northing Adjustment";
inline constexpr const char* InvalidMeridian = "Invalid value for Central Meridian";
inline constexpr const char* NotZoneMeridian = "Central Meridian is not a UTM Zone Central Meridian";
inline constexpr const char* UnknownGrid = "Unknown grid system";
inline constexpr const char* FileNotFound = "File not found : ";
inline constexpr const char* ReplaceFile = "Replace existing file ";
inline constexpr const char* Finished = "Conversion Finished";
inline constexpr const char* StatusCaption = "GRIVA Status";
inline constexpr const char* NoDatumShift = "Cannot convert from ";  // then the datum, ": " and why
}  // namespace RunText

// The text of the box that ends a run: "Conversion Finished", then the
// datum transformation used, if any, and a paragraph per kind of odd
// input met.
std::string FinishedText(const RunSummary& summary);

class ConversionRun final : private RunSteps {
public:
    // The observer is optional.
    ConversionRun(MessageBoxHost& boxes, ProgressDisplay& progress, RunObserver* observer = nullptr)
        : boxes_(boxes), progress_(progress), observer_(observer ? *observer : silentObserver_)
    {
    }
    explicit ConversionRun(RunHost& host) : ConversionRun(host, host, &host) {}
    ~ConversionRun();

    // Runs to the end. Throws InOutError when a file operation fails.
    RunSummary Execute(const SettingsTexts& texts);

    // True while this run is in progress.
    bool InProgress() const { return inProgress_; }

private:
    bool ReadSettings(const SettingsTexts& texts);
    bool ConfirmPaths();
    bool OpenDatumShift();
    // Opens both files and runs the pass the settings ask for.
    void Convert();
    // The pass over the input, between the opened files.
    void RunPass(TextInput& input, TextOutput& output, const TransverseMercator& projection);

    // The steps both passes share. done: how far the input is read, out
    // of position_.totalBytes.
    void Report(ReportKind kind, std::uint64_t line, std::string token, std::uint64_t amount = 0,
                std::int64_t point = -1) override;
    void SawNoPoint(std::string_view text) override;
    bool EndSegment(std::uint64_t done) override;
    void Tick(std::uint64_t done) override;
    std::int64_t CountPoint() override;
    std::int64_t PointsCounted() const override { return summary_.pointsWritten; }

    RunObserver silentObserver_;
    MessageBoxHost& boxes_;
    ProgressDisplay& progress_;
    RunObserver& observer_;
    ConversionSettings settings_;
    const GridSystemParams* grid_ = nullptr;
    std::unique_ptr<DatumStep> datum_;  // only with WGS 84 input
    GridPointWriter* points_ = nullptr;  // during Convert
    RunSummary summary_;
    NothingRead nothingRead_;
    RunProgress position_;
    bool inProgress_ = false;
};
