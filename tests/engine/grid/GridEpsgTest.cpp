// Every row of the grid table against the EPSG projected CRS it stands
// for, as PROJ's database defines it: the ellipsoid's axes, the scale
// factor, the true origin and the false origin, and for the UTM grids the
// central meridian of every zone EPSG numbers. Two differences are kept
// on purpose and named here; any other fails.
#include <gtest/gtest.h>

#include <proj.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "engine/grid/GridSystems.h"
#include "engine/grid/UtmZone.h"

namespace {

enum class Parameter { A, B, F0, Phi0, Lambda0, E0, N0 };
constexpr Parameter kParameters[] = {Parameter::A,       Parameter::B,  Parameter::F0, Parameter::Phi0,
                                     Parameter::Lambda0, Parameter::E0, Parameter::N0};

const char* NameOf(Parameter parameter)
{
    switch (parameter) {
    case Parameter::A: return "a";
    case Parameter::B: return "b";
    case Parameter::F0: return "F0";
    case Parameter::Phi0: return "phi0";
    case Parameter::Lambda0: return "lambda0";
    case Parameter::E0: return "E0";
    case Parameter::N0: return "N0";
    }
    return "?";
}

// Axes and origins to a millimetre (the table gives b to the millimetre
// where EPSG derives it from the inverse flattening), angles to 1e-9
// degree (Sweden's 15.8082777778 is written to ten decimals).
double ToleranceOf(Parameter parameter)
{
    switch (parameter) {
    case Parameter::F0: return 1e-12;
    case Parameter::Phi0:
    case Parameter::Lambda0: return 1e-9;
    default: return 1e-3;
    }
}

struct Definition {
    double a = 0, b = 0, F0 = 0, phi0 = 0, lambda0 = 0, E0 = 0, N0 = 0;

    double Of(Parameter parameter) const
    {
        switch (parameter) {
        case Parameter::A: return a;
        case Parameter::B: return b;
        case Parameter::F0: return F0;
        case Parameter::Phi0: return phi0;
        case Parameter::Lambda0: return lambda0;
        case Parameter::E0: return E0;
        case Parameter::N0: return N0;
        }
        return NAN;
    }
};

struct ProjDeleter {
    void operator()(PJ* object) const { proj_destroy(object); }
};
using ProjObject = std::unique_ptr<PJ, ProjDeleter>;

struct ContextDeleter {
    void operator()(PJ_CONTEXT* context) const { proj_context_destroy(context); }
};

// PROJ's definition of a projected CRS on the Transverse Mercator;
// nothing when its database has no such CRS.
std::optional<Definition> AskProj(const std::string& code)
{
    static const std::unique_ptr<PJ_CONTEXT, ContextDeleter> context(proj_context_create());
    PJ_CONTEXT* ctx = context.get();
    proj_log_level(ctx, PJ_LOG_NONE);
    const ProjObject crs(proj_create(ctx, code.c_str()));
    if (!crs) return std::nullopt;
    const ProjObject ellipsoid(proj_get_ellipsoid(ctx, crs.get()));
    const ProjObject conversion(proj_crs_get_coordoperation(ctx, crs.get()));
    EXPECT_TRUE(ellipsoid && conversion) << code;
    if (!ellipsoid || !conversion) return std::nullopt;

    Definition definition;
    int computed = 0;
    double inverseFlattening = 0;
    proj_ellipsoid_get_parameters(ctx, ellipsoid.get(), &definition.a, &definition.b, &computed, &inverseFlattening);

    const char* methodCode = nullptr;
    proj_coordoperation_get_method_info(ctx, conversion.get(), nullptr, nullptr, &methodCode);
    EXPECT_STREQ(methodCode, "9807") << code << " is not on the Transverse Mercator";

    const int count = proj_coordoperation_get_param_count(ctx, conversion.get());
    for (int i = 0; i < count; ++i) {
        const char* parameterCode = nullptr;
        const char* category = nullptr;
        double value = 0, toUnit = 0;
        proj_coordoperation_get_param(ctx, conversion.get(), i, nullptr, nullptr, &parameterCode, &value, nullptr,
                                      &toUnit, nullptr, nullptr, nullptr, &category);
        // Radians, metres or unity: each in degrees, metres or unity.
        double si = value * toUnit;
        if (category && std::string_view(category) == "angular") si *= 180 / std::numbers::pi;
        const std::string_view which = parameterCode ? parameterCode : "";
        if (which == "8801") definition.phi0 = si;
        else if (which == "8802") definition.lambda0 = si;
        else if (which == "8805") definition.F0 = si;
        else if (which == "8806") definition.E0 = si;
        else if (which == "8807") definition.N0 = si;
        else ADD_FAILURE() << code << " has parameter " << which;
    }
    return definition;
}

Definition FromTable(const GridSystemParams& row, double lambda0)
{
    return {row.a, row.b, row.F0, row.phi0, lambda0, row.E0, row.N0};
}

// A difference the grid table keeps on purpose.
struct KnownDifference {
    Parameter parameter;
    double table;
    double epsg;
};

// The design keeps Ireland's b at 6356034.5, where the Airy modified
// ellipsoid has 6356034.448 (from its inverse flattening 299.3249646)...
constexpr KnownDifference kIrelandB{Parameter::B, 6356034.5, 6356034.448};
// ...and Finland's false easting at 500000, where EPSG:2393 has 3500000
// (the zone number 3 in front).
constexpr KnownDifference kFinlandE0{Parameter::E0, 500000, 3500000};

void Compare(const Definition& table, const Definition& epsg, std::optional<KnownDifference> known)
{
    for (const Parameter parameter : kParameters) {
        const double ours = table.Of(parameter);
        const double theirs = epsg.Of(parameter);
        const double tolerance = ToleranceOf(parameter);
        if (known && known->parameter == parameter) {
            EXPECT_NEAR(ours, known->table, tolerance) << NameOf(parameter);
            EXPECT_NEAR(theirs, known->epsg, tolerance) << NameOf(parameter);
            EXPECT_GT(std::abs(ours - theirs), tolerance) << NameOf(parameter) << " no longer differs";
            continue;
        }
        EXPECT_NEAR(ours, theirs, tolerance) << NameOf(parameter);
    }
}

}  // namespace

TEST(GridEpsg, EveryNationalGridIsItsEpsgCrsButForTheTwoNamedDifferences)
{
    const struct {
        GridSystem code;
        const char* epsg;
        bool cited;  // the code the row names
        std::optional<KnownDifference> known;
    } cases[] = {
        {1, "EPSG:27700", true, {}},            // OSGB36 / British National Grid
        {2, "EPSG:29902", true, kIrelandB},     // TM65 / Irish Grid
        {2, "EPSG:29903", false, kIrelandB},    // TM75 / Irish Grid, the same projection
        {5, "EPSG:3021", true, {}},             // RT90 2.5 gon V
        {6, "EPSG:3003", true, {}},             // Monte Mario / Italy zone 1
        {7, "EPSG:3004", true, {}},             // Monte Mario / Italy zone 2
        {8, "EPSG:2393", true, kFinlandE0},     // KKJ / Finland Uniform Coordinate System
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.epsg);
        const GridSystemParams& row = *FindGridSystem(c.code);
        if (c.cited) {
            EXPECT_TRUE(row.projectedCrs.starts_with(c.epsg)) << row.projectedCrs;
        }
        const auto epsg = AskProj(c.epsg);
        ASSERT_TRUE(epsg) << "PROJ's database has no " << c.epsg;
        Compare(FromTable(row, row.lambda0), *epsg, c.known);
    }
}

// EPSG numbers the WGS 84 zones 1..60 and the ED50 ones where ED50 was
// used (28..38); every zone it has must be the row on the zone's meridian.
TEST(GridEpsg, EveryUtmZoneEpsgNumbersIsTheRowOnThatZonesMeridian)
{
    for (const GridSystem code : {GridSystem{3}, GridSystem{4}}) {
        const GridSystemParams& row = *FindGridSystem(code);
        int found = 0;
        for (int zone = 1; zone <= UtmZoneCount; ++zone) {
            const std::int32_t meridian = UtmZoneMeridian(zone);
            const std::string crs = UtmZoneCrs(row.projectedCrs, meridian);
            SCOPED_TRACE(crs);
            const auto epsg = AskProj(crs);
            if (!epsg) continue;
            ++found;
            Compare(FromTable(row, meridian), *epsg, std::nullopt);
        }
        EXPECT_EQ(found, code == 4 ? 60 : 11) << row.projectedCrs;
    }
}
