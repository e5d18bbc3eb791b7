/*
 * Draws a scrolling strip of activity icons with count badges, which a host screen gets through
 * addTo. The entries come from the shared header data; a touch stores the entry's type in
 * m_ChosenType and topMenuType, then opens a scene directly or sends a request. Replies are routed
 * by m_ChosenType, and the handler checks the command, decodes the content and opens the scene. A
 * new scene replaces the bar, so the chosen type and scroll offset live in two globals from which
 * the next bar restores its look. During the money tree guide the strip is pinned to one offset.
 */
#include "Scene/Common/TopMenuView.h"

#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/ActivityData.h"
#include "Data/ActivityGiftData.h"
#include "Data/ActivityMenu.h"
#include "Data/ChargeActivityDataManager.h"
#include "Data/ConsumeActivityDataManager.h"
#include "Data/FirstChargeDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/HeaderData.h"
#include "Data/RushLevelGiftDataManager.h"
#include "Data/TreasureBowlData.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Activity/ActivitySceneManager.h"
#include "Scene/ChargeActivity/ChargeActivitySceneManager.h"
#include "Scene/ConsumeActivity/ConsumeActivitySceneManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/ReasonToast.h"
#include "Scene/FirstCharge/FirstChargeSceneManager.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"
#include "Scene/UI/ReturnItem.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "ActivityService.pb.h"
#include "ConsumeActivityService.pb.h"
#include "FirstRechargeGiftService.pb.h"
#include "GeneralActivityService.pb.h"
#include "MoneyCharmService.pb.h"
#include "RebateService.pb.h"
#include "RechargeActivity.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

// The type drawn as chosen, kept outside the bar so that the next bar can highlight it. The start
// value 0 is a real type: an entry of type 0 looks chosen until another value is stored.
int topMenuType = 0;
// The x of the strip's content offset, saved in onExit and put back in onEnter. It falls as the
// strip moves on: two icons of 100 further along is -200.
float topMenuContentOffsetX = 0.0f;

namespace {

const engine::Size kBarSize(430, 150);
// Four whole icons, so the strip ends left of the return and no badge lies under it.
const engine::Size kTableSize(400, 150);
const engine::Point kHostAnchor(0, 1);
const engine::Point kHostPlace(0, 580);
const engine::Size kCellSize(100, 100);
const engine::Size kBackgroundSize(480, 150);
const engine::Point kBackgroundPlace(0, -10);
// Added to kBackgroundPlace: (0, -10) + (15, 10) puts the strip at (15, 0), so with its width of
// 400 it ends at 415, left of the return item's place at 445.
const engine::Point kTableInset(15, 10);
// The ornament is anchored at its top right corner, and this is the top right corner of the
// background: 0 + 480 and -10 + 150.
const engine::Point kOrnamentPlace(480, 140);
// Right of the strip, clear of the window frame's edge.
const engine::Point kReturnPlace(445, 83);
const engine::Point kBadgePlace(85, 85);
constexpr float kBadgeFontSize = 20.0f;
constexpr const char* kBackground = "Texture/NEW/UI_back_02.jpg";
constexpr const char* kOrnament = "Texture/NEW/UI_0007.png";
constexpr const char* kBadgeImage = "Texture/NEW/UI_0013.png";
constexpr const char* kMealLoading = "Loading ... ";
constexpr const char* kMoneyTreeLoading = "Loading ... ";

// The money tree's guide: its type, the step that shows the icon, the mask's hole.
constexpr int kMoneyTreeGuide = 2;
constexpr int kMoneyTreeGuideStep = 2;
// Has to equal the width in kCellSize, as checkPlayerGuide turns an entry's index into an offset
// with it.
constexpr float kGuideCellWidth = 100.0f;
constexpr float kGuideHoleSide = 120.0f;
const engine::Point kGuideHoleCorner(0, 570);

// The normal and chosen icon of each activity type, by type.
struct TypeIcons {
    const char* normal;
    const char* chosen;
};

// The row number is the type, 0 to 10. createMenuItem reads a row for any type up to kLastType, so
// a new type needs its row here before kLastType is raised.
const TypeIcons kIcons[] = {
    {"Texture/NEW/button_icon_RenShenGuo.PNG", "Texture/NEW/button_icon_RenShenGuo_GL.PNG"},
    {"Texture/NEW/button_icon_ZhaoCai.png", "Texture/NEW/button_icon_ZhaoCai_GL.png"},
    {"Texture/NEW/button_ZuDui.PNG", "Texture/NEW/button_ZuDui_GL.PNG"},
    {"Texture/NEW/button_icon_ChonZhiHuoDong.png", "Texture/NEW/button_icon_ChonZhiHuoDong_GL.png"},
    {"Texture/NEW/button_icon_ShiJieBOSS.png", "Texture/NEW/button_icon_ShiJieBOSS_GL.png"},
    {"Texture/NEW/button_icon_XinShouMuBiao.PNG", "Texture/NEW/button_icon_XinShouMuBiao_GL.PNG"},
    {"Texture/NEW/button_icon_CanBai.png", "Texture/NEW/button_icon_CanBai_GL.png"},
    {"Texture/NEW/button_icon_ShouChonLiBao.png", "Texture/NEW/button_icon_ShouChonLiBao_GL.png"},
    {"Texture/NEW/button_icon_QiRiLi.png", "Texture/NEW/button_icon_QiRiLi_GL.png"},
    {"Texture/NEW/button_icon_JvBaoPen.png", "Texture/NEW/button_icon_JvBaoPen_GL.png"},
    {"Texture/NEW/button_icon_XiaoFeiHuoDong.png", "Texture/NEW/button_icon_XiaoFeiHuoDong_GL.png"},
};

// Looked up afresh on each call instead of being kept; the player info has to exist by then, as
// the pointer is dereferenced directly.
UserInfo& player()
{
    return *GameDataManager::shareManager()->getPlayerInfo();
}

} // namespace

TopMenuView* TopMenuView::create()
{
    return engine::createAutoreleased<TopMenuView>();
}

bool TopMenuView::init()
{
    if (!engine::Layer::init()) return false;
    m_HeaderData = GameDataManager::shareManager()->getHeaderData();
    setContentSize(kBarSize);

    // Background, strip, ornament and return item are each optional: one that cannot be created is
    // left out and the rest of the bar is still built.
    engine::NineSliceSprite* background = engine::NineSliceSprite::create(kBackground);
    if (background) {
        background->setPreferredSize(kBackgroundSize);
        background->setAnchorPoint(engine::Point(0, 0));
        background->setPosition(kBackgroundPlace);
        addChild(background);
    }
    m_IconTable = CUITableView::create(this, kTableSize);
    if (m_IconTable) {
        m_IconTable->setDelegate(this);
        m_IconTable->setDirection(kCUIScrollViewDirectionHorizontal);
        m_IconTable->setAnchorPoint(engine::Point(0, 0));
        m_IconTable->setPosition(kBackgroundPlace + kTableInset);
        addChild(m_IconTable);
        reloadIcons();
    }
    engine::Sprite* ornament = engine::Sprite::create(kOrnament);
    if (ornament) {
        ornament->setAnchorPoint(engine::Point(1, 1));
        ornament->setPosition(kOrnamentPlace);
        addChild(ornament);
    }
    engine::MenuItemImage* back = createReturnItem(this, engine::objectSelector(&TopMenuView::onReturnPressed));
    if (back) {
        engine::Menu* menu = engine::Menu::createWithItems({back});
        menu->setPosition(kReturnPlace);
        addChild(menu);
    }
    return m_HeaderData != nullptr;
}

// The host is used unchecked and must not be null. The returned pointer is for reaching the bar,
// which the host holds as its child; null means nothing was added.
TopMenuView* TopMenuView::addTo(engine::Node* host)
{
    TopMenuView* bar = create();
    if (!bar) return nullptr;
    bar->setAnchorPoint(kHostAnchor);
    bar->setPosition(kHostPlace);
    host->addChild(bar);
    return bar;
}

// Gives null for a type outside the icon table, which leaves a blank cell. No callback is passed,
// as the item only serves as a two-state picture while touches arrive in tableCellTouched.
engine::MenuItemImage* TopMenuView::createMenuItem(const ActivityMenu& entry)
{
    if (entry.type < 0 || entry.type > kLastType) return nullptr;
    const TypeIcons& icons = kIcons[entry.type];
    return engine::MenuItemImage::create(icons.normal, icons.chosen, "", this, nullptr);
}

void TopMenuView::reloadAtSharedOffset()
{
    if (!m_IconTable) return;
    reloadIcons();
    showSharedOffset();
}

// Takes a snapshot of the count, which numberOfCellsInTableView returns until the next reload, so
// it must be written before reloadData. The list may change in between: loaded with 6 entries and
// cut to 4, the table can still ask for index 5, and tableCellAtIndex and tableCellTouched check
// the live size for that reason. Callers make sure m_IconTable exists.
void TopMenuView::reloadIcons()
{
    m_LoadedCount = m_HeaderData->activityMenus.size();
    m_IconTable->reloadData();
}

void TopMenuView::showSharedOffset()
{
    const float y = m_IconTable->getContentOffset().y;
    m_IconTable->setContentOffset(engine::Point(topMenuContentOffsetX, y), false);
}

unsigned int TopMenuView::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(m_LoadedCount);
}

engine::Size TopMenuView::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kCellSize;
}

CUITableViewCell* TopMenuView::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    CUITableViewCell* cell = table->dequeueEmptyCell();
    if (idx >= m_HeaderData->activityMenus.size()) return cell;
    const ActivityMenu& entry = m_HeaderData->activityMenus[idx];
    engine::MenuItemImage* icon = createMenuItem(entry);
    if (!icon) return cell;
    // The selected state is more than a picture: tableCellTouched ignores a selected icon, so
    // touching the one for the current type does nothing but sound.
    if (entry.type == topMenuType) {
        icon->selected();
    } else {
        icon->unselected();
    }
    icon->setAnchorPoint(engine::Point(0, 0));
    icon->setPosition(engine::Point(0, 0));
    // tableCellTouched finds the icon by this tag; a cell without it takes no action.
    cell->addChild(icon, 0, kIconTag);
    addBadge(icon, entry.count);
    return cell;
}

// The badge and its number are made for any count and only hidden at 0 or below. The number sits 2
// left of and 3 above the badge's centre: a badge of 40 by 40 would give (18, 23).
void TopMenuView::addBadge(engine::Node* icon, int count)
{
    engine::Sprite* badge = engine::Sprite::create(kBadgeImage);
    if (!badge) return;
    badge->setAnchorPoint(engine::Point(0.5f, 0.5f));
    badge->setPosition(kBadgePlace);
    badge->setVisible(count > 0);
    icon->addChild(badge, 0, kBadgeTag);
    const engine::Size& size = badge->getContentSize();
    engine::Label* number = engine::Label::create(std::to_string(count).c_str(), "Helvetica-Bold", kBadgeFontSize);
    if (!number) return;
    number->setAnchorPoint(engine::Point(0.5f, 0.5f));
    number->setPosition(engine::Point(size.width / 2 - 2, size.height / 2 + 3));
    number->setColor(engine::Color3B(255, 255, 255));
    number->setOpacity(255);
    number->setVisible(count >= 1);
    badge->addChild(number, 0, kCountTag);
}

// The sound comes first, so an ignored touch is heard too. Both type variables are written inside
// each case, which leaves them alone for a type without one.
void TopMenuView::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    MusicUtil::shareManager()->playTouchEffect();
    const unsigned int idx = cell->getIdx();
    auto* icon = dynamic_cast<engine::MenuItemImage*>(cell->getChildByTag(kIconTag));
    if (!icon || icon->isSelected() || idx >= m_HeaderData->activityMenus.size()) return;
    const int type = m_HeaderData->activityMenus[idx].type;
    ScenesManager* navigator = ScenesManager::shareManage();
    switch (type) {
    case kMealType:
        // Stored before the request goes out, because the reply is routed by it. topMenuType
        // affects only cells built from now on; this icon keeps its look until then.
        m_ChosenType = type;
        topMenuType = type;
        navigator->showLoading(kMealLoading);
        HttpConnectManager::shareConnectManager()->sendActivityRequest(ActivityEnum_ActivityRequestType_RECOVERYPOWER, this);
        break;
    case kMoneyTreeType:
        m_ChosenType = type;
        topMenuType = type;
        navigator->showLoading(kMoneyTreeLoading);
        HttpConnectManager::shareConnectManager()->sendMoneyCharmRequest(MoneyCharmEnum_MoneyCharmRequestType_MONEYCHARMINDEX,
                                                                         this, true);
        break;
    case kFirstChargeType:
        m_ChosenType = type;
        topMenuType = type;
        navigator->showLoading("");
        HttpConnectManager::shareConnectManager()->sendFirstChargeRequest(
            this, FirstRechargeGiftEnum_FirstRechargeGiftRequestType_INDEX);
        break;
    case kTreasureBowlType:
        m_ChosenType = type;
        topMenuType = type;
        // The bowl screen opens on the first bowl.
        GameDataManager::shareManager()->getTreasureBowlData()->currentBowl = -1;
        navigator->showLoading("");
        HttpConnectManager::shareConnectManager()->sendTreasureBowlRequest(RebateEnum_RebateRequestType_REBATE_INDEX, "",
                                                                           this);
        break;
    case kTeamDungeonType:
        m_ChosenType = type;
        topMenuType = type;
        // Has to come before the next call, which takes the bar and its icons away.
        icon->selected();
        navigator->showCopyMainScene(); // replaces the host and this bar
        break;
    case kWorldBossType:
        m_ChosenType = type;
        topMenuType = type;
        icon->selected();
        navigator->showBossIndexScene(); // replaces the host and this bar
        break;
    case kRechargeType:
        m_ChosenType = type;
        topMenuType = type;
        navigator->showLoading("");
        HttpConnectManager::shareConnectManager()->sendReChargeActivityRequest(
            this, RechargeActivityEnum_RechargeActivityRequestType_INDEX, 0);
        break;
    case kConsumeType:
        m_ChosenType = type;
        topMenuType = type;
        navigator->showLoading("");
        HttpConnectManager::shareConnectManager()->sendConsumeActivityRequest(
            this, ConsumeActivityEnum_ConsumeActivityRequestType_INDEX, 0);
        break;
    case kLevelRushType:
        m_ChosenType = type;
        topMenuType = type;
        navigator->showLoading("");
        HttpConnectManager::shareConnectManager()->sendRushLevelGiftRequest(
            GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_INDEX, "", this);
        break;
    case kWorshipType:
    case kSevenDayType:
        m_ChosenType = type;
        topMenuType = type;
        navigator->showLoading("");
        HttpConnectManager::shareConnectManager()->sendActivityGiftRequest(
            type == kWorshipType ? GeneralActivityEnum_GeneralActivityRequestType_BAISHEN_INDEX
                                 : GeneralActivityEnum_GeneralActivityRequestType_FRESH_SERVEN_INDEX,
            "", this);
        break;
    default: break;
    }
}

// Pins the strip through every step of the guide, as only its type is tested. With the lock at
// -200, a drag to -170 is put straight back. The comparison ends the exchange: should setting the
// offset report another scroll, x already matches and nothing more is set.
void TopMenuView::scrollViewDidScroll(CUIScrollView*)
{
    if (player().guideType != kMoneyTreeGuide || !m_IconTable) return;
    if (m_IconTable->getContentOffset().x != m_GuideLockOffset.x) m_IconTable->setContentOffset(m_GuideLockOffset, false);
}

void TopMenuView::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    // m_ChosenType knows only the latest touch, so a reply from another service reaches this
    // touch's handler and is dropped by its command check. A handler may open a scene that removes
    // this bar, so no member is used after the switch.
    switch (m_ChosenType) {
    case kMealType: onMealReply(header, std::move(content)); break;
    case kRechargeType: onRechargeReply(header, std::move(content)); break;
    case kConsumeType: onConsumeReply(header, std::move(content)); break;
    case kMoneyTreeType: onMoneyCharmReply(header, std::move(content)); break;
    case kFirstChargeType: onFirstChargeReply(header, std::move(content)); break;
    case kTreasureBowlType: onTreasureBowlReply(header, std::move(content)); break;
    case kLevelRushType:
    case kWorshipType:
    case kSevenDayType: onGeneralActivityReply(header, std::move(content)); break;
    default: break;
    }
}

void TopMenuView::onMealReply(const ResponseHeader& header, std::string content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_ActivityService, header)) {
        return;
    }
    GameDataManager* hub = GameDataManager::shareManager();
    // The content is moved into the decoder and cannot be read afterwards; the text for a refusal
    // comes from the activity data instead.
    if (hub->decodeActivityProtoData(std::move(content))) {
        ScenesManager::shareManage()->showActivityScene(); // replaces the host and this bar
        return;
    }
    PopTipsView::showPopMessage(this, hub->getActivityData()->reason.c_str());
}

void TopMenuView::onRechargeReply(const ResponseHeader& header, std::string content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_RechargeActivity, header)) {
        return;
    }
    ChargeActivityDataManager* recharge = GameDataManager::shareManager()->getChargeActivityDataManager();
    if (recharge->decodeGetReChargeIndex(std::move(content))) {
        ChargeActivitySceneManager::shareManager()->showChargeActivityScene(); // replaces the host and this bar
        return;
    }
    // The message is asked for after decoding, from the same manager object that read the reply.
    showReasonToast(nullptr, recharge->getErrorMessage());
}

void TopMenuView::onConsumeReply(const ResponseHeader& header, std::string content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_ConsumeActivityService,
                                                                          header)) {
        return;
    }
    ConsumeActivityDataManager* consume = GameDataManager::shareManager()->getConsumeActivityDataManager();
    if (consume->decodeGetConsumeIndex(std::move(content))) {
        ConsumeActivitySceneManager::shareManager()->showConsumeActivityScene(); // replaces the host and this bar
        return;
    }
    engine::log("Error : %s", consume->getErrorMessage().c_str());
    showReasonToast(nullptr, consume->getErrorMessage());
}

void TopMenuView::onMoneyCharmReply(const ResponseHeader& header, std::string content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MoneyCharmService, header)) {
        return;
    }
    if (GameDataManager::shareManager()->decodeMoneyCharmData(std::move(content))) {
        ScenesManager::shareManage()->showMoneyCharmScene(); // replaces the host and this bar
    }
}

void TopMenuView::onFirstChargeReply(const ResponseHeader& header, std::string content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_FirstRechargeGiftService,
                                                                          header)) {
        return;
    }
    FirstChargeDataManager* firstCharge = GameDataManager::shareManager()->getFirstChargeDataManager();
    if (firstCharge->decodeFirstChargeIndex(std::move(content))) {
        FirstChargeSceneManager::shareManager()->showFirstChargeScene(); // replaces the host and this bar
        return;
    }
    showReasonToast(nullptr, firstCharge->getErrorMessage());
}

void TopMenuView::onTreasureBowlReply(const ResponseHeader& header, std::string content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_RebateService, header)) {
        return;
    }
    // Two conditions follow in a fixed order: the decoder says whether the content could be read,
    // and only then is result looked at for the service's own verdict. Either failure ends at the
    // same toast with reason.
    TreasureBowlData* bowls = GameDataManager::shareManager()->getTreasureBowlData();
    // A refused index would show the bowls of an older one as fresh.
    if (bowls->decodeTreasureBowlData(std::move(content)) && bowls->result == RebateEnum_RebateResultType_SUCCESS) {
        ScenesManager::shareManage()->showTreasureBowlScene(); // replaces the host and this bar
        return;
    }
    showReasonToast(nullptr, bowls->reason);
}

// Serves three types behind one command, so the header check cannot tell them apart and
// m_ChosenType picks the decoder and the scene.
void TopMenuView::onGeneralActivityReply(const ResponseHeader& header, std::string content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_GeneralActivityService,
                                                                          header)) {
        return;
    }
    constexpr auto kSuccess = GeneralActivityEnum_GeneralActivityResultType_SUCCESS;
    GameDataManager* hub = GameDataManager::shareManager();
    if (m_ChosenType == kLevelRushType) {
        RushLevelGiftDataManager* gifts = hub->getRushLevelGiftDataManager();
        if (gifts->decodeRushLevelGiftIndex(std::move(content)) && gifts->listResult == kSuccess) {
            ScenesManager::shareManage()->showRushLevelGiftScene(); // replaces the host and this bar
            return;
        }
        showReasonToast(nullptr, gifts->reason);
        return;
    }
    ActivityGiftData* giftData = hub->getActivityGiftData();
    // Only one branch runs, so content is moved once. Both decoders work on the same object, which
    // lets result and reason be read alike below.
    const bool read = m_ChosenType == kWorshipType ? giftData->decodeWorshipGiftProtoData(std::move(content))
                                                   : giftData->decodeActivityGiftProtoData(std::move(content));
    if (!read || giftData->result != kSuccess) {
        showReasonToast(nullptr, giftData->reason);
    } else if (m_ChosenType == kWorshipType) {
        ScenesManager::shareManage()->showWorshipScene(); // replaces the host and this bar
    } else {
        ActivitySceneManager::showSevenDayGiftLayer(); // replaces the host and this bar
    }
}

// A null text still takes the overlay down and then ends quietly. The message goes on the running
// scene, or on this bar when there is none.
void TopMenuView::onExecuteHttpError(int, const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    if (!text) return;
    engine::Node* over = engine::Director::instance().getRunningScene();
    PopTipsView::showPopMessage(over ? over : this, text);
}

// Touch on this layer stays off until the scheduled call, which gives the guide time to fix the
// offset first. A delay of 0 puts the call off to a later scheduler run, after onEnter has
// finished.
void TopMenuView::checkPlayerGuideInTheFuture()
{
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&TopMenuView::checkPlayerGuide), 0.0f);
}

void TopMenuView::checkPlayerGuide(float)
{
    if (player().guideType == kMoneyTreeGuide && player().guideStep == kMoneyTreeGuideStep && m_IconTable) {
        const std::vector<ActivityMenu>& entries = m_HeaderData->activityMenus;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].type != kMoneyTreeType) continue;
            // Scrolls the money tree's icon to the left end, where the guide's hole lies: entry 3
            // gives -100 * 3 = -300, entry 0 gives 0. The lock is stored before the offset is set,
            // since scrollViewDidScroll compares with it and would push the strip back. With
            // several such entries the last one counts, as the loop runs on.
            m_GuideLockOffset = engine::Point(-kGuideCellWidth * static_cast<float>(i), m_IconTable->getContentOffset().y);
            m_IconTable->setContentOffset(m_GuideLockOffset, false);
        }
        PlayerGuideManager::shareManage()->newShowActionGuide(kGuideHoleSide, kGuideHoleSide, kGuideHoleCorner, false);
        PlayerGuideManager::updateGuideData();
    }
    // Outside the condition because this undoes the switch-off in checkPlayerGuideInTheFuture;
    // inside, touch would stay off for players not in the guide.
    setTouchEnabled(true);
}

void TopMenuView::onReturnPressed(engine::Ref*)
{
    if (GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene()) frame->onMainMenuItemPressed(nullptr);
}

void TopMenuView::onEnter()
{
    engine::Layer::onEnter();
    if (m_IconTable) showSharedOffset();
    checkPlayerGuideInTheFuture();
}

void TopMenuView::onExit()
{
    // A request may still be open when the bar goes; withdrawing keeps its reply from reaching a
    // bar that has left.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    if (m_IconTable) topMenuContentOffsetX = m_IconTable->getContentOffset().x;
    engine::Layer::onExit();
}
