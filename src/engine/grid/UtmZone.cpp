#include "engine/grid/UtmZone.h"

namespace {

constexpr int ZoneWidth = 6;
constexpr std::int32_t FirstZoneMeridian = -177;
constexpr std::string_view ZoneDigits = "zz";

}  // namespace

std::optional<int> UtmZoneOf(std::int32_t meridian)
{
    const std::int32_t offset = meridian - FirstZoneMeridian;
    if (offset < 0 || offset % ZoneWidth != 0 || offset / ZoneWidth >= UtmZoneCount) return std::nullopt;
    return offset / ZoneWidth + 1;
}

std::int32_t UtmZoneMeridian(int zone)
{
    return FirstZoneMeridian + (zone - 1) * ZoneWidth;
}

bool IsZoneMeridian(std::int32_t meridian)
{
    return UtmZoneOf(meridian).has_value();
}

std::string UtmZoneCrs(std::string_view family, std::int32_t meridian)
{
    const auto zone = UtmZoneOf(meridian);
    if (!zone || !family.ends_with(ZoneDigits)) return {};
    family.remove_suffix(ZoneDigits.size());
    return std::string(family) + (*zone < 10 ? "0" : "") + std::to_string(*zone);
}
