#include "engine/grid/VectorSinCos.h"

#if defined(__x86_64__) && defined(__GLIBC__)

#include <immintrin.h>

// The four-lane functions exist in libmvec for AVX2 only, and take and
// give AVX registers: declared, and called, with AVX2 enabled.

extern "C" {
[[gnu::target("avx2")]] __m256d _ZGVdN4v_sin(__m256d angles);
[[gnu::target("avx2")]] __m256d _ZGVdN4v_cos(__m256d angles);
}

namespace {

[[gnu::target("avx2")]] std::size_t FourAtATime(const double* angles, double* sines, double* cosines,
                                                 std::size_t count)
{
    std::size_t i = 0;
    for (; count - i >= 4; i += 4) {
        const __m256d four = _mm256_loadu_pd(angles + i);
        _mm256_storeu_pd(sines + i, _ZGVdN4v_sin(four));
        _mm256_storeu_pd(cosines + i, _ZGVdN4v_cos(four));
    }
    return i;
}

}  // namespace

std::size_t VectorSinCos(const double* angles, double* sines, double* cosines, std::size_t count)
{
    if (!__builtin_cpu_supports("avx2")) return 0;
    return FourAtATime(angles, sines, cosines, count);
}

#else

std::size_t VectorSinCos(const double*, double*, double*, std::size_t)
{
    return 0;
}

#endif
