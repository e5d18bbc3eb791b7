#include "engine/layout/NodeLoader.h"

#include "engine/scene/Node.h"

namespace engine {

NodeLoader::NodeLoader()
{
    // setPosition is overloaded, so this setter calls it directly.
    addProperty<Node>("position", [](Node& node, const LayoutValue& value, LayoutReader&) {
        Point position;
        if (!value.toPoint(position)) return false;
        node.setPosition(position);
        return true;
    });
    addValueProperty<Node>("anchor", &LayoutValue::toPoint, &Node::setAnchorPoint);
    addValueProperty<Node>("size", &LayoutValue::toSize, &Node::setContentSize);
    addProperty<Node>("scale", [](Node& node, const LayoutValue& value, LayoutReader&) {
        Point scale;
        if (!value.toScale(scale)) return false;
        node.setScaleX(scale.x);
        node.setScaleY(scale.y);
        return true;
    });
    addValueProperty<Node>("rotation", &LayoutValue::toFloat, &Node::setRotation);
    addValueProperty<Node>("visible", &LayoutValue::toBool, &Node::setVisible);
    addValueProperty<Node>("tag", &LayoutValue::toInt, &Node::setTag);
    addValueProperty<Node>("z", &LayoutValue::toInt, &Node::setZOrder);
}

NodeLoader::~NodeLoader() = default;

NodeLoader* NodeLoader::loader()
{
    return createAutoreleased<NodeLoader>();
}

Node* NodeLoader::createNode(const LayoutAttributes&, LayoutReader&)
{
    return Node::create();
}

void NodeLoader::addCreationProperty(const std::string& name)
{
    m_setters[name] = [](Node&, const LayoutValue&, LayoutReader&) { return true; };
}

NodeLoader::PropertyResult NodeLoader::setProperty(Node& node, const std::string& name, const LayoutValue& value,
                                                   LayoutReader& reader) const
{
    const auto found = m_setters.find(name);
    if (found == m_setters.end()) return PropertyResult::Unknown;
    return found->second(node, value, reader) ? PropertyResult::Set : PropertyResult::BadValue;
}

bool NodeLoader::attachHandler(Node&, const LayoutHandler&, LayoutReader&) const
{
    return false;
}

} // namespace engine
