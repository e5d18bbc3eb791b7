#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace testsupport {

// The children of the node that are of kind T, in child order.
template <class T>
std::vector<T*> childrenOf(const engine::Node* parent)
{
    std::vector<T*> found;
    for (engine::Node* child : parent->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    }
    return found;
}

} // namespace testsupport
