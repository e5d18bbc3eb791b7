#pragma once

#include "engine/base/Selectors.h"
#include "engine/ui/Control.h"

namespace engine {

// Turns the handler names of a layout file into member functions of the target the file chose.
// A name the target does not know gives null, and the node then has no handler. The file's
// names need not be the method names, and one method may serve several names. Main thread only.
class LayoutSelectorResolver {
public:
    virtual ~LayoutSelectorResolver() = default;

    // Menu-item handlers take the sender.
    virtual ObjectSelector resolveMenuItemSelector(Ref* target, const char* selectorName);
    // Control handlers take the sender and the event that fired.
    virtual ControlSelector resolveControlSelector(Ref* target, const char* selectorName);
};

inline ObjectSelector LayoutSelectorResolver::resolveMenuItemSelector(Ref*, const char*)
{
    return nullptr;
}

inline ControlSelector LayoutSelectorResolver::resolveControlSelector(Ref*, const char*)
{
    return nullptr;
}

} // namespace engine
