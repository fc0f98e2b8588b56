// Transverse Mercator conversion of one point between latitude+longitude
// and a grid reference on one of the eight grid systems.
//
// Method: the published Transverse Mercator series as the national
// mapping agencies print them. Forward: the meridional arc M to third
// order in n and the terms I, II, III, IIIA (northing) and IV, V, VI
// (easting). Inverse: the footpoint latitude by iteration on M, then the
// first two terms of each inverse series (VII, VIII for latitude; X, XI
// for longitude).
//
// Accuracy: within 3 degrees of the central meridian the forward series
// agrees with an exact Transverse Mercator to well under a centimetre.
// The two-term inverse series shows in the fifth decimal of a degree far
// from the central meridian. Grid coordinates are whole metres obtained by
// truncation toward zero, never by rounding.
#pragma once

#include <cstdint>

#include "engine/grid/GridTypes.h"
#include "engine/text/Text80.h"

// The working record of one conversion. Every field is a double.
struct GridWork {
    // grid parameters
    double F0 = 0, aF0 = 0, bF0 = 0, phi0 = 0, lambda0 = 0, E0 = 0, N0 = 0;
    // ellipsoid constants
    double n = 0, n2 = 0, n3 = 0, e2 = 0;
    // latitude terms (at φ going forward, at φ' going back)
    double phi = 0, sinPhi = 0, cosPhi = 0, tanPhi = 0, tan2Phi = 0, cos2Phi = 0, cos3Phi = 0;
    // meridional arc: inputs d = φ − φ0 and s = φ + φ0, result M
    double d = 0, s = 0, M = 0;
    // curvature
    double w = 0, nu = 0, rho = 0, eta2 = 0;
    // forward series
    double lambda = 0, P = 0, P2 = 0, P4 = 0;
    double I = 0, II = 0, III = 0, IIIA = 0, IV = 0, V = 0, VI = 0;
    double E = 0, N = 0;
    // inverse series
    double NminusN0 = 0, phiPrime = 0, nu3 = 0, EminusE0 = 0, EminusE0Squared = 0;
    double VII = 0, VIII = 0, X = 0, XI = 0;
    double latitudeDeg = 0, longitudeDeg = 0;
};

constexpr double DegToRad = 0.017453292519943295;  // π/180

// Steps shared by both directions: the grid system's row, then n, n², n³
// and e² from the scaled axes. False for a code outside 1..8.
bool PrepareGridWork(GridWork& work, GridSystem system, std::int32_t centralMeridian);

// Reads n, n², n³, bF0, d and s; writes M.
void MeridionalArc(GridWork& work);
// Reads sin φ, e² and aF0; writes w, ν, ρ and η².
void CurvatureTerms(GridWork& work);
// Reads N, N0, φ0 and aF0; leaves the footpoint latitude φ' in phiPrime.
void FootpointLatitude(GridWork& work);

// Forward series on a prepared record; leaves E and N (metres, unrounded).
void GeographicToGrid(GridWork& work, double latitudeDeg, double longitudeDeg);
// Inverse series on a prepared record; leaves latitudeDeg and longitudeDeg.
void GridToGeographic(GridWork& work, const GridRef& ref);
// The same for an easting and northing in metres that a GridRef may not
// hold (a shifted file's); whole metres give the GridRef's result exactly.
void GridToGeographic(GridWork& work, double easting, double northing);

// Whole metres, truncated toward zero. Values beyond the signed 32-bit
// range saturate at its ends; NaN gives 0.
std::int32_t TruncateToMetres(double metres);

// Direction 0: reads both angle texts and writes the grid reference.
// Any other direction: reads the grid reference and writes the latitude
// and longitude texts in decimal degrees, five decimals, right-aligned
// in ten characters. An unknown grid system code converts nothing: the
// forward direction writes Easting 0 and Northing 0, the inverse empties
// both texts.
void ConvertGrid(GridRef& ref, Text80& latitude, Text80& longitude, GridSystem system,
                 std::int32_t centralMeridian, std::uint8_t direction);
