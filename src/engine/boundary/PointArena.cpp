#include "engine/boundary/PointArena.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>

namespace {

constexpr std::size_t LargePage = std::size_t{2} << 20;
constexpr std::size_t LargestBlock = std::size_t{64} << 20;

std::size_t RoundUp(std::size_t value, std::size_t step)
{
    return (value + step - 1) / step * step;
}

}  // namespace

PointArena::~PointArena()
{
    for (const Block& block : blocks_) ::munmap(block.start, block.length);
}

void* PointArena::Allocate(std::size_t bytes, std::size_t alignment)
{
    char* start = reinterpret_cast<char*>(RoundUp(reinterpret_cast<std::uintptr_t>(next_), alignment));
    if (!next_ || bytes > static_cast<std::size_t>(end_ - start)) {
        AddBlock(bytes + alignment);
        start = reinterpret_cast<char*>(RoundUp(reinterpret_cast<std::uintptr_t>(next_), alignment));
    }
    next_ = start + bytes;
    return start;
}

// A block starts on a large page's boundary, so that all of it can be
// backed by large pages; the mapping is a page longer to allow for that.
void PointArena::AddBlock(std::size_t atLeast)
{
    blockSize_ = std::max(RoundUp(atLeast, LargePage), std::min(LargestBlock, blockSize_ ? 2 * blockSize_ : LargePage));
    const std::size_t length = blockSize_ + LargePage;
    void* mapped = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    blocks_.push_back({mapped, length});
    next_ = reinterpret_cast<char*>(RoundUp(reinterpret_cast<std::uintptr_t>(mapped), LargePage));
    end_ = next_ + blockSize_;
#ifdef MADV_HUGEPAGE
    ::madvise(next_, blockSize_, MADV_HUGEPAGE);  // a hint: without it, small pages
#endif
}
