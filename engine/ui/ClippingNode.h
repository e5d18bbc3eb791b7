#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A container that draws its children only inside its own rectangle (origin and content size
// taken into the window): scroll-bar tracks, marquee strips, list frames. It takes no touch.
// Inside another clip the two rectangles intersect, and the outer clip is back after the visit.
// Main thread only.
class ClippingNode : public Node {
public:
    static ClippingNode* create(const Size& viewSize);
    bool init(const Size& viewSize);

    // The clip rectangle in window coordinates (design points, origin bottom-left).
    Rect getClippingRect() const { return windowRectOf(*this, getContentSize()); }
    void visit(Renderer& renderer) override;

    // The rectangle at the window position of the node's origin whose size is `size` times the
    // node's scale and every ancestor's: what a clip of that node covers.
    static Rect windowRectOf(const Node& node, const Size& size);

protected:
    ClippingNode() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
};

} // namespace engine
