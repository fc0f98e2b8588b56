#include "engine/datum/DatumSetting.h"

std::optional<Datum> DatumFromText(std::string_view text)
{
    if (text == "local") return Datum::Local;
    if (text == "wgs84") return Datum::Wgs84;
    return std::nullopt;
}
