#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A full-window container that screens derive from: content size the window size, anchored at
// the centre, positioned by its bottom-left corner. Input switches and their registration hooks
// are added by the touch layer. Main thread only.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
};

} // namespace engine
