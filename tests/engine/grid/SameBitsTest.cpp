// The projection gives the same bits whatever the build target: a copy of
// it built for x86-64-v3, where the compiler could fuse multiplies and
// adds, prints the same results as the build under test.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "SeriesBits.h"

namespace {

std::string OutputOf(const char* program)
{
    std::string output;
    FILE* pipe = ::popen(program, "r");
    if (!pipe) return output;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
    ::pclose(pipe);
    return output;
}

}  // namespace

TEST(SameBits, TheSeriesGiveTheSameBitsBuiltWithFusedMultiplyAdds)
{
#ifdef GRIVA_SERIES_BITS_V3
    __builtin_cpu_init();
    if (!__builtin_cpu_supports("fma") || !__builtin_cpu_supports("avx2"))
        GTEST_SKIP() << "this processor cannot run an x86-64-v3 program";
    const std::string here = SeriesBits();
    const std::string there = OutputOf(GRIVA_SERIES_BITS_V3);
    ASSERT_FALSE(there.empty());
    EXPECT_EQ(there.size(), here.size());
    EXPECT_TRUE(here == there) << "the x86-64-v3 build computes other bits";
#else
    GTEST_SKIP() << "no build target with fused multiply-adds to compare with here";
#endif
}
