#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace testsupport {

// The texts of the toasts shown over the node, oldest first.
std::vector<std::string> toastsOver(const engine::Node* parent);

} // namespace testsupport
