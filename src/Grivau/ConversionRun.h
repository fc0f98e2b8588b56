// The conversion run: settings texts in, a grid-reference boundary file
// out. The desktop program's Convert button, the command-line program and
// the tests all drive this one engine through a RunHost.
//
// The settings are tested in a fixed order, each failure with its own
// message box; an existing output is only replaced after Yes. Then every
// point token of the input is converted and written, every "-1" segment
// end marker is copied, progress is shown at every segment end, and a
// Cancel takes effect there. An input/output error closes both files,
// hides the progress display and is raised to the caller as InOutError.
#pragma once

#include <cstdint>
#include <string>

#include "UTIL/GridTypes.h"
#include "UTIL/Text80.h"
#include "Status/ProgressDisplay.h"
#include "platform/MessageBox.h"

struct GridWork;
class TextInput;
class TextOutput;

// How far a run has got, for hosts that show it between segment ends.
struct RunProgress {
    std::uint64_t bytesRead = 0;
    std::uint64_t totalBytes = 0;
    std::int64_t segment = 1;
    std::int64_t segmentPoints = 0;
    std::int64_t totalPoints = 0;
};

class RunHost : public MessageBoxHost, public ProgressDisplay {
public:
    // A point whose latitude or longitude text could not be read; it is
    // converted as 361 degrees and written all the same.
    virtual void PointRejected(const Text80& /*token*/) {}
    // Called every few thousand points and at each segment end. Handles
    // no user input: only ShowProgress does that.
    virtual void Tick(const RunProgress& /*progress*/) {}
};

// The settings as the user typed them.
struct SettingsTexts {
    std::string eastText = "0";
    std::string northText = "0";
    std::string inPath;
    std::string outPath;
    int gridIndex = 0;  // 0..7, the grid system code minus one
    std::string meridianText = "0";
};

// The settings of one run once they are read.
struct ConversionSettings {
    std::string inPath;
    std::string outPath;
    GridSystem gridSystem = 1;
    std::int32_t centralMeridian = 0;
    std::int32_t eastShift = 0;
    std::int32_t northShift = 0;
};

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
    std::int64_t rejectedPoints = 0;
    Text80 firstRejectedToken;
};

// Message texts of the run.
namespace RunText {
inline constexpr const char* InvalidEasting = "Invalid value for Easting Adjustment";
inline constexpr const char* InvalidNorthing = "Invalid value for Northing Adjustment";
inline constexpr const char* InvalidMeridian = "Invalid value for Central Meridian";
inline constexpr const char* NotZoneMeridian = "Central Meridian is not a UTM Zone Central Meridian";
inline constexpr const char* FileNotFound = "File not found : ";
inline constexpr const char* ReplaceFile = "Replace existing file ";
inline constexpr const char* Finished = "Conversion Finished";
inline constexpr const char* StatusCaption = "GRIVA Status";
}  // namespace RunText

class ConversionRun {
public:
    explicit ConversionRun(RunHost& host) : host_(host) {}

    // Runs to the end. Throws InOutError when a file operation fails.
    RunSummary Execute(const SettingsTexts& texts);

    // True while some run of this process is in progress.
    static bool InProgress();

private:
    bool ReadSettings(const SettingsTexts& texts);
    bool ConfirmPaths();
    void Convert();
    // plus: where the token's first "+" stands.
    void ConvertPoint(const Text80& token, std::size_t plus, GridWork& work, TextOutput& output);
    void EndSegment(const TextInput& input, TextOutput& output);
    void Tick(const TextInput& input);

    RunHost& host_;
    ConversionSettings settings_;
    RunSummary summary_;
    RunProgress progress_;
};
