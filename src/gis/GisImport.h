// A GIS file read as the segments of a boundary, through GDAL/OGR: every
// line of the chosen layer a segment, in file order. GPX tracks (each
// track segment) and routes; LineStrings, the parts of MultiLineStrings,
// Polygon rings (outer, then holes) and the parts of MultiPolygons. A
// layer of points alone is one segment of them, with a warning.
//
// GPX, KML and GeoJSON are WGS 84 longitude and latitude by definition
// and go to the run's own datum step. A layer in the grid's own projected
// CRS is taken as it is; a geographic CRS on WGS 84 goes to the run's
// datum step; any other CRS is taken by PROJ, through GDAL, to the grid's
// geographic CRS. A layer with no CRS is read only when the user says
// which datum its longitudes and latitudes are on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/boundary/Boundary.h"
#include "engine/datum/DatumSetting.h"
#include "engine/run/PointSource.h"

struct GisImportRequest {
    std::string path;
    std::string layer;  // empty: the file's one line layer
    BoundaryFrame frame;
    std::optional<Datum> datum;  // as given by the user, for a file without a CRS
};

// An empty text when read into `source`, else why not.
std::string ImportGisFile(const GisImportRequest& request, PointSource& source);

// The names of a file's layers that hold lines, or points when none
// does, for a host to offer when the file has several. Empty when it
// cannot be opened.
std::vector<std::string> GisLineLayers(const std::string& path);
