#include "engine/grid/TransverseMercator.h"

#include <cmath>
#include <cstdint>

#include "engine/grid/GridSystems.h"

namespace {
constexpr double Pi = 3.141592653589793;
}  // namespace

TransverseMercator::TransverseMercator(const GridSystemParams& grid)
{
    c_.aF0 = grid.a * grid.F0;
    c_.bF0 = grid.b * grid.F0;
    c_.phi0 = DegToRad * grid.phi0;
    c_.lambda0 = DegToRad * grid.lambda0;
    c_.E0 = grid.E0;
    c_.N0 = grid.N0;

    c_.n = (c_.aF0 - c_.bF0) / (c_.aF0 + c_.bF0);
    c_.n2 = c_.n * c_.n;
    c_.n3 = c_.n2 * c_.n;
    c_.e2 = (c_.aF0 * c_.aF0 - c_.bF0 * c_.bF0) / (c_.aF0 * c_.aF0);

    // The factors are 5/4, 21/8 and 15/8 in the published form.
    c_.arc1 = 1 + c_.n + 1.25 * (c_.n2 + c_.n3);
    c_.arc2 = 3 * (c_.n + c_.n2 + 0.875 * c_.n3);
    c_.arc3 = 1.875 * (c_.n2 + c_.n3);
    c_.arc4 = 35.0 / 24.0 * c_.n3;
    c_.oneMinusE2 = 1 - c_.e2;
    c_.perAF0 = 1 / c_.aF0;
    c_.sinPhi0 = std::sin(c_.phi0);
    c_.cosPhi0 = std::cos(c_.phi0);
}

TransverseMercator TransverseMercator::Recentred(double centralMeridian) const
{
    TransverseMercator other = *this;
    other.c_.lambda0 = DegToRad * centralMeridian;
    return other;
}

double TransverseMercator::MeridionalArc(double phi) const
{
    const double d = phi - c_.phi0, s = phi + c_.phi0;
    return ArcTerms(d, std::sin(d), std::cos(d), std::cos(s));
}

double TransverseMercator::MeridionalArc(double phi, double sinPhi, double cosPhi) const
{
    const double d = phi - c_.phi0;
    const double sinD = sinPhi * c_.cosPhi0 - cosPhi * c_.sinPhi0;
    const double cosD = cosPhi * c_.cosPhi0 + sinPhi * c_.sinPhi0;
    const double cosS = cosPhi * c_.cosPhi0 - sinPhi * c_.sinPhi0;
    return ArcTerms(d, sinD, cosD, cosS);
}

double TransverseMercator::ArcTerms(double d, double sinD, double cosD, double cosS) const
{
    // The double and triple angles by their identities: two calls instead
    // of six (the inverse runs this some three times a point), at a cost
    // of the last bit or two of terms that are small to begin with.
    const double sin2D = 2 * sinD * cosD, cos2S = 2 * cosS * cosS - 1;
    const double sin3D = sinD * (3 - 4 * sinD * sinD), cos3S = cosS * (4 * cosS * cosS - 3);
    const double A1 = c_.arc1 * d;
    const double A2 = c_.arc2 * sinD * cosS;
    const double A3 = c_.arc3 * sin2D * cos2S;
    const double A4 = c_.arc4 * sin3D * cos3S;
    return (A1 - A2 + A3 - A4) * c_.bF0;
}

TransverseMercator::Curvature TransverseMercator::CurvatureTerms(double sinPhi) const
{
    const double w = 1 - sinPhi * sinPhi * c_.e2;
    const double nu = c_.aF0 / std::sqrt(w);
    const double rho = c_.oneMinusE2 * nu / w;
    return {nu, rho, nu / rho - 1};
}

TransverseMercator::Footpoint TransverseMercator::FootpointLatitude(double northing) const
{
    // Each pass shrinks the residual more than a hundredfold, so a handful
    // of passes settle any northing a GridRef can hold; the cap only makes
    // termination independent of floating-point accidents.
    constexpr int MaxPasses = 200;

    const double fromN0 = northing - c_.N0;
    double phiPrime = fromN0 * c_.perAF0 + c_.phi0;
    double M = 0;
    for (int pass = 0; pass < MaxPasses; ++pass) {
        M = MeridionalArc(phiPrime);
        const double residual = fromN0 - M;
        if (!(std::fabs(residual) >= 0.001)) break;
        phiPrime = phiPrime + residual * c_.perAF0;
    }
    return {phiPrime, M};
}

ForwardTerms TransverseMercator::ForwardSeries(double latitude, double longitude) const
{
    return Series(latitude, longitude, false);
}

ForwardTerms TransverseMercator::Series(double latitude, double longitude, bool arcByIdentities) const
{
    const double phi = DegToRad * latitude;
    const double lambda = DegToRad * longitude;

    const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
    const double tanPhi = sinPhi / cosPhi, tan2Phi = tanPhi * tanPhi, tan4Phi = tan2Phi * tan2Phi;
    const double cos2Phi = cosPhi * cosPhi, cos3Phi = cos2Phi * cosPhi;

    ForwardTerms t;
    t.M = arcByIdentities ? MeridionalArc(phi, sinPhi, cosPhi) : MeridionalArc(phi);
    const Curvature k = CurvatureTerms(sinPhi);
    t.nu = k.nu;
    t.rho = k.rho;
    t.eta2 = k.eta2;
    const double nu = k.nu, eta2 = k.eta2;

    // Taken modulo a turn, so that a point just across 180° from a meridian
    // near it is as near in the series; exact for any difference already
    // within half a turn, which leaves every such result untouched. A
    // longitude beyond ±180 is no place and is converted as read.
    t.P = lambda - c_.lambda0;
    // (remainder returns a difference within half a turn as it is.)
    if (std::fabs(longitude) <= 180 && std::fabs(t.P) > Pi) t.P = std::remainder(t.P, 2 * Pi);
    const double P = t.P, P2 = P * P, P4 = P2 * P2;

    t.I = t.M + c_.N0;
    t.II = (nu / 2) * sinPhi * cosPhi;
    t.III = (nu / 24) * sinPhi * cos3Phi * (5 - tan2Phi + 9 * eta2);
    t.IIIA = (nu / 720) * sinPhi * cos3Phi * cos2Phi * (61 - 58 * tan2Phi + tan4Phi);
    t.N = t.I + P2 * t.II + P4 * t.III + P4 * P2 * t.IIIA;

    t.IV = nu * cosPhi;
    t.V = (nu / 6) * cos3Phi * (nu / k.rho - tan2Phi);
    t.VI = (nu / 120) * cos3Phi * cos2Phi * (5 - 18 * tan2Phi + tan4Phi + 14 * eta2 - 58 * tan2Phi * eta2);
    t.E = c_.E0 + P * t.IV + P2 * P * t.V + P4 * P * t.VI;
    return t;
}

GridMetres TransverseMercator::Forward(double latitude, double longitude) const
{
    const ForwardTerms t = ForwardSeries(latitude, longitude);
    return {t.E, t.N};
}

GridMetres TransverseMercator::ForwardToTruncate(double latitude, double longitude) const
{
    // The arc only enters the northing. Its distance from the whole metres
    // either side by a conversion, not a library call; NaN and northings
    // too large for it are worked out again too.
    constexpr double NearWholeMetre = 1e-5;
    constexpr double Large = 1e15;
    const ForwardTerms quick = Series(latitude, longitude, true);
    if (std::fabs(quick.N) < Large) {
        const double beyond = std::fabs(quick.N - static_cast<double>(static_cast<std::int64_t>(quick.N)));
        if (beyond >= NearWholeMetre && beyond <= 1 - NearWholeMetre) return {quick.E, quick.N};
    }
    return Forward(latitude, longitude);
}

InverseTerms TransverseMercator::InverseSeries(double easting, double northing) const
{
    InverseTerms t;
    const Footpoint foot = FootpointLatitude(northing);
    t.phiPrime = foot.phiPrime;
    t.M = foot.M;

    const double phiP = foot.phiPrime;
    const double sinPhi = std::sin(phiP), cosPhi = std::cos(phiP);
    const double tanP = sinPhi / cosPhi, tan2P = tanP * tanP;
    const Curvature k = CurvatureTerms(sinPhi);
    t.nu = k.nu;
    t.rho = k.rho;
    t.eta2 = k.eta2;
    const double nu = k.nu, eta2 = k.eta2;

    const double dE = easting - c_.E0, dE2 = dE * dE;

    // The series as published, with each divisor inverted once: divisions
    // are the slowest step here, and only the last bits of a term change.
    const double perRhoNu = 1 / (k.rho * nu), perNu2 = 1 / (nu * nu);
    t.VII = tanP * 0.5 * perRhoNu;
    t.VIII = tanP / 24 * perRhoNu * perNu2 * (3 * tan2P + 5 + eta2 - 9 * tan2P * eta2);
    t.phi = phiP - dE2 * t.VII + dE2 * dE2 * t.VIII;

    const double perCosNu = 1 / (cosPhi * nu);
    t.X = perCosNu;
    t.XI = perCosNu * perNu2 / 6 * (nu * nu * perRhoNu + 2 * tan2P);
    t.lambda = dE * t.X + c_.lambda0 - dE * dE2 * t.XI;
    return t;
}

GeographicDegrees TransverseMercator::Inverse(double easting, double northing) const
{
    const InverseTerms t = InverseSeries(easting, northing);
    const Refined refined = Refine(easting, northing, t.phi, t.lambda);
    double longitude = refined.lambda * (1 / DegToRad);
    // (remainder returns a longitude within half a turn as it is.)
    if (!(std::fabs(longitude) <= 180)) longitude = std::remainder(longitude, 360.0);
    return {refined.phi * (1 / DegToRad), longitude};
}

TransverseMercator::Refined TransverseMercator::Refine(double easting, double northing, double phi,
                                                       double lambda) const
{
    // A correction this small leaves an error of its square over the
    // earth's radius: well under a micrometre. A larger one (the series far
    // from the central meridian) takes another step to mop up.
    constexpr double SettledStep = 5.0;
    constexpr int MaxSteps = 4;

    for (int step = 0; step < MaxSteps; ++step) {
        const ForwardTerms f = ForwardSeries(phi * (1 / DegToRad), lambda * (1 / DegToRad));
        const double dE = easting - f.E, dN = northing - f.N;
        // ∂E/∂λ and ∂N/∂λ from the series itself; the two along φ follow
        // from conformality through the isometric latitude, dψ/dφ = ρ/(ν cos φ).
        const double P = f.P, P2 = P * P, P4 = P2 * P2;
        const double eLambda = f.IV + 3 * P2 * f.V + 5 * P4 * f.VI;
        const double nLambda = 2 * P * f.II + 4 * P2 * P * f.III + 6 * P4 * P * f.IIIA;
        const double psiPerPhi = f.rho / (f.nu * std::cos(phi));
        const double ePhi = -psiPerPhi * nLambda, nPhi = psiPerPhi * eLambda;
        const double det = ePhi * nLambda - nPhi * eLambda;
        if (!(std::fabs(det) > 0)) break;
        phi += (dE * nLambda - dN * eLambda) / det;
        lambda += (ePhi * dN - nPhi * dE) / det;
        if (!(std::fabs(dE) + std::fabs(dN) >= SettledStep)) break;
    }
    return {phi, lambda};
}
