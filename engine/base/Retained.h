#pragma once

#include "engine/base/Ref.h"

namespace engine {

// A member that keeps one reference to what it holds: assigning retains the new object and
// releases the old one, and going away releases it, so no destructor releases members by hand.
// The released reference is taken when the object is assigned, so the holder may go where T is
// only declared. Not copyable; main thread only.
template <class T>
class Retained {
public:
    Retained() = default;
    Retained(const Retained&) = delete;
    Retained& operator=(const Retained&) = delete;
    ~Retained() { drop(); }

    // Retains first, so assigning what is already held is safe.
    Retained& operator=(T* object)
    {
        Ref* reference = object;
        if (reference) reference->retain();
        drop();
        m_object = object;
        m_reference = reference;
        return *this;
    }

    T* get() const { return m_object; }
    operator T*() const { return m_object; }
    T* operator->() const { return m_object; }

private:
    void drop()
    {
        if (m_reference) m_reference->release();
        m_object = nullptr;
        m_reference = nullptr;
    }

    T* m_object = nullptr;
    Ref* m_reference = nullptr;
};

} // namespace engine
