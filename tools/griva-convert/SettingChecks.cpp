/*
 * Turns the engine's SettingsVerdict into command-line refusals. Each Checked function puts only
 * the texts it tests into a SettingsTexts and has JudgeSettings judge them. RefuseSettings then
 * throws a UsageError for the first refusing problem, taken in grid, meridian, east, north, datum
 * order. Listed, Range and Given build each message from the problem's accepted values and typed
 * text. CheckedMetres parses its integer directly and does not use the verdict.
 */
#include "SettingChecks.h"

#include "ExitStatus.h"
#include "engine/text/IntegerParse.h"

namespace {

// "a, b or c"; with `last` ", ": "a, b, c".
std::string Listed(const AcceptedValues& accepted, const std::string& last)
{
    std::string text;
    for (std::size_t i = 0; i < accepted.names.size(); ++i) {
        // Names {a, b, c} with last " or ": i=1 adds ", " and i=2 (i+1 == 3) adds " or ", giving
        // "a, b or c"; one name gets no separator, and no names give an empty string.
        if (i > 0) text += i + 1 == accepted.names.size() ? last : ", ";
        text += accepted.names[i];
    }
    return text;
}

std::string Range(const AcceptedValues& accepted)
{
    // With lowest 1 and highest 8 this is "1..8"; with no range it is empty.
    return accepted.range ? std::to_string(accepted.range->lowest) + ".." + std::to_string(accepted.range->highest)
                          : std::string();
}

// The option the setting comes from, with the value given.
std::string Given(const char* option, const SettingProblem& problem)
{
    return std::string(option) + ": '" + problem.typed + "'";
}

void Refuse(const SettingProblem& problem)
{
    // SettingField::Input only breaks, so a missing input is never refused here.
    switch (problem.field) {
    case SettingField::Grid:
        throw UsageError{Given("--grid", problem) + " is no grid system: give " + GridChoices() +
                         " (--list-grids shows them)"};
    case SettingField::Meridian:
        throw UsageError{Given("--meridian", problem) + " is not a whole number of degrees in " +
                         Range(problem.accepted) + ", as the UTM grids need"};
    case SettingField::East:
    case SettingField::North:
        throw UsageError{Given(problem.field == SettingField::East ? "--east" : "--north", problem) +
                         " is not a whole number of metres (decimal, or hexadecimal as $1F or 0x1F)"};
    case SettingField::Datum:
        throw UsageError{Given("--datum", problem) + " is not a datum: give " + Listed(problem.accepted, " or ")};
    case SettingField::Input: break;
    }
}

}  // namespace

std::string GridChoices()
{
    const AcceptedValues accepted = AcceptedFor(SettingField::Grid);
    return Range(accepted) + " or " + Listed(accepted, ", ");
}

void RefuseSettings(const SettingsVerdict& verdict)
{
    // The command line names the grid before the shifts, as its usage does.
    for (const SettingField field :
         {SettingField::Grid, SettingField::Meridian, SettingField::East, SettingField::North, SettingField::Datum}) {
        // Only a problem whose Refuses() holds throws, so a non-refusing one, such as a meridian
        // that is no zone's, lets the loop go on.
        const SettingProblem* problem = verdict.Problem(field);
        if (problem && problem->Refuses()) Refuse(*problem);
    }
}

GridChoice CheckedGrid(const std::string& gridText, const std::string& meridianText)
{
    SettingsTexts texts;
    texts.gridText = gridText;
    texts.meridianText = meridianText;
    // The verdict sees only the grid and meridian texts.
    const SettingsVerdict verdict = JudgeSettings(texts);
    RefuseSettings(verdict);
    return verdict.grid;
}

GridChoice CheckedGrid(const std::string& gridText, const std::string& meridianText, MessageBoxHost& boxes)
{
    const GridChoice grid = CheckedGrid(gridText, meridianText);
    // The warning comes after RefuseSettings has passed, so a refused grid or meridian never
    // warns.
    if (grid.verdict == GridVerdict::NotZoneMeridian) boxes.MessageDlg(RunMessage(MessageId::NotZoneMeridian));
    return grid;
}

Datum CheckedDatum(const std::string& text)
{
    SettingsTexts texts;
    texts.datumText = text;
    const SettingsVerdict verdict = JudgeSettings(texts);
    RefuseSettings(verdict);
    // The datum as the verdict read it from the text.
    return verdict.settings.datum;
}

std::int32_t CheckedMetres(const std::string& what, const std::string& text)
{
    const auto value = ParseInteger(text);
    // Any text ParseInteger rejects gets this message, e.g. "--inverse: easting: 'x' is not a
    // whole number of metres".
    if (!value) throw UsageError{what + ": '" + text + "' is not a whole number of metres"};
    return *value;
}
