// Prints SeriesBits() of this build; built with -march=x86-64-v3 for the
// engine's SameBits test.
#include <cstdio>

#include "SeriesBits.h"

int main()
{
    const std::string lines = SeriesBits();
    std::fwrite(lines.data(), 1, lines.size(), stdout);
    return 0;
}
