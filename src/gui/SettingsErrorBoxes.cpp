#include "gui/SettingsErrorBoxes.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/bdy/FirstPoint.h"
#include "engine/grid/UtmZone.h"
#include "engine/text/IntegerParse.h"

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("SettingsErrorBoxes", text);
}

QString Typed(const std::string& text)
{
    return Tr("You typed \"%1\".").arg(QString::fromStdString(text));
}

QString ShiftAccepted(const char* direction)
{
    return Tr("Accepted: a whole number of metres from -2147483648 to 2147483647 (negative for %1), or a "
              "hexadecimal number after $.")
        .arg(Tr(direction));
}

int ZoneOfLongitude(double longitude)
{
    const int zone = static_cast<int>(std::floor((longitude + 180.0) / 6.0)) + 1;
    return std::clamp(zone, 1, UtmZoneCount);
}

}  // namespace

QString ZoneAdvice(int meridian, const QString& inPath)
{
    // Zone n's meridian is 6n - 183; halfway between two, both are named.
    const double exact = (meridian + 183) / 6.0;
    const int below = std::clamp(static_cast<int>(std::floor(exact)), 1, UtmZoneCount);
    const int above = std::clamp(static_cast<int>(std::ceil(exact)), 1, UtmZoneCount);
    const int distanceBelow = std::abs(meridian - UtmZoneMeridian(below));
    const int distanceAbove = std::abs(meridian - UtmZoneMeridian(above));
    QString advice;
    const auto zoneText = [](int zone) { return Tr("%1 (zone %2)").arg(UtmZoneMeridian(zone)).arg(zone); };
    if (distanceBelow == distanceAbove && below != above)
        advice = Tr("The nearest zone central meridians are %1 and %2.").arg(zoneText(below), zoneText(above));
    else
        advice = Tr("The nearest zone central meridian is %1.").arg(zoneText(distanceBelow < distanceAbove ? below : above));
    if (const auto longitude = FirstLongitude(inPath.toStdString())) {
        const int zone = ZoneOfLongitude(*longitude);
        advice += QLatin1Char('\n') + Tr("The input's first point, at longitude %1, lies in zone %2, central "
                                         "meridian %3.")
                                          .arg(*longitude, 0, 'f', 4)
                                          .arg(zone)
                                          .arg(UtmZoneMeridian(zone));
    }
    return advice;
}

MsgAnswer SettingsErrorBoxes::MessageDlg(const std::string& text, MsgKind kind, MsgButtons buttons)
{
    QString more;
    if (text == RunText::InvalidEasting) {
        badField_ = SettingField::East;
        more = Typed(texts_.eastText) + QLatin1Char('\n') + ShiftAccepted("west");
    } else if (text == RunText::InvalidNorthing) {
        badField_ = SettingField::North;
        more = Typed(texts_.northText) + QLatin1Char('\n') + ShiftAccepted("south");
    } else if (text == RunText::InvalidMeridian) {
        badField_ = SettingField::Meridian;
        more = Typed(texts_.meridianText) + QLatin1Char('\n') +
               Tr("Accepted: a whole number of degrees from -180 to 180 (negative for west), or a hexadecimal "
                  "number after $; best a zone's central meridian: -177, -171, ..., 171, 177.");
    } else if (text == RunText::NotZoneMeridian) {
        if (const auto meridian = ParseInteger(texts_.meridianText))
            more = ZoneAdvice(*meridian, QString::fromStdString(texts_.inPath));
    } else if (text.starts_with(RunText::FileNotFound)) {
        badField_ = SettingField::Input;
        more = Tr("Type the path of an existing file in Input File, or choose it with its Browse... button.");
    }
    if (more.isEmpty()) return boxes_.MessageDlg(text, kind, buttons);
    return boxes_.MessageDlg(text + "\n" + more.toStdString(), kind, buttons);
}
