#pragma once

namespace engine {

class LayoutPropertyValue;
class Node;
class Ref;

// Implemented by the classes of the game that a layout file binds (screens, rows, pop-ups) and,
// optionally, by the one who reads a file. The reader offers each named node to the target the
// file chose (the file's root or the read's owner); only that target takes it, retaining it.
// Main thread only.
class LayoutMemberAssigner {
public:
    virtual ~LayoutMemberAssigner() = default;

    // True when the member was handled (bound, or knowingly ignored).
    virtual bool assignMember(Ref* target, const char* memberName, Node* node) = 0;
    // A custom property the file gives the node `target`; true when accepted.
    virtual bool assignCustomProperty(Ref* target, const char* propertyName, const LayoutPropertyValue& value);
};

inline bool LayoutMemberAssigner::assignCustomProperty(Ref*, const char*, const LayoutPropertyValue&)
{
    return false;
}

} // namespace engine
