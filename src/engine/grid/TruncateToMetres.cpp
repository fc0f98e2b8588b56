/*
 * Truncates metres toward zero into a 32-bit integer, saturating beyond its range, and gives the
 * middle of a truncated metre.
 */
#include "engine/grid/TruncateToMetres.h"

#include <cmath>
#include <limits>

std::int32_t TruncateToMetres(double metres)
{
    constexpr auto Lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto Highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(metres)) return 0;
    // The negated tests also send infinities to the ends; the bound -2147483649 lets -2147483648.9
    // still truncate to the lowest value.
    if (!(metres < 2147483648.0)) return Highest;
    if (!(metres > -2147483649.0)) return Lowest;
    return static_cast<std::int32_t>(metres);
}

double MiddleOfMetre(std::int64_t metres)
{
    const auto whole = static_cast<double>(metres);
    return metres > 0 ? whole + 0.5 : metres < 0 ? whole - 0.5 : 0.0;
}
