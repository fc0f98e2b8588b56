// The Universal Transverse Mercator zones: 60 bands of 6 degrees of
// longitude, zone 1 from 180°W to 174°W, so zone n has the central
// meridian 6n - 183 (-177, -171, ..., 177). The EPSG registry numbers a
// datum's UTM CRSs as one family, the zone in the last two digits:
// WGS 84's zone 31 north is EPSG:32631, of the family EPSG:326zz.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int UtmZoneCount = 60;

// The zone whose central meridian this is; nothing for any other meridian.
std::optional<int> UtmZoneOf(std::int32_t meridian);

// The zone's central meridian, for a zone in 1..60.
std::int32_t UtmZoneMeridian(int zone);

// The zone a longitude in degrees lies in: 180°W up to 174°W is zone 1;
// 180°E itself, and anything further east, zone 60; anything west of
// 180°W zone 1.
int UtmZoneOfLongitude(double longitude);

// The zones whose central meridians lie nearest to a meridian: one, or
// two when it lies halfway between two of them (0 lies between zones 30
// and 31); zones 1 and 60 beyond the ends.
std::vector<int> NearestUtmZones(std::int32_t meridian);

// True for the 60 zones' central meridians.
bool IsZoneMeridian(std::int32_t meridian);

// The CRS of the zone on this meridian in a family written with "zz" for
// the zone ("EPSG:326zz" and 3 give "EPSG:32631"); empty when the meridian
// is no zone's or the family has no "zz".
std::string UtmZoneCrs(std::string_view family, std::int32_t meridian);
