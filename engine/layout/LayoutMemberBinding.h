#pragma once

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

#include <cstring>
#include <typeinfo>

namespace engine {

class Node;

// Writes the non-fatal assertion line of a member of the wrong kind.
void reportWrongMemberKind(const char* source, const char* memberName, const Node* node, const std::type_info& wanted);

// The usual body of LayoutMemberAssigner::assignMember, one call per member once the target
// is known to be the receiver: when memberName is `wanted`, binds the node into `member`
// (retained, releasing what it held) and answers true. A node that is not a T leaves the
// member null and writes an assertion line naming the source, the member and both kinds.
template <class T>
bool bindLayoutMember(const char* memberName, const char* wanted, Node* node, T*& member, const char* source = "layout")
{
    if (!memberName || std::strcmp(memberName, wanted) != 0) return false;
    T* typed = dynamic_cast<T*>(node);
    if (!typed) reportWrongMemberKind(source, memberName, node, typeid(T));
    assignRetained(member, typed);
    return true;
}

} // namespace engine
