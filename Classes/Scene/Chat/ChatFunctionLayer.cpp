/*
 * Offers actions on the one player that showPlayer takes from the first friend record when the box
 * enters the stage. A method that sends a request first notes in m_Awaited which answer it
 * expects, and onExecuteHttpReceiveData uses that note to choose the decoder. Blacklisting goes
 * through a confirm box first, which calls back into sendIgnoreRequest. Accepted friend and
 * blacklist answers are written to the player record, and to the guild member when the box came
 * from the guild tab.
 */
#include "Scene/Chat/ChatFunctionLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueUserData.h"
#include "Data/FriendData.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/RecordList.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/Message/PrivateConversation.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

#include "FriendService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <vector>

namespace {

// Key into the text data, not the question itself.
constexpr const char* kIgnoreQuestion = "Chat_AddTo_BlackList";

HttpConnectManager& connection()
{
    return *HttpConnectManager::shareConnectManager();
}

// Takes long long so that ids and power values of different widths share one path. The temporary
// string lives until setString returns, so passing its c_str is valid.
void showNumber(engine::Label* label, long long number)
{
    if (label) label->setString(std::to_string(number).c_str());
}

void turnOff(engine::ControlButton* button)
{
    if (button) button->setEnabled(false);
}

} // namespace

ChatFunctionLayer* ChatFunctionLayer::create()
{
    return engine::createAutoreleased<ChatFunctionLayer>();
}

void ChatFunctionLayer::onSendMsgPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (!m_Player) return;
    // m_Awaited holds a single action, so a later press replaces this one.
    m_Awaited = kConversation;
    PrivateConversation::request(m_Player->userId, this);
}

void ChatFunctionLayer::onUserInfoPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (!m_Player) return;
    m_Awaited = kHeroView;
    // The same manager decodes the reply later, so it is told whose heroes are coming before the
    // request is sent.
    GameDataManager::shareManager()->getHeroPartnerDataManager()->setOtherUserId(m_Player->userId);
    ScenesManager::shareManage()->showLoading("Loading...");
    connection().sendHeroPartnerListByOtherRequest(this, m_Player->userId);
}

void ChatFunctionLayer::onAddFriendPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (!m_Player) return;
    m_Awaited = kAddFriend;
    connection().sendMessageAddRequest(FriendEnum_FriendRequestType_ADD_FRIEND, m_Player->userId, this);
}

void ChatFunctionLayer::onIgnorePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (!m_Player) return;
    YesNoBox* box = YesNoBoxNodeLoader::load();
    // Without the confirm box nothing is sent; there is no unconfirmed way to the blacklist.
    if (!box) return;
    box->setQuestion(GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(kIgnoreQuestion));
    box->setRequestCmd(YesNoBox::kChatIgnore);
    // The box keeps this one alive while it is open.
    box->setAskingObject(this, engine::callFuncSelector(&ChatFunctionLayer::sendIgnoreRequest));
    ScenesManager::shareManage()->addSubLayer(box);
}

void ChatFunctionLayer::onSurePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

// Called by selector without arguments, so the player is read from m_Player and tested again. The
// awaited action is set only here: opening the question and declining it leaves an earlier wait as
// it was.
void ChatFunctionLayer::sendIgnoreRequest()
{
    if (!m_Player) return;
    ScenesManager::shareManage()->showLoading("...");
    m_Awaited = kBlackList;
    connection().sendBlackListByUserIdRequest(m_Player->userId, this);
}

void ChatFunctionLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    // Adding a friend and blacklisting answer under the same friend command, so the header alone
    // cannot tell them apart; the awaited action does.
    switch (m_Awaited) {
    case kAddFriend:
        if (connection().checkCommandForHeader(RequestEnum_Command_FriendSerivice, header)) onAddFriendReply(content);
        break;
    case kBlackList:
        if (connection().checkCommandForHeader(RequestEnum_Command_FriendSerivice, header)) onBlackListReply(content);
        break;
    case kHeroView:
        if (!connection().checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
        // Only a list that decodes moves on to the viewer; otherwise the box stays open.
        if (GameDataManager::shareManager()->getHeroPartnerDataManager()->decodeGetHeroPartnerList(content)) {
            ScenesManager::shareManage()->showPartnerSceneByOther(); // closes this box
        }
        break;
    case kConversation: PrivateConversation::openFromReply(header, content); break;
    case kNothing: break;
    }
}

void ChatFunctionLayer::onAddFriendReply(const std::string& content)
{
    std::vector<std::string> added;
    FriendEnum_FriendResultTypeBuf result = FriendEnum_FriendResultTypeBuf_FAIL;
    std::string reason;
    // A refusal has shown its reason in a message box already.
    if (!GameDataManager::shareManager()->decodeFriendAddData(content, added, result, reason)) return;
    // The box stays open after this, so it can carry the toast itself.
    PopTipsView::showPopMessage(this, reason.c_str());
    // Non-zero is what showPlayer tests when it decides to hide the add button.
    if (m_Player) m_Player->isFriend = 1;
    turnOff(m_AddFriend);
    if (CliqueMember* member = guildMember()) member->isFriend = true;
}

// Has two ways to fail: content that does not decode ends here without a message from this box,
// while a decoded refusal shows the server's reason. Neither touches the records or the button, so
// the player can try again.
void ChatFunctionLayer::onBlackListReply(const std::string& content)
{
    FriendEnum_FriendResultTypeBuf result = FriendEnum_FriendResultTypeBuf_FAIL;
    std::string reason;
    if (!GameDataManager::shareManager()->decodeBlackListAddProtoData(content, result, reason)) return;
    if (result != FriendEnum_FriendResultTypeBuf_SUCCESS) {
        WindowsTips::showMessageBox(reason.c_str());
        return;
    }
    if (m_Player) m_Player->isInblack = 1;
    turnOff(m_Ignore);
    if (CliqueMember* member = guildMember()) member->isInBlack = true;
}

// friendIndex counts within the guild's member list, so it is read only when the box was opened
// from that tab. The member is looked up at each call and not kept, because the list may have
// changed while a request was under way.
CliqueMember* ChatFunctionLayer::guildMember() const
{
    if (m_ReturnTo != TO_CLIQUE_MEMBER) return nullptr;
    return recordAt<CliqueMember>(GameDataManager::shareManager()->getCliqueDataManager()->memberList, friendIndex);
}

void ChatFunctionLayer::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void ChatFunctionLayer::onEnter()
{
    SubLayer::onEnter();
    // Filled before the scale action starts, so the box does not pop up with stale texts or
    // buttons.
    showPlayer();
    // Paired with the removal in onExit.
    connection().getHttpConnector()->addHttpDelegate(this);
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void ChatFunctionLayer::showPlayer()
{
    m_Player = GameDataManager::shareManager()->getFriendData()->getFriendInfoAt(0);
    if (!m_Player) {
        // The close button is left out on purpose of this list, so a box without a player can
        // still be dismissed.
        for (engine::ControlButton* button : {m_SendMsg.get(), m_UserInfo.get(), m_AddFriend.get(), m_Ignore.get()}) {
            turnOff(button);
        }
        return;
    }
    if (m_Nick) m_Nick->setString(m_Player->nick.c_str());
    showNumber(m_ID, m_Player->serialId);
    showNumber(m_Power, m_Player->combatPower);
    // Needs all four buttons, as each takes another's place. The order matters: every button
    // copies a position before its owner moves. With add at x 100, heroes at 200 and ignore at
    // 300, message goes to 300, ignore to 200 and heroes to 100. Run backwards, all three would
    // end at 100.
    if (m_Player->isFriend != 0 && m_SendMsg && m_UserInfo && m_AddFriend && m_Ignore) {
        // The add button goes and the others close up one place.
        m_SendMsg->setPosition(m_Ignore->getPosition());
        m_Ignore->setPosition(m_UserInfo->getPosition());
        m_UserInfo->setPosition(m_AddFriend->getPosition());
        // Disabled as well as hidden, so keeping presses away does not depend on visibility.
        m_AddFriend->setEnabled(false);
        m_AddFriend->setVisible(false);
    }
    // Matches exactly 1, the value onBlackListReply writes, whereas any non-zero isFriend counts
    // as a friend.
    if (m_Player->isInblack == 1) turnOff(m_Ignore);
}

void ChatFunctionLayer::onExit()
{
    SubLayer::onExit();
    connection().getHttpConnector()->removeHttpDelegate(this);
}

void ChatFunctionLayer::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // One step ahead of the box, so its own touch handling does not take presses meant for the
    // buttons.
    const int priority = getTouchPriority() - 1;
    for (engine::ControlButton* button :
         {m_Sure.get(), m_Ignore.get(), m_SendMsg.get(), m_UserInfo.get(), m_AddFriend.get()}) {
        if (button) dispatcher.setPriority(priority, button);
    }
}

const engine::LayoutBindingTable& ChatFunctionLayer::layoutBindings() const
{
    using T = ChatFunctionLayer;
    // Built on the first call and shared by later boxes. It holds member pointers, not objects, so
    // it does not depend on any one box. The strings are the names the layout uses and must stay
    // in step with it.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_SendMsg", &T::m_SendMsg)
                                  .member("m_UserInfo", &T::m_UserInfo)
                                  .member("m_AddFriend", &T::m_AddFriend)
                                  .member("m_Ignore", &T::m_Ignore)
                                  .member("m_Sure", &T::m_Sure)
                                  .member("m_Nick", &T::m_Nick)
                                  .member("m_ID", &T::m_ID)
                                  .member("m_Power", &T::m_Power)
                                  .control("onSendMsgPressed", &T::onSendMsgPressed)
                                  .control("onUserInfoPressed", &T::onUserInfoPressed)
                                  .control("onAddFriendPressed", &T::onAddFriendPressed)
                                  .control("onIgnorePressed", &T::onIgnorePressed)
                                  .control("onSurePressed", &T::onSurePressed);
    return table;
}

ChatFunctionLayerLoader* ChatFunctionLayerLoader::loader()
{
    return engine::createAutoreleased<ChatFunctionLayerLoader>();
}

ChatFunctionLayer* ChatFunctionLayerLoader::load()
{
    return LayoutLoader::load<ChatFunctionLayer>(loader());
}
