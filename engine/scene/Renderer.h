#pragma once

namespace engine {

class Node;

// What the visit step draws with. The director visits the running scene only when a renderer is
// set; headless runs set none, so idle nodes cost nothing per frame. Main thread only.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Called for every visible node in visit order (lower z first, a parent before its
    // non-negative children).
    virtual void draw(Node& node) = 0;
};

} // namespace engine
