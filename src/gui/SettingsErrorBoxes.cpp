/*
 * Words the help lines shown beneath a setting's error. SettingHelp picks the text by the
 * problem's reason: it joins what was typed with the accepted range, or it hands a meridian that
 * is no zone's to ZoneAdvice. ZoneAdvice words the nearest zones and the input's first point, as
 * AdviseZone finds them.
 */
#include "gui/SettingsErrorBoxes.h"

#include <QCoreApplication>

#include "engine/grid/UtmZone.h"
#include "engine/run/UtmZoneAdvice.h"

namespace {

QString Typed(const std::string& text)
{
    return QCoreApplication::translate("SettingsErrorBoxes", "You typed \"%1\".").arg(QString::fromStdString(text));
}

// Expects accepted.range to be set. direction arrives as an untranslated word, marked at the call
// by QT_TRANSLATE_NOOP, and is translated here.
QString ShiftAccepted(const AcceptedValues& accepted, const char* direction)
{
    return QCoreApplication::translate("SettingsErrorBoxes", "Accepted: a whole number of metres from %1 to %2 (negative for %3), or a hexadecimal number after $.")
        .arg(accepted.range->lowest)
        .arg(accepted.range->highest)
        .arg(QCoreApplication::translate("SettingsErrorBoxes", direction));
}

// Names the first two and the last two zone meridians, from UtmZoneMeridian of zones 1, 2,
// UtmZoneCount - 1 and UtmZoneCount.
QString MeridianAccepted(const AcceptedValues& accepted)
{
    return QCoreApplication::translate("SettingsErrorBoxes", "Accepted: a whole number of degrees from %1 to %2 (negative for west), or a hexadecimal number "
              "after $; best a zone's central meridian: %3, %4, ..., %5, %6.")
        .arg(accepted.range->lowest)
        .arg(accepted.range->highest)
        .arg(UtmZoneMeridian(1))
        .arg(UtmZoneMeridian(2))
        .arg(UtmZoneMeridian(UtmZoneCount - 1))
        .arg(UtmZoneMeridian(UtmZoneCount));
}

QString ZoneText(int zone)
{
    return QCoreApplication::translate("SettingsErrorBoxes", "%1 (zone %2)").arg(UtmZoneMeridian(zone)).arg(zone);
}

}  // namespace

QString ZoneAdvice(int meridian, const QString& inPath)
{
    const UtmZoneAdvice advice = AdviseZone(meridian, inPath.toStdString());
    // Two zones are worded when the advice holds two, else only the first one, so the advice must
    // hold at least one zone.
    QString text = advice.nearestZones.size() == 2
                       ? QCoreApplication::translate("SettingsErrorBoxes", "The nearest zone central meridians are %1 and %2.")
                             .arg(ZoneText(advice.nearestZones[0]), ZoneText(advice.nearestZones[1]))
                       : QCoreApplication::translate("SettingsErrorBoxes", "The nearest zone central meridian is %1.").arg(ZoneText(advice.nearestZones.front()));
    // Added only when the input's first point gave a longitude, which is shown with four decimals.
    if (advice.firstLongitude)
        text += QLatin1Char('\n') + QCoreApplication::translate("SettingsErrorBoxes", "The input's first point, at longitude %1, lies in zone %2, central "
                                       "meridian %3.")
                                        .arg(*advice.firstLongitude, 0, 'f', 4)
                                        .arg(advice.firstZone)
                                        .arg(UtmZoneMeridian(advice.firstZone));
    return text;
}

QString SettingHelp(const SettingProblem& problem, const QString& inPath)
{
    switch (problem.reason) {
    case MessageId::InvalidEasting:
        // The direction words are only marked for translation here; ShiftAccepted translates them.
        return Typed(problem.typed) + QLatin1Char('\n') + ShiftAccepted(problem.accepted, QT_TRANSLATE_NOOP("SettingsErrorBoxes", "west"));
    case MessageId::InvalidNorthing:
        return Typed(problem.typed) + QLatin1Char('\n') + ShiftAccepted(problem.accepted, QT_TRANSLATE_NOOP("SettingsErrorBoxes", "south"));
    case MessageId::InvalidMeridian:
        return Typed(problem.typed) + QLatin1Char('\n') + MeridianAccepted(problem.accepted);
    // Without a value there is no meridian to advise on, and the box gets no help lines.
    case MessageId::NotZoneMeridian: return problem.value ? ZoneAdvice(*problem.value, inPath) : QString();
    case MessageId::FileNotFound:
        return QCoreApplication::translate("SettingsErrorBoxes", "Type the path of an existing file in Input File, or choose it with its Browse... button.");
    // Every other reason adds nothing beneath the run's text.
    default: return {};
    }
}
