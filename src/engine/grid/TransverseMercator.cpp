#include "engine/grid/TransverseMercator.h"

#include <cmath>
#include <cstdint>

#include "engine/grid/GridSystems.h"
#include "engine/grid/VectorSinCos.h"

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

// This and the helpers marked like it are always inlined: a call left in
// ForwardBlock's loop would keep the compiler from vectorising it.
[[gnu::always_inline]] inline double TransverseMercator::MeridionalArc(double phi, double sinPhi,
                                                                       double cosPhi) const
{
    const double d = phi - c_.phi0;
    const double sinD = sinPhi * c_.cosPhi0 - cosPhi * c_.sinPhi0;
    const double cosD = cosPhi * c_.cosPhi0 + sinPhi * c_.sinPhi0;
    const double cosS = cosPhi * c_.cosPhi0 - sinPhi * c_.sinPhi0;
    return ArcTerms(d, sinD, cosD, cosS);
}

[[gnu::always_inline]] inline double TransverseMercator::ArcTerms(double d, double sinD, double cosD, double cosS) const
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

[[gnu::always_inline]] inline TransverseMercator::Curvature TransverseMercator::CurvatureTerms(double sinPhi) const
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
    const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
    const double M = arcByIdentities ? MeridionalArc(phi, sinPhi, cosPhi) : MeridionalArc(phi);
    return Terms(sinPhi, cosPhi, M, Longitude(longitude));
}

double TransverseMercator::Longitude(double longitude) const
{
    // Taken modulo a turn, so that a point just across 180° from a meridian
    // near it is as near in the series; exact for any difference already
    // within half a turn, which leaves every such result untouched. A
    // longitude beyond ±180 is no place and is converted as read.
    const double P = DegToRad * longitude - c_.lambda0;
    // (remainder returns a difference within half a turn as it is.)
    if (std::fabs(longitude) <= 180 && std::fabs(P) > Pi) return std::remainder(P, 2 * Pi);
    return P;
}

[[gnu::always_inline]] inline ForwardTerms TransverseMercator::Terms(double sinPhi, double cosPhi, double M,
                                                                     double P) const
{
    const double tanPhi = sinPhi / cosPhi, tan2Phi = tanPhi * tanPhi, tan4Phi = tan2Phi * tan2Phi;
    const double cos2Phi = cosPhi * cosPhi, cos3Phi = cos2Phi * cosPhi;

    ForwardTerms t;
    t.cosPhi = cosPhi;
    t.M = M;
    const Curvature k = CurvatureTerms(sinPhi);
    t.nu = k.nu;
    t.rho = k.rho;
    t.eta2 = k.eta2;
    const double nu = k.nu, eta2 = k.eta2;

    t.P = P;
    const double P2 = P * P, P4 = P2 * P2;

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

namespace {

// Whether a coordinate from the quicker ways may be truncated as it is:
// not within 1e-5 m of a whole metre, where their move could cross it. Its
// distance from the whole metres either side by a conversion, not a
// library call; NaN and values too large for it are worked out again.
bool SafeToTruncate(double metres)
{
    constexpr double NearWholeMetre = 1e-5;
    constexpr double Large = 1e15;
    if (!(std::fabs(metres) < Large)) return false;
    const double beyond = std::fabs(metres - static_cast<double>(static_cast<std::int64_t>(metres)));
    return beyond >= NearWholeMetre && beyond <= 1 - NearWholeMetre;
}

// Where a point's series may take the vector sine and cosine: a relative
// error e in both moves the easting and northing there by no more than
// 3.7e6·e metres (measured over every grid, |φ| ≤ 85°, |λ − λ0| ≤ 0.5
// rad). libmvec's results lie within 4 units in the last place of the
// scalar ones (its test allows 8: e below 2e-15), a move under 1e-8 m;
// with the quick arc's 3e-8 m and the rounding of the series itself
// (terms below 1e7 m, some hundred operations: 1e-7 m), far less than
// the 1e-5 m the guard keeps from a whole metre.
bool VectorTrigSafe(double latitude, double P)
{
    return std::fabs(latitude) <= 85 && std::fabs(P) <= 0.5;
}

}  // namespace

GridMetres TransverseMercator::ForwardToTruncate(double latitude, double longitude) const
{
    // The arc only enters the northing.
    const ForwardTerms quick = Series(latitude, longitude, true);
    if (SafeToTruncate(quick.N)) return {quick.E, quick.N};
    return Forward(latitude, longitude);
}

void TransverseMercator::ForwardToTruncate(const double* latitude, const double* longitude, double* easting,
                                           double* northing, std::size_t count) const
{
    for (std::size_t start = 0; start < count; start += BlockSize) {
        const std::size_t size = count - start < BlockSize ? count - start : BlockSize;
        ForwardBlock(latitude + start, longitude + start, easting + start, northing + start, size);
    }
}

// The series over a block, from the sines and cosines the outputs hold:
// one loop with no call and no branch, which the compiler runs on several
// points per instruction; each point's operations are still those of the
// scalar series, in the same order.
[[gnu::always_inline]] inline void TransverseMercator::SeriesLoop(const double* phi, const double* P, double* easting,
                                                                  double* northing, std::size_t count) const
{
    for (std::size_t i = 0; i < count; ++i) {
        const double sinPhi = easting[i], cosPhi = northing[i];
        const ForwardTerms t = Terms(sinPhi, cosPhi, MeridionalArc(phi[i], sinPhi, cosPhi), P[i]);
        easting[i] = t.E;
        northing[i] = t.N;
    }
}

// Built twice where it can be: for the baseline (two points an
// instruction) and for AVX2 (four). Both give the same bits: vector width
// changes no operation on a point, and AVX2 alone brings no fused
// multiply-add (nor would contraction, which is off, use one).
#if defined(__x86_64__)
[[gnu::target("avx2")]] void TransverseMercator::SeriesBlockAvx2(const double* phi, const double* P, double* easting,
                                                                 double* northing, std::size_t count) const
{
    SeriesLoop(phi, P, easting, northing, count);
}
#endif

void TransverseMercator::SeriesBlock(const double* phi, const double* P, double* easting, double* northing,
                                     std::size_t count) const
{
#if defined(__x86_64__)
    if (__builtin_cpu_supports("avx2")) {
        SeriesBlockAvx2(phi, P, easting, northing, count);
        return;
    }
#endif
    SeriesLoop(phi, P, easting, northing, count);
}

void TransverseMercator::ForwardBlock(const double* latitude, const double* longitude, double* easting,
                                      double* northing, std::size_t count) const
{
    // The library calls first, into the outputs: four points a call where
    // the vector functions are there, the rest a point at a time...
    double phi[BlockSize] = {};  // (cleared only to quiet a false warning: count is at most BlockSize)
    for (std::size_t i = 0; i < count; ++i) phi[i] = DegToRad * latitude[i];
    double* const sinPhi = easting;
    double* const cosPhi = northing;
    const std::size_t vector = VectorSinCos(phi, sinPhi, cosPhi, count);
    for (std::size_t i = vector; i < count; ++i) {
        sinPhi[i] = std::sin(phi[i]);
        cosPhi[i] = std::cos(phi[i]);
    }
    double P[BlockSize];
    for (std::size_t i = 0; i < count; ++i) P[i] = Longitude(longitude[i]);
    // ...then the arithmetic.
    SeriesBlock(phi, P, easting, northing, count);
    // The quick arc only enters the northing; the vector sine and cosine
    // enter both.
    for (std::size_t i = 0; i < count; ++i) {
        const bool safe = i < vector ? VectorTrigSafe(latitude[i], P[i]) && SafeToTruncate(easting[i]) : true;
        if (!safe || !SafeToTruncate(northing[i])) {
            const GridMetres exact = Forward(latitude[i], longitude[i]);
            easting[i] = exact.easting;
            northing[i] = exact.northing;
        }
    }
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

LatLon TransverseMercator::Inverse(double easting, double northing) const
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
        const double latitude = phi * (1 / DegToRad);
        const ForwardTerms f = ForwardSeries(latitude, lambda * (1 / DegToRad));
        // The series took the cosine of φ as it came back from degrees:
        // mostly φ itself, whose cosine it then already has.
        const double cosPhi = DegToRad * latitude == phi ? f.cosPhi : std::cos(phi);
        const double dE = easting - f.E, dN = northing - f.N;
        // ∂E/∂λ and ∂N/∂λ from the series itself; the two along φ follow
        // from conformality through the isometric latitude, dψ/dφ = ρ/(ν cos φ).
        const double P = f.P, P2 = P * P, P4 = P2 * P2;
        const double eLambda = f.IV + 3 * P2 * f.V + 5 * P4 * f.VI;
        const double nLambda = 2 * P * f.II + 4 * P2 * P * f.III + 6 * P4 * P * f.IIIA;
        const double psiPerPhi = f.rho / (f.nu * cosPhi);
        const double ePhi = -psiPerPhi * nLambda, nPhi = psiPerPhi * eLambda;
        const double det = ePhi * nLambda - nPhi * eLambda;
        if (!(std::fabs(det) > 0)) break;
        phi += (dE * nLambda - dN * eLambda) / det;
        lambda += (ePhi * dN - nPhi * dE) / det;
        if (!(std::fabs(dE) + std::fabs(dN) >= SettledStep)) break;
    }
    return {phi, lambda};
}
