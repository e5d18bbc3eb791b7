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
    // Out of line, as the defaults are: the table of virtual functions is compiled once.
    virtual ~LayoutMemberAssigner();

    // True when the member was taken.
    virtual bool assignMember(Ref* target, const char* memberName, Node* node);
    // A custom property the file gives the node `target`; true when accepted.
    virtual bool assignCustomProperty(Ref* target, const char* propertyName, const LayoutPropertyValue& value);
};

} // namespace engine
