#include "engine/layout/LayoutMemberAssigner.h"

namespace engine {

LayoutMemberAssigner::~LayoutMemberAssigner() = default;

bool LayoutMemberAssigner::assignMember(Ref*, const char*, Node*)
{
    return false;
}

bool LayoutMemberAssigner::assignCustomProperty(Ref*, const char*, const LayoutPropertyValue&)
{
    return false;
}

} // namespace engine
