// Memory for a collected boundary's points, handed out in order from
// large blocks and given back all at once when the last segment using it
// goes. On Linux the blocks ask for 2 MB pages: the system's first touch
// of fresh memory costs far more than the collecting itself, and a
// million points (16 MB) take 8 such touches instead of 4000.
//
// ArenaAllocator serves a std::vector from an arena it shares the
// ownership of, so a segment's points stay valid however the segment is
// copied, moved or assigned; a default one uses plain new and delete.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

class PointArena {
public:
    PointArena() = default;
    ~PointArena();
    PointArena(const PointArena&) = delete;
    PointArena& operator=(const PointArena&) = delete;

    void* Allocate(std::size_t bytes, std::size_t alignment);

private:
    struct Block {
        void* start;
        std::size_t length;
    };
    void AddBlock(std::size_t atLeast);

    std::vector<Block> blocks_;
    char* next_ = nullptr;
    char* end_ = nullptr;
    std::size_t blockSize_ = 0;  // of the last block; each next one doubles, to a cap
};

template <class T>
class ArenaAllocator {
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::true_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    ArenaAllocator() noexcept = default;
    explicit ArenaAllocator(std::shared_ptr<PointArena> arena) noexcept : arena_(std::move(arena)) {}
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& other) noexcept : arena_(other.Arena())
    {
    }

    T* allocate(std::size_t count)
    {
        if (!arena_) return std::allocator<T>().allocate(count);
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(arena_->Allocate(count * sizeof(T), alignof(T)));
    }
    void deallocate(T* pointer, std::size_t count) noexcept
    {
        if (!arena_) std::allocator<T>().deallocate(pointer, count);
    }
    const std::shared_ptr<PointArena>& Arena() const noexcept { return arena_; }

    template <class U>
    friend bool operator==(const ArenaAllocator& a, const ArenaAllocator<U>& b) noexcept
    {
        return a.Arena() == b.Arena();
    }

private:
    std::shared_ptr<PointArena> arena_;
};
