/*
 * Runs a menu layer whose buttons lead to other screens: most handlers show the loading mark,
 * record the command in m_Command and send one request. The reply handler picks its branch by that
 * command, stores the decoded data in a shared data manager and then opens the screen. Entering
 * the stage registers the layer for replies, fills in the player and the badges and slides the
 * nodes in; leaving it cancels the timers and the registration. Closing slides the buttons out
 * first and returns to the main scene when a timer ends. The layout table at the end ties the
 * names in the layout file to the members and handlers used here.
 */
#include "Scene/MainScene/MainMoreLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/ClimbTowerDataManager.h"
#include "Data/EmBattleDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/GiftDataManager.h"
#include "Data/AnnounceInfo.h"
#include "Data/MainData.h"
#include "Data/MessageData.h"
#include "Data/PlatformData.h"
#include "Data/RankData.h"
#include "Data/RealmDataManager.h"
#include "Data/SynthesisDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/MainScene/BadgeCount.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/Realm/RealmSceneManager.h"
#include "Scene/Rank/RankOpening.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "AnnouncementService.pb.h"
#include "ClimbTowerService.pb.h"
#include "RankService.pb.h"
#include "SynthesisService.pb.h"
#include "messageService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <vector>

namespace {

// onEnter gives this order to the layer itself, so it is drawn over siblings with a lower one.
constexpr int kMenuZOrder = 99;
// ToolsUtil's slide directions: the side a node comes from and goes back to.
constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kBelow = 3;
// The backgrounds start without a delay and take 0.1 s, while the first buttons start at 0.05 s.
// The last button starts at 0.35 s and takes 0.2 s, so the whole entrance lasts 0.55 s.
constexpr float kBackgroundDistance = 300.0f;
constexpr float kBackgroundSeconds = 0.1f;
constexpr float kButtonDistance = 211.0f;
constexpr float kButtonSeconds = 0.2f;
// Every hole of the menu's guide steps has this size.
constexpr float kGuideHoleWidth = 162.0f;
constexpr float kGuideHoleHeight = 62.0f;

// One guide step that points at this menu: the pair of type and step is the key, the corner places
// the hole, and positionOnly is handed on to the guide manager unchanged.
struct GuideHole {
    int type;
    int step;
    engine::Point corner;
    bool positionOnly;
};

// Searched from the top and the first match wins, so a pair of type and step belongs here once. A
// guide type other than 0 or 1 also needs the condition in checkPlayerGuide widened, or its rows
// are not reached.
const GuideHole kGuideHoles[] = {
    {0, 25, engine::Point(49.0f, 150.0f), false},
    {0, 38, engine::Point(272.0f, 451.0f), false},
    {1, 2, engine::Point(49.0f, 350.0f), true},
};

// The background is optional and is visible just for counts above zero: 3 shows it, 0 hides it.
// The label's own treatment of the number is left to showBadgeCount.
void showBadge(engine::Label* label, engine::Sprite* background, int count)
{
    showBadgeCount(label, count);
    if (background) background->setVisible(count > 0);
}

} // namespace

// The layer comes back autoreleased, so a parent or another owner has to retain it for it to
// outlive the current pool.
MainMoreLayer* MainMoreLayer::create()
{
    return engine::createAutoreleased<MainMoreLayer>();
}

bool MainMoreLayer::init()
{
    return engine::Layer::init();
}

// Despite its name, setMoveOutAction is the call for the way in; setExitOutAction is its
// counterpart for the way out. Background slots may be empty and are checked here, while
// buttonSlides has already dropped the empty ones.
void MainMoreLayer::playEnterAction()
{
    for (engine::Node* background : m_Backgrounds) {
        if (background) ToolsUtil::setMoveOutAction(background, 0.0f, kBackgroundDistance, kBackgroundSeconds, kBelow);
    }
    for (const Slide& slide : buttonSlides()) {
        ToolsUtil::setMoveOutAction(slide.node, slide.delay, kButtonDistance, kButtonSeconds, slide.side);
    }
}

// Uses the same delays and sides as the entrance, so the last button is gone after 0.35 + 0.2 =
// 0.55 s. The wait in onClosePressed has to cover that time for the slides to be seen to their
// end. The backgrounds stay where they are.
void MainMoreLayer::playExitAction()
{
    for (const Slide& slide : buttonSlides()) {
        ToolsUtil::setExitOutAction(slide.node, slide.delay, kButtonDistance, kButtonSeconds, slide.side);
    }
}

// The single list behind both directions, so a button added here slides in and out alike. The gift
// button, its count and the count's background share delay and side, which makes the three move as
// one piece.
std::vector<MainMoreLayer::Slide> MainMoreLayer::buttonSlides() const
{
    const Slide all[] = {
        {m_Ann, 0.05f, kLeft},         {m_AnnouncementCount, 0.05f, kLeft}, {m_AnnouncementCountBG, 0.05f, kLeft},
        {m_Gift, 0.05f, kRight},       {m_GiftCount, 0.05f, kRight},        {m_GiftCountBG, 0.05f, kRight},
        {m_EmBattleButton, 0.1f, kLeft}, {m_OnSynthesisPressed, 0.15f, kRight}, {m_RealmButton, 0.2f, kLeft},
        {m_Rank, 0.25f, kRight},       {m_Friends, 0.3f, kLeft},            {m_FriendCount, 0.3f, kRight},
        {m_FriendCountBG, 0.3f, kRight}, {m_Set, 0.35f, kRight},
    };
    std::vector<Slide> bound;
    // A node the layout did not bind is left out, which lets both callers use slide.node without a
    // check.
    for (const Slide& slide : all) {
        if (slide.node) bound.push_back(slide);
    }
    return bound;
}

void MainMoreLayer::setIndexCountTips()
{
    // Both the main data and its index counts are dereferenced directly, so they must be loaded
    // before this layer enters the stage.
    const IndexCountList& counts = *GameDataManager::shareManager()->getMainData()->indexCounts;
    showBadge(m_GiftCount, m_GiftCountBG, counts.giftCount);
    showBadge(m_MessageCount, m_MessageCountBG, counts.messageCount);
    showBadge(m_AnnouncementCount, m_AnnouncementCountBG, counts.announcementCount);
    // The server reports no friend count.
    showBadge(m_FriendCount, m_FriendCountBG, 0);
}

// The end of the wait begun by onClosePressed. If the layer leaves the stage earlier, onExit
// cancels it and the main scene is not opened from here.
void MainMoreLayer::waitingActionOver(float)
{
    ScenesManager::shareManage()->showGameMainScene(); // replaces this menu
}

void MainMoreLayer::onEmBattleButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("Loading ... ");
    // Set before sending, because the reply handler chooses its branch by this value alone. It
    // holds one command at a time, so a handler that sends a request must set it too, or the reply
    // is read as that of the previous button.
    m_Command = RequestEnum_Command_Embattle;
    HttpConnectManager::shareConnectManager()->sendEmBattleIndexRequest(this);
}

void MainMoreLayer::onRealmButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("Loading ... ");
    m_Command = RequestEnum_Command_RealmService;
    HttpConnectManager::shareConnectManager()->sendRealmRequest(this);
}

// The settings need no data from the server, so the screen opens at once, without the loading
// mark, and m_Command keeps its value. The flag has to be written before the screen is shown.
void MainMoreLayer::onSetPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The settings screen shows its binding entry by the platform data's flag; from here that
    // flag is the player's own, so an unbound player is offered the binding.
    GameDataManager* data = GameDataManager::shareManager();
    data->getPlatformData()->binded = data->getPlayerInfo()->isBindedAccount;
    ScenesManager::shareManage()->showSetScene(); // replaces this menu
}

// Asks for the index of the DRUG_FORCE kind each time; no choice from an earlier visit is
// consulted.
void MainMoreLayer::onSynthesisPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("Loading ... ");
    m_Command = RequestEnum_Command_SynthesisService;
    HttpConnectManager::shareConnectManager()->sendSynthesisRequest(this, SythesisEnum_SythesisRequestType_INDEX,
                                                                    SythesisEnum_SynthetizeTypeBuf_DRUG_FORCE,
                                                                    std::string(), 1);
}

void MainMoreLayer::onGiftPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("Loading ... ");
    m_Command = RequestEnum_Command_Gift;
    HttpConnectManager::shareConnectManager()->sendGiftListRequest(this);
}

void MainMoreLayer::onFriendsPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("Loading ... ");
    m_Command = RequestEnum_Command_FriendSerivice;
    HttpConnectManager::shareConnectManager()->sendFriendListRequest(this, 1);
}

void MainMoreLayer::onTowerButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("Loading ... ");
    // Emptied before the request goes out, so a request that fails leaves no nodes of an earlier
    // visit behind.
    GameDataManager::shareManager()->getClimbTowerDataManager()->clearNodeListData();
    m_Command = RequestEnum_Command_ClimbTowerService;
    HttpConnectManager::shareConnectManager()->sendClimbTowerRequest(this, ClimbTowerEnum_ClimbTowerRequestType_INDEX,
                                                                     std::string(), 1);
}

void MainMoreLayer::onRankPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // A player's screen left some other way kept the lists and the restore mark.
    RankData& ranks = *GameDataManager::shareManager()->getRankData();
    // Both resets come before the request, so the reply to the LEVEL ranking meets no lists from
    // an earlier visit.
    ranks.keepOnReturn = false;
    ranks.releaseRankData();
    ScenesManager::shareManage()->showLoading("Loading ... ");
    m_Command = RequestEnum_Command_RankService;
    HttpConnectManager::shareConnectManager()->sendRankRequest(RankEnum_RankRequestType_LEVEL, 1, this);
}

// Asks for messages of all types; the reply branch sets the current tab to the same type, and the
// two have to stay in step.
void MainMoreLayer::onMsgPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("Loading ... ");
    m_Command = RequestEnum_Command_Message;
    HttpConnectManager::shareConnectManager()->sendMessageListRequest(MessageEnum_RequestType_Get,
                                                                      MessageEnum_MessageType_All, 1, this);
}

void MainMoreLayer::onAnnPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("Loading ... ");
    m_Command = RequestEnum_Command_GetAnnouncement;
    HttpConnectManager::shareConnectManager()->sendAnnouncementRequest("", this, false);
}

// Bound as a menu callback, which passes just the sender, unlike the control handlers with their
// event argument. The layer stays on the stage while the buttons slide out; the change of scene
// waits for the timer.
void MainMoreLayer::onClosePressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    playExitAction();
    scheduleOnce(engine::scheduleSelector(&MainMoreLayer::waitingActionOver), kCloseSeconds);
}

// Each branch but the ranking one first checks the header against the expected command, then
// decodes, and opens the screen last, since the screen shows what the decode stored. A failed step
// returns and leaves the menu as it is. Most of the screens replace this layer, so no member is
// touched after the call that opens one.
void MainMoreLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Taken down before the branches, because many of them return early and would otherwise leave
    // the loading mark over the menu.
    ScenesManager::shareManage()->dimissLoading();
    switch (m_Command) {
    case RequestEnum_Command_Embattle:
        if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Embattle, header)) {
            return;
        }
        if (!GameDataManager::shareManager()->getEmBattleDataManager()->decodeGetEmBattleIndex(content)) return;
        ScenesManager::shareManage()->showEmBattleScene(); // replaces this menu
        break;
    case RequestEnum_Command_RealmService:
        if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_RealmService, header)) {
            return;
        }
        if (!GameDataManager::shareManager()->getRealmDataManager()->decodeGetRealmListData(content)) return;
        RealmSceneManager::shareManager()->showRealmScene(); // replaces this menu
        break;
    case RequestEnum_Command_SynthesisService:
        if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_SynthesisService,
                                                                              header)) {
            return;
        }
        if (!GameDataManager::shareManager()->getSynthesisDataManager()->decodeGetSynthesisListData(content)) return;
        ScenesManager::shareManage()->showSynthesis(); // replaces this menu
        break;
    case RequestEnum_Command_Gift:
        if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Gift, header)) return;
        if (!GameDataManager::shareManager()->getGiftDataManager()->decodeGiftListProtoData(content)) return;
        ScenesManager::shareManage()->showGiftScene(); // replaces this menu
        break;
    case RequestEnum_Command_FriendSerivice:
        if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_FriendSerivice,
                                                                              header)) {
            return;
        }
        if (!GameDataManager::shareManager()->decodeFriendProtoData(content)) return;
        ScenesManager::shareManage()->showFriendScene(); // replaces this menu
        break;
    case RequestEnum_Command_ClimbTowerService: {
        if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_ClimbTowerService,
                                                                              header)) {
            return;
        }
        ClimbTowerDataManager* tower = GameDataManager::shareManager()->getClimbTowerDataManager();
        // Unlike the other decodes here, which fail silently, a tower index that is refused shows
        // the reason kept by the tower manager, and the menu stays open under the tip.
        if (!tower->decodeTowerIndex(content)) {
            PopTipsView::showPopMessage(this, tower->failReason.c_str());
            return;
        }
        ScenesManager::shareManage()->showClimbTowerScene(); // replaces this menu
        break;
    }
    case RequestEnum_Command_RankService:
        // The header and content go on unexamined: checking and decoding the ranking reply is left
        // to RankOpening.
        RankOpening::openOnReply(header, content); // replaces this menu
        break;
    case RequestEnum_Command_Message: {
        if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Message, header)) return;
        MessageData* mail = GameDataManager::shareManager()->getMessageData();
        if (!mail->decodeMessageListProtoData(content)) return;
        // Makes the mail screen start at the top of the list on the tab for all types, which is
        // what onMsgPressed asked for. It is done after the decode, so a reply that does not read
        // leaves the earlier offset and tab alone.
        mail->restoreListOffset = false;
        mail->listOffset = 0;
        mail->currentTab = MessageEnum_MessageType_All;
        ScenesManager::shareManage()->showMessageScene(); // replaces this menu
        break;
    }
    case RequestEnum_Command_GetAnnouncement: {
        if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_GetAnnouncement,
                                                                              header)) {
            return;
        }
        GameDataManager* hub = GameDataManager::shareManager();
        if (!hub->decodeAnnoucementProtoData(content, false)) return;
        // A reply can decode well and still carry a FAIL result. The result is looked at after the
        // decode, which is what fills it in.
        if (hub->getAnnounceInfo()->announcementResult == AnnouncementEnum_AnnouncementResultType_FAIL) return;
        ScenesManager::shareManage()->showAnnouncementScene(); // covers this menu
        break;
    }
    default: break;
    }
}

void MainMoreLayer::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

// A delay of 0 puts the check on the next frame, after onEnter has finished its work. Touch goes
// off here and checkPlayerGuide turns it on again. Should the layer leave the stage in between,
// onExit drops the check, and the next onEnter schedules a new one.
void MainMoreLayer::checkPlayerGuideInTheFuture()
{
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&MainMoreLayer::checkPlayerGuide), 0.0f);
}

// The manager supplies the step numbers, and the callback tells it whether this menu could show
// the one offered.
void MainMoreLayer::checkPlayerGuide(float)
{
    const UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    if (player.guideType == 0 || player.guideType == 1) {
        PlayerGuideManager::showNextOrSavedStep([this](int step) { return checkPlayerGuideStep(step); });
    }
    // Stands outside the condition so that touch comes back for players of every guide type, not
    // just 0 and 1.
    setTouchEnabled(true);
}

// Returns true when a hole was shown. With type 1 and step 2 the first two rows are passed over
// and the third opens a hole of 162 by 62 at (49, 350); type 0 with step 2 matches no row and
// gives false.
bool MainMoreLayer::checkPlayerGuideStep(int step)
{
    const int type = GameDataManager::shareManager()->getPlayerInfo()->guideType;
    for (const GuideHole& hole : kGuideHoles) {
        if (hole.type != type || hole.step != step) continue;
        PlayerGuideManager::shareManage()->newShowActionGuide(kGuideHoleWidth, kGuideHoleHeight, hole.corner,
                                                              hole.positionOnly);
        return true;
    }
    return false;
}

// Claims each touch offered to the layer, wherever it falls.
bool MainMoreLayer::touchBegan(engine::Touch*)
{
    return true;
}

// Runs on each entry to the stage, so the player's name, pictures and badge counts are read
// afresh. The registration for replies made here is undone in onExit, and the two must remain a
// pair.
void MainMoreLayer::onEnter()
{
    engine::Layer::onEnter();
    setZOrder(kMenuZOrder);
    checkPlayerGuideInTheFuture();
    showPlayer();
    playEnterAction();
    setIndexCountTips();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

void MainMoreLayer::onExit()
{
    engine::Layer::onExit();
    // Cancels the pending guide check and the close wait, both of which would call back into a
    // layer that has left the stage.
    unscheduleAllSelectors();
    // Without this the connector would go on delivering replies to a layer that may already be
    // freed.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

// Each node is optional and skipped when the layout did not bind it. The level is written with its
// prefix, so level 12 reads "Lv.12".
void MainMoreLayer::showPlayer()
{
    const UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    if (m_PlayerNick) m_PlayerNick->setString(player.name.c_str());
    if (m_PlayerLevel) m_PlayerLevel->setString(("Lv." + ToolsUtil::intToString(player.level)).c_str());
    const std::pair<engine::Sprite*, int> pictures[] = {{m_PlayerImage, player.headSpriteId},
                                                        {m_VIPLevel, player.vipSpriteId}};
    for (const auto& [sprite, spriteId] : pictures) {
        if (!sprite) continue;
        // The sprite created here serves just to get at its frame. Swapping the frame keeps the
        // bound sprite's own place in the layout, and when there is no frame the picture from the
        // layout stays.
        if (engine::SpriteFrame* frame = ToolsUtil::createSpriteFromPng(spriteId)->displayFrame()) {
            sprite->setDisplayFrame(frame);
        }
    }
}

// Built on the first call and then shared by all instances, which works because it holds pointers
// to members, not addresses within one layer. The strings must match the layout file letter for
// letter: "onAnnoucementPressed" is spelled differently from its handler onAnnPressed, and
// "m_OnSynthesisPressed" is a button while "onSynthesisPressed" is a handler. Renaming a member in
// the code leaves its string as it is.
const engine::LayoutBindingTable& MainMoreLayer::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<MainMoreLayer>()
                                  .member("m_Set", &MainMoreLayer::m_Set)
                                  .member("m_Ann", &MainMoreLayer::m_Ann)
                                  .member("m_Msg", &MainMoreLayer::m_Msg)
                                  .member("m_Rank", &MainMoreLayer::m_Rank)
                                  .member("m_Gift", &MainMoreLayer::m_Gift)
                                  .member("m_EmBattleButton", &MainMoreLayer::m_EmBattleButton)
                                  .member("m_RealmButton", &MainMoreLayer::m_RealmButton)
                                  .member("m_Friends", &MainMoreLayer::m_Friends)
                                  .member("m_OnSynthesisPressed", &MainMoreLayer::m_OnSynthesisPressed)
                                  .member("m_TowerButton", &MainMoreLayer::m_TowerButton)
                                  .member("m_CloseMenu", &MainMoreLayer::m_CloseMenu)
                                  .member("m_CloseItem", &MainMoreLayer::m_CloseItem)
                                  .member("m_PlayerNick", &MainMoreLayer::m_PlayerNick)
                                  .member("m_PlayerLevel", &MainMoreLayer::m_PlayerLevel)
                                  .member("m_PlayerImage", &MainMoreLayer::m_PlayerImage)
                                  .member("m_VIPLevel", &MainMoreLayer::m_VIPLevel)
                                  .member("m_GiftCount", &MainMoreLayer::m_GiftCount)
                                  .member("m_MessageCount", &MainMoreLayer::m_MessageCount)
                                  .member("m_FriendCount", &MainMoreLayer::m_FriendCount)
                                  .member("m_AnnouncementCount", &MainMoreLayer::m_AnnouncementCount)
                                  .member("m_GiftCountBG", &MainMoreLayer::m_GiftCountBG)
                                  .member("m_MessageCountBG", &MainMoreLayer::m_MessageCountBG)
                                  .member("m_FriendCountBG", &MainMoreLayer::m_FriendCountBG)
                                  .member("m_AnnouncementCountBG", &MainMoreLayer::m_AnnouncementCountBG)
                                  .row("m_BG", &MainMoreLayer::m_Backgrounds, 1)
                                  .member("m_BG", &MainMoreLayer::m_BG)
                                  .menu("onClosePressed", &MainMoreLayer::onClosePressed)
                                  .control("onEmBattleButtonPressed", &MainMoreLayer::onEmBattleButtonPressed)
                                  .control("onRealmButtonPressed", &MainMoreLayer::onRealmButtonPressed)
                                  .control("onSetPressed", &MainMoreLayer::onSetPressed)
                                  .control("onSynthesisPressed", &MainMoreLayer::onSynthesisPressed)
                                  .control("onGiftPressed", &MainMoreLayer::onGiftPressed)
                                  .control("onFriendsPressed", &MainMoreLayer::onFriendsPressed)
                                  .control("onTowerButtonPressed", &MainMoreLayer::onTowerButtonPressed)
                                  .control("onRankPressed", &MainMoreLayer::onRankPressed)
                                  .control("onMsgPressed", &MainMoreLayer::onMsgPressed)
                                  .control("onAnnoucementPressed", &MainMoreLayer::onAnnPressed);
    return table;
}

MainMoreLayerLoader* MainMoreLayerLoader::loader()
{
    return engine::createAutoreleased<MainMoreLayerLoader>();
}

// The way to get a menu with its nodes in place: create() by itself gives a bare layer, and
// reading the layout is what fills the members named in layoutBindings. A new loader is made for
// each load.
MainMoreLayer* MainMoreLayerLoader::load()
{
    return LayoutLoader::load<MainMoreLayer>(loader());
}
