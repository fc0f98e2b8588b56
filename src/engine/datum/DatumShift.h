// From WGS 84 or ETRS89 latitudes and longitudes to the datum of one grid
// system, and back, by PROJ.
//
// PROJ is asked for the operations from the input's geographic CRS
// (EPSG:4326 or EPSG:4258) to the grid's, as cs2cs asks for them
// (proj_create_crs_to_crs, no network, no grids that are not found), and
// picks for each point the most accurate one whose area holds it; where
// none does, it falls back to a ballpark one (an offset with no published
// accuracy, often 100 m out). The accuracy is that of the operation PROJ
// names: from 0.03 m (OSTN15 from ETRS89) to 10 m.
//
// PROJ looks for grids and its database in the folders given, in order
// (the folder of the grids GRIVA ships: OSTN15, Finland's triangulation),
// then in its own search path. A shipped grid that is not found there is named in the
// description, as PROJ then takes its next choice.
//
// One object serves one run: it holds PROJ's context and operation, and
// transforms a block of points per call. Nothing outside this unit
// includes proj.h. Input already on the grid's datum needs no operation,
// and PROJ is then not opened at all.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/datum/DatumOperation.h"
#include "engine/datum/DatumSetting.h"
#include "engine/grid/GridSystems.h"
#include "engine/grid/GridTypes.h"

struct pj_ctx;
struct PJconsts;

// The grid files GRIVA ships in its own folder on PROJ's search path.
inline constexpr std::string_view ShippedGrids[] = {"uk_os_OSTN15_NTv2_OSGBtoETRS.tif", "fi_nls_ykj_etrs35fin.json"};

// PROJ could not be opened or knows no way between the two datums.
class DatumError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DatumShift {
public:
    // From `input` (WGS 84 or ETRS89) to the grid's datum; PROJ searches
    // `gridFolders` for grids before its own search path. Throws DatumError.
    DatumShift(const GridSystemParams& grid, Datum input, const std::vector<std::string>& gridFolders);
    ~DatumShift();
    DatumShift(const DatumShift&) = delete;
    DatumShift& operator=(const DatumShift&) = delete;

    // In place. A point PROJ cannot transform (a latitude beyond 90
    // degrees, say) is left as it was.
    void ToGridDatum(std::span<LatLon> points);
    void ToInputDatum(std::span<LatLon> points);

    // False where no published transformation covers the input point, so
    // PROJ can only guess. May run on one thread while a transform runs on
    // another: it reads only the areas, fixed once built, and its own cache.
    bool Published(const LatLon& input) const;

    // The operations used so far, for the user: WGS 84 to OSGB36 by
    // "Inverse of OSGB36 to WGS 84 (9)" (EPSG:7710), accuracy 1 m; back to
    // WGS 84: OSGB36 to WGS 84 by the reverse of "...". Empty before the
    // first point.
    std::string Description() const;
    // The same operations as facts, in the order first used.
    const std::vector<DatumOperation>& Operations() const { return operations_; }

private:
    // Which of the published transformations' areas hold a point. PROJ
    // chooses by these areas alone, so points of one signature take one
    // operation: PROJ is asked which only once per signature.
    static constexpr std::size_t MaxAreas = 256;
    using Signature = std::bitset<MaxAreas>;
    Signature SignatureOf(const LatLon& point) const;

    void Transform(int direction, std::span<LatLon> points);
    void TransformBlock(int direction, std::span<LatLon> points);
    void TransformRun(int direction, std::span<LatLon> points, const Signature& signature);
    // What PROJ used on a run given to `run`: the direct operation's
    // choice, or the path itself.
    DatumOperation LastOperation(PJconsts* run) const;
    bool EtrsGridIsBetter(PJconsts* wgs84, PJconsts* destination);
    void FindPublishedAreas(PJconsts* source, PJconsts* destination);
    void FindPaths(PJconsts* source, PJconsts* destination);
    PJconsts* OperationFor(const Signature& signature) const;
    // PROJ's file finder: a file in gridFolders_, or null to let PROJ search on.
    static const char* FindFile(pj_ctx* context, const char* name, void* self);

    pj_ctx* context_ = nullptr;
    PJconsts* operation_ = nullptr;  // null when both datums are WGS 84
    std::vector<std::string> gridFolders_;
    std::string foundFile_;  // the path FindFile last returned, kept for PROJ to read
    std::string sourceName_;
    std::string targetName_;
    std::vector<std::string> missingGrids_;  // shipped grids an operation needed but PROJ did not find
    // The direct operation's published areas first, then one per path.
    std::vector<AreaBounds> publishedAreas_;
    std::size_t directAreas_ = 0;
    std::vector<PJconsts*> paths_;  // through another datum, best first, owned
    bool wgs84AsEtrs89_ = false;
    mutable std::size_t lastArea_ = 0;  // where the previous point was found
    std::unordered_set<Signature> namedSignatures_;
    std::vector<DatumOperation> operations_;  // in the order first used, each named once
    std::vector<LatLon> before_;     // a run's points before PROJ
    std::vector<std::uint32_t> groups_;  // each point's signature, as an index
    std::vector<std::uint32_t> order_;   // the block's indices in tile order
    std::vector<LatLon> sorted_;         // the block in that order
    bool transformed_ = false;
    bool toInputDatum_ = false;  // the points went back to WGS 84
};
