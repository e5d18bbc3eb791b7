#include "engine/ui/ClippingNode.h"

#include "engine/scene/Scissor.h"

namespace engine {

ClippingNode* ClippingNode::create(const Size& viewSize)
{
    return createAutoreleased<ClippingNode>(viewSize);
}

bool ClippingNode::init(const Size& viewSize)
{
    if (!Node::init()) return false;
    setContentSize(viewSize);
    return true;
}

void ClippingNode::visit(Renderer& renderer)
{
    if (!isVisible()) return;
    Scissor::Scope clip(getClippingRect());
    Node::visit(renderer);
}

Rect ClippingNode::windowRectOf(const Node& node, const Size& size)
{
    const Point origin = node.convertToWorldSpace(Point());
    return Rect(origin.x, origin.y, size.width * node.getWorldScaleX(), size.height * node.getWorldScaleY());
}

} // namespace engine
