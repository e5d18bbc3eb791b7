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
    // Out of line with the setters' table: every screen's loader would compile its destruction.
    ~NodeLoader() override;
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
    // A setter that reads the value with one of LayoutValue's converters (a value it cannot
    // read is refused) and hands it to one member function of T.
    template <class T, class Value, class Member>
    void addValueProperty(const std::string& name, bool (LayoutValue::*convert)(Value&) const, Member set)
    {
        addProperty<T>(name, [convert, set](T& node, const LayoutValue& value, LayoutReader&) {
            Value converted{};
            if (!(value.*convert)(converted)) return false;
            (node.*set)(converted);
            return true;
        });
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
    addValueProperty<T>("color", &LayoutValue::toColor, &T::setColor);
    addValueProperty<T>("opacity", &LayoutValue::toByte, &T::setOpacity);
}

} // namespace engine
