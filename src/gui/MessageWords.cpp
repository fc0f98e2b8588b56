/*
 * Turns the engine's typed run messages and progress lines into translatable desktop text. WordsOf
 * switches on the message id or progress step and fills the source strings' placeholders from the
 * message's fields. The finished message goes through FinishedWords, which adds a cancelled run's
 * segment count, then the desktop's own wording for an empty input, then the engine's remaining
 * notes. Every text is looked up in the RunMessages context, so one translation file covers them
 * all.
 */
#include "gui/MessageWords.h"

#include <QCoreApplication>

#include "engine/run/RunSummary.h"

namespace {

// Engine paths and notes are std::string; they are read as UTF-8.
QString Path(const std::string& path)
{
    return QString::fromStdString(path);
}

// Gives one of four texts, by run direction and by whether the input looked like the other
// direction's file. A ToGrid run that found only grid references tells the user to tick Reverse; a
// reverse run that found only latitude+longitude points tells them to untick it.
QString NothingReadWords(const RunSummary& summary)
{
    const bool other = summary.nothingReadShape == NothingReadShape::OtherDirection;
    if (summary.settings.direction == RunDirection::ToGrid)
        return other ? QCoreApplication::translate(
                           "RunMessages", "No point was read: the input holds no latitude+longitude point; it looks "
                                          "like a grid-reference file: to convert it to latitude and longitude, tick "
                                          "the Reverse box")
                     : QCoreApplication::translate("RunMessages",
                                                   "No point was read: the input holds no latitude+longitude point");
    return other ? QCoreApplication::translate(
                       "RunMessages", "No point was read: the input holds no grid reference; it looks like a "
                                      "latitude+longitude file: to convert it to grid references, untick the Reverse "
                                      "box")
                 : QCoreApplication::translate("RunMessages", "No point was read: the input holds no grid reference");
}

QString FinishedWords(const RunSummary* summary)
{
    QString text = QCoreApplication::translate("RunMessages", "Conversion Finished");
    // A null summary gives the first line alone.
    if (!summary) return text;
    if (summary->end == RunEnd::Cancelled) {
        // %n picks the plural form and fills both counts: 3 markers written gives "Cancelled after
        // segment 3: OUT holds its 3 complete segments".
        const int segments = static_cast<int>(summary->markersWritten);
        text += QLatin1Char('\n') +
                QCoreApplication::translate("RunMessages", "Cancelled after segment %n: %1 holds its %n complete segments",
                                            nullptr, segments)
                    .arg(Path(summary->settings.outPath));
    }
    // The notes are the engine's English, as the command line prints them,
    // but for what nothing read means: the desktop's own words name the
    // Reverse box where the command line names its option.
    RunSummary notes = *summary;
    // Only the copy loses nothingRead, so the engine's wording of it does not follow the desktop's
    // a second time; *summary itself is left as it was.
    if (summary->nothingReadShape != NothingReadShape::None) {
        text += QStringLiteral("\n\n") + NothingReadWords(*summary);
        notes.nothingRead.clear();
    }
    for (const std::string& note : FinishedNotes(notes)) text += QStringLiteral("\n\n") + Path(note);
    return text;
}

}  // namespace

QString WordsOf(const RunMessage& message)
{
    switch (message.id) {
    case MessageId::InvalidEasting: return QCoreApplication::translate("RunMessages", "Invalid value for Easting Adjustment");
    case MessageId::InvalidNorthing: return QCoreApplication::translate("RunMessages", "Invalid value for Northing Adjustment");
    case MessageId::UnknownGrid: return QCoreApplication::translate("RunMessages", "Unknown grid system");
    case MessageId::InvalidMeridian: return QCoreApplication::translate("RunMessages", "Invalid value for Central Meridian");
    case MessageId::NotZoneMeridian: return QCoreApplication::translate("RunMessages", "Central Meridian is not a UTM Zone Central Meridian");
    case MessageId::UnknownDatum: return QCoreApplication::translate("RunMessages", "Unknown datum");
    case MessageId::FileNotFound: return QCoreApplication::translate("RunMessages", "File not found : %1").arg(Path(message.file));
    case MessageId::ReplaceFile: return QCoreApplication::translate("RunMessages", "Replace existing file %1?").arg(Path(message.file));
    case MessageId::NoDatumShift:
        // DatumName's text is taken by pointer and length, so it needs no terminating zero.
        return QCoreApplication::translate("RunMessages", "Cannot convert from %1: %2")
            .arg(QString::fromUtf8(DatumName(message.datum).data(),
                                   static_cast<qsizetype>(DatumName(message.datum).size())),
                 Path(message.why));
    case MessageId::Finished: return FinishedWords(message.summary);
    // IdCount names no message: it, and any value outside the enum, ends in an empty text.
    case MessageId::IdCount: break;
    }
    return {};
}

QString WordsOf(const ProgressLine& line)
{
    switch (line.step) {
    case ProgressStep::Reading:
    case ProgressStep::Writing:
        // Both path steps share PathLineWords, the same wording the status window can put around a
        // shortened path.
        return PathLineWords(line.step, QString::fromUtf8(line.path.data(), static_cast<qsizetype>(line.path.size())));
    case ProgressStep::SegmentStarted: return QCoreApplication::translate("RunMessages", "Segment %1.. please wait").arg(line.segment);
    case ProgressStep::SegmentConverted:
        // Two chained arg calls fill the numbers: segment 2 with 150 points reads "Segment 2.. 150
        // Grid References converted".
        return QCoreApplication::translate("RunMessages", "Segment %1.. %2 Grid References converted").arg(line.segment).arg(line.points);
    }
    return {};
}

QString PathLineWords(ProgressStep step, const QString& path)
{
    // Any step other than Reading is worded as Writing.
    return step == ProgressStep::Reading ? QCoreApplication::translate("RunMessages", "Reading: %1").arg(path) : QCoreApplication::translate("RunMessages", "Writing: %1").arg(path);
}

QString RunCaption()
{
    return QCoreApplication::translate("RunMessages", "GRIVA Status");
}
