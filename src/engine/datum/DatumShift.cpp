#include "engine/datum/DatumShift.h"

#include <proj.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/datum/TileOrder.h"
#include "engine/grid/GridArea.h"

namespace {

// Owns one PROJ object for the length of a scope.
struct ProjObject {
    PJ* pj;
    ~ProjObject() { proj_destroy(pj); }
};

std::string LastError(PJ_CONTEXT* context)
{
    const char* text = proj_context_errno_string(context, proj_context_errno(context));
    return text ? text : "unknown error";
}

// "EPSG:7710". PROJ wraps the authority of an operation it inverted or
// built from a registered one ("INVERSE(DERIVED_FROM(EPSG))"); the user
// looks the code up under the authority itself.
std::string OperationCode(const PJ* op)
{
    const char* authority = proj_get_id_auth_name(op, 0);
    const char* code = proj_get_id_code(op, 0);
    if (!authority || !code) return {};
    std::string name = authority;
    for (bool unwrapped = true; unwrapped;) {
        unwrapped = false;
        for (const std::string_view wrapper : {"INVERSE(", "DERIVED_FROM("}) {
            if (!name.starts_with(wrapper) || !name.ends_with(")")) continue;
            name = name.substr(wrapper.size(), name.size() - wrapper.size() - 1);
            unwrapped = true;
        }
    }
    return name + ":" + code;
}

bool IsShipped(std::string_view grid)
{
    return std::find(std::begin(ShippedGrids), std::end(ShippedGrids), grid) != std::end(ShippedGrids);
}

// The shipped grids an operation needs that PROJ did not find.
void AddMissingShippedGrids(PJ_CONTEXT* context, const PJ* op, std::vector<std::string>& missing)
{
    const int count = proj_coordoperation_get_grid_used_count(context, op);
    for (int i = 0; i < count; ++i) {
        const char* shortName = nullptr;
        int available = 1;
        if (!proj_coordoperation_get_grid_used(context, op, i, &shortName, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, &available))
            continue;
        if (available || !shortName || !IsShipped(shortName)) continue;
        if (std::find(missing.begin(), missing.end(), shortName) == missing.end()) missing.emplace_back(shortName);
    }
}

std::string AccuracyText(double metres)
{
    if (metres < 0) return "accuracy unknown";
    char text[32];
    std::snprintf(text, sizeof text, "accuracy %g m", metres);
    return text;
}

}  // namespace

DatumShift::DatumShift(const GridSystemParams& grid, Datum input, const std::vector<std::string>& gridFolders)
{
    gridFolders_ = gridFolders;
    sourceName_ = DatumName(input);
    targetName_ = grid.datumName;
    const std::string sourceCrs(DatumCrs(input));
    if (sourceCrs.empty() || grid.geographicCrs == sourceCrs) return;

    context_ = proj_context_create();
    if (!context_) throw DatumError("cannot start PROJ");
    try {
        proj_context_set_enable_network(context_, 0);
        // Failures come back as values and are handled here; PROJ would
        // otherwise print them on standard error.
        proj_log_level(context_, PJ_LOG_NONE);
        // Asked before PROJ's own search path (PROJ_DATA where set, else
        // the system's folders), for this context alone.
        proj_context_set_file_finder(context_, &DatumShift::FindFile, this);

        const std::string target(grid.geographicCrs);
        ProjObject source{proj_create(context_, sourceCrs.c_str())};
        ProjObject destination{proj_create(context_, target.c_str())};
        if (!source.pj || !destination.pj)
            throw DatumError("PROJ's database does not know " + target + ": " + LastError(context_));
        if (const char* name = proj_get_name(destination.pj)) targetName_ = name;

        operation_ = proj_create_crs_to_crs_from_pj(context_, source.pj, destination.pj, nullptr, nullptr);
        if (!operation_)
            throw DatumError("PROJ finds no way from " + sourceName_ + " to " + target + ": " + LastError(context_));
        FindPublishedAreas(source.pj, destination.pj);
    } catch (...) {
        proj_destroy(operation_);
        proj_context_destroy(context_);
        throw;
    }
}

// The areas of the published transformations, the same candidates PROJ
// chooses from; a point outside all of them gets the ballpark. Candidates
// whose grids were not found are listed too, only to name a missing
// shipped grid.
void DatumShift::FindPublishedAreas(PJ* source, PJ* destination)
{
    PJ_OPERATION_FACTORY_CONTEXT* factory = proj_create_operation_factory_context(context_, nullptr);
    proj_operation_factory_context_set_spatial_criterion(context_, factory, PROJ_SPATIAL_CRITERION_PARTIAL_INTERSECTION);
    proj_operation_factory_context_set_grid_availability_use(context_, factory, PROJ_GRID_AVAILABILITY_IGNORED);
    PJ_OBJ_LIST* candidates = proj_create_operations(context_, source, destination, factory);
    const int count = candidates ? proj_list_get_count(candidates) : 0;
    for (int i = 0; i < count; ++i) {
        ProjObject op{proj_list_get(context_, candidates, i)};
        if (!op.pj || proj_coordoperation_has_ballpark_transformation(context_, op.pj)) continue;
        if (!proj_coordoperation_is_instantiable(context_, op.pj)) {
            AddMissingShippedGrids(context_, op.pj, missingGrids_);
            continue;
        }
        AreaBounds area{};
        if (publishedAreas_.size() < MaxAreas &&
            proj_get_area_of_use(context_, op.pj, &area.west, &area.south, &area.east, &area.north, nullptr))
            publishedAreas_.push_back(area);
    }
    proj_list_destroy(candidates);
    proj_operation_factory_context_destroy(factory);
}

const char* DatumShift::FindFile(pj_ctx*, const char* name, void* user)
{
    auto* self = static_cast<DatumShift*>(user);
    std::error_code error;
    for (const std::string& folder : self->gridFolders_) {
        std::filesystem::path path = std::filesystem::path(folder) / name;
        if (std::filesystem::is_regular_file(path, error)) {
            self->foundFile_ = path.string();
            return self->foundFile_.c_str();
        }
    }
    return nullptr;
}

DatumShift::~DatumShift()
{
    proj_destroy(operation_);
    if (context_) proj_context_destroy(context_);
}

void DatumShift::ToGridDatum(std::span<LatLon> points)
{
    Transform(PJ_FWD, points);
}

void DatumShift::ToInputDatum(std::span<LatLon> points)
{
    toInputDatum_ = true;
    Transform(PJ_INV, points);
}

DatumShift::Signature DatumShift::SignatureOf(const LatLon& point) const
{
    Signature signature;
    for (std::size_t i = 0; i < publishedAreas_.size(); ++i)
        if (InBounds(publishedAreas_[i], point.latitude, point.longitude)) signature.set(i);
    return signature;
}

// The block is put in tile order (TileOrder.h), grouped by signature, and
// each group given to PROJ at once; the results go back in the block's
// order. The groups come in the order of their first point, so the
// operations are named in the order the input first needs them.
void DatumShift::Transform(int direction, std::span<LatLon> points)
{
    if (points.empty()) return;
    transformed_ = true;
    if (!operation_) return;
    // Keeps the indices within 32 bits; a block this long keeps its tiles warm anyway.
    constexpr std::size_t MaxBlock = std::size_t(1) << 20;
    for (std::size_t start = 0; start < points.size(); start += MaxBlock)
        TransformBlock(direction, points.subspan(start, std::min(MaxBlock, points.size() - start)));
}

void DatumShift::TransformBlock(int direction, std::span<LatLon> points)
{
    std::vector<Signature> signatures;
    groups_.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Signature signature = SignatureOf(points[i]);
        auto found = std::find(signatures.begin(), signatures.end(), signature);
        if (found == signatures.end()) found = signatures.insert(signatures.end(), signature);
        groups_[i] = static_cast<std::uint32_t>(found - signatures.begin());
    }
    SortByTile(points, groups_, order_);

    sorted_.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) sorted_[i] = points[order_[i]];
    std::size_t start = 0;
    for (std::size_t i = 1; i <= points.size(); ++i) {
        if (i < points.size() && groups_[order_[i]] == groups_[order_[start]]) continue;
        const std::span<LatLon> run(sorted_.data() + start, i - start);
        TransformRun(direction, run, signatures[groups_[order_[start]]]);
        start = i;
    }
    for (std::size_t i = 0; i < points.size(); ++i) points[order_[i]] = sorted_[i];
}

void DatumShift::TransformRun(int direction, std::span<LatLon> points, const Signature& signature)
{
    // Both CRSs take latitude first, as EPSG defines them.
    before_.assign(points.begin(), points.end());
    proj_trans_generic(operation_, static_cast<PJ_DIRECTION>(direction), &points[0].latitude, sizeof(LatLon),
                       points.size(), &points[0].longitude, sizeof(LatLon), points.size(), nullptr, 0, 0, nullptr,
                       0, 0);
    for (std::size_t i = 0; i < points.size(); ++i)
        if (!std::isfinite(points[i].latitude) || !std::isfinite(points[i].longitude)) points[i] = before_[i];
    proj_errno_reset(operation_);

    if (!namedSignatures_.insert(signature).second) return;
    std::string text = LastOperationText();
    if (std::find(used_.begin(), used_.end(), text) == used_.end()) used_.push_back(std::move(text));
}

std::string DatumShift::LastOperationText() const
{
    ProjObject op{proj_trans_get_last_used_operation(operation_)};
    const PJ* used = op.pj ? op.pj : operation_;
    const char* name = proj_get_name(used);
    const std::string code = OperationCode(used);
    std::string text = "\"" + std::string(name ? name : "unnamed operation") + "\"";
    if (!code.empty()) text += " (" + code + ")";
    return text + ", " + AccuracyText(proj_coordoperation_get_accuracy(context_, used));
}

bool DatumShift::Published(const LatLon& input) const
{
    if (!operation_) return true;
    if (lastArea_ < publishedAreas_.size() &&
        InBounds(publishedAreas_[lastArea_], input.latitude, input.longitude))
        return true;
    for (std::size_t i = 0; i < publishedAreas_.size(); ++i) {
        if (InBounds(publishedAreas_[i], input.latitude, input.longitude)) {
            lastArea_ = i;
            return true;
        }
    }
    return false;
}

std::string DatumShift::Description() const
{
    if (!transformed_) return {};
    if (!operation_)
        return toInputDatum_ ? sourceName_ + " output from a " + sourceName_ + " grid: no datum transformation needed"
                        : sourceName_ + " input on a " + sourceName_ + " grid: no datum transformation needed";
    // Back to the input's datum the operations PROJ named run the other way.
    std::string text = toInputDatum_ ? targetName_ + " to " + sourceName_ : sourceName_ + " to " + targetName_;
    const char* by = toInputDatum_ ? " by the reverse of " : " by ";
    for (std::size_t i = 0; i < used_.size(); ++i) text += (i == 0 ? by : std::string("; and") + by) + used_[i];
    for (const std::string& grid : missingGrids_)
        text += "; the grid " + grid + ", shipped with GRIVA, was not found, so PROJ took its next choice";
    return text;
}
