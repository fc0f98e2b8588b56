// The Transverse Mercator projection of each grid system. The eight are
// built from the grid table once, at first use, and never change; a UTM
// grid's is handed out recentred on the central meridian asked for, a
// copy that computes nothing anew but λ0.
#pragma once

#include <cstdint>

#include "engine/grid/TransverseMercator.h"

struct GridSystemParams;

// centralMeridian: whole degrees, east positive; only the UTM grids read it.
TransverseMercator GridProjection(const GridSystemParams& grid, std::int32_t centralMeridian);
