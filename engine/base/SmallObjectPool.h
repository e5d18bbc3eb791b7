#pragma once

#include <cstddef>

namespace engine {

// Keeps the blocks of freed engine objects (nodes, actions, sprite frames: every Ref up to a few
// hundred bytes) for the next object of their size, so a scene of thousands of animated nodes is
// made and torn down without a call into the system allocator per object. Each thread keeps its
// own shelves of ordinary system blocks, so any thread may allocate or free any block. A thread
// keeps at most keptBytesLimit(), the main one gives back once a frame what the frame did not
// need, and every thread gives back all when it ends. Off under AddressSanitizer, which must see
// each free.
class SmallObjectPool {
public:
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kEnabled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr bool kEnabled = false;
#else
    static constexpr bool kEnabled = true;
#endif
#else
    static constexpr bool kEnabled = true;
#endif

    // Throws std::bad_alloc as operator new does.
    static void* allocate(std::size_t size);
    // Null when there is no memory.
    static void* tryAllocate(std::size_t size) noexcept;
    // `size` is the one the block was allocated with.
    static void release(void* block, std::size_t size) noexcept;
    // Hands back the blocks this thread kept since the last call without needing any of them:
    // what a scene that left frees stays for the next one only until the frame after. The
    // director calls it at the end of every frame.
    static void releaseUnused() noexcept;

    // The bytes this thread keeps for reuse.
    static std::size_t keptBytes() noexcept;
    // What a freed object of `size` bytes adds to them; 0 for a size the pool leaves to the system.
    static std::size_t keptBytesFor(std::size_t size) noexcept;
    // The most a thread keeps: the frees of a larger teardown beyond it go to the system.
    static std::size_t keptBytesLimit() noexcept;
};

} // namespace engine
