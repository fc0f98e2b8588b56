/*
 * Raises glibc's heap trim threshold for an object's lifetime and sets it to 128 KiB after; other
 * C libraries get empty bodies.
 */
#include "gis/HeapKeeping.h"

#include <cstdlib>  // tells __GLIBC__

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr int KeptWhileExporting = 64 << 20;
constexpr int GlibcDefault = 128 << 10;

}  // namespace

HeapKeeping::HeapKeeping()
{
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, KeptWhileExporting);
#endif
}

HeapKeeping::~HeapKeeping()
{
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, GlibcDefault);
#endif
}
