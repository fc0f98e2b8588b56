// Which of a boundary's written points are places, for every export of
// it (griva-convert's --export, the preview's Export). A point whose
// latitude or longitude gave no place (PointJudgement.h's IsNoPlace) keeps
// its line in the boundary file, which has one for every point token, but
// no export holds it; and a GIS line needs two places, so a segment left
// with one is no line. What an export leaves out it tells in these notes,
// worded here once for every door.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/boundary/Boundary.h"

class BoundaryPlaces {
public:
    explicit BoundaryPlaces(const Boundary& boundary);

    bool IsPlace(std::size_t segment, std::size_t index) const { return !noPlace_.contains({segment, index}); }
    // A segment an export can hold as a line: two places or more.
    bool IsLine(std::size_t segment) const { return places_[segment] > 1; }
    std::size_t PlaceCount(std::size_t segment) const { return places_[segment]; }

    // "segment 3 has a single point, which no GIS line can hold: left out
    // of the export"; empty when no segment has exactly one place.
    std::string OnePointNote() const;
    // One note per kind of point that is no place: "2 points whose latitude
    // or longitude could not be read left out of the export (not a place)".
    std::vector<std::string> NoPlaceNotes() const;

private:
    const Boundary& boundary_;
    std::set<std::pair<std::size_t, std::size_t>> noPlace_;  // segment and point indexes
    std::vector<std::size_t> places_;                         // of each segment
    std::vector<std::pair<ReportKind, std::size_t>> counts_;  // points that are no place, by kind
};
