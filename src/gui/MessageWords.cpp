#include "gui/MessageWords.h"

#include <QCoreApplication>

#include "engine/run/RunSummary.h"

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("RunMessages", text);
}

QString Path(const std::string& path)
{
    return QString::fromStdString(path);
}

QString FinishedWords(const RunSummary* summary)
{
    QString text = Tr("Conversion Finished");
    if (!summary) return text;
    if (summary->end == RunEnd::Cancelled)
        text += QLatin1Char('\n') + Tr("Cancelled after segment %1: %2 holds its %1 complete segments")
                                         .arg(summary->markersWritten)
                                         .arg(Path(summary->settings.outPath));
    // The notes are the engine's English, as the command line prints them.
    for (const std::string& note : FinishedNotes(*summary)) text += QStringLiteral("\n\n") + Path(note);
    return text;
}

}  // namespace

QString WordsOf(const RunMessage& message)
{
    switch (message.id) {
    case MessageId::InvalidEasting: return Tr("Invalid value for Easting Adjustment");
    case MessageId::InvalidNorthing: return Tr("Invalid value for Northing Adjustment");
    case MessageId::UnknownGrid: return Tr("Unknown grid system");
    case MessageId::InvalidMeridian: return Tr("Invalid value for Central Meridian");
    case MessageId::NotZoneMeridian: return Tr("Central Meridian is not a UTM Zone Central Meridian");
    case MessageId::UnknownDatum: return Tr("Unknown datum");
    case MessageId::FileNotFound: return Tr("File not found : %1").arg(Path(message.file));
    case MessageId::ReplaceFile: return Tr("Replace existing file %1?").arg(Path(message.file));
    case MessageId::NoDatumShift:
        return Tr("Cannot convert from %1: %2")
            .arg(QString::fromUtf8(DatumName(message.datum).data(),
                                   static_cast<qsizetype>(DatumName(message.datum).size())),
                 Path(message.why));
    case MessageId::Finished: return FinishedWords(message.summary);
    case MessageId::IdCount: break;
    }
    return {};
}

QString WordsOf(const ProgressLine& line)
{
    switch (line.step) {
    case ProgressStep::Reading:
    case ProgressStep::Writing:
        return PathLineWords(line.step, QString::fromUtf8(line.path.data(), static_cast<qsizetype>(line.path.size())));
    case ProgressStep::SegmentStarted: return Tr("Segment %1.. please wait").arg(line.segment);
    case ProgressStep::SegmentConverted:
        return Tr("Segment %1.. %2 Grid References converted").arg(line.segment).arg(line.points);
    }
    return {};
}

QString PathLineWords(ProgressStep step, const QString& path)
{
    return step == ProgressStep::Reading ? Tr("Reading: %1").arg(path) : Tr("Writing: %1").arg(path);
}

QString RunCaption()
{
    return Tr("GRIVA Status");
}
