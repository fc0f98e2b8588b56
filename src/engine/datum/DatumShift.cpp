#include "engine/datum/DatumShift.h"

#include <proj.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/grid/GridArea.h"

namespace {

constexpr const char* Wgs84Crs = "EPSG:4326";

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

// "EPSG:1314". An inverse operation carries its forward one's code under
// the authority "INVERSE(EPSG)"; the user looks the code up as EPSG's.
std::string OperationCode(const PJ* op)
{
    const char* authority = proj_get_id_auth_name(op, 0);
    const char* code = proj_get_id_code(op, 0);
    if (!authority || !code) return {};
    std::string name = authority;
    constexpr std::string_view inverse = "INVERSE(";
    if (name.starts_with(inverse) && name.ends_with(")")) name = name.substr(inverse.size(), name.size() - inverse.size() - 1);
    return name + ":" + code;
}

std::string AccuracyText(double metres)
{
    if (metres < 0) return "accuracy unknown";
    char text[32];
    std::snprintf(text, sizeof text, "accuracy %g m", metres);
    return text;
}

}  // namespace

DatumShift::DatumShift(const GridSystemParams& grid)
{
    targetName_ = grid.datumName;
    if (grid.geographicCrs == Wgs84Crs) return;

    context_ = proj_context_create();
    if (!context_) throw DatumError("cannot start PROJ");
    try {
        proj_context_set_enable_network(context_, 0);
        // Failures come back as values and are handled here; PROJ would
        // otherwise print them on standard error.
        proj_log_level(context_, PJ_LOG_NONE);

        const std::string target(grid.geographicCrs);
        ProjObject source{proj_create(context_, Wgs84Crs)};
        ProjObject destination{proj_create(context_, target.c_str())};
        if (!source.pj || !destination.pj)
            throw DatumError("PROJ's database does not know " + target + ": " + LastError(context_));
        if (const char* name = proj_get_name(destination.pj)) targetName_ = name;

        operation_ = proj_create_crs_to_crs_from_pj(context_, source.pj, destination.pj, nullptr, nullptr);
        if (!operation_)
            throw DatumError("PROJ finds no way from WGS 84 to " + target + ": " + LastError(context_));

        // The areas of the published transformations, the same candidates
        // PROJ chooses from; a point outside all of them gets the ballpark.
        PJ_OPERATION_FACTORY_CONTEXT* factory = proj_create_operation_factory_context(context_, nullptr);
        proj_operation_factory_context_set_spatial_criterion(context_, factory,
                                                             PROJ_SPATIAL_CRITERION_PARTIAL_INTERSECTION);
        proj_operation_factory_context_set_grid_availability_use(
            context_, factory, PROJ_GRID_AVAILABILITY_DISCARD_OPERATION_IF_MISSING_GRID);
        PJ_OBJ_LIST* candidates = proj_create_operations(context_, source.pj, destination.pj, factory);
        const int count = candidates ? proj_list_get_count(candidates) : 0;
        for (int i = 0; i < count; ++i) {
            ProjObject op{proj_list_get(context_, candidates, i)};
            if (!op.pj || proj_coordoperation_has_ballpark_transformation(context_, op.pj)) continue;
            AreaBounds area{};
            if (publishedAreas_.size() < MaxAreas &&
                proj_get_area_of_use(context_, op.pj, &area.west, &area.south, &area.east, &area.north, nullptr))
                publishedAreas_.push_back(area);
        }
        proj_list_destroy(candidates);
        proj_operation_factory_context_destroy(factory);
    } catch (...) {
        proj_destroy(operation_);
        proj_context_destroy(context_);
        throw;
    }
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

void DatumShift::ToWgs84(std::span<LatLon> points)
{
    toWgs84_ = true;
    Transform(PJ_INV, points);
}

DatumShift::Signature DatumShift::SignatureOf(const LatLon& point) const
{
    Signature signature;
    for (std::size_t i = 0; i < publishedAreas_.size(); ++i)
        if (InBounds(publishedAreas_[i], point.latitude, point.longitude)) signature.set(i);
    return signature;
}

// The block is cut into runs of points of one signature, each run given
// to PROJ at once.
void DatumShift::Transform(int direction, std::span<LatLon> points)
{
    if (points.empty()) return;
    transformed_ = true;
    if (!operation_) return;
    std::size_t start = 0;
    Signature runSignature = SignatureOf(points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Signature signature = SignatureOf(points[i]);
        if (signature == runSignature) continue;
        TransformRun(direction, points.subspan(start, i - start), runSignature);
        start = i;
        runSignature = signature;
    }
    TransformRun(direction, points.subspan(start), runSignature);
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

bool DatumShift::Published(const LatLon& wgs84) const
{
    if (!operation_) return true;
    if (lastArea_ < publishedAreas_.size() &&
        InBounds(publishedAreas_[lastArea_], wgs84.latitude, wgs84.longitude))
        return true;
    for (std::size_t i = 0; i < publishedAreas_.size(); ++i) {
        if (InBounds(publishedAreas_[i], wgs84.latitude, wgs84.longitude)) {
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
        return toWgs84_ ? "WGS 84 output from a WGS 84 grid: no datum transformation needed"
                        : "WGS 84 input on a WGS 84 grid: no datum transformation needed";
    // Back to WGS 84 the operations PROJ named run the other way.
    std::string text = toWgs84_ ? targetName_ + " to WGS 84" : "WGS 84 to " + targetName_;
    const char* by = toWgs84_ ? " by the reverse of " : " by ";
    for (std::size_t i = 0; i < used_.size(); ++i) text += (i == 0 ? by : std::string("; and") + by) + used_[i];
    return text;
}
