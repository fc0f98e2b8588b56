// From WGS 84 latitudes and longitudes to the datum of one grid system,
// and back, by PROJ.
//
// PROJ is asked for the operations from WGS 84 (EPSG:4326) to the grid's
// geographic CRS, as cs2cs asks for them (proj_create_crs_to_crs, no
// network, no grids that are not installed), and picks for each point the
// most accurate one whose area holds it; where none does, it falls back to
// a ballpark one (an offset with no published accuracy, often 100 m out).
// The accuracy is that of the operation PROJ names: 1 to 10 m for the
// published transformations of these datums.
//
// One object serves one run: it holds PROJ's context and operation, and
// transforms a block of points per call. Nothing outside this unit
// includes proj.h. A grid on WGS 84 itself needs no operation, and PROJ is
// then not opened at all.
#pragma once

#include <bitset>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/grid/GridSystems.h"

struct pj_ctx;
struct PJconsts;

struct LatLon {
    double latitude;   // degrees
    double longitude;  // degrees
};

// Both directions of a run hand points to PROJ in blocks of this many.
inline constexpr std::size_t ProjBlockSize = 4096;

// PROJ could not be opened or knows no way between the two datums.
class DatumError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DatumShift {
public:
    // Throws DatumError.
    explicit DatumShift(const GridSystemParams& grid);
    ~DatumShift();
    DatumShift(const DatumShift&) = delete;
    DatumShift& operator=(const DatumShift&) = delete;

    // In place. A point PROJ cannot transform (a latitude beyond 90
    // degrees, say) is left as it was.
    void ToGridDatum(std::span<LatLon> points);
    void ToWgs84(std::span<LatLon> points);

    // False where no published transformation covers the WGS 84 point, so
    // PROJ can only guess. May run on one thread while a transform runs on
    // another: it reads only the areas, fixed once built, and its own cache.
    bool Published(const LatLon& wgs84) const;

    // The operations used so far, for the user: WGS 84 to OSGB36 by
    // "Inverse of OSGB36 to WGS 84 (6)" (EPSG:1314), accuracy 2 m; back to
    // WGS 84: OSGB36 to WGS 84 by the reverse of "...". Empty before the
    // first point.
    std::string Description() const;

private:
    // Which of the published transformations' areas hold a point. PROJ
    // chooses by these areas alone, so points of one signature take one
    // operation: PROJ is asked which only once per signature.
    static constexpr std::size_t MaxAreas = 256;
    using Signature = std::bitset<MaxAreas>;
    Signature SignatureOf(const LatLon& point) const;

    void Transform(int direction, std::span<LatLon> points);
    void TransformRun(int direction, std::span<LatLon> points, const Signature& signature);
    std::string LastOperationText() const;

    pj_ctx* context_ = nullptr;
    PJconsts* operation_ = nullptr;  // null when both datums are WGS 84
    std::string targetName_;
    std::vector<AreaBounds> publishedAreas_;
    mutable std::size_t lastArea_ = 0;  // where the previous point was found
    std::unordered_set<Signature> namedSignatures_;
    std::vector<std::string> used_;  // operations, in the order first used
    std::vector<LatLon> before_;     // a run's points before PROJ
    bool transformed_ = false;
    bool toWgs84_ = false;  // the points went back to WGS 84
};
