/*
 * Runs one player card through a request cycle. A button handler stores a pending action, raises
 * the loading overlay and sends; the reply handler asks the derived card, through awaitFor, what
 * that action awaits and picks the decoder to match. Player data is not kept in the card: it is
 * looked up in the shared FriendData by index each time, so an index without a record makes an
 * operation do nothing. A successful removal drops the record there and has the surrounding
 * FriendCardScreen reload and move.
 */
#include "Scene/Friend/FriendCardItem.h"

#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/FriendData.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartnerDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/Friend/FriendCardScreen.h"
#include "Scene/Message/PrivateConversation.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "FriendService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <algorithm>
#include <string>

namespace {

constexpr float kFigureHeight = 300.0f;
const engine::Size kSignatureBox(360.0f, 54.0f);

FriendData& friends()
{
    return *GameDataManager::shareManager()->getFriendData();
}

HttpConnectManager& connection()
{
    return *HttpConnectManager::shareConnectManager();
}

void showNumber(engine::Label* label, long long number)
{
    if (label) label->setString(std::to_string(number).c_str());
}

} // namespace

// Works from the index passed in rather than cardIndex, because a card is filled by its screen's
// fillCard while cardIndex is only taken in onEnter.
void FriendCardItem::updateTitleAtIndex(int index)
{
    const FriendInfo* info = friends().getFriendInfoAt(index);
    if (!info) return;
    engine::Sprite* figure = ToolsUtil::createSpriteFromPng(info->spriteId);
    if (m_Image && figure && figure->displayFrame()) {
        m_Image->setDisplayFrame(figure->displayFrame());
        const float height = m_Image->getContentSize().height;
        // Scales every figure to the same height: a frame 600 high gets 300 / 600 = 0.5, one 150
        // high gets 2. The height is read after the frame is swapped, and zero is kept out of the
        // division.
        if (height > 0) m_Image->setScale(kFigureHeight / height);
    }
    showNumber(m_Level, info->level);
    if (m_Nick) m_Nick->setString(info->nick.c_str());
    if (m_Realm) m_Realm->setString(info->realm.c_str());
    showNumber(m_Reputation, info->userReputation);
    showNumber(m_CombatPower, info->combatPower);
    if (m_Signature) m_Signature->setString(info->signature.c_str());
}

FriendInfo* FriendCardItem::record() const
{
    return friends().getFriendInfoAt(cardIndex);
}

int FriendCardItem::cellIndex() const
{
    // Only a direct parent counts as the cell; a card placed anywhere else answers with the index
    // it entered with.
    auto* cell = dynamic_cast<CUITableViewCell*>(getParent());
    return cell ? static_cast<int>(cell->getIdx()) : cardIndex;
}

// The member pointer lets one routine serve each request that takes just a user id and a delegate.
// Without a record it returns before the overlay is shown, since no reply would come to dismiss
// it.
void FriendCardItem::sendForRecord(int action, void (HttpConnectManager::*send)(const std::string&, HttpDelegate*))
{
    const FriendInfo* info = record();
    if (!info) return;
    pendingAction = action;
    ScenesManager::shareManage()->showLoading("Loading ... ");
    (connection().*send)(info->userId, this);
}

void FriendCardItem::askToConfirm(const char* question, int code, engine::CallFuncSelector operation)
{
    YesNoBox::askFor(this, question, static_cast<YesNoBox::YesNoBoxEnum>(code), operation);
}

void FriendCardItem::displayNextCell()
{
    // The reload below may recycle this card's cell while its reply is still being handled.
    engine::Retained<FriendCardItem> kept;
    // Holds a reference for the rest of the method, so the members read after the reload still
    // belong to a live object.
    kept = this;
    int position = cellIndex();
    friends().removeFriendInfoAt(position);
    const int count = friends().getFriendInfoListSize();
    if (count == 0) {
        showHub(); // replaces the card screen
        return;
    }
    // The next player slides into the freed place, so the position usually stays. Removing index 1
    // of 5 shows index 1 again; removing index 4 of 5 leaves 4 records, and min(4, 3) shows index
    // 3.
    position = std::min(position, count - 1);
    // Relies on the table being a direct child of its screen, as FriendCardScreen::onEnter adds
    // it.
    auto* screen = cardTable ? dynamic_cast<FriendCardScreen*>(cardTable->getParent()) : nullptr;
    if (!screen) return;
    // The reload comes first so that the table has dropped the removed card before it is moved to
    // a position in the shortened list.
    screen->friendListSafeReload();
    screen->friendListSafeMoveToIndex(position);
}

void FriendCardItem::onUserInfoPressed(engine::Ref*, unsigned int)
{
    const FriendInfo* info = record();
    if (!info) return;
    pendingAction = heroesAction();
    GameDataManager::shareManager()->getHeroPartnerDataManager()->setOtherUserId(info->userId);
    ScenesManager::shareManage()->showLoading("Loading ... ");
    connection().sendHeroPartnerListByOtherRequest(this, info->userId);
}

void FriendCardItem::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    // Despite its name this is the data manager whose decoders take the reply; showHub() below is
    // what opens the friend hub.
    GameDataManager& hub = *GameDataManager::shareManager();
    // The numbers differ between the card classes, so they are translated first: 2 is blacklisting
    // on a friend card and deleting on a blacklist card, and both become kAction.
    switch (awaitFor(pendingAction)) {
    case Await::kHeroes:
        if (!connection().checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
        if (hub.getHeroPartnerDataManager()->decodeGetHeroPartnerList(content)) {
            ScenesManager::shareManage()->showPartnerSceneByOther(); // replaces the card screen
        }
        break;
    case Await::kFlowerTarget:
        if (!connection().checkCommandForHeader(RequestEnum_Command_FriendSerivice, header)) return;
        if (hub.decodeFlowerGiveInfoData(content)) {
            ScenesManager::shareManage()->showFlowerGive(FlowerReturn::TO_FRIEND_DETAIL); // replaces the card screen
        }
        break;
    case Await::kReturnList:
        if (!connection().checkCommandForHeader(RequestEnum_Command_FriendSerivice, header)) return;
        if (hub.decodeFriendProtoData(content)) showHub(); // replaces the card screen
        break;
    case Await::kAction: {
        if (!connection().checkCommandForHeader(RequestEnum_Command_FriendSerivice, header)) return;
        // Starts as a failure, so the card is dropped only when the decoded reply says success.
        FriendEnum_FriendResultTypeBuf result = FriendEnum_FriendResultTypeBuf_FAIL;
        std::string reason;
        if (!hub.decodeBlackListAddProtoData(content, result, reason)) return;
        if (result == FriendEnum_FriendResultTypeBuf_SUCCESS) {
            displayNextCell();
        } else {
            // A refusal shows the server's reason and leaves record and card in place.
            WindowsTips::showMessageBox(reason.c_str());
        }
        break;
    }
    case Await::kConversation: PrivateConversation::openFromReply(header, content); break;
    case Await::kNothing: break;
    }
}

void FriendCardItem::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void FriendCardItem::onEnter()
{
    engine::Layer::onEnter();
    cardIndex = cellIndex();
    if (m_Signature) m_Signature->setDimensions(kSignatureBox);
}

void FriendCardItem::onExit()
{
    engine::Layer::onExit();
    // Requests hand over this card as a plain delegate pointer, so it is withdrawn once the card
    // leaves the stage.
    connection().getHttpConnector()->removeHttpDelegate(this);
}
