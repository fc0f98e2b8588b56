#include "engine/run/ConversionRun.h"

#include <memory>

#include "engine/datum/DatumStep.h"
#include "engine/run/GridPointWriter.h"
#include "engine/grid/GridProjection.h"
#include "engine/run/ForwardPass.h"
#include "engine/run/PassSteps.h"
#include "engine/run/PointJudgement.h"
#include "engine/run/ReplaceQuestion.h"
#include "engine/run/ReversePass.h"
#include "engine/io/FileSystem.h"
#include "engine/io/InOutError.h"
#include "engine/io/TextFile.h"

namespace {

// Set for as long as a run is in progress, however it ends.
class InProgressGuard {
public:
    explicit InProgressGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~InProgressGuard() { flag_ = false; }
    InProgressGuard(const InProgressGuard&) = delete;
    InProgressGuard& operator=(const InProgressGuard&) = delete;

private:
    bool& flag_;
};

// What a failed run left at the output path, for the error message.
std::string OutputNote(const std::string& path, TextOutput::Placement placement, bool existed)
{
    if (placement == TextOutput::Placement::InPlace) return path + " holds only what was written before the error";
    return path + (existed ? " was not changed" : " was not created");
}

}  // namespace

ConversionRun::~ConversionRun() = default;

// Each problem of the verdict in its box, in order, up to the first that
// refuses the run; after the meridian's warning the run goes on.
bool ConversionRun::ReadSettings(const SettingsVerdict& verdict, const PointSource* source)
{
    for (const SettingProblem& problem : verdict.problems) {
        boxes_.MessageDlg(MessageAbout(problem));
        if (problem.Refuses()) return false;
    }
    settings_ = verdict.settings;
    settings_.source = source;
    if (source) {
        settings_.datum = source->datum;
        settings_.direction = RunDirection::ToGrid;
    }
    return true;
}

bool ConversionRun::ConfirmOutput()
{
    return MayReplace(boxes_, settings_.outPath);
}

// PROJ is opened only for WGS 84 or ETRS89 input, and before the output is touched.
bool ConversionRun::OpenDatumShift()
{
    datum_.reset();
    if (settings_.datum == Datum::Local) return true;
    if (settings_.source && settings_.source->coordinates == SourceCoordinates::GridMetres) return true;
    try {
        datum_ = std::make_unique<DatumStep>(*grid_, settings_.datum);
    } catch (const DatumError& error) {
        RunMessage message{MessageId::NoDatumShift};
        message.datum = settings_.datum;
        message.why = error.what();
        boxes_.MessageDlg(message);
        return false;
    }
    return true;
}

RunSummary ConversionRun::Execute(const SettingsTexts& texts)
{
    return Execute(JudgeSettings(texts), texts.source);
}

RunSummary ConversionRun::Execute(const SettingsVerdict& verdict, const PointSource* source)
{
    // A host's event pump could otherwise start the run again inside
    // itself, over the same output file.
    if (inProgress_) {
        RunSummary busy;
        busy.end = RunEnd::Busy;
        return busy;
    }
    InProgressGuard guard(inProgress_);

    summary_ = RunSummary{};
    position_ = RunProgress{};
    nothingRead_ = NothingRead{};
    if (!ReadSettings(verdict, source) || !ConfirmOutput()) return summary_;
    grid_ = FindGridSystem(settings_.gridSystem);
    if (!OpenDatumShift()) return summary_;

    summary_.settings = settings_;
    if (settings_.source) summary_.source = settings_.source->description;
    Convert();
    // A grid-reference file's unreadable lines: the first tells its shape.
    if (const OddInput* first = summary_.report.First(ReportKind::UnreadableLine)) nothingRead_.Saw(first->token);
    summary_.nothingRead = nothingRead_.Warning(settings_.direction, summary_.pointsWritten);
    summary_.nothingReadShape = nothingRead_.Shape(settings_.direction, summary_.pointsWritten);
    if (datum_) {
        summary_.transformation = datum_->Description();
        summary_.operations = datum_->Operations();
        if (!summary_.transformation.empty()) observer_.TransformationUsed(summary_.transformation);
    }
    if (!observer_.ReportsEnd()) {
        RunMessage finished{MessageId::Finished};
        finished.summary = &summary_;
        boxes_.MessageDlg(finished);
    }
    return summary_;
}

void ConversionRun::Convert()
{
    // On the heap for their buffers; an error removes the unfinished output
    // and closes both as it leaves this function.
    const auto inputFile = std::make_unique<TextInput>();
    const auto outputFile = std::make_unique<TextOutput>();
    TextInput& input = *inputFile;
    TextOutput& output = *outputFile;
    const bool outputExisted = FileExists(settings_.outPath);
    bool progressShown = false;

    try {
        input.Open(settings_.inPath);
        // Creating the output over the input would destroy what is being read.
        if (IsSameFile(settings_.outPath, input.Device(), input.Inode()))
            throw InOutError(AccessDeniedCode, settings_.outPath, "it is the input file");
        // The first read refuses a text the readers cannot take, before
        // anything of the output exists. A GIS file was read already.
        if (!settings_.source) input.Peek();
        output.Create(settings_.outPath);

        const TransverseMercator projection = GridProjection(*grid_, settings_.centralMeridian);
        // The reverse direction writes its own points; only the markers go through here.
        GridPointWriter points(projection, settings_.eastShift, settings_.northShift, output, observer_,
                               settings_.direction == RunDirection::ToGrid ? datum_.get() : nullptr);
        PassSteps steps(summary_, position_, nothingRead_, progress_, observer_, points, settings_.source != nullptr);

        progress_.BeginProgress();
        progressShown = true;
        progress_.ShowProgress(ProgressLine::Reading(settings_.inPath));
        progress_.ShowProgress(ProgressLine::Writing(settings_.outPath));
        progress_.ShowProgress(ProgressLine::SegmentStarted(1));

        position_.segment = 1;
        position_.segmentPoints = 0;
        summary_.end = RunEnd::Complete;

        RunPass(input, output, projection, steps, points);
        if (const std::uint64_t unread = input.BytesAfterEndMark())
            steps.Report(ReportKind::TextAfterEndMark, input.EndMarkLine(), std::string(1, TextInput::EndOfFileChar),
                         unread);

        points.Flush();
        input.Close();
        output.Close();
        progress_.HideProgress();
    } catch (InOutError& error) {
        const TextOutput::Placement placement = output.placement();
        output.Abandon();
        if (error.outputNote().empty()) error.SetOutputNote(OutputNote(settings_.outPath, placement, outputExisted));
        if (progressShown) progress_.HideProgress();
        throw;
    } catch (...) {
        // Whatever unwinds the run (a host giving up in ShowProgress, say)
        // leaves the output as it found it.
        output.Abandon();
        if (progressShown) progress_.HideProgress();
        throw;
    }
}

// A source counts its points where a file counts its bytes.
void ConversionRun::RunPass(TextInput& input, TextOutput& output, const TransverseMercator& projection,
                            RunSteps& steps, GridPointWriter& points)
{
    const PointJudge judge(*grid_, settings_.centralMeridian, datum_.get());
    if (settings_.source) {
        position_.totalBytes = settings_.source->PointCount();
        ForwardPass(steps, points, judge, projection).Convert(*settings_.source);
    } else if (settings_.direction == RunDirection::ToLatLong) {
        position_.totalBytes = input.FileSize();
        ReversePass(steps, observer_, settings_, judge, projection, datum_.get()).Convert(input, output);
    } else {
        position_.totalBytes = input.FileSize();
        ForwardPass(steps, points, judge, projection).Convert(input);
    }
}
