/*
 * Fills one table row from a player's record. The loader reads the layout and binds its named
 * nodes to the members through layoutBindings, after which updateTitleAtIndex writes the record
 * into them. Each node is checked before use, so a layout without one of them still gives a
 * working row.
 */
#include "Scene/Friend/FriendListItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/StringUtil.h"
#include "AppShell/ToolsUtil.h"
#include "Data/FriendData.h"
#include "Data/GameDataManager.h"

#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace {

constexpr const char* kOfflineBackground = "Texture/NEW/UI_back_04_AN.png";

} // namespace

FriendListItem* FriendListItem::create()
{
    return engine::createAutoreleased<FriendListItem>();
}

void FriendListItem::updateTitleAtIndex(int index)
{
    const FriendInfo* info = GameDataManager::shareManager()->getFriendData()->getFriendInfoAt(index);
    if (!info) return;
    // A missing picture or frame leaves the head as the layout drew it.
    if (engine::Sprite* head = ToolsUtil::createSpriteFromPng(info->headSpriteId)) {
        if (m_Image && head->displayFrame()) m_Image->setDisplayFrame(head->displayFrame());
    }
    if (m_Level) m_Level->setString(("Lv" + std::to_string(info->level)).c_str());
    if (m_Nick) m_Nick->setString(info->nick.c_str());
    if (m_Copy) m_Copy->setString(info->taskPross.c_str());
    // The dark background is put on for offline and not taken off for online, so the method
    // expects a freshly loaded row, which FriendScene::tableCellAtIndex gives it.
    if (info->onLine == 0 && m_BackContent) {
        // Setting a frame may resize the sprite to that frame, so the laid-out size is read before
        // and put back after.
        const engine::Size size = m_BackContent->getContentSize();
        if (engine::Sprite* dark = engine::Sprite::create(kOfflineBackground)) {
            m_BackContent->setSpriteFrame(dark->displayFrame());
            m_BackContent->setContentSize(size);
        }
    }
    std::string login;
    StringUtil::getTimeString(info->lastLoginTime, login);
    if (m_Login) m_Login->setString(("上次登录:" + login).c_str());
}

const engine::LayoutBindingTable& FriendListItem::layoutBindings() const
{
    using T = FriendListItem;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Level", &T::m_Level)
                                  .member("m_Nick", &T::m_Nick)
                                  .member("m_Login", &T::m_Login)
                                  .member("m_Copy", &T::m_Copy)
                                  .member("m_Image", &T::m_Image)
                                  .member("m_BackContent", &T::m_BackContent);
    return table;
}

FriendListItemNodeLoader* FriendListItemNodeLoader::loader()
{
    return engine::createAutoreleased<FriendListItemNodeLoader>();
}

FriendListItem* FriendListItemNodeLoader::load()
{
    return LayoutLoader::load<FriendListItem>(loader());
}
