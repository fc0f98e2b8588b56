/*
 * Converts one point between angle texts and a grid reference through one shared GridWork.
 * PrepareGridWork fills the grid's constants from the table, and then GeographicToGrid or
 * GridToGeographic leaves E and N, or latitudeDeg and longitudeDeg, in it. MeridionalArc reads d
 * and s, and CurvatureTerms reads sinPhi, straight from the work, so a caller must set those
 * fields first. ConvertGrid picks the direction and writes the result as truncated metres or fixed
 * text.
 */
#include "engine/grid/ConvertGrid.h"

#include <cmath>
#include <limits>

#include "engine/grid/GridSystems.h"
#include "engine/text/ParseAngle.h"
#include "engine/text/FixedFormat.h"

bool PrepareGridWork(GridWork& work, GridSystem system, std::int32_t centralMeridian)
{
    const GridSystemParams* row = FindGridSystem(system);
    // An unknown code leaves the work unfilled, and the caller must not run the series on it.
    if (row == nullptr) return false;

    work.F0 = row->F0;
    work.aF0 = row->a * row->F0;
    work.bF0 = row->b * row->F0;
    work.phi0 = DegToRad * row->phi0;
    // UTM grids take the caller's central meridian; every other grid takes its own from the table.
    work.lambda0 = row->utm ? DegToRad * static_cast<double>(centralMeridian) : DegToRad * row->lambda0;
    work.E0 = row->E0;
    work.N0 = row->N0;

    // Both come from the axes scaled by F0, and the scale cancels out of each ratio.
    work.n = (work.aF0 - work.bF0) / (work.aF0 + work.bF0);
    work.n2 = work.n * work.n;
    work.n3 = work.n2 * work.n;
    work.e2 = (work.aF0 * work.aF0 - work.bF0 * work.bF0) / (work.aF0 * work.aF0);
    return true;
}

// Writes M, the scaled distance along the meridian from φ0 to φ, from d = φ − φ0 and s = φ + φ0,
// which the caller stores in the work first.
void MeridionalArc(GridWork& work)
{
    const double n = work.n, n2 = work.n2, n3 = work.n3, d = work.d, s = work.s;
    // The double and triple angles by their identities: two calls instead
    // of six (the inverse runs this some three times a point), at a cost
    // of the last bit or two of terms that are small to begin with.
    const double sinD = std::sin(d), cosD = std::cos(d), cosS = std::cos(s);
    const double sin2D = 2 * sinD * cosD, cos2S = 2 * cosS * cosS - 1;
    const double sin3D = sinD * (3 - 4 * sinD * sinD), cos3S = cosS * (4 * cosS * cosS - 3);
    const double A1 = (1 + n + 1.25 * (n2 + n3)) * d;
    const double A2 = 3 * (n + n2 + 0.875 * n3) * sinD * cosS;
    const double A3 = 1.875 * (n2 + n3) * sin2D * cos2S;
    const double A4 = 35.0 / 24.0 * n3 * sin3D * cos3S;
    work.M = (A1 - A2 + A3 - A4) * work.bF0;
}

// Needs sinPhi and e2 in the work. Writes the radii of curvature ν and ρ, and eta2 = ν/ρ − 1.
void CurvatureTerms(GridWork& work)
{
    work.w = 1 - work.sinPhi * work.sinPhi * work.e2;
    work.nu = work.aF0 / std::sqrt(work.w);
    work.rho = (1 - work.e2) * work.nu / work.w;
    work.eta2 = work.nu / work.rho - 1;
}

void FootpointLatitude(GridWork& work)
{
    // Each pass shrinks the residual more than a hundredfold, so a handful
    // of passes settle any northing a GridRef can hold; the cap only makes
    // termination independent of floating-point accidents.
    constexpr int MaxPasses = 200;

    work.NminusN0 = work.N - work.N0;
    const double perAF0 = 1 / work.aF0;
    // The first guess treats the meridian as a circle of radius aF0. Each pass then adds the
    // northing still missing, divided by that same radius.
    work.phiPrime = work.NminusN0 * perAF0 + work.phi0;
    for (int pass = 0; pass < MaxPasses; ++pass) {
        work.d = work.phiPrime - work.phi0;
        work.s = work.phiPrime + work.phi0;
        MeridionalArc(work);
        const double residual = work.NminusN0 - work.M;
        // A NaN residual fails the comparison and stops the loop at once, instead of running all
        // 200 passes.
        if (!(std::fabs(residual) >= 0.001)) break;
        work.phiPrime = work.phiPrime + residual * perAF0;
    }
}

// Overwrites work.N and work.E, so a work can hold one point at a time.
void GeographicToGrid(GridWork& work, double latitudeDeg, double longitudeDeg)
{
    work.phi = DegToRad * latitudeDeg;
    work.lambda = DegToRad * longitudeDeg;

    work.sinPhi = std::sin(work.phi);
    work.cosPhi = std::cos(work.phi);
    work.tanPhi = work.sinPhi / work.cosPhi;
    work.tan2Phi = work.tanPhi * work.tanPhi;
    work.cos2Phi = work.cosPhi * work.cosPhi;
    work.cos3Phi = work.cos2Phi * work.cosPhi;

    work.d = work.phi - work.phi0;
    work.s = work.phi + work.phi0;
    MeridionalArc(work);
    CurvatureTerms(work);

    // The longitude difference is taken as it comes, with no wrap across 180°.
    work.P = work.lambda - work.lambda0;
    work.P2 = work.P * work.P;
    work.P4 = work.P2 * work.P2;

    const double sinPhi = work.sinPhi, cosPhi = work.cosPhi, cos2Phi = work.cos2Phi, cos3Phi = work.cos3Phi;
    const double tan2Phi = work.tan2Phi, tan4Phi = tan2Phi * tan2Phi;
    const double nu = work.nu, eta2 = work.eta2;

    work.I = work.M + work.N0;
    work.II = (nu / 2) * sinPhi * cosPhi;
    work.III = (nu / 24) * sinPhi * cos3Phi * (5 - tan2Phi + 9 * eta2);
    work.IIIA = (nu / 720) * sinPhi * cos3Phi * cos2Phi * (61 - 58 * tan2Phi + tan4Phi);
    work.N = work.I + work.P2 * work.II + work.P4 * work.III + work.P4 * work.P2 * work.IIIA;

    work.IV = nu * cosPhi;
    work.V = (nu / 6) * cos3Phi * (nu / work.rho - tan2Phi);
    work.VI = (nu / 120) * cos3Phi * cos2Phi *
              (5 - 18 * tan2Phi + tan4Phi + 14 * eta2 - 58 * tan2Phi * eta2);
    work.E = work.E0 + work.P * work.IV + work.P2 * work.P * work.V + work.P4 * work.P * work.VI;
}

void GridToGeographic(GridWork& work, const GridRef& ref)
{
    // The integer metres widen to double exactly.
    GridToGeographic(work, ref.Easting, ref.Northing);
}

void GridToGeographic(GridWork& work, double easting, double northing)
{
    work.E = easting;
    work.N = northing;
    // Leaves phiPrime in the work, and d, s and M from its last pass.
    FootpointLatitude(work);

    const double phiP = work.phiPrime;
    work.sinPhi = std::sin(phiP);
    work.cosPhi = std::cos(phiP);
    work.tanPhi = work.sinPhi / work.cosPhi;
    work.tan2Phi = work.tanPhi * work.tanPhi;
    CurvatureTerms(work);
    work.nu3 = work.nu * work.nu * work.nu;

    work.EminusE0 = work.E - work.E0;
    work.EminusE0Squared = work.EminusE0 * work.EminusE0;

    const double tanP = work.tanPhi, tan2P = work.tan2Phi, nu = work.nu, rho = work.rho, eta2 = work.eta2;
    const double dE = work.EminusE0, dE2 = work.EminusE0Squared;

    // The series as published, with each divisor inverted once: divisions
    // are the slowest step here, and only the last bits of a term change.
    const double perRhoNu = 1 / (rho * nu), perNu2 = 1 / (nu * nu);
    work.VII = tanP * 0.5 * perRhoNu;
    work.VIII = tanP / 24 * perRhoNu * perNu2 * (3 * tan2P + 5 + eta2 - 9 * tan2P * eta2);
    work.phi = phiP - dE2 * work.VII + dE2 * dE2 * work.VIII;

    const double perCosNu = 1 / (work.cosPhi * nu);
    work.X = perCosNu;
    work.XI = perCosNu * perNu2 / 6 * (nu * nu * perRhoNu + 2 * tan2P);
    // The result is the absolute longitude in radians, because λ0 is added back in.
    work.lambda = dE * work.X + work.lambda0 - dE * dE2 * work.XI;

    work.latitudeDeg = work.phi * (1 / DegToRad);
    work.longitudeDeg = work.lambda * (1 / DegToRad);
}

std::int32_t TruncateToMetres(double metres)
{
    constexpr auto Lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto Highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(metres)) return 0;
    // 2147483648 is 2^31, the first value above Highest. Example: 2147483647.9 passes and casts to
    // Highest, and −2147483648.7 passes the lower test and truncates toward zero to Lowest.
    if (!(metres < 2147483648.0)) return Highest;
    if (!(metres > -2147483649.0)) return Lowest;
    return static_cast<std::int32_t>(metres);
}

void ConvertGrid(GridRef& ref, Text80& latitude, Text80& longitude, GridSystem system,
                 std::int32_t centralMeridian, std::uint8_t direction)
{
    GridWork work;
    // Prepared before the direction is chosen, so both branches share the one unknown-grid test.
    const bool known = PrepareGridWork(work, system, centralMeridian);
    if (direction == 0) {
        if (!known) {
            // GridRef{} gives Easting 0 and Northing 0.
            ref = GridRef{};
            return;
        }
        GeographicToGrid(work, ParseAngle(latitude), ParseAngle(longitude));
        ref.Easting = TruncateToMetres(work.E);
        ref.Northing = TruncateToMetres(work.N);
        return;
    }
    if (!known) {
        latitude.Clear();
        longitude.Clear();
        return;
    }
    GridToGeographic(work, ref);
    // Both texts come from the inverse's degrees, which are converted only here.
    latitude = Text80(FormatFixed(work.latitudeDeg, 10, 5));
    longitude = Text80(FormatFixed(work.longitudeDeg, 10, 5));
}
