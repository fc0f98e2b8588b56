/*
 * Reads the typed settings into ConversionSettings and collects every problem, rather than
 * stopping at the first. JudgeSettings reads the two shifts, then the grid and meridian, then the
 * datum, then checks the input file. Each judge appends SettingProblems that hold the field, the
 * message, the text as typed and what the field accepts. WithFiles rejudges only the input for new
 * paths. Refusal, Warning and Problem each pick the first match from the list in the order it was
 * built.
 */
#include "engine/run/SettingsVerdict.h"

#include <algorithm>
#include <limits>

#include "engine/datum/DatumSetting.h"
#include "engine/grid/GridSystems.h"
#include "engine/io/FileSystem.h"
#include "engine/text/IntegerParse.h"

namespace {

// A shift is any whole number of metres the 32-bit grid reference holds.
std::optional<std::int32_t> Shift(const std::string& text, SettingField field, MessageId reason,
                                  SettingsVerdict& verdict)
{
    // A text that ParseInteger cannot read becomes a problem naming the typed text, and the caller
    // then uses 0.
    const auto value = ParseInteger(text);
    if (!value) verdict.problems.push_back({field, reason, text, std::nullopt, AcceptedFor(field)});
    return value;
}

// The grid's code: from a list (the code itself) or typed (a code or a name).
std::optional<GridSystem> GridCode(const SettingsTexts& texts, std::string& typed)
{
    // A typed grid takes the place of the listed code. typed records which of the two a problem
    // should show.
    if (!texts.gridText.empty()) {
        typed = texts.gridText;
        return GridSystemFromText(texts.gridText);
    }
    // A listed code the grid table lacks is reported as its number, for example "9".
    typed = std::to_string(texts.gridSystem);
    if (!FindGridSystem(texts.gridSystem)) return std::nullopt;
    return texts.gridSystem;
}

void JudgeGrid(const SettingsTexts& texts, SettingsVerdict& verdict)
{
    std::string typed;
    const std::optional<GridSystem> code = GridCode(texts, typed);
    // ChooseGrid judges the code and the meridian text together. An unreadable grid is passed on
    // as 0, and only the verdict it returns decides what follows.
    verdict.grid = ChooseGrid(code.value_or(0), texts.meridianText);
    switch (verdict.grid.verdict) {
    case GridVerdict::UnknownGrid:
        verdict.problems.push_back(
            {SettingField::Grid, MessageId::UnknownGrid, typed, std::nullopt, AcceptedFor(SettingField::Grid)});
        // Returns before the settings take the grid's system and meridian, so they keep their
        // defaults and no meridian problem is added.
        return;
    case GridVerdict::InvalidMeridian:
        verdict.problems.push_back({SettingField::Meridian, MessageId::InvalidMeridian, texts.meridianText,
                                    std::nullopt, AcceptedFor(SettingField::Meridian)});
        break;
    case GridVerdict::NotZoneMeridian:
        // Unlike the other problems, this one carries a value beside the typed text: the meridian
        // held in the grid verdict.
        verdict.problems.push_back({SettingField::Meridian, MessageId::NotZoneMeridian, texts.meridianText,
                                    verdict.grid.meridian, AcceptedFor(SettingField::Meridian)});
        break;
    case GridVerdict::Accepted: break;
    }
    // Reached for every verdict except UnknownGrid, so a meridian problem still leaves the grid's
    // system and meridian in the settings.
    verdict.settings.gridSystem = verdict.grid.system;
    verdict.settings.centralMeridian = verdict.grid.meridian;
}

void JudgeDatum(const SettingsTexts& texts, SettingsVerdict& verdict)
{
    // The listed datum stands unless a datum was typed. A typed datum that cannot be read keeps
    // the listed one and adds an UnknownDatum problem.
    verdict.settings.datum = texts.datum;
    if (texts.datumText.empty()) return;
    if (const auto datum = DatumFromText(texts.datumText))
        verdict.settings.datum = *datum;
    else
        verdict.problems.push_back({SettingField::Datum, MessageId::UnknownDatum, texts.datumText, std::nullopt,
                                    AcceptedFor(SettingField::Datum)});
}

// Reads the path from the settings, not the texts, so WithFiles can rejudge new paths.
void JudgeInput(SettingsVerdict& verdict)
{
    // A folder is no file to read.
    if (!FileExists(verdict.settings.inPath))
        verdict.problems.push_back(
            {SettingField::Input, MessageId::FileNotFound, verdict.settings.inPath, std::nullopt, {}});
}

}  // namespace

AcceptedValues AcceptedFor(SettingField field)
{
    AcceptedValues accepted;
    switch (field) {
    case SettingField::East:
    case SettingField::North:
        // Shifts accept the full 32-bit range, the same range Shift parses into.
        accepted.range = {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
        break;
    case SettingField::Grid:
        // The grid accepts the code range and the short name of each row of the grid table.
        accepted.range = {FirstGridSystem, LastGridSystem};
        for (const GridSystemParams& grid : GridSystems()) accepted.names.push_back(grid.shortName);
        break;
    case SettingField::Meridian: accepted.range = {LowestMeridian, HighestMeridian}; break;
    case SettingField::Datum: accepted.names = DatumTexts(); break;
    case SettingField::Input: break;
    }
    return accepted;
}

SettingsVerdict JudgeSettings(const SettingsTexts& texts)
{
    SettingsVerdict verdict;
    ConversionSettings& settings = verdict.settings;
    settings.inPath = texts.inPath;
    settings.outPath = texts.outPath;
    settings.direction = texts.direction;
    // Shifts are judged first, so their problems come before those of the grid, datum and input in
    // the list that Refusal and Warning search.
    settings.eastShift = Shift(texts.eastText, SettingField::East, MessageId::InvalidEasting, verdict).value_or(0);
    settings.northShift =
        Shift(texts.northText, SettingField::North, MessageId::InvalidNorthing, verdict).value_or(0);
    JudgeGrid(texts, verdict);
    JudgeDatum(texts, verdict);
    JudgeInput(verdict);
    return verdict;
}

SettingsVerdict WithFiles(SettingsVerdict verdict, const std::string& inPath, const std::string& outPath)
{
    // Every old input problem is dropped before the rejudging, so the result holds at most one
    // input problem. The verdict is a copy, so the caller's own is unchanged.
    std::erase_if(verdict.problems, [](const SettingProblem& p) { return p.field == SettingField::Input; });
    verdict.settings.inPath = inPath;
    verdict.settings.outPath = outPath;
    JudgeInput(verdict);
    return verdict;
}

const SettingProblem* SettingsVerdict::Refusal() const
{
    // Refusal returns the first problem that refuses the run, and Warning the first that does not.
    // Both return null when there is none.
    const auto it =
        std::find_if(problems.begin(), problems.end(), [](const SettingProblem& p) { return p.Refuses(); });
    return it == problems.end() ? nullptr : &*it;
}

const SettingProblem* SettingsVerdict::Warning() const
{
    const auto it =
        std::find_if(problems.begin(), problems.end(), [](const SettingProblem& p) { return !p.Refuses(); });
    return it == problems.end() ? nullptr : &*it;
}

// Meridian problems are filed under Meridian, not Grid, so each field finds only its own.
const SettingProblem* SettingsVerdict::Problem(SettingField field) const
{
    const auto it =
        std::find_if(problems.begin(), problems.end(), [field](const SettingProblem& p) { return p.field == field; });
    return it == problems.end() ? nullptr : &*it;
}
