// Sines and cosines of many angles at once, from the C library's vector
// functions (glibc's libmvec, four angles an instruction) where the
// processor has AVX2. Each result is within a few units in the last
// place of std::sin's and std::cos's, but not always the same bits, and
// the bits may change with the processor: for a caller that only needs
// them that close (TransverseMercator::ForwardBlock, behind its
// whole-metre guard).
#pragma once

#include <cstddef>

// Fills sines and cosines for the first angles (radians) of count, a
// multiple of four, and returns how many; 0 where the vector functions
// are not there, and the caller takes them all the scalar way.
std::size_t VectorSinCos(const double* angles, double* sines, double* cosines, std::size_t count);
