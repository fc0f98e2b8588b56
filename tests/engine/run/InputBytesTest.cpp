// Bytes around a file's text, in both directions: a UTF-8 byte-order mark
// is passed over, text after a character 26 is reported with its size, a
// grid line's trailing blanks are no length, and UTF-16 is refused before
// the output is touched. Each case's output must be the one its plain
// text gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/InOutError.h"
#include "support/TestRun.h"

namespace {

using namespace points;

struct CaseCollector : RunObserver {
    std::vector<std::string> cases;
    void Reported(const OddInput& odd) override
    {
        cases.push_back("line " + std::to_string(odd.line) + ": " + DescribeCase(odd));
    }
};

const std::string Bom = "\xEF\xBB\xBF";
const std::string GridA = "527.239,179.542";
const std::string GridB = "528.349,181.425";
const std::string Unread = ": a character 26 (Ctrl-Z, the old end-of-file mark) ends the input here; the ";

SettingsTexts Directed(SettingsTexts texts, RunDirection direction)
{
    texts.direction = direction;
    return texts;
}

struct ByteCase {
    const char* name;
    RunDirection direction;
    std::string bytes;
    std::string plain;  // the text that must give the same output
    std::vector<std::string> reported;
};

const ByteCase kByteCases[] = {
    {"UTF-8 mark before a point", RunDirection::ToGrid, Bom + A + " " + B, A + " " + B, {}},
    {"text after character 26: joined DOS files", RunDirection::ToGrid, A + "\r\n\x1a" + B + "\r\n\x1a",
     A + "\r\n", {"line 2" + Unread + "21 bytes after it were not read"}},
    {"only blanks and more marks after character 26", RunDirection::ToGrid, A + "\x1a\r\n \t\x1a\r\n", A, {}},
    {"character 26 inside a point", RunDirection::ToGrid, "51:30:00N+0:10\x1a:00W", "51:30:00N+0:10",
     {"line 1" + Unread + "4 bytes after it were not read"}},
    {"UTF-8 mark, then character 26 and text", RunDirection::ToGrid, Bom + "\x1a" + A, "",
     {"line 1" + Unread + "18 bytes after it were not read"}},
    {"UTF-8 mark before a grid line", RunDirection::ToLatLong, Bom + GridA + "\r\n -1\r\n", GridA + "\r\n -1\r\n",
     {}},
    {"UTF-8 mark before a blank line", RunDirection::ToLatLong, Bom + "\r\n" + GridA, "\r\n" + GridA, {}},
    {"text after character 26 in a grid file", RunDirection::ToLatLong,
     GridA + "\r\n\x1a\r\n" + GridB + "\r\n", GridA + "\r\n", {"line 2" + Unread + "19 bytes after it were not read"}},
    {"trailing blanks past 128 characters", RunDirection::ToLatLong, GridA + std::string(200, ' ') + "\t\r\n" + GridB,
     GridA + "\r\n" + GridB, {}},
    {"a grid line too long", RunDirection::ToLatLong, std::string(120, ' ') + GridA + "\r\n" + GridB, "\r\n" + GridB,
     {"line 1: a line of 135 characters is too long for a grid reference (at most 128); skipped: 527.239,"}},
};

TEST(InputBytes, EachCaseGivesItsPlainTextsOutputAndSaysWhatItLeftOut)
{
    for (const auto& c : kByteCases) {
        TestRun run(c.bytes);
        run.texts = Directed(run.texts, c.direction);
        CaseCollector seen;
        const RunSummary summary = ConversionRun(run.host, run.host, &seen).Execute(run.texts);
        EXPECT_EQ(summary.end, RunEnd::Complete) << c.name;
        EXPECT_EQ(seen.cases, c.reported) << c.name;

        TestRun plain(c.plain);
        plain.texts = Directed(plain.texts, c.direction);
        plain.Execute();
        EXPECT_EQ(run.Output(), plain.Output()) << c.name;
    }
}

// The desktop program's finished box tells of the unread text once.
TEST(InputBytes, TheFinishedBoxSaysWhereTheInputWasCut)
{
    TestRun run(A + "\r\n-1\r\n\x1a" + "copy of another file");
    run.Execute();
    EXPECT_EQ(run.host.Boxes(), Events{"box information ok: Conversion Finished\n\nThe input was ended by a character "
                                       "26 (Ctrl-Z, the old end-of-file mark); it stands on line 3, and the 20 "
                                       "bytes after it were not read"});
}

// UTF-16 would read as a NUL after every character: refused in either
// direction, with an existing output left as it was and a new one never
// created.
TEST(InputBytes, Utf16IsRefusedBeforeTheOutputIsTouched)
{
    const std::string littleEndian("\xFF\xFE" "5\0" "1\0" "+\0" "0\0", 10);
    const std::string bigEndian("\xFE\xFF\0" "5\0" "1\0" "+\0" "0", 10);
    for (const RunDirection direction : {RunDirection::ToGrid, RunDirection::ToLatLong}) {
        for (const bool outputExists : {false, true}) {
            for (const std::string& bytes : {littleEndian, bigEndian}) {
                TestRun run(bytes);
                run.texts = Directed(run.texts, direction);
                if (outputExists) WriteBytes(run.texts.outPath, "old");
                try {
                    run.Execute();
                    ADD_FAILURE() << "UTF-16 converted";
                } catch (const InOutError& error) {
                    EXPECT_EQ(ErrorBoxText(error),
                              "File access denied.\n\n" + run.texts.inPath +
                                  ": it is UTF-16 text; save it as plain text (ASCII or UTF-8) and convert that\n" +
                                  run.texts.outPath + (outputExists ? " was not changed." : " was not created."));
                }
                EXPECT_EQ(run.OutputExists(), outputExists);
                if (outputExists) {
                    EXPECT_EQ(run.Output(), "old");
                }
            }
        }
    }
}

}  // namespace
