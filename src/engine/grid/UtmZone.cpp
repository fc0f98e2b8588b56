/*
 * Converts between UTM zone numbers, their central meridians, longitudes and zone CRS codes, all
 * from one 6-degree spacing that starts at -177.
 */
#include "engine/grid/UtmZone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int ZoneWidth = 6;
constexpr std::int32_t FirstZoneMeridian = -177;
constexpr std::string_view ZoneDigits = "zz";

}  // namespace

std::optional<int> UtmZoneOf(std::int32_t meridian)
{
    const std::int32_t offset = meridian - FirstZoneMeridian;
    // Only meridians on the 6-degree step from -177 up to 177 are zones: -171 gives offset 6 and
    // zone 2, while -174 fails the remainder test.
    if (offset < 0 || offset % ZoneWidth != 0 || offset / ZoneWidth >= UtmZoneCount) return std::nullopt;
    return offset / ZoneWidth + 1;
}

std::int32_t UtmZoneMeridian(int zone)
{
    return FirstZoneMeridian + (zone - 1) * ZoneWidth;
}

int UtmZoneOfLongitude(double longitude)
{
    // Clamped before the cast, which a longitude of 1e300 or NaN would overflow.
    const double zone = std::floor((longitude + 180.0) / ZoneWidth) + 1;
    // The negated test sends NaN to zone 1 as well as longitudes west of 180°W; 2.5 gives
    // floor(182.5 / 6) + 1 = 31.
    if (!(zone >= 1)) return 1;
    return zone >= UtmZoneCount ? UtmZoneCount : static_cast<int>(zone);
}

std::vector<int> NearestUtmZones(std::int32_t meridian)
{
    // Zone n's meridian is 6n - 183, so the meridian stands at zone (m + 183) / 6.
    const double exact = (static_cast<double>(meridian) - FirstZoneMeridian) / ZoneWidth + 1;
    const auto clamp = [](double zone) { return static_cast<int>(std::clamp(zone, 1.0, double{UtmZoneCount})); };
    const int below = clamp(std::floor(exact));
    const int above = clamp(std::ceil(exact));
    const std::int64_t distanceBelow = std::llabs(std::int64_t{meridian} - UtmZoneMeridian(below));
    const std::int64_t distanceAbove = std::llabs(std::int64_t{meridian} - UtmZoneMeridian(above));
    // A tie returns both zones, the lower first: meridian 0 gives exact 30.5, and -3 (zone 30) and
    // 3 (zone 31) are each 3 away; beyond the ends, floor and ceil clamp to the same zone.
    if (below != above && distanceBelow == distanceAbove) return {below, above};
    return {distanceBelow <= distanceAbove ? below : above};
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
