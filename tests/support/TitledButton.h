#pragma once

#include <string>

namespace engine {
class ControlButton;
class Node;
} // namespace engine

namespace testsupport {

// The first control button in the tree under `root` whose title reads `title`, for the buttons a
// layout gives no member name; null when there is none.
engine::ControlButton* buttonTitled(engine::Node* root, const std::string& title);

} // namespace testsupport
