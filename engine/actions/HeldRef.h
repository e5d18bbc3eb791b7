#pragma once

#include "engine/base/Ref.h"
#include "engine/base/WeakRef.h"

namespace engine {

// What a call-back calls or passes on: retained while its action runs, only pointed at between
// runs (so a screen that keeps the action makes no cycle with it), and taken back for a new run
// while it still lives. Main thread only.
class HeldRef {
public:
    HeldRef() = default;
    HeldRef(const HeldRef&) = delete;
    HeldRef& operator=(const HeldRef&) = delete;
    ~HeldRef() { letGo(); }

    // Points at the object (null allowed) and holds it.
    void set(Ref* object)
    {
        letGo();
        m_known.reset(object);
        hold();
    }
    void hold()
    {
        if (m_held) return;
        m_held = m_known.get();
        if (m_held) m_held->retain();
    }
    void letGo()
    {
        // Cleared before the release, whose destructors may reach the holder again.
        Ref* held = m_held;
        m_held = nullptr;
        if (held) held->release();
    }

    // The object while it lives; null when none was given or it is gone.
    Ref* get() const { return m_held ? m_held : m_known.get(); }
    // An object was given and is gone since.
    bool isGone() const { return !m_held && m_known.isGone(); }

private:
    Ref* m_held = nullptr;
    WeakRef<Ref> m_known;
};

} // namespace engine
