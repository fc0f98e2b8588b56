/*
 * Fills the zone advice: the nearest zone meridians, then the input's first longitude and its
 * zone.
 */
#include "engine/run/UtmZoneAdvice.h"

#include "engine/bdy/FirstPoint.h"
#include "engine/grid/UtmZone.h"

UtmZoneAdvice AdviseZone(std::int32_t meridian, const std::string& inPath)
{
    UtmZoneAdvice advice;
    advice.nearestZones = NearestUtmZones(meridian);
    advice.firstLongitude = FirstLongitude(inPath);
    // Without a longitude, firstZone keeps its 0.
    if (advice.firstLongitude) advice.firstZone = UtmZoneOfLongitude(*advice.firstLongitude);
    return advice;
}
