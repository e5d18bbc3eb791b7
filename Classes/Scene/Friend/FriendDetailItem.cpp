/*
 * Gives the friend card and the blacklist card their buttons, on top of the request cycle in
 * FriendCardItem. Each handler either sends at once or opens a confirm box whose confirm runs a
 * send method; the reply then comes back to the base class, which calls awaitFor to learn its kind
 * and showHub to leave for the right tab. The two classes number their pending actions separately,
 * so a value has meaning only within its own class.
 */
#include "Scene/Friend/FriendDetailItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/FriendData.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Scene/CommonItem/YesNoBox.h"

#include "messageService.pb.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace {

// Going back to the hub asks for the list from its first page, whichever page the cards had
// reached.
constexpr int kFirstPage = 1;

void playTouch()
{
    MusicUtil::shareManager()->playTouchEffect();
}

} // namespace

FriendDetailItem* FriendDetailItem::create()
{
    return engine::createAutoreleased<FriendDetailItem>();
}

void FriendDetailItem::updateTitleAtIndex(int index)
{
    FriendCardItem::updateTitleAtIndex(index);
    const FriendInfo* info = GameDataManager::shareManager()->getFriendData()->getFriendInfoAt(index);
    // The base class has already filled the shared fields, so a layout without the career frame
    // still shows the rest.
    if (!info || !m_Site) return;
    engine::Sprite* frame = ToolsUtil::getSiteSpriteByCareerType(info->careerType);
    if (frame && frame->displayFrame()) m_Site->setDisplayFrame(frame->displayFrame());
}

void FriendDetailItem::onFlowerGivePressed(engine::Ref*, unsigned int)
{
    playTouch();
    // FriendCardScreen::onEnter moves its table to friendIndex, so a card screen entered
    // afterwards opens at this player.
    friendIndex = cardIndex;
    sendForRecord(kFlowerTarget, &HttpConnectManager::sendFlowerSelectRoleRequest);
}

void FriendDetailItem::onSendMsgPressed(engine::Ref*, unsigned int)
{
    playTouch();
    const FriendInfo* info = record();
    // Leaves before the shared flags and the pending action change, so a card without a record
    // alters nothing.
    if (!info) return;
    eIsFromFriend = true;
    friendIndex = cardIndex;
    pendingAction = kConversation;
    ScenesManager::shareManage()->showLoading("Loading ... ");
    // This request also takes a request type and a message type, so it does not fit sendForRecord
    // and repeats its steps here: action first, then overlay, then send.
    HttpConnectManager::shareConnectManager()->sendMessageListWithOneRequest(MessageEnum_RequestType_Get,
                                                                             MessageEnum_MessageType_Private,
                                                                             info->userId, this);
}

void FriendDetailItem::onBlackListPressed(engine::Ref*, unsigned int)
{
    playTouch();
    // Nothing is sent yet. The box gets the card and the selector, and the request goes out only
    // from sendAddToBlackListRequest on confirm.
    askToConfirm("将此用户加入黑名单？", YesNoBox::kFriendAddToBlackList,
                 engine::callFuncSelector(&FriendDetailItem::sendAddToBlackListRequest));
}

void FriendDetailItem::onDeleteFriendPressed(engine::Ref*, unsigned int)
{
    playTouch();
    askToConfirm("将此用户从好友列表删除？", YesNoBox::kFriendDelete,
                 engine::callFuncSelector(&FriendDetailItem::sendDeleteFriendRequest));
}

void FriendDetailItem::onReturnPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    // The hub is not opened here but by showHub, once the reply has been decoded; if the request
    // fails, the card stays on screen.
    pendingAction = kReturnList;
    ScenesManager::shareManage()->showLoading("Loading ... ");
    HttpConnectManager::shareConnectManager()->sendFriendListRequest(this, kFirstPage);
}

void FriendDetailItem::sendAddToBlackListRequest()
{
    // The record is looked up when the player confirms, not when the box opens. A success reply
    // then drops the card through displayNextCell.
    sendForRecord(kAddToBlackList, &HttpConnectManager::sendBlackListByUserIdRequest);
}

void FriendDetailItem::sendDeleteFriendRequest()
{
    sendForRecord(kDeleteFriend, &HttpConnectManager::sendDeleteFriendByUserIdRequest);
}

FriendCardItem::Await FriendDetailItem::awaitFor(int action) const
{
    switch (action) {
    case kFlowerTarget: return Await::kFlowerTarget;
    case kConversation: return Await::kConversation;
    case kReturnList: return Await::kReturnList;
    // Blacklisting and deleting are answered alike, with a result and a reason, so they share one
    // kind; success of either removes the player from the shown list.
    case kAddToBlackList:
    case kDeleteFriend: return Await::kAction;
    case kHeroes: return Await::kHeroes;
    // For an unlisted value the reply only takes down the loading overlay. A new pending action
    // therefore needs its own case here.
    default: return Await::kNothing;
    }
}

void FriendDetailItem::showHub()
{
    ScenesManager::shareManage()->showFriendScene(); // replaces the card screen
}

const engine::LayoutBindingTable& FriendDetailItem::layoutBindings() const
{
    using T = FriendDetailItem;
    // Built on the first call and then shared by all cards of this class; being static, it
    // outlives the call, which returns a reference to it.
    static const auto table = [] {
        engine::LayoutBindings<T> own;
        // bindShared returns the same table it was given, so the whole chain adds to own. The
        // delete button itself is bound there, but its handler is bound here because each card
        // class has its own.
        bindShared(own)
            .member("m_Site", &T::m_Site)
            .member("m_SendMsg", &T::m_SendMsg)
            .member("m_FlowerGive", &T::m_FlowerGive)
            .member("m_BlackList", &T::m_BlackList)
            .control("onFlowerGivePressed", &T::onFlowerGivePressed)
            .control("onSendMsgPressed", &T::onSendMsgPressed)
            .control("onBlackListPressed", &T::onBlackListPressed)
            .control("onDeleteFriendPressed", &T::onDeleteFriendPressed)
            .menu("onReturnPressed", &T::onReturnPressed);
        return own;
    }();
    return table;
}

FriendDetailItemLoader* FriendDetailItemLoader::loader()
{
    return engine::createAutoreleased<FriendDetailItemLoader>();
}

FriendDetailItem* FriendDetailItemLoader::load()
{
    return LayoutLoader::load<FriendDetailItem>(loader());
}

BlackListDetailItem* BlackListDetailItem::create()
{
    return engine::createAutoreleased<BlackListDetailItem>();
}

void BlackListDetailItem::updateTitleAtIndex(int index)
{
    FriendCardItem::updateTitleAtIndex(index);
    const FriendInfo* info = GameDataManager::shareManager()->getFriendData()->getFriendInfoAt(index);
    // Set in both directions, since a card may be filled again for another player: one hidden for
    // a stranger must show the button again for a friend.
    if (info && m_DeleteFriend) m_DeleteFriend->setVisible(info->isFriend != 0);
}

void BlackListDetailItem::onCancelBlackListPressed(engine::Ref*, unsigned int)
{
    askToConfirm("将此用户黑名单删除？", YesNoBox::kBlackListCancel,
                 engine::callFuncSelector(&BlackListDetailItem::sendCancelBlackListRequest));
}

void BlackListDetailItem::onDeleteFriendPressed(engine::Ref*, unsigned int)
{
    // Sends the same delete request as the friend card, but under this class's own confirm code
    // and pending action.
    askToConfirm("将此用户从好友删除？", YesNoBox::kBlackListDeleteFriend,
                 engine::callFuncSelector(&BlackListDetailItem::sendDeleteFriendRequest));
}

void BlackListDetailItem::onCloseButtonPressed(engine::Ref*, unsigned int)
{
    requestBlackList();
}

void BlackListDetailItem::onReturnPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    requestBlackList();
}

// Shared by close and return, which differ only in the sound. The reply is read as kReturnList,
// and a good one opens the hub on the blacklist tab.
void BlackListDetailItem::requestBlackList()
{
    pendingAction = kReturnList;
    ScenesManager::shareManage()->showLoading("Loading ... ");
    HttpConnectManager::shareConnectManager()->sendFriendBlackListRequest(this, kFirstPage);
}

void BlackListDetailItem::sendCancelBlackListRequest()
{
    // Uses the base class's send, so the user id comes from the record at cardIndex and the reply
    // returns to this card.
    sendForRecord(kCancelBlackList, &HttpConnectManager::sendCancelBlackListByUserIdRequest);
}

void BlackListDetailItem::sendDeleteFriendRequest()
{
    sendForRecord(kDeleteFriend, &HttpConnectManager::sendDeleteFriendByUserIdRequest);
}

// The values are this class's own: kReturnList is 3 here but 1 on the friend card. The value 1 is
// not used here and falls to kNothing.
FriendCardItem::Await BlackListDetailItem::awaitFor(int action) const
{
    switch (action) {
    case kCancelBlackList:
    case kDeleteFriend: return Await::kAction;
    case kReturnList: return Await::kReturnList;
    case kHeroes: return Await::kHeroes;
    default: return Await::kNothing;
    }
}

void BlackListDetailItem::showHub()
{
    ScenesManager::shareManage()->showFriendSceneWithBlackListClicked(); // replaces the card screen
}

const engine::LayoutBindingTable& BlackListDetailItem::layoutBindings() const
{
    using T = BlackListDetailItem;
    // Like the friend card's table, made once per class. The names are the keys under which
    // members and handlers are bound, so renaming one here must go with the layout.
    static const auto table = [] {
        engine::LayoutBindings<T> own;
        bindShared(own)
            .member("m_CancelBlackList", &T::m_CancelBlackList)
            .member("m_Close", &T::m_Close)
            .control("onCancelBlackListPressed", &T::onCancelBlackListPressed)
            .control("onDeleteFriendPressed", &T::onDeleteFriendPressed)
            .control("onCloseButtonPressed", &T::onCloseButtonPressed)
            .menu("onReturnPressed", &T::onReturnPressed);
        return own;
    }();
    return table;
}

BlackListDetailItemLoader* BlackListDetailItemLoader::loader()
{
    return engine::createAutoreleased<BlackListDetailItemLoader>();
}

BlackListDetailItem* BlackListDetailItemLoader::load()
{
    return LayoutLoader::load<BlackListDetailItem>(loader());
}
