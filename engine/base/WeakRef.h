#pragma once

#include "engine/base/Ref.h"

#include <memory>

namespace engine {

// Points at an object without keeping it alive: get() gives null once the object is gone. For
// holders that must not make a cycle with what they point at. Main thread only.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    explicit WeakRef(T* object) { reset(object); }

    void reset(T* object)
    {
        m_object = object;
        m_life = object ? static_cast<Ref*>(object)->lifeToken() : std::weak_ptr<const void>();
    }

    // The object, or null when none was given or it is gone.
    T* get() const { return m_life.expired() ? nullptr : m_object; }
    // An object was given and is gone since.
    bool isGone() const { return m_object && m_life.expired(); }

private:
    T* m_object = nullptr;
    std::weak_ptr<const void> m_life;
};

} // namespace engine
