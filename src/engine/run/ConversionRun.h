// The conversion run: settings texts in, a grid-reference boundary file
// out. The desktop program's Convert button, the command-line program and
// the tests all drive this one engine through a RunHost.
//
// The settings are tested in a fixed order (SettingsVerdict.h), each
// failure with its own message box; an existing output is only replaced
// after Yes. Then every point token of the input is converted and
// written, every "-1" segment end marker is copied, progress is shown at
// every segment end, and a Cancel takes effect there. The output reaches
// its path only when the run ends or is cancelled (TextFile.h): an
// input/output error, a stop by a signal or any other exception removes
// the unfinished output, leaves what was at the path as it was, closes
// both files, hides the progress display and goes on to the caller; an
// InOutError then says what became of the output.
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
#include "engine/run/RunSummary.h"
#include "engine/run/SettingsVerdict.h"
#include "engine/run/PointSource.h"

struct GridSystemParams;
class TransverseMercator;
class GridPointWriter;
class RunSteps;
class TextInput;
class TextOutput;

// A host that is all three at once: message boxes, progress display and
// observer. The run itself takes them apart.
class RunHost : public MessageBoxHost, public ProgressDisplay, public RunObserver {};

class ConversionRun final {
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
    // The same with the settings judged already (JudgeSettings), and a GIS
    // file's points read already, whose datum then replaces the settings'.
    // The run tells the verdict's problems, in order, up to the first that
    // refuses it.
    RunSummary Execute(const SettingsVerdict& verdict, const PointSource* source = nullptr);

    // True while this run is in progress.
    bool InProgress() const { return inProgress_; }

private:
    bool ReadSettings(const SettingsVerdict& verdict, const PointSource* source);
    bool ConfirmOutput();
    bool OpenDatumShift();
    // Opens both files and runs the pass the settings ask for.
    void Convert();
    // The pass over the input, between the opened files: it takes its
    // steps through `steps` and writes grid points through `points`.
    void RunPass(TextInput& input, TextOutput& output, const TransverseMercator& projection, RunSteps& steps,
                 GridPointWriter& points);

    RunObserver silentObserver_;
    MessageBoxHost& boxes_;
    ProgressDisplay& progress_;
    RunObserver& observer_;
    ConversionSettings settings_;
    const GridSystemParams* grid_ = nullptr;
    std::unique_ptr<DatumStep> datum_;  // only with WGS 84 input
    RunSummary summary_;
    NothingRead nothingRead_;
    RunProgress position_;
    bool inProgress_ = false;
};
