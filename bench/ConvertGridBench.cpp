// Time per point of the grid conversion, both directions, through the text
// interface and through the numeric series, beside GeographicLib's
// TransverseMercator on the same ellipsoid. Every benchmark walks one
// prepared array of points spread over Britain, so neither side is timed
// on a single repeated point.
#include <benchmark/benchmark.h>

#include <GeographicLib/TransverseMercator.hpp>

#include <cmath>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "engine/grid/GridProjection.h"
#include "engine/grid/GridSystems.h"
#include "engine/text/FixedFormat.h"
#include "support/ConvertGrid.h"

namespace {

constexpr GridSystem kSystem = 1;
constexpr std::size_t kPoints = 4096;  // a power of two: the walk wraps by masking

// The form the boundary files use: 52:39:27.2531N, 1:43:4.5177W.
Text80 DmsText(double degrees, char positive, char negative)
{
    // Taking the magnitude first lets the casts below truncate toward zero on both hemispheres,
    // while the sign only picks the letter: -1.718 gives 1, then 43.08 minutes, 43, then 4.8
    // seconds, with 'W'.
    const double magnitude = std::fabs(degrees);
    const int whole = static_cast<int>(magnitude);
    const double minutes = (magnitude - whole) * 60;
    const int wholeMinutes = static_cast<int>(minutes);
    const double seconds = (minutes - wholeMinutes) * 60;
    return Text80(std::to_string(whole) + ':' + std::to_string(wholeMinutes) + ':' + FormatFixed(seconds, 0, 4) +
                  (degrees < 0 ? negative : positive));
}

// Each sample in every form a benchmark reads, prepared once so the timed loops do no parsing or
// formatting of their own.
struct Point {
    double latitude, longitude;  // degrees
    Text80 latitudeText, longitudeText;
    GridRef ref;
};

TransverseMercator BritainGrid()
{
    return GridProjection(*FindGridSystem(kSystem), 0);
}

const std::vector<Point>& Points()
{
    // Built on the first call, which WalkPoints makes before its timed loop, so generating and
    // projecting the points is never timed.
    static const std::vector<Point> points = [] {
        const TransverseMercator britain = BritainGrid();
        // A fixed seed gives the same points on every run, so timings from separate runs compare
        // like with like.
        std::mt19937_64 rng(20240611);
        std::uniform_real_distribution<double> lat(49.9, 60.8), lon(-5.0, 1.0);
        std::vector<Point> out(kPoints);
        for (auto& p : out) {
            p.latitude = lat(rng);
            p.longitude = lon(rng);
            p.latitudeText = DmsText(p.latitude, 'N', 'S');
            p.longitudeText = DmsText(p.longitude, 'E', 'W');
            const GridMetres grid = britain.Forward(p.latitude, p.longitude);
            // The grid references are truncated to whole metres, so the inverse benchmarks start
            // from the same kind of reference that the forward conversion produces.
            p.ref = {TruncateToMetres(grid.easting), TruncateToMetres(grid.northing)};
        }
        return out;
    }();
    return points;
}

GeographicLib::TransverseMercator BritainProjection()
{
    const auto& row = *FindGridSystem(kSystem);
    // GeographicLib takes the semi-major axis, the flattening (a - b) / a and the central scale
    // factor, so it projects on the same ellipsoid as the system's own row.
    return {row.a, (row.a - row.b) / row.a, row.F0};
}

// Calls body(point) once per iteration, moving through the array.
template <typename Body>
void WalkPoints(benchmark::State& state, Body body)
{
    const auto& points = Points();
    std::size_t i = 0;
    for (auto _ : state) {
        body(points[i]);
        // The mask wraps the index back to the start: at i = 4095, (4095 + 1) & 4095 gives 0. This
        // works only while kPoints stays a power of two.
        i = (i + 1) & (kPoints - 1);
    }
}

void BM_ConvertGridForward(benchmark::State& state)
{
    WalkPoints(state, [](const Point& p) {
        GridRef ref;
        // The text fields are copied into locals, so each call gets its own Text80 objects and the
        // prepared strings are never passed to ConvertGrid.
        Text80 latitude = p.latitudeText, longitude = p.longitudeText;
        // The last argument is 0 here and 1 in BM_ConvertGridInverse. It is the only argument that
        // differs between the two calls.
        ConvertGrid(ref, latitude, longitude, kSystem, 0, 0);
        // DoNotOptimize keeps the result observable, so the compiler cannot drop the conversion as
        // unused.
        benchmark::DoNotOptimize(ref);
    });
}

void BM_GeographicToGrid(benchmark::State& state)
{
    const TransverseMercator britain = BritainGrid();
    WalkPoints(state, [&britain](const Point& p) {
        const GridMetres grid = britain.Forward(p.latitude, p.longitude);
        benchmark::DoNotOptimize(grid.easting);
        benchmark::DoNotOptimize(grid.northing);
    });
}

void BM_GeographicLibForward(benchmark::State& state)
{
    const auto tm = BritainProjection();
    // GeographicLib takes the central meridian on every call, so it is read once here, outside the
    // timed loop.
    const double lon0 = FindGridSystem(kSystem)->lambda0;
    WalkPoints(state, [&tm, lon0](const Point& p) {
        double x, y;
        tm.Forward(lon0, p.latitude, p.longitude, x, y);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    });
}

void BM_ConvertGridInverse(benchmark::State& state)
{
    WalkPoints(state, [](const Point& p) {
        GridRef ref = p.ref;
        Text80 latitude, longitude;
        ConvertGrid(ref, latitude, longitude, kSystem, 0, 1);
        benchmark::DoNotOptimize(latitude);
        benchmark::DoNotOptimize(longitude);
    });
}

void BM_GridToGeographic(benchmark::State& state)
{
    const TransverseMercator britain = BritainGrid();
    WalkPoints(state, [&britain](const Point& p) {
        const LatLon point = britain.Inverse(p.ref.Easting, p.ref.Northing);
        benchmark::DoNotOptimize(point.latitude);
        benchmark::DoNotOptimize(point.longitude);
    });
}

// The published series alone, the inverse's first estimate: what the
// inverse cost before its Newton steps, beside BM_GridToGeographic.
void BM_InverseSeriesOnly(benchmark::State& state)
{
    const TransverseMercator britain = BritainGrid();
    WalkPoints(state, [&britain](const Point& p) {
        // Only phi and lambda are kept alive, which is enough to stop the series from being
        // optimised away.
        const InverseTerms terms = britain.InverseSeries(p.ref.Easting, p.ref.Northing);
        benchmark::DoNotOptimize(terms.phi);
        benchmark::DoNotOptimize(terms.lambda);
    });
}

void BM_GeographicLibReverse(benchmark::State& state)
{
    const auto tm = BritainProjection();
    const auto& row = *FindGridSystem(kSystem);
    // GeographicLib measures northings from the equator, ours from φ0.
    double x0, y0;
    // Projecting the true origin gives y0, its northing measured from the equator. It is computed
    // once, outside the loop.
    tm.Forward(row.lambda0, row.phi0, row.lambda0, x0, y0);
    WalkPoints(state, [&tm, &row, y0](const Point& p) {
        double latitude, longitude;
        // Removing the false origin E0, N0 and then adding y0 converts a grid reference into
        // GeographicLib's x and y before the reverse call.
        tm.Reverse(row.lambda0, p.ref.Easting - row.E0, p.ref.Northing - row.N0 + y0, latitude, longitude);
        benchmark::DoNotOptimize(latitude);
        benchmark::DoNotOptimize(longitude);
    });
}

}  // namespace

// Google Benchmark runs and reports benchmarks in the order they are registered, so each forward
// group comes before its inverse group.
BENCHMARK(BM_ConvertGridForward);
BENCHMARK(BM_GeographicToGrid);
BENCHMARK(BM_GeographicLibForward);
BENCHMARK(BM_ConvertGridInverse);
BENCHMARK(BM_InverseSeriesOnly);
BENCHMARK(BM_GridToGeographic);
BENCHMARK(BM_GeographicLibReverse);
