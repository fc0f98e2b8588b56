#include "engine/run/UtmZoneAdvice.h"

#include <exception>

#include "engine/bdy/ReadToken.h"
#include "engine/grid/UtmZone.h"
#include "engine/io/FileSystem.h"
#include "engine/io/TextFile.h"
#include "engine/text/ParseAngle.h"

namespace {

constexpr int TokensLookedAt = 1000;

// The longitude of the first point of a latitude+longitude file: the
// text after its first "+", read as the run reads it.
std::optional<double> FirstLongitude(const std::string& path)
{
    if (!IsRegularFile(path)) return std::nullopt;
    try {
        TextInput input;
        input.Open(path);
        for (int tokens = 0; tokens < TokensLookedAt && input.SkipBlanks(); ++tokens) {
            const Text80 token = ReadToken(input);
            const std::size_t plus = token.view().find('+');
            if (plus != std::string_view::npos) return ReadAngle(token.view().substr(plus + 1));
        }
    } catch (const std::exception&) {
        // Unreadable: the advice goes without it.
    }
    return std::nullopt;
}

}  // namespace

UtmZoneAdvice AdviseZone(std::int32_t meridian, const std::string& inPath)
{
    UtmZoneAdvice advice;
    advice.nearestZones = NearestUtmZones(meridian);
    advice.firstLongitude = FirstLongitude(inPath);
    if (advice.firstLongitude) advice.firstZone = UtmZoneOfLongitude(*advice.firstLongitude);
    return advice;
}
