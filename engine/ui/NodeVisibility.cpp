/*
 * Walks up the parents and stops at the first hidden node; null counts as not visible.
 */
#include "engine/ui/NodeVisibility.h"

#include "engine/scene/Node.h"

namespace engine {

bool isVisibleWithAncestors(const Node* node)
{
    for (const Node* current = node; current; current = current->getParent()) {
        if (!current->isVisible()) return false;
    }
    return node != nullptr;
}

} // namespace engine
