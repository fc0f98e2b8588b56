// The settings verdict as a table: for each setting as typed, which
// problem it has (field, message, typed value, accepted values), or none,
// and the warning for a meridian that is no zone's.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/run/SettingsVerdict.h"
#include "support/TempDir.h"

namespace {

// One problem the verdict is expected to report. The value is set only in the NotZoneMeridian
// rows, where it is the number the typed meridian was read as; every other row leaves it empty.
struct Expected {
    SettingField field;
    MessageId reason;
    std::string typed;
    std::optional<std::int32_t> value{};
};

// The settings as a user typed them. The rows show that a non-empty gridText decides the grid, by
// name or by code, and gridSystem counts only when gridText is empty.
struct VerdictCase {
    const char* name;
    const char* east;
    const char* north;
    GridSystem grid;
    const char* gridText;
    const char* meridian;
    const char* datumText;
    std::vector<Expected> problems;  // in the run's order; the input exists in every case
};

const VerdictCase kCases[] = {
    {"defaults", "0", "0", 1, "", "0", "", {}},
    {"trailing blank in easting", "5 ", "0", 1, "", "0", "", {{SettingField::East, MessageId::InvalidEasting, "5 "}}},
    {"leading blanks in easting", "  5", "0", 1, "", "0", "", {}},
    {"plus sign", "+5", "0", 1, "", "0", "", {}},
    {"hexadecimal $1F", "$1F", "0", 1, "", "0", "", {}},
    {"empty northing", "0", "", 1, "", "0", "", {{SettingField::North, MessageId::InvalidNorthing, ""}}},
    {"both shifts, easting first", "x", "y", 1, "", "0", "",
     {{SettingField::East, MessageId::InvalidEasting, "x"}, {SettingField::North, MessageId::InvalidNorthing, "y"}}},
    {"UTM meridian 0 warns", "0", "0", 3, "", "0", "",
     {{SettingField::Meridian, MessageId::NotZoneMeridian, "0", 0}}},
    {"UTM meridian 180 warns", "0", "0", 4, "", "180", "",
     {{SettingField::Meridian, MessageId::NotZoneMeridian, "180", 180}}},
    {"UTM meridian 181", "0", "0", 3, "", "181", "", {{SettingField::Meridian, MessageId::InvalidMeridian, "181"}}},
    {"UTM meridian -181", "0", "0", 3, "", "-181", "", {{SettingField::Meridian, MessageId::InvalidMeridian, "-181"}}},
    {"UTM meridian -177", "0", "0", 3, "", "-177", "", {}},
    {"UTM meridian 177", "0", "0", 4, "", "177", "", {}},
    {"UTM meridian no number", "0", "0", 3, "", "abc", "", {{SettingField::Meridian, MessageId::InvalidMeridian, "abc"}}},
    {"Britain ignores a meridian that is no number", "0", "0", 1, "", "abc", "", {}},
    {"no grid after the eighth", "0", "0", 9, "", "3", "", {{SettingField::Grid, MessageId::UnknownGrid, "9"}}},
    {"grid typed by name", "0", "0", 1, "utm-wgs84", "-3", "", {}},
    {"grid typed by code", "0", "0", 1, "4", "4", "", {{SettingField::Meridian, MessageId::NotZoneMeridian, "4", 4}}},
    {"grid typed as no grid", "0", "0", 1, "mars", "0", "", {{SettingField::Grid, MessageId::UnknownGrid, "mars"}}},
    {"no meridian test without a grid", "0", "0", 1, "9", "x", "", {{SettingField::Grid, MessageId::UnknownGrid, "9"}}},
    {"datum typed", "0", "0", 1, "", "0", "wgs84", {}},
    {"datum typed as none", "0", "0", 1, "", "0", "osgb36", {{SettingField::Datum, MessageId::UnknownDatum, "osgb36"}}},
    {"every problem at once, in order", "x", "", 3, "", "999", "gps",
     {{SettingField::East, MessageId::InvalidEasting, "x"},
      {SettingField::North, MessageId::InvalidNorthing, ""},
      {SettingField::Meridian, MessageId::InvalidMeridian, "999"},
      {SettingField::Datum, MessageId::UnknownDatum, "gps"}}},
};

TEST(SettingsVerdict, EachSettingAsTypedGivesItsProblemOrNone)
{
    TempDir dir;
    for (const auto& c : kCases) {
        SettingsTexts texts;
        texts.eastText = c.east;
        texts.northText = c.north;
        texts.gridSystem = c.grid;
        texts.gridText = c.gridText;
        texts.meridianText = c.meridian;
        texts.datumText = c.datumText;
        // Each case writes an empty IN.BDY, so no row gets an Input problem and the row's list is
        // the whole verdict.
        texts.inPath = dir.Write("IN.BDY", "");
        const SettingsVerdict verdict = JudgeSettings(texts);

        // ASSERT, not EXPECT, so a wrong count stops this case before the loop indexes past either
        // list.
        ASSERT_EQ(verdict.problems.size(), c.problems.size()) << c.name;
        for (std::size_t i = 0; i < c.problems.size(); ++i) {
            const SettingProblem& got = verdict.problems[i];
            const Expected& want = c.problems[i];
            EXPECT_EQ(got.field, want.field) << c.name;
            EXPECT_EQ(got.reason, want.reason) << c.name;
            EXPECT_EQ(got.typed, want.typed) << c.name;
            EXPECT_EQ(got.value, want.value) << c.name;
        }
        // A warning is expected only when the first problem is NotZoneMeridian; in the table that
        // warning is always a row's only problem. Such a verdict still passes and has no refusal,
        // while any other problem makes the first one the refusal.
        const bool warned = !c.problems.empty() && c.problems.front().reason == MessageId::NotZoneMeridian;
        EXPECT_EQ(verdict.Warning() != nullptr, warned) << c.name;
        EXPECT_EQ(verdict.Passes(), c.problems.empty() || warned) << c.name;
        if (!c.problems.empty()) {
            EXPECT_EQ(verdict.Refusal(), warned ? nullptr : &verdict.problems.front()) << c.name;
        }
    }
}

// What the verdict read, once the settings pass: what ConvertGrid and the
// writer are given.
TEST(SettingsVerdict, PassedSettingsAreReadOnce)
{
    TempDir dir;
    SettingsTexts texts;
    // Each text takes a different accepted form: "$1F" is 31, the leading blanks before -250 are
    // skipped, the grid is named rather than numbered, and "+9" carries a sign.
    texts.eastText = "$1F";
    texts.northText = "  -250";
    texts.gridText = "utm-international";
    texts.meridianText = "+9";
    texts.datumText = "etrs89";
    texts.inPath = dir.Write("IN.BDY", "");
    texts.outPath = dir.Path("OUT.BDY");
    const SettingsVerdict verdict = JudgeSettings(texts);
    ASSERT_TRUE(verdict.problems.empty());
    EXPECT_EQ(verdict.settings.eastShift, 31);
    EXPECT_EQ(verdict.settings.northShift, -250);
    // gridSystem was never set, so the 3 can come only from reading "utm-international".
    EXPECT_EQ(verdict.settings.gridSystem, 3);
    EXPECT_EQ(verdict.settings.centralMeridian, 9);
    EXPECT_EQ(verdict.settings.datum, Datum::Etrs89);
    EXPECT_EQ(verdict.settings.outPath, texts.outPath);
    // 9 is a UTM zone meridian, so the grid check accepts it with no warning.
    EXPECT_EQ(verdict.grid.verdict, GridVerdict::Accepted);

    // A grid that ignores the meridian gets 0 whatever was typed.
    texts.gridText = "britain";
    texts.meridianText = "abc";
    EXPECT_EQ(JudgeSettings(texts).settings.centralMeridian, 0);
}

TEST(SettingsVerdict, WhatEachSettingAccepts)
{
    // The shifts accept the whole 32-bit signed range. The lowest bound is written with LL because
    // 2147483648 alone is not an int.
    const AcceptedValues shift = AcceptedFor(SettingField::East);
    ASSERT_TRUE(shift.range);
    EXPECT_EQ(shift.range->lowest, -2147483648LL);
    EXPECT_EQ(shift.range->highest, 2147483647);
    const AcceptedValues meridian = AcceptedFor(SettingField::Meridian);
    ASSERT_TRUE(meridian.range);
    EXPECT_EQ(meridian.range->lowest, -180);
    EXPECT_EQ(meridian.range->highest, 180);
    // The range 1 to 8 matches the eight names, in code order, which is why the row typed 9 is
    // UnknownGrid.
    const AcceptedValues grid = AcceptedFor(SettingField::Grid);
    ASSERT_TRUE(grid.range);
    EXPECT_EQ(grid.range->lowest, 1);
    EXPECT_EQ(grid.range->highest, 8);
    EXPECT_EQ(grid.names, (std::vector<std::string_view>{"britain", "ireland", "utm-international", "utm-wgs84",
                                                          "sweden", "italy-1", "italy-2", "finland"}));
    EXPECT_EQ(AcceptedFor(SettingField::Datum).names, (std::vector<std::string_view>{"local", "wgs84", "etrs89"}));
    // A datum can be given only by name, so its accepted values carry names and no range.
    EXPECT_FALSE(AcceptedFor(SettingField::Datum).range);

    // A problem carries what its setting accepts.
    SettingsTexts texts;
    // Every other text keeps its default, so the empty inPath also gives an Input problem; Problem
    // looks the easting up by its field, wherever it sits in the list.
    texts.eastText = "x";
    const SettingsVerdict verdict = JudgeSettings(texts);
    ASSERT_NE(verdict.Problem(SettingField::East), nullptr);
    EXPECT_EQ(verdict.Problem(SettingField::East)->accepted.range->highest, 2147483647);
}

// The input is tested last: a missing file, a folder or an empty path is
// no file; its problem names the path as typed. Another pair of files
// tests only the input again.
TEST(SettingsVerdict, TheInputMustBeAFile)
{
    TempDir dir;
    const std::string existing = dir.Write("IN.BDY", "");
    // Three kinds of path that are no file: a name that does not exist, the temporary folder
    // itself, and the empty string.
    for (const std::string& path : {dir.Path("NONE.BDY"), dir.path(), std::string()}) {
        SettingsTexts texts;
        // Meridian 999 on grid 3 is InvalidMeridian, so each verdict has exactly two problems: the
        // meridian, then the input.
        texts.meridianText = "999";
        texts.gridSystem = 3;
        texts.inPath = path;
        const SettingsVerdict verdict = JudgeSettings(texts);
        ASSERT_EQ(verdict.problems.size(), 2u) << path;
        EXPECT_EQ(verdict.problems.back().field, SettingField::Input);
        EXPECT_EQ(verdict.problems.back().reason, MessageId::FileNotFound);
        EXPECT_EQ(verdict.problems.back().typed, path);
        EXPECT_EQ(verdict.Refusal()->field, SettingField::Meridian) << "the meridian is told first";

        // Only the meridian problem remains, so WithFiles keeps the earlier problems and puts the
        // new path into settings.inPath. Handing the bad path back brings the Input problem back,
        // and an empty output path adds none.
        const SettingsVerdict other = WithFiles(verdict, existing, dir.Path("OUT.BDY"));
        ASSERT_EQ(other.problems.size(), 1u);
        EXPECT_EQ(other.problems.front().field, SettingField::Meridian);
        EXPECT_EQ(other.settings.inPath, existing);
        EXPECT_EQ(WithFiles(other, path, "").problems.back().typed, path);
    }
}

}  // namespace
