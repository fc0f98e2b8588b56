// One Transverse Mercator projection: an ellipsoid, a scale factor on the
// central meridian, a true origin and a false origin, taking latitude and
// longitude to easting and northing and back.
//
// Method: the published series as the national mapping agencies print
// them. Forward: the meridional arc M to third order in n and the terms
// I, II, III, IIIA (northing) and IV, V, VI (easting). Inverse: the
// footpoint latitude by iteration on M, then the first two terms of each
// inverse series (VII, VIII for latitude; X, XI for longitude) as a first
// estimate, refined by Newton steps on the forward series until the
// forward series gives the grid reference back to well under a millimetre.
// Newton rather than more terms of the inverse: the refined inverse is
// then the exact inverse of the forward conversion, so a reversed point
// converts forward to the same reference, and it is as good as the
// forward series wherever that is.
//
// Accuracy: over every grid's area of use (UTM: 3°30' either side of the
// meridian, 80°S to 84°N) the forward series agrees with an exact
// Transverse Mercator to a few millimetres, and so does the inverse.
// One Newton step (one forward evaluation) settles points where the
// series is within a few metres; those far from the meridian take two.
// The longitude is taken relative to the central meridian modulo 360°;
// the inverse gives longitudes within -180..180.
//
// An object never changes once built. The constructor works out what
// depends only on the grid (the scaled axes, n, n², n³, e² and the arc's
// coefficients in n); each call works on locals alone, so one object
// serves every point of a run, on any thread. Each constant is the very
// expression the series would otherwise evaluate at every point, so
// holding it changes no result by a single bit.
#pragma once

#include <cstddef>

#include "engine/grid/GridTypes.h"

struct GridSystemParams;

constexpr double DegToRad = 0.017453292519943295;  // π/180

// Easting and northing in metres, before truncation to whole metres.
struct GridMetres {
    double easting = 0;
    double northing = 0;
};

// What the series take from the grid, worked out once.
struct ProjectionConstants {
    double aF0 = 0, bF0 = 0;         // the axes times the scale factor, metres
    double phi0 = 0, lambda0 = 0;    // the true origin, radians
    double E0 = 0, N0 = 0;           // the false origin, metres
    double n = 0, n2 = 0, n3 = 0, e2 = 0;
    // M = (arc1·d − arc2·sin d·cos s + arc3·sin 2d·cos 2s − arc4·sin 3d·cos 3s)·bF0
    double arc1 = 0, arc2 = 0, arc3 = 0, arc4 = 0;
    double oneMinusE2 = 0;  // 1 − e², for ρ
    double perAF0 = 0;      // 1 / aF0, for the footpoint's steps
    double sinPhi0 = 0, cosPhi0 = 0;  // for the arc by the angle-sum identities
};

// The terms of the forward series at one point, as the published worked
// examples list them.
struct ForwardTerms {
    double P = 0;  // λ − λ0, radians
    double nu = 0, rho = 0, eta2 = 0, M = 0;
    double I = 0, II = 0, III = 0, IIIA = 0, IV = 0, V = 0, VI = 0;
    double E = 0, N = 0;  // metres
    double cosPhi = 0;    // cos φ, which the inverse's refinement needs too
};

// The terms of the inverse series at one grid reference.
struct InverseTerms {
    double phiPrime = 0, M = 0;  // the footpoint latitude and its arc
    double nu = 0, rho = 0, eta2 = 0;
    double VII = 0, VIII = 0, X = 0, XI = 0;
    double phi = 0, lambda = 0;  // radians
};

class TransverseMercator {
public:
    // The projection of one grid system's row, about its own λ0.
    explicit TransverseMercator(const GridSystemParams& grid);

    // The same projection about another central meridian (degrees): how
    // a UTM grid takes its zone's meridian.
    [[nodiscard]] TransverseMercator Recentred(double centralMeridian) const;

    // Geographic to grid: degrees in, metres out.
    [[nodiscard]] GridMetres Forward(double latitude, double longitude) const;
    // The same for a caller that truncates to whole metres: those are
    // always Forward's, though the northing's last bits may differ. It
    // takes the meridional arc from the sine and cosine of φ by the
    // angle-sum identities (one library call a point instead of three),
    // which moves the northing by far less than a micrometre; a northing
    // that comes out within 1e-5 m of a whole metre, where such a move
    // could cross it, is worked out again exactly as Forward does.
    [[nodiscard]] GridMetres ForwardToTruncate(double latitude, double longitude) const;
    // The same for count points at once, in a form the compiler
    // vectorises, with the sines and cosines four at a call where the
    // processor can (VectorSinCos.h). Those may move a result's last bits
    // away from the single point's; a coordinate they could move across a
    // whole metre is worked out again exactly, so each truncates to
    // Forward's whole metres all the same.
    static constexpr std::size_t BlockSize = 256;  // points a pass takes
    void ForwardToTruncate(const double* latitude, const double* longitude, double* easting, double* northing,
                           std::size_t count) const;
    // Grid to geographic: metres in, degrees out. Any easting and northing,
    // not only whole metres.
    [[nodiscard]] LatLon Inverse(double easting, double northing) const;

    // Both directions with every term of the series kept.
    [[nodiscard]] ForwardTerms ForwardSeries(double latitude, double longitude) const;
    [[nodiscard]] InverseTerms InverseSeries(double easting, double northing) const;

    [[nodiscard]] const ProjectionConstants& Constants() const { return c_; }

private:
    struct Curvature {
        double nu, rho, eta2;
    };
    struct Footpoint {
        double phiPrime, M;
    };
    struct Refined {
        double phi, lambda;  // radians
    };

    // The meridional arc from φ0 to φ, metres.
    [[nodiscard]] double MeridionalArc(double phi) const;
    // The same from sin φ and cos φ, for ForwardToTruncate.
    [[nodiscard]] double MeridionalArc(double phi, double sinPhi, double cosPhi) const;
    // The arc's terms from sin d, cos d and cos s (d = φ − φ0, s = φ + φ0).
    [[nodiscard]] double ArcTerms(double d, double sinD, double cosD, double cosS) const;
    [[nodiscard]] ForwardTerms Series(double latitude, double longitude, bool arcByIdentities) const;
    // λ − λ0 in radians, from the longitude in degrees.
    [[nodiscard]] double Longitude(double longitude) const;
    // The series from the point's sine and cosine, arc and λ − λ0: no
    // library call, so that a loop of it vectorises.
    [[nodiscard]] ForwardTerms Terms(double sinPhi, double cosPhi, double M, double P) const;
    // The series for at most BlockSize points, from their φ and λ − λ0
    // (radians) and sin φ and cos φ, which easting and northing hold on
    // the way in.
    void SeriesBlock(const double* phi, const double* P, double* easting, double* northing, std::size_t count) const;
    void SeriesBlockAvx2(const double* phi, const double* P, double* easting, double* northing,
                         std::size_t count) const;
    void SeriesLoop(const double* phi, const double* P, double* easting, double* northing, std::size_t count) const;
    // ForwardToTruncate for at most BlockSize points.
    void ForwardBlock(const double* latitude, const double* longitude, double* easting, double* northing,
                      std::size_t count) const;
    // ν and ρ (scaled by F0) and η² at the latitude whose sine is given.
    [[nodiscard]] Curvature CurvatureTerms(double sinPhi) const;
    // The latitude whose arc from φ0 is the northing from N0, within a
    // millimetre, and that arc.
    [[nodiscard]] Footpoint FootpointLatitude(double northing) const;
    // Newton steps from an estimate (radians) towards the point the
    // forward series takes to the grid reference.
    [[nodiscard]] Refined Refine(double easting, double northing, double phi, double lambda) const;

    ProjectionConstants c_;
};
