#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a screen's tree, the node the director runs. It fills the window: content size
// the window size, anchored at the centre, positioned by its bottom-left corner. Main thread only.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
};

} // namespace engine
