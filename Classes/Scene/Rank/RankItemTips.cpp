/*
 * Runs the screen of a player who can still be added as a friend. A press stores its code in
 * pending and sends a request with this screen as delegate; the reply goes through the base class
 * first, and what is left is read as the answer to the friend request. A good answer is recorded
 * in two places, the player record and the ranking entry, because the lists hold objects of their
 * own.
 */
#include "Scene/Rank/RankItemTips.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/ArenaData.h"
#include "Data/FriendData.h"
#include "Data/GameDataManager.h"
#include "Data/RankData.h"
#include "Net/HttpConnectManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "FriendService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>
#include <vector>

RankItemTips* RankItemTips::create()
{
    return engine::createAutoreleased<RankItemTips>();
}

void RankItemTips::onUserInfoPressed(engine::Ref*, unsigned int)
{
    if (!m_Player) return;
    requestHeroes("Loading...");
    MusicUtil::shareManager()->playTouchEffect();
}

void RankItemTips::onAddFriendPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (!m_Player) return;
    // kAddFriend is 0, the value pending also starts with. It differs from the hero and
    // conversation codes, so takeSharedReply returns false for it and the reply is read here.
    pending = kAddFriend;
    HttpConnectManager::shareConnectManager()->sendMessageAddRequest(FriendEnum_FriendRequestType_ADD_FRIEND,
                                                                     m_Player->userId, this);
}

void RankItemTips::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (takeSharedReply(header, content)) return;
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_FriendSerivice, header)) {
        return;
    }
    std::vector<std::string> added;
    FriendEnum_FriendResultTypeBuf result = FriendEnum_FriendResultTypeBuf_FAIL;
    std::string reason;
    // The return value alone decides whether the player counts as added; `added` and `result` are
    // filled for the decoder's sake and not read afterwards.
    if (!GameDataManager::shareManager()->decodeFriendAddData(content, added, result, reason)) return;
    PopTipsView::showPopMessage(this, reason.c_str());
    if (m_Player) m_Player->isFriend = 1;
    markEntryAsFriend();
    // Keeps the request from being sent again from this screen.
    if (m_AddFriend) m_AddFriend->setEnabled(false);
}

// Writes into the live entry of the list named by returnTo, so the opener must have set both
// returnTo and rankIndex. With TO_ARENA_RANK and index 4, arena entry 4 is marked; if no entry is
// found there, nothing changes.
void RankItemTips::markEntryAsFriend()
{
    GameDataManager& hub = *GameDataManager::shareManager();
    if (returnTo == TO_RANK) {
        if (RankUnit* entry = hub.getRankData()->getRankItemAtIndex(rankIndex)) entry->isFriend = true;
    } else if (returnTo == TO_ARENA_RANK) {
        if (ArenaUser* entry = hub.getArenaData()->getRankUserAtIndex(rankIndex)) entry->isFriend = true;
    }
}

void RankItemTips::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

const engine::LayoutBindingTable& RankItemTips::layoutBindings() const
{
    using T = RankItemTips;
    static const auto table = [] {
        engine::LayoutBindings<T> bindings;
        bindShared(bindings)
            .member("m_AddFriend", &T::m_AddFriend)
            .control("onUserInfoPressed", &T::onUserInfoPressed)
            .control("onAddFriendPressed", &T::onAddFriendPressed);
        return bindings;
    }();
    return table;
}

RankItemTipsLoader* RankItemTipsLoader::loader()
{
    return engine::createAutoreleased<RankItemTipsLoader>();
}

RankItemTips* RankItemTipsLoader::load()
{
    return LayoutLoader::load<RankItemTips>(loader());
}
