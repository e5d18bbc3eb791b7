#pragma once

#include "engine/base/Ref.h"
#include "engine/layout/LayoutValue.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

class LayoutAttributes;
class LayoutHandler;
class LayoutReader;
class Node;

// Makes the nodes of one kind or class of a layout file and sets their file properties through
// a table of setters by property name. Each loader adds its kind's setters to its base's; a
// screen's loader derives from its kind's loader and makes its nodes with the screen's create()
// (CustomNodeLoader). Held by a NodeLoaderLibrary; main thread only.
class NodeLoader : public Ref {
public:
    enum class PropertyResult { Set, Unknown, BadValue };

    NodeLoader();
    bool init() { return true; }
    static NodeLoader* loader();

    // The node one file entry becomes; null when it cannot be made.
    virtual Node* createNode(const LayoutAttributes& attributes, LayoutReader& reader);
    // Sets one file property on a node this loader made.
    PropertyResult setProperty(Node& node, const std::string& name, const LayoutValue& value,
                               LayoutReader& reader) const;
    // Attaches a handler the file names on the node; false when the kind takes none.
    virtual bool attachHandler(Node& node, const LayoutHandler& handler, LayoutReader& reader) const;

protected:
    using PropertySetter = std::function<bool(Node& node, const LayoutValue& value, LayoutReader& reader)>;

    // Registers a setter that applies to nodes of class T; on any other node it refuses the value.
    template <class T, class Setter>
    void addProperty(const std::string& name, Setter setter)
    {
        m_setters[name] = [setter](Node& node, const LayoutValue& value, LayoutReader& reader) {
            T* typed = dynamic_cast<T*>(&node);
            return typed != nullptr && setter(*typed, value, reader);
        };
    }
    // A property that createNode consumes: known to the table, set by nothing afterwards.
    void addCreationProperty(const std::string& name);
    // The colour and opacity setters of every kind that has them.
    template <class T>
    void addColorProperties();

private:
    std::unordered_map<std::string, PropertySetter> m_setters;
};

template <class T>
void NodeLoader::addColorProperties()
{
    addProperty<T>("color", [](T& node, const LayoutValue& value, LayoutReader&) {
        Color3B color;
        if (!value.toColor(color)) return false;
        node.setColor(color);
        return true;
    });
    addProperty<T>("opacity", [](T& node, const LayoutValue& value, LayoutReader&) {
        std::uint8_t opacity = 0;
        if (!value.toByte(opacity)) return false;
        node.setOpacity(opacity);
        return true;
    });
}

} // namespace engine
