// The desktop program words the engine's messages itself, through its
// translations: untranslated, every message and progress line must read
// exactly as the engine's English, and a box about a setting adds what
// was typed and what is accepted beneath it.
#include "GuiTestSupport.h"

#include "engine/run/RunSummary.h"
#include "gui/MessageWords.h"
#include "gui/WordedMessageBoxes.h"

// Each test builds engine values (run summaries, messages, progress lines, typed settings), words
// them through the desktop program's functions, and compares the result with the engine's own
// English or with a literal text. The tests share no state, so they can run in any order.
class MessageWordsTest : public QObject {
    Q_OBJECT
private slots:
    void everyMessageAsTheEngineWordsIt();
    void everyProgressLineAsTheEngineWordsIt();
    void cancelledRunSaysWhereItStopped();
    void settingBoxesSayWhatIsAccepted();
};

void MessageWordsTest::everyMessageAsTheEngineWordsIt()
{
    RunSummary summary;
    summary.end = RunEnd::Complete;
    summary.nothingRead = "No point was read";
    summary.transformation = "OSGB36 to WGS 84 (6), 2 m";
    // The loop covers every id below IdCount, so a new message id is checked here without being
    // listed.
    for (std::size_t i = 0; i < static_cast<std::size_t>(MessageId::IdCount); ++i) {
        RunMessage message(static_cast<MessageId>(i));
        // The path holds "%1", braces and an "é", so a wording that substituted into the text
        // again or lost the accent would differ from the engine's.
        message.file = "/data/%1 {a} \u00e9.BDY";
        message.datum = Datum::Etrs89;
        message.why = "no grid %2";
        message.summary = &summary;
        QCOMPARE(WordsOf(message), QString::fromStdString(EnglishText(message)));
    }
}

void MessageWordsTest::everyProgressLineAsTheEngineWordsIt()
{
    for (const ProgressLine& line : {ProgressLine::Reading("/data/%1.BDY"), ProgressLine::Writing("OUT.BDY"),
                                     ProgressLine::SegmentStarted(1), ProgressLine::SegmentConverted(2, 17)})
        QCOMPARE(WordsOf(line), QString::fromStdString(EnglishText(line)));
    // ProgressCaption is converted with its explicit size rather than read up to a terminator.
    QCOMPARE(RunCaption(), QString::fromUtf8(ProgressCaption.data(), static_cast<qsizetype>(ProgressCaption.size())));
}

// Beneath the first line, which stays "Conversion Finished".
void MessageWordsTest::cancelledRunSaysWhereItStopped()
{
    RunSummary summary;
    summary.end = RunEnd::Cancelled;
    summary.markersWritten = 3;
    summary.settings.outPath = "/data/OUT.BDY";
    summary.transformation = "OSGB36 to WGS 84 (6), 2 m";
    RunMessage finished(MessageId::Finished);
    finished.summary = &summary;
    // markersWritten = 3 gives both "after segment 3" and "its 3 complete segments"; the
    // transformation follows after a blank line.
    QCOMPARE(WordsOf(finished), "Conversion Finished\nCancelled after segment 3: /data/OUT.BDY holds its 3 complete "
                                "segments\n\nOSGB36 to WGS 84 (6), 2 m");
}

void MessageWordsTest::settingBoxesSayWhatIsAccepted()
{
    TestWindows windows;
    WordedMessageBoxes boxes(windows.boxes);
    SettingsTexts texts;
    texts.northText = "1.5";
    // Grid system 3 with meridian 4 gives a warning naming 3 (zone 31), the nearest central
    // meridian to 4.
    texts.gridSystem = 3;
    texts.meridianText = "4";
    const SettingsVerdict verdict = JudgeSettings(texts);
    // Each problem becomes one box, in the order the verdict lists them. The input path is never
    // set, so the third box reads "File not found : " with nothing after it.
    for (const SettingProblem& problem : verdict.problems) boxes.MessageDlg(MessageAbout(problem));
    const std::vector<ShownBox> expected = {
        {"Invalid value for Northing Adjustment\nYou typed \"1.5\".\nAccepted: a whole number of metres from "
         "-2147483648 to 2147483647 (negative for south), or a hexadecimal number after $.",
         MsgKind::Error, MsgButtons::Ok},
        {"Central Meridian is not a UTM Zone Central Meridian\nThe nearest zone central meridian is 3 (zone 31).",
         MsgKind::Warning, MsgButtons::Ok},
        {"File not found : \nType the path of an existing file in Input File, or choose it with its Browse... "
         "button.",
         MsgKind::Warning, MsgButtons::Ok},
    };
    // Comparing the whole vector checks the count, order, kind and buttons of the boxes at once.
    QCOMPARE(windows.boxes.shown, expected);
}

GRIVA_GUI_TEST_MAIN(MessageWordsTest)
#include "MessageWordsTest.moc"
