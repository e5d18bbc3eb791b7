/*
 * Creates battle actions and looks up their target sites by index.
 */
#include "Data/SingleAction.h"

#include "battleService.pb.h"

SingleAction* SingleAction::create()
{
    return engine::createAutoreleased<SingleAction>();
}

SiteID SingleAction::getActionTargetAt(int index) const
{
    // With two targets, 0 and 1 give a site, while -1 and 2 give NoneSite.
    if (index < 0 || static_cast<std::size_t>(index) >= m_targets.size()) return NoneSite;
    return m_targets[static_cast<std::size_t>(index)];
}
