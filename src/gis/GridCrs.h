// The coordinate reference system of a boundary's grid, for GIS files:
// the EPSG projected CRS the grid table names, where it has exactly the
// grid's projection, else one built from the table's own parameters
// (origin, scale) on the geographic CRS of the grid's datum.
#pragma once

#include <ogr_spatialref.h>

#include "engine/boundary/Boundary.h"

// The EPSG code of the grid's projected CRS, or 0 when none matches.
int GridEpsgCode(const BoundaryFrame& frame);

OGRSpatialReference GridSpatialReference(const BoundaryFrame& frame);

// WGS 84 longitude and latitude, in that order.
OGRSpatialReference Wgs84LonLat();

