/*
 * Sends the friend screen's requests and reads their replies. Flowers, blacklisting and deleting
 * go through sendForPlayer, which stores a code in pending and names this screen as the delegate.
 * When a reply arrives, onExecuteHttpReceiveData offers it to the base class first, then uses
 * pending to pick the decoder, since the friend replies are checked against one and the same
 * command. A successful delete leads to one more request, for the friend list, started from the
 * scheduler.
 */
#include "Scene/Rank/RankFriendDetail.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/FriendData.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/YesNoBox.h"

#include "engine/base/Array.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "FriendService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

HttpConnectManager& connection()
{
    return *HttpConnectManager::shareConnectManager();
}

} // namespace

RankFriendDetail* RankFriendDetail::create()
{
    return engine::createAutoreleased<RankFriendDetail>();
}

void RankFriendDetail::onUserInfoPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (!m_Player) return;
    // The base class sets pending to this screen's kHeroList (6), so the reply is handled in
    // takeSharedReply and does not reach the switch below.
    requestHeroes("Loading......");
}

void RankFriendDetail::onFlowerGivePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    sendForPlayer(kFlowerTarget, &HttpConnectManager::sendFlowerSelectRoleRequest);
}

void RankFriendDetail::onBlackListPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (!m_Player) return;
    // Nothing is sent yet: the box gets this screen and the method to run on a yes. m_Player is
    // kept for the screen's life, so the method still addresses the same player.
    YesNoBox::askFor(this, "将此用户加入黑名单？", YesNoBox::kRankFriendAddToBlackList,
                     engine::callFuncSelector(&RankFriendDetail::sendAddToBlackListRequest));
}

void RankFriendDetail::onDeleteFriendPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (!m_Player) return;
    YesNoBox::askFor(this, "将此用户从好友列表删除？", YesNoBox::kRankFriendDelete,
                     engine::callFuncSelector(&RankFriendDetail::sendDeleteFriendRequest));
}

void RankFriendDetail::sendAddToBlackListRequest()
{
    sendForPlayer(kBlackList, &HttpConnectManager::sendBlackListByUserIdRequest);
}

void RankFriendDetail::sendDeleteFriendRequest()
{
    sendForPlayer(kDeleteFriend, &HttpConnectManager::sendDeleteFriendByUserIdRequest);
}

// The one path for requests that need only the player's id; `send` picks which HttpConnectManager
// method carries it. pending is set before the send because the reply is read by whatever code
// pending holds when it arrives.
void RankFriendDetail::sendForPlayer(int kind, void (HttpConnectManager::*send)(const std::string&, HttpDelegate*))
{
    if (!m_Player) return;
    pending = kind;
    ScenesManager::shareManage()->showLoading("...");
    (connection().*send)(m_Player->userId, this);
}

void RankFriendDetail::showPlayerOnly()
{
    FriendData& friends = *GameDataManager::shareManager()->getFriendData();
    // A list that already holds just this record is left alone, page number included. Otherwise it
    // is rebuilt; m_Player holds its own reference, so he outlives the cleaning even if the list
    // held him too.
    if (friends.getFriendInfoListSize() != 1 || friends.getFriendInfoAt(0) != m_Player.get()) {
        friends.cleanFriendInfoList();
        friends.getFriendInfoList()->addObject(m_Player);
        friends.setPageNo(0);
    }
    // Slot 0 is the only one in a list of one record.
    friendIndex = 0;
}

// Sets pending again, because it still holds kDeleteFriend from the reply that scheduled this
// step. The list is asked from page 1.
void RankFriendDetail::kipStep(float)
{
    pending = kFriendList;
    connection().sendFriendListRequest(this, 1);
}

void RankFriendDetail::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    // Must come before the friend command check, which would drop a hero list reply, as that
    // carries the hero command.
    if (takeSharedReply(header, content)) return;
    if (!connection().checkCommandForHeader(RequestEnum_Command_FriendSerivice, header)) return;
    GameDataManager& hub = *GameDataManager::shareManager();
    // Starts as a failure, so only a decode that reports success can lead to the refresh after a
    // delete.
    FriendEnum_FriendResultTypeBuf result = FriendEnum_FriendResultTypeBuf_FAIL;
    std::string reason;
    switch (pending) {
    case kFriendList: hub.decodeFriendProtoData(content); break;
    case kFlowerTarget:
        if (hub.decodeFlowerGiveInfoData(content)) {
            // The receiver has to be in place before the flower screen opens, as a friend list
            // reply may have refilled the list since this screen was made.
            showPlayerOnly();
            ScenesManager::shareManage()->showFlowerGive(returnTo == TO_RANK ? FlowerReturn::TO_RANK_DETAIL
                                                                             : FlowerReturn::TO_ARENA_RANK_DETAIL);
        }
        break;
    case kBlackList:
        // The reason is shown for a refusal as well as a success; result is not looked at here.
        if (hub.decodeBlackListAddProtoData(content, result, reason)) PopTipsView::showPopMessage(this, reason.c_str());
        break;
    case kDeleteFriend:
        if (!hub.decodeBlackListAddProtoData(content, result, reason)) break;
        PopTipsView::showPopMessage(this, reason.c_str());
        if (result == FriendEnum_FriendResultTypeBuf_SUCCESS) {
            // The refresh is left to the scheduler, so pending is not changed while this reply is
            // still being handled.
            scheduleOnce(engine::scheduleSelector(&RankFriendDetail::kipStep), 0.0f);
        }
        break;
    default: break;
    }
}

void RankFriendDetail::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void RankFriendDetail::onExit()
{
    // Drops a kipStep still waiting, so no friend list request goes out for a screen that has left
    // the stage.
    unscheduleAllSelectors();
    RankPlayerScreen::onExit();
}

const engine::LayoutBindingTable& RankFriendDetail::layoutBindings() const
{
    using T = RankFriendDetail;
    // Built on the first call and shared by later ones. It holds member pointers, not addresses
    // inside one object, so the same table serves any instance. bindShared returns the table it
    // was given, so the chained calls add to `bindings` itself.
    static const auto table = [] {
        engine::LayoutBindings<T> bindings;
        bindShared(bindings)
            .member("m_FlowerGive", &T::m_FlowerGive)
            .member("m_BlackList", &T::m_BlackList)
            .member("m_DeleteFriend", &T::m_DeleteFriend)
            .control("onUserInfoPressed", &T::onUserInfoPressed)
            .control("onFlowerGivePressed", &T::onFlowerGivePressed)
            .control("onBlackListPressed", &T::onBlackListPressed)
            .control("onDeleteFriendPressed", &T::onDeleteFriendPressed);
        return bindings;
    }();
    return table;
}

RankFriendDetailLoader* RankFriendDetailLoader::loader()
{
    return engine::createAutoreleased<RankFriendDetailLoader>();
}

RankFriendDetail* RankFriendDetailLoader::load()
{
    return LayoutLoader::load<RankFriendDetail>(loader());
}
