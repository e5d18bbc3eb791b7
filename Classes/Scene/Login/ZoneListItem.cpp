/*
 * Builds one table row out of a background, a label and two empty badge sprites, then fills it
 * from the login data by index. The same row can be refreshed for another index at any time, since
 * an update sets the name and both badges anew.
 */
#include "Scene/Login/ZoneListItem.h"

#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/LoginInfo.h"
#include "Scene/Login/ZoneBadge.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr const char* kBackgroundFile = "Texture/NEW/UI_DL_back_03.png";

// Every child sits by its bottom-left corner.
template <class T>
T* placed(T* child, float x, float y)
{
    child->setAnchorPoint(engine::Point(0, 0));
    child->setPosition(engine::Point(x, y));
    return child;
}

} // namespace

ZoneListItem* ZoneListItem::create()
{
    return engine::createAutoreleased<ZoneListItem>();
}

bool ZoneListItem::init()
{
    if (!engine::Node::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    addChild(placed(ToolsUtil::createSpriteFromPath(kBackgroundFile), 0, 0));
    m_name = placed(engine::Label::create("", "Helvetica", 24), 75, 10);
    m_firstBadge = placed(engine::Sprite::create(), 165, 0);
    m_secondBadge = placed(engine::Sprite::create(), 230, 0);
    // addChild makes the row the owner; the members are plain pointers that live as long as the
    // children do.
    addChild(m_name);
    addChild(m_firstBadge);
    addChild(m_secondBadge);
    return true;
}

void ZoneListItem::updateZoneListItemAtIndex(int index)
{
    const Zone* zone = Zone::atIndex(GameDataManager::shareManager()->loginInfo->allZone, index);
    // An index without a zone gives an empty name, and showStatus then hides both badges, so
    // nothing of the row's former zone stays visible.
    m_name->setString(zone ? zone->zoneName.c_str() : "");
    ZoneBadge::showStatus(m_firstBadge, zone, 0,
                          [](int status) { return ZoneBadge::frameOfFile(ZoneBadge::fileForStatus(status)); });
    ZoneBadge::showStatus(m_secondBadge, zone, 1, [](int status) {
        return ZoneBadge::frameOfFile(ZoneBadge::listSecondFileForStatus(status));
    });
}

void ZoneListItem::clearZoneListItem()
{
    m_name->setString("");
}
