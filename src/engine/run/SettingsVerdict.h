// The one test of a run's settings as the user typed them: the shifts,
// the grid (its code from a list, or a code or name as typed), the
// central meridian, the datum and the input path. Every problem comes
// back as a value: which setting, which message, what was typed and what
// is accepted, in the order the run tells them. The run, the main window,
// the GIS input and the command line all ask this, and nothing else
// reads a shift, a meridian or a grid text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/grid/GridChoice.h"
#include "engine/run/MessageId.h"
#include "engine/run/RunSettings.h"

enum class SettingField : std::uint8_t { East, North, Grid, Meridian, Datum, Input };

// What a setting takes: whole numbers in a range, names, or both.
struct AcceptedValues {
    struct Range {
        std::int64_t lowest;
        std::int64_t highest;
    };
    std::optional<Range> range;
    std::vector<std::string_view> names;  // "britain", ...; "local", "wgs84", "etrs89"
};

struct SettingProblem {
    SettingField field;
    MessageId reason;
    std::string typed;                 // the setting as typed; the input path
    std::optional<std::int32_t> value;  // the number read, where the text was one in range (the meridian warned of)
    AcceptedValues accepted;

    // Every problem but the meridian that is no zone's ends the run.
    bool Refuses() const { return reason != MessageId::NotZoneMeridian; }
};

struct SettingsVerdict {
    // The settings as far as they could be read; whole when Passes().
    ConversionSettings settings;
    // The grid and meridian as chosen (GridChoice.h).
    GridChoice grid;
    // In the order the run tells them: east, north, grid, meridian, datum, input.
    std::vector<SettingProblem> problems;

    // The first problem that ends the run, if any.
    const SettingProblem* Refusal() const;
    // The meridian that is no zone's, if it is one.
    const SettingProblem* Warning() const;
    // The problem of one setting, if it has one.
    const SettingProblem* Problem(SettingField field) const;
    bool Passes() const { return Refusal() == nullptr; }
};

// What a setting accepts, whatever was typed.
AcceptedValues AcceptedFor(SettingField field);

SettingsVerdict JudgeSettings(const SettingsTexts& texts);

// The same settings for another pair of files: only the input path is
// tested again (griva-convert --output-dir, one verdict for every file).
SettingsVerdict WithFiles(SettingsVerdict verdict, const std::string& inPath, const std::string& outPath);
