// Each message's English words, its kind and its buttons: the texts the
// program has always shown, made from the message's fields.
#include <gtest/gtest.h>

#include <string>

#include "engine/run/ProgressLine.h"
#include "engine/run/RunMessage.h"
#include "engine/run/RunSummary.h"

namespace {

TEST(RunMessage, EveryMessageInEnglish)
{
    // Only Finished uses the summary, and it adds the transformation after a blank line.
    RunSummary summary;
    summary.transformation = "OSGB36 to WGS 84 (6), 2 m";
    const struct {
        MessageId id;
        MsgKind kind;
        MsgButtons buttons;
        std::string text;
    } cases[] = {
        {MessageId::InvalidEasting, MsgKind::Warning, MsgButtons::Ok, "Invalid value for Easting Adjustment"},
        {MessageId::InvalidNorthing, MsgKind::Error, MsgButtons::Ok, "Invalid value for Northing Adjustment"},
        {MessageId::UnknownGrid, MsgKind::Error, MsgButtons::Ok, "Unknown grid system"},
        {MessageId::InvalidMeridian, MsgKind::Error, MsgButtons::Ok, "Invalid value for Central Meridian"},
        {MessageId::NotZoneMeridian, MsgKind::Warning, MsgButtons::Ok,
         "Central Meridian is not a UTM Zone Central Meridian"},
        {MessageId::UnknownDatum, MsgKind::Error, MsgButtons::Ok, "Unknown datum"},
        {MessageId::FileNotFound, MsgKind::Warning, MsgButtons::Ok, "File not found : /data/{a}.BDY"},
        {MessageId::ReplaceFile, MsgKind::Confirmation, MsgButtons::YesNo, "Replace existing file /data/{a}.BDY?"},
        {MessageId::NoDatumShift, MsgKind::Error, MsgButtons::Ok, "Cannot convert from WGS 84: no grid {file}"},
        {MessageId::Finished, MsgKind::Information, MsgButtons::Ok,
         "Conversion Finished\n\nOSGB36 to WGS 84 (6), 2 m"},
    };
    // The table needs one row per MessageId, so an id added without its row fails to compile.
    static_assert(std::size(cases) == static_cast<std::size_t>(MessageId::IdCount));
    for (const auto& c : cases) {
        // Every field filled, so a message shows which ones it takes; a
        // path or a reason may hold braces of its own.
        RunMessage message(c.id);
        // Braces inside file and why come through literally, so these fields are not scanned for
        // placeholders.
        message.file = "/data/{a}.BDY";
        message.datum = Datum::Wgs84;
        message.why = "no grid {file}";
        message.summary = &summary;
        // A message that takes none of the filled fields shows its fixed words only.
        EXPECT_EQ(EnglishText(message), c.text);
        EXPECT_EQ(RowOf(c.id).kind, c.kind) << c.text;
        EXPECT_EQ(RowOf(c.id).buttons, c.buttons) << c.text;
    }
    // Without a summary, Finished shows only its first line.
    EXPECT_EQ(EnglishText(RunMessage(MessageId::Finished)), "Conversion Finished");
}

TEST(RunMessage, AboutASettingNamesTheInput)
{
    // MessageAbout makes a message from a setting, an id and the typed text. For Input the typed
    // text is the path, which the message both shows and keeps in setting->typed.
    const RunMessage missing = MessageAbout({SettingField::Input, MessageId::FileNotFound, "/none/IN.BDY", {}, {}});
    EXPECT_EQ(EnglishText(missing), "File not found : /none/IN.BDY");
    ASSERT_TRUE(missing.setting);
    EXPECT_EQ(missing.setting->typed, "/none/IN.BDY");
    // The East message does not quote the typed "5 ".
    EXPECT_EQ(EnglishText(MessageAbout({SettingField::East, MessageId::InvalidEasting, "5 ", {}, {}})),
              "Invalid value for Easting Adjustment");
}

TEST(ProgressLine, EachLineInEnglishOnItsLine)
{
    const struct {
        ProgressLine line;
        int number;
        std::string text;
    } cases[] = {
        {ProgressLine::Reading("/data/IN.BDY"), 1, "Reading: /data/IN.BDY"},
        {ProgressLine::Writing("OUT.BDY"), 2, "Writing: OUT.BDY"},
        {ProgressLine::SegmentStarted(1), 3, "Segment 1.. please wait"},
        {ProgressLine::SegmentConverted(2, 17), 3, "Segment 2.. 17 Grid References converted"},
        {ProgressLine::SegmentConverted(1, 0), 3, "Segment 1.. 0 Grid References converted"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EnglishText(c.line), c.text);
        EXPECT_EQ(c.line.Number(), c.number) << c.text;
    }
    EXPECT_EQ(ProgressCaption, "GRIVA Status");
}

}  // namespace
