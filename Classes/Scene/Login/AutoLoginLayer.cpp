/*
 * Drives the enter-game layer as a request and reply cycle. A press or touch notes in m_pending
 * which reply is awaited, shows the loading view and sends the request with this layer as its
 * receiver. The reply handler takes the loading view down, then uses m_pending to choose which
 * command the header must carry and which decoder reads the content. onEnter registers the layer
 * with the connector and onExit removes it, so the two must stay paired. The labels are filled
 * from the saved account and GameDataManager at each entering.
 */
#include "Scene/Login/AutoLoginLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "AppShell/UserData.h"
#include "Data/GameDataManager.h"
#include "Data/GiftDataManager.h"
#include "Data/LoginInfo.h"
#include "Data/PreLoginData.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Login/InviteCodeDialog.h"
#include "Scene/Login/LoginUtil.h"
#include "Scene/Login/ZoneBadge.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "LoginService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr const char* kAccountFont = "helvetica";
constexpr float kAccountFontSize = 18.0f;

} // namespace

AutoLoginLayer* AutoLoginLayer::create()
{
    // The constructor is protected and this helper is its friend. The result is autoreleased, so a
    // caller that wants to keep it must retain it or add it to a parent.
    return engine::createAutoreleased<AutoLoginLayer>();
}

bool AutoLoginLayer::init()
{
    if (!engine::Layer::init()) return false;
    // The navigator places it by its anchor, the bottom centre its file gives it.
    setAnchorCountsForPosition(true);
    setTouchEnabled(true);
    return true;
}

// Each check returns as soon as it applies, so the order matters: an unverified player without a
// role gets the invite dialog first, and role selection on a later press once verified.
void AutoLoginLayer::onEnterButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    const UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    if (player->token.empty()) {
        PopTipsView::showPopMessage(this, "尚未登陆");
        return;
    }
    if (!player->verified) {
        ScenesManager::shareManage()->addSubLayer(InviteCodeDialogNodeLoader::load());
        return;
    }
    if (player->careerType == -1) {
        ScenesManager::shareManage()->showCareerSelectScene();
        return;
    }
    if (GameDataManager::shareManager()->loginInfo->isLuckDraw) {
        // Set before sending, so that the reply handler picks the lottery case.
        m_pending = kPendingLottery;
        ScenesManager::shareManage()->showLoading("...");
        HttpConnectManager::shareConnectManager()->sendLoginLuckRequest(this);
        return;
    }
    sendMainRequest(0.0f);
}

// The float parameter gives it the shape scheduleOnce needs. Its value is ignored, and the Enter
// handler calls it directly with 0.
void AutoLoginLayer::sendMainRequest(float)
{
    m_pending = kPendingEnterGame;
    ScenesManager::shareManage()->showLoading("...");
    HttpConnectManager::shareConnectManager()->sendMainScenePartnerRequest(this);
}

bool AutoLoginLayer::touchBegan(engine::Touch* touch)
{
    if (!ToolsUtil::isTouchInNode(touch, this)) return false;
    // One action per touch, should the two areas ever overlap.
    if (ToolsUtil::isTouchInNode(touch, m_ZoneSprite)) {
        requestZoneList();
    } else if (ToolsUtil::isTouchInNode(touch, m_AccountSprite)) {
        MusicUtil::shareManager()->playTouchEffect();
        LoginUtil::toAccountChangeLayer();
    }
    // A touch inside the layer but in neither area is claimed too.
    return true;
}

// m_pending names the request made last, and the command check confirms that the header belongs to
// it; content that fails the check is not decoded. m_pending keeps its value after a reply.
void AutoLoginLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    switch (m_pending) {
    case kPendingZoneList:
        if (connection->checkCommandForHeader(RequestEnum_Command_Login, header)) onZoneListReply(content);
        break;
    case kPendingEnterGame:
        // The command check comes first, so the content is moved into the decoder only when the
        // header fits.
        if (connection->checkCommandForHeader(RequestEnum_Command_Hero, header) &&
            GameDataManager::shareManager()->decodeMainScenePartnerData(std::move(content))) {
            ScenesManager::shareManage()->showGameMainScene(); // replaces this layer's scene
        }
        break;
    case kPendingLottery:
        if (!connection->checkCommandForHeader(RequestEnum_Command_Gift, header)) break;
        if (GameDataManager::shareManager()->getGiftDataManager()->decodeGiftListProtoData(std::move(content))) {
            ScenesManager::shareManage()->showLoginLotteryLayer(); // replaces this layer's scene
        } else {
            // Without a lottery list the player enters the game.
            scheduleOnce(engine::scheduleSelector(&AutoLoginLayer::sendMainRequest), 0.0f);
        }
        break;
    case kPendingNone:
        break;
    }
}

void AutoLoginLayer::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showFailure(text);
}

void AutoLoginLayer::showTips(const char* text)
{
    WindowsTips::showMessageBox(text);
}

void AutoLoginLayer::onEnter()
{
    engine::Layer::onEnter();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
    refreshLabels();
}

void AutoLoginLayer::onExit()
{
    engine::Layer::onExit();
    // A newer layer shown before this one left is the one to remember.
    ScenesManager* navigator = ScenesManager::shareManage();
    if (navigator->getAutoLoginLayer() == this) navigator->setAutoLoginLayerNULL();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

const engine::LayoutBindingTable& AutoLoginLayer::layoutBindings() const
{
    // Built on the first call and shared by all instances. The strings are the names the layout
    // binding looks members and handlers up by, so they have to match the layout file even when a
    // C++ member is renamed.
    static const auto table = engine::LayoutBindings<AutoLoginLayer>()
                                  .member("m_Enter", &AutoLoginLayer::m_Enter)
                                  .member("m_Account", &AutoLoginLayer::m_Account)
                                  .member("m_AreaName", &AutoLoginLayer::m_AreaName)
                                  .member("m_VersionName", &AutoLoginLayer::m_VersionName)
                                  .member("m_AccountSprite", &AutoLoginLayer::m_AccountSprite)
                                  .member("m_ZoneSprite", &AutoLoginLayer::m_ZoneSprite)
                                  .member("m_StatusSprite", &AutoLoginLayer::m_StatusSprite)
                                  .control("onEnterButtonPressed", &AutoLoginLayer::onEnterButtonPressed);
    return table;
}

// The reply is checked against the Login command, and its content goes through the login decoder
// in onZoneListReply.
void AutoLoginLayer::requestZoneList()
{
    MusicUtil::shareManager()->playTouchEffect();
    const UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    m_pending = kPendingZoneList;
    ScenesManager::shareManage()->showLoading("Loading...");
    HttpConnectManager::shareConnectManager()->sendZoneListRequest(player->userId, player->token, this);
}

void AutoLoginLayer::refreshLabels()
{
    GameDataManager* data = GameDataManager::shareManager();
    UserInfo* player = data->getPlayerInfo();
    std::string account, token, userId, oid, sid;
    // Five strings are loaded, but the account is the one used here.
    UserData::loadAccountData(account, token, userId, oid, sid);
    // An empty stored account leaves the one already in the player data, which the label then
    // shows.
    if (!account.empty()) player->account = account;
    if (m_Account) {
        m_Account->setFontName(kAccountFont);
        m_Account->setFontSize(kAccountFontSize);
        m_Account->setColor(engine::Color3B(255, 255, 255));
        m_Account->setString(player->account.c_str());
    }
    const VersionControl* version = data->getPreLoginData()->versionControl;
    // Without version data the text from the layout stays.
    if (m_VersionName && version) m_VersionName->setString(version->currentVersionName.c_str());
    // Without a last-played zone the layout's own name and badge stay.
    const Zone* zone = Zone::atIndex(data->loginInfo->lastZone, 0);
    if (!zone) return;
    if (m_AreaName) m_AreaName->setString(zone->zoneName.c_str());
    // front() needs a non-empty status; its first element chooses the badge.
    if (m_StatusSprite && !zone->status.empty()) {
        // A null frame leaves the badge already shown.
        if (engine::SpriteFrame* badge = ZoneBadge::frameOfFile(ZoneBadge::fileForStatus(zone->status.front()))) {
            m_StatusSprite->setDisplayFrame(badge);
        }
    }
}

void AutoLoginLayer::onZoneListReply(const std::string& content)
{
    GameDataManager* data = GameDataManager::shareManager();
    // The result is read only after a successful decode, so an old result is not acted on when the
    // reply cannot be read.
    if (!data->decodeLoginProtoData(content)) return;
    switch (data->loginInfo->result) {
    case LoginEnum_LoginResulttType_SUCCESS: {
        const UserInfo* player = data->getPlayerInfo();
        // A refused login does not get here and leaves the stored account as it was. refreshLabels
        // loads this account at the next entering.
        UserData::saveAccountData(player->account, player->token, player->userId, player->oid, player->sid);
        ScenesManager::shareManage()->showZoneListLayer();
        break;
    }
    case LoginEnum_LoginResulttType_FAIL:
    case LoginEnum_LoginResulttType_ACCOUNT_ILLEGAL:
        showTips("登录失败!");
        break;
    case LoginEnum_LoginResulttType_LOGIN_ACCOUNT_NOT_EXIST:
        showTips("账户不存在!");
        break;
    default:
        break;
    }
}

AutoLoginLayerLoader* AutoLoginLayerLoader::loader()
{
    // Autoreleased, so load() has no loader to free.
    return engine::createAutoreleased<AutoLoginLayerLoader>();
}

AutoLoginLayer* AutoLoginLayerLoader::load()
{
    return LayoutLoader::load<AutoLoginLayer>(loader());
}
