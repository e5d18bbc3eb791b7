#pragma once

namespace engine {

class LayoutPropertyValue;
class Node;
class Ref;

// Implemented by a node class that takes custom properties and, optionally, by the one who reads
// a file, whose assigner serves the targets that are not LayoutBound (see LayoutBindings.h, how
// the game's classes bind their members). Main thread only.
class LayoutMemberAssigner {
public:
    virtual ~LayoutMemberAssigner() = default;

    // True when the member was taken.
    virtual bool assignMember(Ref* target, const char* memberName, Node* node);
    // A custom property the file gives the node `target`; true when accepted.
    virtual bool assignCustomProperty(Ref* target, const char* propertyName, const LayoutPropertyValue& value);
};

inline bool LayoutMemberAssigner::assignMember(Ref*, const char*, Node*)
{
    return false;
}

inline bool LayoutMemberAssigner::assignCustomProperty(Ref*, const char*, const LayoutPropertyValue&)
{
    return false;
}

} // namespace engine
