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

// A path through another datum has no code of its own: its steps' codes,
// "EPSG:1149 + EPSG:1133".
std::string PathCode(PJ_CONTEXT* context, const PJ* op)
{
    if (std::string code = OperationCode(op); !code.empty() || proj_get_type(op) != PJ_TYPE_CONCATENATED_OPERATION)
        return code;
    std::string codes;
    const int steps = proj_concatoperation_get_step_count(context, op);
    for (int i = 0; i < steps; ++i) {
        ProjObject step{proj_concatoperation_get_step(context, op, i)};
        const std::string code = step.pj ? OperationCode(step.pj) : std::string();
        if (code.empty()) return {};
        codes += (i == 0 ? "" : " + ") + code;
    }
    return codes;
}

bool UsesAGrid(PJ_CONTEXT* context, const PJ* op)
{
    return proj_coordoperation_get_grid_used_count(context, op) > 0;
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

// "\"NAME\" (EPSG:7710), accuracy 1 m", as the user reads it.
std::string OperationText(const DatumOperation& operation)
{
    std::string text = "\"" + operation.name + "\"";
    if (!operation.code.empty()) text += " (" + operation.code + ")";
    return text + ", " + AccuracyText(operation.accuracy);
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
        ProjObject destination{proj_create(context_, target.c_str())};
        ProjObject source{proj_create(context_, sourceCrs.c_str())};
        if (!source.pj || !destination.pj)
            throw DatumError("PROJ's database does not know " + target + ": " + LastError(context_));
        if (const char* name = proj_get_name(destination.pj)) targetName_ = name;
        if (input == Datum::Wgs84 && EtrsGridIsBetter(source.pj, destination.pj)) {
            proj_destroy(source.pj);
            source.pj = proj_create(context_, std::string(DatumCrs(Datum::Etrs89)).c_str());
            if (!source.pj) throw DatumError("PROJ's database does not know ETRS89: " + LastError(context_));
            wgs84AsEtrs89_ = true;
        }

        operation_ = proj_create_crs_to_crs_from_pj(context_, source.pj, destination.pj, nullptr, nullptr);
        if (!operation_)
            throw DatumError("PROJ finds no way from " + sourceName_ + " to " + target + ": " + LastError(context_));
        FindPublishedAreas(source.pj, destination.pj);
        directAreas_ = publishedAreas_.size();
        FindPaths(source.pj, destination.pj);
    } catch (...) {
        for (PJ* path : paths_) proj_destroy(path);
        proj_destroy(operation_);
        proj_context_destroy(context_);
        throw;
    }
}

// WGS 84 input where PROJ's own WGS 84 operations are all fitted by
// parameters, while an ETRS89 one uses a grid that is here (Finland's
// triangulation): the grid is far truer to the national datum, and the
// WGS 84 operations take WGS 84 as ETRS89 all the same (KKJ to WGS 84 has
// the very parameters of KKJ to ETRS89). So the input is taken as ETRS89,
// as EPSG:7710 takes it for OSTN15, and the description says so.
bool DatumShift::EtrsGridIsBetter(PJ* wgs84, PJ* destination)
{
    const auto anyWithGrid = [&](PJ* from) {
        PJ_OPERATION_FACTORY_CONTEXT* factory = proj_create_operation_factory_context(context_, nullptr);
        proj_operation_factory_context_set_spatial_criterion(context_, factory,
                                                             PROJ_SPATIAL_CRITERION_PARTIAL_INTERSECTION);
        proj_operation_factory_context_set_grid_availability_use(
            context_, factory, PROJ_GRID_AVAILABILITY_DISCARD_OPERATION_IF_MISSING_GRID);
        PJ_OBJ_LIST* candidates = proj_create_operations(context_, from, destination, factory);
        bool found = false;
        for (int i = 0; candidates && i < proj_list_get_count(candidates) && !found; ++i) {
            ProjObject op{proj_list_get(context_, candidates, i)};
            found = op.pj && proj_coordoperation_is_instantiable(context_, op.pj) && UsesAGrid(context_, op.pj);
        }
        proj_list_destroy(candidates);
        proj_operation_factory_context_destroy(factory);
        return found;
    };
    if (anyWithGrid(wgs84)) return false;
    ProjObject etrs89{proj_create(context_, std::string(DatumCrs(Datum::Etrs89)).c_str())};
    return etrs89.pj && anyWithGrid(etrs89.pj);
}

// Where no published transformation goes straight from the input's datum
// to the grid's, the published paths through another datum (ETRS89 to
// WGS 84, then the country's ED50 transformation, say), as PROJ lists
// them with an intermediate CRS, best first; a point the direct areas do
// not hold takes the first of these whose area holds it, and the ballpark
// only where none does.
void DatumShift::FindPaths(PJ* source, PJ* destination)
{
    PJ_OPERATION_FACTORY_CONTEXT* factory = proj_create_operation_factory_context(context_, nullptr);
    proj_operation_factory_context_set_spatial_criterion(context_, factory, PROJ_SPATIAL_CRITERION_PARTIAL_INTERSECTION);
    proj_operation_factory_context_set_grid_availability_use(context_, factory,
                                                             PROJ_GRID_AVAILABILITY_DISCARD_OPERATION_IF_MISSING_GRID);
    proj_operation_factory_context_set_allow_use_intermediate_crs(context_, factory, PROJ_INTERMEDIATE_CRS_USE_ALWAYS);
    PJ_OBJ_LIST* candidates = proj_create_operations(context_, source, destination, factory);
    const int count = candidates ? proj_list_get_count(candidates) : 0;
    for (int i = 0; i < count && publishedAreas_.size() < MaxAreas; ++i) {
        PJ* op = proj_list_get(context_, candidates, i);
        AreaBounds area{};
        if (op && proj_get_type(op) == PJ_TYPE_CONCATENATED_OPERATION &&
            !proj_coordoperation_has_ballpark_transformation(context_, op) &&
            proj_coordoperation_is_instantiable(context_, op) &&
            proj_get_area_of_use(context_, op, &area.west, &area.south, &area.east, &area.north, nullptr)) {
            publishedAreas_.push_back(area);
            paths_.push_back(op);
        } else {
            proj_destroy(op);
        }
    }
    proj_list_destroy(candidates);
    proj_operation_factory_context_destroy(factory);
}

// The direct operation wherever one of its published areas holds the
// points (PROJ then picks among them); else, as PROJ picks among its
// own, the most accurate path whose area does, the first of equals; else
// the direct one's ballpark.
PJ* DatumShift::OperationFor(const Signature& signature) const
{
    for (std::size_t i = 0; i < directAreas_; ++i)
        if (signature.test(i)) return operation_;
    PJ* best = operation_;
    double bestAccuracy = 0;
    for (std::size_t i = directAreas_; i < publishedAreas_.size(); ++i) {
        if (!signature.test(i)) continue;
        PJ* path = paths_[i - directAreas_];
        double accuracy = proj_coordoperation_get_accuracy(context_, path);
        if (accuracy < 0) accuracy = 1e9;  // none published: after every path that has one
        if (best == operation_ || accuracy < bestAccuracy) {
            best = path;
            bestAccuracy = accuracy;
        }
    }
    return best;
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
    for (PJ* path : paths_) proj_destroy(path);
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
    PJ* const op = OperationFor(signature);
    before_.assign(points.begin(), points.end());
    proj_trans_generic(op, static_cast<PJ_DIRECTION>(direction), &points[0].latitude, sizeof(LatLon),
                       points.size(), &points[0].longitude, sizeof(LatLon), points.size(), nullptr, 0, 0, nullptr,
                       0, 0);
    for (std::size_t i = 0; i < points.size(); ++i)
        if (!std::isfinite(points[i].latitude) || !std::isfinite(points[i].longitude)) points[i] = before_[i];
    proj_errno_reset(op);

    if (!namedSignatures_.insert(signature).second) return;
    DatumOperation operation = LastOperation(op);
    const std::string text = OperationText(operation);
    // Two signatures may take one operation: it is named once.
    if (std::any_of(operations_.begin(), operations_.end(),
                    [&](const DatumOperation& used) { return OperationText(used) == text; }))
        return;
    operations_.push_back(std::move(operation));
}

DatumOperation DatumShift::LastOperation(PJ* run) const
{
    ProjObject op{run == operation_ ? proj_trans_get_last_used_operation(operation_) : nullptr};
    const PJ* used = op.pj ? op.pj : run;
    const char* name = proj_get_name(used);
    return {name ? name : "unnamed operation", PathCode(context_, used), proj_coordoperation_get_accuracy(context_, used),
            proj_coordoperation_has_ballpark_transformation(context_, used) != 0};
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
    if (wgs84AsEtrs89_) text += " (WGS 84 taken as ETRS89)";
    const char* by = toInputDatum_ ? " by the reverse of " : " by ";
    for (std::size_t i = 0; i < operations_.size(); ++i)
        text += (i == 0 ? by : std::string("; and") + by) + OperationText(operations_[i]);
    for (const std::string& grid : missingGrids_)
        text += "; the grid " + grid + ", shipped with GRIVA, was not found, so PROJ took its next choice";
    return text;
}
