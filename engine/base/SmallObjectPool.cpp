#include "engine/base/SmallObjectPool.h"

#include <cstdint>
#include <new>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

// Sizes are rounded up to a multiple of kGrain (objects' sizes are multiples of 8, and a system
// block has the default alignment whatever its size); larger objects go to the system.
constexpr std::size_t kGrain = 8;
constexpr std::size_t kLargestPooled = 320;
constexpr std::size_t kShelfCount = kLargestPooled / kGrain;
constexpr std::size_t kKeptBytesLimit = std::size_t(4) << 20;
#if defined(__GLIBC__)
constexpr std::size_t kMergedAfterBytes = std::size_t(256) << 10;
#endif

struct FreeBlock {
    FreeBlock* next;
};

enum class ShelvesState : unsigned char { Unused, Open, Closed };

// One thread's kept blocks, a list per size. Trivially destructible, so it is still there for
// the frees that come while the thread's other objects are destroyed (at exit, for the main one).
struct Shelves {
    FreeBlock* heads[kShelfCount];
    std::uint32_t counts[kShelfCount];
    // The fewest blocks each list held since the last releaseUnused(): those were not needed.
    std::uint32_t leastCounts[kShelfCount];
    std::size_t keptBytes;
    ShelvesState state;
};

thread_local Shelves t_shelves{};

std::size_t bytesOf(std::size_t shelf)
{
    return (shelf + 1) * kGrain;
}

// Hands `count` blocks of the list back to the system, the latest kept first.
void releaseFrom(Shelves& shelves, std::size_t shelf, std::uint32_t count)
{
    FreeBlock*& head = shelves.heads[shelf];
    for (std::uint32_t i = 0; i < count; ++i) {
        FreeBlock* block = head;
        head = block->next;
        ::operator delete(block);
    }
    shelves.counts[shelf] -= count;
    shelves.keptBytes -= count * bytesOf(shelf);
}

// Hands the thread's blocks back when it ends; the thread's later frees go to the system.
struct ShelvesCloser {
    ~ShelvesCloser()
    {
        for (std::size_t shelf = 0; shelf < kShelfCount; ++shelf) {
            releaseFrom(t_shelves, shelf, t_shelves.counts[shelf]);
            t_shelves.leastCounts[shelf] = 0;
        }
        t_shelves.state = ShelvesState::Closed;
    }
};

thread_local ShelvesCloser t_closer;

std::size_t shelfOf(std::size_t size)
{
    return (size - 1) / kGrain;
}

bool pooled(std::size_t size)
{
    return SmallObjectPool::kEnabled && size != 0 && size <= kLargestPooled;
}

// The first block a thread keeps registers the closer, so a thread that never frees one pays nothing.
bool open(Shelves& shelves)
{
    if (shelves.state == ShelvesState::Unused) {
        static_cast<void>(&t_closer);
        shelves.state = ShelvesState::Open;
    }
    return shelves.state == ShelvesState::Open;
}

} // namespace

void* SmallObjectPool::allocate(std::size_t size)
{
    void* block = tryAllocate(size);
    if (!block) throw std::bad_alloc();
    return block;
}

void* SmallObjectPool::tryAllocate(std::size_t size) noexcept
{
    if (!pooled(size)) return ::operator new(size, std::nothrow);
    const std::size_t shelf = shelfOf(size);
    Shelves& shelves = t_shelves;
    FreeBlock* block = shelves.heads[shelf];
    if (!block) return ::operator new(bytesOf(shelf), std::nothrow);
    shelves.heads[shelf] = block->next;
    const std::uint32_t count = --shelves.counts[shelf];
    if (count < shelves.leastCounts[shelf]) shelves.leastCounts[shelf] = count;
    shelves.keptBytes -= bytesOf(shelf);
    return block;
}

void SmallObjectPool::release(void* block, std::size_t size) noexcept
{
    if (!pooled(size)) {
        ::operator delete(block);
        return;
    }
    const std::size_t shelf = shelfOf(size);
    Shelves& shelves = t_shelves;
    if (!open(shelves) || shelves.keptBytes + bytesOf(shelf) > kKeptBytesLimit) {
        ::operator delete(block);
        return;
    }
    auto* kept = static_cast<FreeBlock*>(block);
    kept->next = shelves.heads[shelf];
    shelves.heads[shelf] = kept;
    ++shelves.counts[shelf];
    shelves.keptBytes += bytesOf(shelf);
}

void SmallObjectPool::releaseUnused() noexcept
{
    Shelves& shelves = t_shelves;
    const std::size_t keptBefore = shelves.keptBytes;
    for (std::size_t shelf = 0; shelf < kShelfCount; ++shelf) {
        releaseFrom(shelves, shelf, shelves.leastCounts[shelf]);
        shelves.leastCounts[shelf] = shelves.counts[shelf];
    }
#if defined(__GLIBC__)
    // The blocks of a large scene went back one by one, the smallest of them onto lists that the
    // C library does not merge until it is asked: merged now, the next scene is laid out in one run.
    if (keptBefore - shelves.keptBytes >= kMergedAfterBytes) malloc_trim(0);
#endif
}

std::size_t SmallObjectPool::keptBytes() noexcept
{
    return t_shelves.keptBytes;
}

std::size_t SmallObjectPool::keptBytesFor(std::size_t size) noexcept
{
    return pooled(size) ? bytesOf(shelfOf(size)) : 0;
}

std::size_t SmallObjectPool::keptBytesLimit() noexcept
{
    return kKeptBytesLimit;
}

} // namespace engine
