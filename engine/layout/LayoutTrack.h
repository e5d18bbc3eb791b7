#pragma once

#include "engine/layout/LayoutKeyframe.h"

#include <vector>

namespace engine {

class Node;

// The key frames of one property of one node in one timeline. Between two key frames numbers
// move linearly; visibility and the display frame switch at each key. Before the first key the
// property keeps its own value. The node is borrowed: the animation manager keeps it alive.
// Main thread only.
class LayoutTrack {
public:
    enum class Property { Position, Scale, Rotation, Opacity, Color, Visible, Frame };

    // The property a file names ("position", "scale", ...); false for an unknown name.
    static bool propertyNamed(const std::string& name, Property& property);
    // Whether the property can be animated on the node (opacity and colour need a colour, the
    // display frame a sprite or a nine-slice sprite).
    static bool appliesTo(Property property, Node& node);

    LayoutTrack(Node* node, Property property, int sequenceId, std::vector<LayoutKeyframe> keys);

    Node* getNode() const { return m_node; }
    int getSequenceId() const { return m_sequenceId; }
    // Puts the node in the state of `time` seconds into the timeline.
    void apply(float time) const;
    // Remembers the node's present value, which a tween then moves to the first key frame.
    void captureStart();
    // Between the captured value (progress 0) and the first key frame (progress 1).
    void applyTween(float progress) const;

private:
    void applyValues(const LayoutKeyframe& key) const;

    Node* m_node;
    Property m_property;
    int m_sequenceId;
    std::vector<LayoutKeyframe> m_keys;
    LayoutKeyframe m_start;
};

} // namespace engine
