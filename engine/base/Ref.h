#pragma once

#include "engine/base/IndexHome.h"
#include "engine/base/SmallObjectPool.h"

#include <cstddef>
#include <memory>
#include <new>

namespace engine {

// Base of every engine and game object: an intrusive reference count.
// A new object starts with one reference owned by its creator; autorelease() hands that
// reference to the current pool, which the director drains at the end of every frame.
// Main thread only.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Reference counting
    void retain();
    // Deletes the object when the last reference goes.
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return m_referenceCount; }

    // Storage: from the small-object pool, since scenes make and drop objects by the thousand.
    // Its blocks are ordinary system blocks, so the nothrow form's clean-up (a constructor that
    // threw, where the size is not known) gives the block straight back.
    static void* operator new(std::size_t size) { return SmallObjectPool::allocate(size); }
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept
    {
        return SmallObjectPool::tryAllocate(size);
    }
    static void operator delete(void* block, std::size_t size) noexcept { SmallObjectPool::release(block, size); }
    static void operator delete(void* block, const std::nothrow_t&) noexcept { ::operator delete(block); }

protected:
    Ref() = default;

private:
    template <class T>
    friend class WeakRef;
    friend class Scheduler;

    // Lives exactly as long as the object, so a weak holder can tell whether it is still there.
    // Made on first use: most objects are never held weakly.
    std::weak_ptr<const void> lifeToken();

    unsigned int m_referenceCount = 1;
    std::shared_ptr<const void> m_life;
    // The link to the object's timers with the scheduler: bookkeeping, not the object's state.
    mutable IndexHome m_timerHome;
};

// Two-phase construction: construct, init(), hand to the autorelease pool; null when init fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args)
{
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "the pool's blocks have the default alignment");
    T* object = new (std::nothrow) T();
    if (object && object->init(static_cast<Args&&>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// Replaces a retained pointer: retains the new value first, so assigning the same object is safe.
template <class T>
void assignRetained(T*& slot, T* value)
{
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

} // namespace engine
