#include "engine/layout/NodeLoader.h"

#include "engine/scene/Node.h"

namespace engine {

NodeLoader::NodeLoader()
{
    addProperty<Node>("position", [](Node& node, const LayoutValue& value, LayoutReader&) {
        Point position;
        if (!value.toPoint(position)) return false;
        node.setPosition(position);
        return true;
    });
    addProperty<Node>("anchor", [](Node& node, const LayoutValue& value, LayoutReader&) {
        Point anchor;
        if (!value.toPoint(anchor)) return false;
        node.setAnchorPoint(anchor);
        return true;
    });
    addProperty<Node>("size", [](Node& node, const LayoutValue& value, LayoutReader&) {
        Size size;
        if (!value.toSize(size)) return false;
        node.setContentSize(size);
        return true;
    });
    addProperty<Node>("scale", [](Node& node, const LayoutValue& value, LayoutReader&) {
        Point scale;
        if (!value.toScale(scale)) return false;
        node.setScaleX(scale.x);
        node.setScaleY(scale.y);
        return true;
    });
    addProperty<Node>("rotation", [](Node& node, const LayoutValue& value, LayoutReader&) {
        float degrees = 0.0f;
        if (!value.toFloat(degrees)) return false;
        node.setRotation(degrees);
        return true;
    });
    addProperty<Node>("visible", [](Node& node, const LayoutValue& value, LayoutReader&) {
        bool visible = true;
        if (!value.toBool(visible)) return false;
        node.setVisible(visible);
        return true;
    });
    addProperty<Node>("tag", [](Node& node, const LayoutValue& value, LayoutReader&) {
        int tag = 0;
        if (!value.toInt(tag)) return false;
        node.setTag(tag);
        return true;
    });
    addProperty<Node>("z", [](Node& node, const LayoutValue& value, LayoutReader&) {
        int zOrder = 0;
        if (!value.toInt(zOrder)) return false;
        node.setZOrder(zOrder);
        return true;
    });
}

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
