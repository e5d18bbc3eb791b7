/*
 * Supplies two scene nodes for action tests to run on or call back into. One simply stores the
 * opacity and colour set on it, and the other logs its call-backs in the order they arrive. Tests
 * step frames and then read that state back.
 */
#pragma once

#include "engine/scene/Colorable.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace actiontests {

// A node with opacity and colour, as sprites and labels have them.
class ColoredNode : public engine::Node, public engine::Colorable {
public:
    static ColoredNode* create() { return engine::createAutoreleased<ColoredNode>(); }
    std::uint8_t getOpacity() const override { return m_opacity; }
    void setOpacity(std::uint8_t opacity) override { m_opacity = opacity; }
    const engine::Color3B& getColor() const override { return m_color; }
    void setColor(const engine::Color3B& color) override { m_color = color; }

private:
    std::uint8_t m_opacity = 255;
    engine::Color3B m_color;
};

// Records the call-backs it receives.
class Listener : public engine::Node {
public:
    static Listener* create() { return engine::createAutoreleased<Listener>(); }
    ~Listener() override
    {
        // The flag belongs to the test and must outlive this node; null means nobody is watching.
        if (m_destroyed) *m_destroyed = true;
    }
    void plain() { m_calls.push_back("plain"); }
    void withNode(engine::Node* node) { m_calls.push_back("node " + std::to_string(node->getTag())); }
    void withObject(engine::Ref* object) { m_calls.push_back(object ? "object" : "no object"); }
    void withNodeAndObject(engine::Node* node, engine::Ref* object)
    {
        m_calls.push_back("node " + std::to_string(node->getTag()) + (object ? " and object" : " and no object"));
    }
    void removeTarget(engine::Node* node)
    {
        // The node may be freed by this call, so it is not touched afterwards. The push below uses
        // this listener, which must itself survive the removal.
        node->removeFromParent();
        m_calls.push_back("removed");
    }

    std::vector<std::string> m_calls;
    bool* m_destroyed = nullptr;
};

} // namespace actiontests
