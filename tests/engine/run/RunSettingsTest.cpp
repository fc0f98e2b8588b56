// The run's tests of its settings and paths: which message box each
// problem gives, in which order, and that a refused run touches nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/stat.h>

#include "support/TestRun.h"

namespace {

using namespace points;

// Each box is recorded as "box <kind> <buttons>: <text>", with kind and buttons as in RunMessage's
// table.
const std::string InvalidEasting = "box warning ok: Invalid value for Easting Adjustment";
const std::string InvalidNorthing = "box error ok: Invalid value for Northing Adjustment";
const std::string InvalidMeridian = "box error ok: Invalid value for Central Meridian";
const std::string NotZoneMeridian = "box warning ok: Central Meridian is not a UTM Zone Central Meridian";
const std::string UnknownGrid = "box error ok: Unknown grid system";

// One set of typed settings, the input text, the boxes expected in order, and the exact output
// expected.
struct SettingsCase {
    const char* name;
    const char* east;
    const char* north;
    GridSystem grid;  // the grid table's code
    const char* meridian;
    std::string input;
    Events boxes;
    std::string output;  // empty: no output file may be made
};

// A point on the central meridian at the equator is the false origin of
// a UTM grid, so its line shows which meridian the conversion used.
const std::string UtmOrigin = "500.000,0.000\r\n";

// The easting is checked first, then the northing, then the meridian, and the first error refuses
// the run. Leading blanks and "+" are accepted, but a trailing blank or empty text is not. Shifts
// are in metres while the output is in thousands: 5 moves 527.239 to 527.244, "$1F" is 31 and
// gives 527.270, and -250 moves 179.542 to 179.292. Grid codes 3 and 4 check the meridian: 0 and
// 180 warn and go on, 181 and -181 are refused, and -177 and 177 pass. Code 1 never reads it.
const SettingsCase kSettingsCases[] = {
    {"trailing blank in easting", "5 ", "0", 1, "0", A, {InvalidEasting}, ""},
    {"leading blanks in easting", "  5", "0", 1, "0", A, {FinishedBox}, "527.244,179.542\r\n"},
    {"plus sign in easting", "+5", "0", 1, "0", A, {FinishedBox}, "527.244,179.542\r\n"},
    {"hexadecimal easting", "$1F", "0", 1, "0", A, {FinishedBox}, "527.270,179.542\r\n"},
    {"negative northing", "0", "-250", 1, "0", A, {FinishedBox}, "527.239,179.292\r\n"},
    {"empty northing", "0", "", 1, "0", A, {InvalidNorthing}, ""},
    {"blank northing", "0", "  ", 1, "0", A, {InvalidNorthing}, ""},
    {"easting tested before northing", "x", "", 1, "0", A, {InvalidEasting}, ""},
    {"northing tested before meridian", "0", "", 3, "999", A, {InvalidNorthing}, ""},
    {"UTM meridian 0 warns and goes on", "0", "0", 3, "0", "0+0", {NotZoneMeridian, FinishedBox}, UtmOrigin},
    {"UTM meridian 180 warns and goes on", "0", "0", 3, "180", "0+180", {NotZoneMeridian, FinishedBox}, UtmOrigin},
    {"UTM meridian 181", "0", "0", 3, "181", "0+180", {InvalidMeridian}, ""},
    {"UTM meridian -181", "0", "0", 3, "-181", "0+180", {InvalidMeridian}, ""},
    {"UTM meridian -177", "0", "0", 3, "-177", "0+-177", {FinishedBox}, UtmOrigin},
    {"UTM WGS84 meridian 177", "0", "0", 4, "177", "0+177", {FinishedBox}, UtmOrigin},
    {"UTM meridian not a number", "0", "0", 4, "abc", "0+3", {InvalidMeridian}, ""},
    {"UTM meridian empty", "0", "0", 3, "", "0+3", {InvalidMeridian}, ""},
    {"Britain never tests the meridian", "0", "0", 1, "abc", A, {FinishedBox}, LineA},
    {"Britain ignores an out-of-range meridian", "0", "0", 1, "999", A, {FinishedBox}, LineA},
    {"no grid after the eighth", "0", "0", 9, "3", A, {UnknownGrid}, ""},
    {"no grid below the first (code 0)", "0", "0", 0, "3", A, {UnknownGrid}, ""},
};

TEST(RunSettings, EachProblemHasItsBoxAndARefusedRunTouchesNothing)
{
    for (const auto& c : kSettingsCases) {
        TestRun run(c.input);
        run.texts.eastText = c.east;
        run.texts.northText = c.north;
        run.texts.gridSystem = c.grid;
        run.texts.meridianText = c.meridian;
        const RunSummary summary = run.Execute();

        // For a refused run the box is the only event, and no output file is made.
        EXPECT_EQ(run.host.Boxes(), c.boxes) << c.name;
        if (c.output.empty()) {
            EXPECT_EQ(summary.end, RunEnd::Refused) << c.name;
            EXPECT_EQ(run.host.events, c.boxes) << c.name << ": nothing but the box";
            EXPECT_FALSE(run.OutputExists()) << c.name;
        } else {
            EXPECT_EQ(summary.end, RunEnd::Complete) << c.name;
            EXPECT_EQ(run.Output(), c.output) << c.name;
        }
    }
}

TEST(RunSettings, AMissingInputIsReportedWithItsWholePathBeforeAnyQuestion)
{
    // The name alone is over 100 characters, so the quoted path must come through whole.
    const std::string longName = std::string(100, 'n') + ".BDY";
    const struct {
        const char* name;
        std::function<std::string(const TempDir&)> path;
    } cases[] = {
        {"missing file", [](const TempDir& d) { return d.Path("NONE.BDY"); }},
        {"folder", [](const TempDir& d) { return d.path(); }},
        {"folder with a final slash", [](const TempDir& d) { return d.path() + "/"; }},
        {"empty path", [](const TempDir&) { return std::string(); }},
        {"path longer than 80 characters", [&](const TempDir& d) { return d.Path(longName); }},
    };
    for (const auto& c : cases) {
        TestRun run(A);
        const std::string existing = "OLD\r\n";
        // An existing output is written first. This shows that a missing input is reported before
        // any replace question and that the old file is kept.
        WriteBytes(run.texts.outPath, existing);
        run.texts.inPath = c.path(run.dir);

        EXPECT_EQ(run.Execute().end, RunEnd::Refused) << c.name;
        // The warning quotes the path exactly as given, including a final slash, an empty path or
        // one of any length.
        EXPECT_EQ(run.host.events, Events{"box warning ok: File not found : " + run.texts.inPath}) << c.name;
        EXPECT_EQ(run.Output(), existing) << c.name;
    }
}

TEST(RunSettings, AnExistingOutputIsReplacedOnlyAfterYes)
{
    const std::string existing = "OLD CONTENT\r\n";
    const struct {
        MsgAnswer answer;
        RunEnd end;
        std::string output;
    } cases[] = {
        {MsgAnswer::Yes, RunEnd::Complete, LineA},
        {MsgAnswer::No, RunEnd::Refused, existing},
        {MsgAnswer::Dismissed, RunEnd::Refused, existing},
    };
    for (const auto& c : cases) {
        TestRun run(A);
        WriteBytes(run.texts.outPath, existing);
        // The host's answer to the replace question.
        run.host.replaceAnswer = c.answer;
        const std::string question = "box confirmation yes/no: Replace existing file " + run.texts.outPath + "?";

        EXPECT_EQ(run.Execute().end, c.end);
        EXPECT_EQ(run.Output(), c.output);
        if (c.end == RunEnd::Refused) {
            // No and Dismissed both refuse the run: only the question is shown and the old content
            // stays.
            EXPECT_EQ(run.host.events, Events{question}) << "nothing opened, nothing shown";
        } else {
            // After Yes, the question and the finished box are the only boxes.
            EXPECT_EQ(run.host.Boxes(), (Events{question, FinishedBox}));
        }
    }
}

}  // namespace
