#pragma once

#include <vector>

#include "engine/base/Rect.h"

namespace engine {

// The window's clip rectangle in design points (origin bottom-left): what a renderer limits its
// drawing to, and what headless tests read. Clipping nodes and scroll views bracket the visit of
// their children with push and pop, so nested clips intersect and the outer clip comes back;
// views with their own bracket use the plain switches. Owned by the engine; main thread only.
class Scissor {
public:
    // Pushes a clip for the life of the scope: the bracket around a clipped visit.
    class Scope {
    public:
        explicit Scope(const Rect& rect) { Scissor::instance().push(rect); }
        ~Scope() { Scissor::instance().pop(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    static Scissor& instance();

    // The plain switches: whether a clip is on, its rectangle, set it, switch it off.
    bool isEnabled() const { return m_enabled; }
    // An empty rectangle while off.
    const Rect& getRect() const { return m_rect; }
    void enable(const Rect& rect);
    void disable();

    // Clips to the rectangle, intersected with the clip already on (a clip that does not meet
    // the outer one shows nothing), and remembers the outer state for pop().
    void push(const Rect& rect);
    // Restores the state before the matching push; an unmatched pop is ignored and logged.
    void pop();
    std::size_t getDepth() const { return m_saved.size(); }

    // Off, with nothing remembered (a test ends, the renderer starts again).
    void reset();

    // The common part of two rectangles; empty, at the origin of neither, when they do not meet.
    static Rect intersection(const Rect& first, const Rect& second);

private:
    struct State {
        bool enabled;
        Rect rect;
    };

    Scissor() = default;

    std::vector<State> m_saved;
    Rect m_rect;
    bool m_enabled = false;
};

} // namespace engine
