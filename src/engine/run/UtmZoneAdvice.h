// What the main window adds beneath "Central Meridian is not a UTM Zone
// Central Meridian": the zone meridians nearest to the one typed, and the
// zone of the input's first point, when that can be read at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct UtmZoneAdvice {
    std::vector<int> nearestZones;  // one, or two when the meridian lies halfway
    std::optional<double> firstLongitude;  // of the input's first point
    int firstZone = 0;                     // the zone it lies in, when read
};

// The input is read only when it is a regular file, and only among its
// first thousand tokens: a slow or endless input costs nothing here.
UtmZoneAdvice AdviseZone(std::int32_t meridian, const std::string& inPath);
