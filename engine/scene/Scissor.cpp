/*
 * Holds one shared clip and a stack of the states it replaced, which push and pop work through
 * last in, first out.
 */
#include "engine/scene/Scissor.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

Scissor& Scissor::instance()
{
    static Scissor scissor;
    return scissor;
}

void Scissor::enable(const Rect& rect)
{
    m_enabled = true;
    m_rect = rect;
}

void Scissor::disable()
{
    m_enabled = false;
    m_rect = Rect();
}

void Scissor::push(const Rect& rect)
{
    // Saved before enable() overwrites it; the flag is saved too, so a pop can return to no clip
    // at all.
    m_saved.push_back(State{m_enabled, m_rect});
    enable(m_enabled ? intersection(m_rect, rect) : rect);
}

void Scissor::pop()
{
    if (m_saved.empty()) {
        logTagged(LogPriority::Warn, "engine", "Scissor: pop without a matching push is ignored");
        return;
    }
    const State outer = m_saved.back();
    m_saved.pop_back();
    m_enabled = outer.enabled;
    m_rect = outer.rect;
}

void Scissor::reset()
{
    m_saved.clear();
    disable();
}

Rect Scissor::intersection(const Rect& first, const Rect& second)
{
    const float left = std::max(first.getMinX(), second.getMinX());
    const float bottom = std::max(first.getMinY(), second.getMinY());
    const float right = std::min(first.getMaxX(), second.getMaxX());
    const float top = std::min(first.getMaxY(), second.getMaxY());
    // Spans 0 to 100 and 150 to 200 give left 150 and right 100: without this case the width would
    // be -50.
    if (right < left || top < bottom) return Rect(left, bottom, 0.0f, 0.0f);
    return Rect(left, bottom, right - left, top - bottom);
}

} // namespace engine
