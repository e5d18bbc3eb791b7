/*
 * Fills one row of the team list with a team taken by index from the shared copy data. The row
 * keeps no team of its own: init stores the pointer to the data holder, the layout binds the
 * widgets, and updateCopyTeamItem looks the team up afresh on each call. That lets a row be filled
 * again for another index, while whatever a call does not overwrite stays as it was shown.
 */
#include "Scene/Copy/CopyTeamItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"

#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include <string>

CopyTeamItem* CopyTeamItem::create()
{
    return engine::createAutoreleased<CopyTeamItem>();
}

bool CopyTeamItem::init()
{
    if (!engine::Node::init()) return false;
    m_CopyData = GameDataManager::shareManager()->getCopyDataManager();
    return true;
}

void CopyTeamItem::updateCopyTeamItem(int index)
{
    const CopyTeam* team = m_CopyData->getCopyMapTeamListIndexAt(index);
    if (!team) return;
    if (m_CopyTeamName) m_CopyTeamName->setString(team->headerName.c_str());
    for (engine::Ref* each : *team->playerList) {
        const auto* member = static_cast<const CopyPlayer*>(each);
        if (member->userId != team->headerUserId) continue;
        // The new sprite only carries the picture's frame over to the bound image; when none can
        // be made, the former head stays.
        if (engine::Sprite* head = ToolsUtil::createSpriteFromPng(member->headSpriteId)) {
            if (m_HeroImage) m_HeroImage->setDisplayFrame(head->displayFrame());
        }
        if (m_CopyTeamLevel) m_CopyTeamLevel->setString(std::to_string(member->level).c_str());
        if (m_CopyTeamMember) {
            // Three members in a team for five give "3/5"; the captain is one of the three, being
            // found in the same list.
            const std::string count =
                std::to_string(team->playerList->count()) + "/" + std::to_string(team->playerMaxCount);
            m_CopyTeamMember->setString(count.c_str());
        }
    }
}

const engine::LayoutBindingTable& CopyTeamItem::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<CopyTeamItem>()
                                  .member("m_HeroImage", &CopyTeamItem::m_HeroImage)
                                  .member("m_CopyTeamName", &CopyTeamItem::m_CopyTeamName)
                                  .member("m_CopyTeamLevel", &CopyTeamItem::m_CopyTeamLevel)
                                  .member("m_CopyTeamMember", &CopyTeamItem::m_CopyTeamMember)
                                  .member("m_BackContent", &CopyTeamItem::m_BackContent);
    return table;
}

CopyTeamItemLoader* CopyTeamItemLoader::loader()
{
    return engine::createAutoreleased<CopyTeamItemLoader>();
}

CopyTeamItem* CopyTeamItemLoader::load()
{
    return LayoutLoader::load<CopyTeamItem>(loader());
}
