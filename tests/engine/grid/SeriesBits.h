// The projection's results over a spread of points on every grid, as the
// exact bits of each double, one line a point. Shared by the engine's
// tests and by a helper program built for a target with fused
// multiply-adds, so that both print the same lines only if both builds
// compute the same bits.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/grid/GridSystems.h"
#include "engine/grid/TransverseMercator.h"

inline std::string BitsOf(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
    return text;
}

// Latitudes from 80°S to 84°N and longitudes up to 4° either side of each
// grid's central meridian, on steps that are not round numbers, forward;
// then the inverse of each forward result; then the same points forward
// in blocks, where the compiler vectorises the series.
inline std::string SeriesBits()
{
    std::string lines;
    for (const GridSystemParams& grid : GridSystems()) {
        const TransverseMercator projection(grid);
        constexpr int Rows = 164, Columns = 17;
        double latitudes[Rows * Columns], longitudes[Rows * Columns];
        for (int i = 0; i < Rows; ++i) {
            const double latitude = -80.0 + i * 1.0061;
            for (int j = 0; j < Columns; ++j) {
                const double longitude = grid.lambda0 - 4.0 + j * 0.50113;
                latitudes[i * Columns + j] = latitude;
                longitudes[i * Columns + j] = longitude;
                const GridMetres metres = projection.Forward(latitude, longitude);
                const LatLon back = projection.Inverse(metres.easting, metres.northing);
                lines += BitsOf(metres.easting) + ' ' + BitsOf(metres.northing) + ' ' + BitsOf(back.latitude) + ' ' +
                         BitsOf(back.longitude) + '\n';
            }
        }
        double eastings[Rows * Columns], northings[Rows * Columns];
        projection.ForwardToTruncate(latitudes, longitudes, eastings, northings, Rows * Columns);
        for (int k = 0; k < Rows * Columns; ++k) lines += BitsOf(eastings[k]) + ' ' + BitsOf(northings[k]) + '\n';
    }
    return lines;
}
