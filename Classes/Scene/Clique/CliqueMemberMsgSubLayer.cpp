/*
 * Runs the actions on one chosen guild member. updateInfo must come first: it sets the tab and the
 * row index, and each request looks the member up anew by that index, so nothing is sent once it
 * lies past the list. A request is recorded in m_Pending, which picks the decoder when the reply
 * comes, after the tab has had its chance to claim a late page. A fire goes through the confirm
 * box, changes the shared list, has the tab refresh its rows and closes the dialog.
 */
#include "Scene/Clique/CliqueMemberMsgSubLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueHallItemData.h"
#include "Data/CliqueUserData.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartnerDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Clique/CliqueMemberRow.h"
#include "Scene/Clique/CliqueMemberScene.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/Message/PrivateConversation.h"

#include "engine/base/Array.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

#include "CliqueService.pb.h"
#include "FriendService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <vector>

namespace {

constexpr const char* kFireQuestion = "clique_fire_question";

CliqueDataManager& guild()
{
    return *GameDataManager::shareManager()->getCliqueDataManager();
}

HttpConnectManager& connection()
{
    return *HttpConnectManager::shareConnectManager();
}

void setText(engine::Label* label, const std::string& text)
{
    if (label) label->setString(text.c_str());
}

} // namespace

CliqueMemberMsgSubLayer* CliqueMemberMsgSubLayer::create()
{
    return engine::createAutoreleased<CliqueMemberMsgSubLayer>();
}

void CliqueMemberMsgSubLayer::updateInfo(CliqueMemberScene* tab, int index)
{
    const CliqueMember* chosen = CliqueMemberRow::memberAt(index);
    // On a new dialog this leaves m_Tab null and m_SelectedIndex at -1, for which member() gives
    // null, so no request is sent.
    if (!chosen) return;
    m_Tab = tab;
    m_SelectedIndex = index;
    setText(m_Nick, chosen->nick);
    setText(m_ID, std::to_string(chosen->id));
    setText(m_Power, std::to_string(chosen->combatPower));
    // Buttons are switched off here and never back on, so filling the same dialog for another
    // member would keep those the earlier one disabled.
    if (chosen->isFriend && m_AddFriend) m_AddFriend->setEnabled(false);
    if (m_Appoint) m_Appoint->setEnabled(false);
    if (!hasFireLimit() && m_Fire) m_Fire->setEnabled(false);
}

bool CliqueMemberMsgSubLayer::hasFireLimit()
{
    // True means the player may fire; updateInfo disables the button on false.
    return CliqueMemberScene::isManager();
}

CliqueMember* CliqueMemberMsgSubLayer::member() const
{
    return CliqueMemberRow::memberAt(m_SelectedIndex);
}

void CliqueMemberMsgSubLayer::onAppointPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // Sends nothing. A reply that arrives with kAppoint pending is dropped unless the tab claims
    // it as its page.
    m_Pending = kAppoint;
}

void CliqueMemberMsgSubLayer::onFirePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    YesNoBox* box = YesNoBoxNodeLoader::load();
    if (!box) return;
    box->setQuestion(GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(kFireQuestion));
    // Nothing is sent yet and m_Pending stays as it was, so a reply to an earlier request is still
    // read correctly while the box is open.
    box->setRequestCmd(YesNoBox::kCliqueFireMember);
    box->setAskingObject(this, engine::callFuncSelector(&CliqueMemberMsgSubLayer::sendFireMemberRequest));
    ScenesManager::shareManage()->addSubLayer(box);
}

void CliqueMemberMsgSubLayer::sendFireMemberRequest()
{
    // Looked up again, as the list may have changed while the box was open.
    const CliqueMember* fired = member();
    if (!fired) return;
    MusicUtil::shareManager()->playTouchEffect();
    m_Pending = kFire;
    ScenesManager::shareManage()->showLoading("Loading...");
    // Kept before the removal: with 10 members listed, updateTableView later finds 9 against 10
    // and moves the offset by one row instead of taking the change for a new page.
    guild().memberCountBeforePage = static_cast<std::int32_t>(guild().memberList->count());
    CliqueSceneManager::sendCliqueRequest(this, CliqueEnum_CliqueRequestType_FIRE, fired->userId);
}

void CliqueMemberMsgSubLayer::onUserInfoPressed(engine::Ref*, unsigned int)
{
    const CliqueMember* chosen = member();
    if (!chosen) return;
    MusicUtil::shareManager()->playTouchEffect();
    m_Pending = kHeroes;
    // Set before the request goes out, so the id is in place whenever the reply is decoded.
    GameDataManager::shareManager()->getHeroPartnerDataManager()->setOtherUserId(chosen->userId);
    connection().sendHeroPartnerListByOtherRequest(this, chosen->userId);
}

void CliqueMemberMsgSubLayer::onAddFriendPressed(engine::Ref*, unsigned int)
{
    const CliqueMember* chosen = member();
    if (!chosen) return;
    MusicUtil::shareManager()->playTouchEffect();
    m_Pending = kAddFriend;
    connection().sendMessageAddRequest(FriendEnum_FriendRequestType_ADD_FRIEND, chosen->userId, this);
}

void CliqueMemberMsgSubLayer::onSendMsgPressed(engine::Ref*, unsigned int)
{
    const CliqueMember* chosen = member();
    if (!chosen) return;
    MusicUtil::shareManager()->playTouchEffect();
    m_Pending = kConversation;
    PrivateConversation::request(chosen->userId, this);
}

void CliqueMemberMsgSubLayer::onSurePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_Pending = kClose;
    close();
}

void CliqueMemberMsgSubLayer::close()
{
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void CliqueMemberMsgSubLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Stands before the early return, so the overlay also goes down for a reply the tab claims.
    ScenesManager::shareManage()->dimissLoading();
    // The list's page asked before this dialog opened is the list's, whenever it comes.
    if (m_Tab && m_Tab->takeStrayPage(header, content)) return;
    // Only replies the tab did not claim get here; a page shares the CliqueService command with a
    // fire and would otherwise reach handleFire while kFire is pending. m_Pending holds just the
    // latest request: after heroes and then add friend, the Hero reply fails the friend command
    // check and is dropped.
    switch (m_Pending) {
    case kFire:
        if (connection().checkCommandForHeader(RequestEnum_Command_CliqueService, header)) handleFire(content);
        break;
    case kHeroes:
        if (connection().checkCommandForHeader(RequestEnum_Command_Hero, header)) handleHeroes(content);
        break;
    case kAddFriend:
        if (connection().checkCommandForHeader(RequestEnum_Command_FriendSerivice, header)) handleFriend(content);
        break;
    case kConversation: PrivateConversation::openFromReply(header, content); break;
    case kAppoint:
    case kClose: break;
    }
}

void CliqueMemberMsgSubLayer::handleFire(const std::string& content)
{
    CliqueDataManager& data = guild();
    // Cleared first, so that no reason from an earlier reply is left when this one is refused.
    data.errorMessage.clear();
    if (!data.decodeCliqueMemberFire(content)) {
        CliqueMemberTabScreen::toastReason(this);
        return;
    }
    // member() serves as the range check. The removal moves the later members down one place, so
    // m_SelectedIndex no longer means the fired one.
    if (member()) data.memberList->removeObjectAtIndex(static_cast<std::size_t>(m_SelectedIndex));
    --data.cliqueInfo->membership;
    // Must follow the removal, since the offset is worked out from the new count.
    if (m_Tab) m_Tab->updateTableView();
    close();
}

void CliqueMemberMsgSubLayer::handleHeroes(const std::string& content)
{
    if (GameDataManager::shareManager()->getHeroPartnerDataManager()->decodeGetHeroPartnerList(content)) {
        ScenesManager::shareManage()->showPartnerSceneByOther(); // replaces the tab, closing this dialog
    }
}

void CliqueMemberMsgSubLayer::handleFriend(const std::string& content)
{
    std::vector<std::string> ids;
    FriendEnum_FriendResultTypeBuf result = FriendEnum_FriendResultTypeBuf_FAIL;
    std::string reason;
    // A refusal is shown by the decoder.
    if (!GameDataManager::shareManager()->decodeFriendAddData(content, ids, result, reason)) return;
    if (!reason.empty()) PopTipsView::showPopMessage(this, reason.c_str());
    // Written into the shared list's own member, so a dialog opened for him later starts with the
    // button off.
    if (CliqueMember* asked = member()) asked->isFriend = true;
    if (m_AddFriend) m_AddFriend->setEnabled(false);
}

void CliqueMemberMsgSubLayer::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void CliqueMemberMsgSubLayer::onEnter()
{
    SubLayer::onEnter();
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void CliqueMemberMsgSubLayer::onExit()
{
    // Done while this still exists, so that the connector does not keep a freed dialog as its
    // delegate.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void CliqueMemberMsgSubLayer::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // With the dialog at -200 the buttons get -201, the lower number being served first.
    const int priority = getTouchPriority() - 1;
    for (engine::ControlButton* button : {m_Appoint.get(), m_Fire.get(), m_UserInfo.get(), m_AddFriend.get(),
                                          m_SendMsg.get(), m_Sure.get()}) {
        if (button) dispatcher.setPriority(priority, button);
    }
}

const engine::LayoutBindingTable& CliqueMemberMsgSubLayer::layoutBindings() const
{
    using T = CliqueMemberMsgSubLayer;
    // Built on the first call and shared by all dialogs. The strings are the names the layout
    // binds by, so a rename has to be made on both sides.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Nick", &T::m_Nick)
                                  .member("m_ID", &T::m_ID)
                                  .member("m_Power", &T::m_Power)
                                  .member("m_Appoint", &T::m_Appoint)
                                  .member("m_Fire", &T::m_Fire)
                                  .member("m_UserInfo", &T::m_UserInfo)
                                  .member("m_AddFriend", &T::m_AddFriend)
                                  .member("m_SendMsg", &T::m_SendMsg)
                                  .member("m_Sure", &T::m_Sure)
                                  .control("onAppointPressed", &T::onAppointPressed)
                                  .control("onFirePressed", &T::onFirePressed)
                                  .control("onUserInfoPressed", &T::onUserInfoPressed)
                                  .control("onAddFriendPressed", &T::onAddFriendPressed)
                                  .control("onSendMsgPressed", &T::onSendMsgPressed)
                                  .control("onSurePressed", &T::onSurePressed);
    return table;
}

CliqueMemberMsgSubLayerLoader* CliqueMemberMsgSubLayerLoader::loader()
{
    return engine::createAutoreleased<CliqueMemberMsgSubLayerLoader>();
}

CliqueMemberMsgSubLayer* CliqueMemberMsgSubLayerLoader::load()
{
    return LayoutLoader::load<CliqueMemberMsgSubLayer>(loader());
}
