#pragma once

namespace engine {

class Node;

// True when the node and every ancestor are visible: what menus, buttons and sliders require
// before they take a touch.
bool isVisibleWithAncestors(const Node* node);

} // namespace engine
