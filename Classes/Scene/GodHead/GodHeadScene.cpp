/*
 * Runs the hunting screen as a loop of request and reply. A button or touch stores a request type
 * in m_PendingRequestType, shows the loading overlay and sends; the reply is decoded into the
 * GodHeadData, and refreshFor redraws by the stored type, not by anything in the reply. The return
 * button bypasses that type: m_Returning sends the next replies to the hero branch. The layout
 * binds widgets into the two companions, so init creates them first, onNodeLoaded completes them
 * and onEnter draws them. Replies arrive only between onEnter and onExit, which add and remove
 * this screen as a delegate.
 */
#include "Scene/GodHead/GodHeadScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/GodHead.h"
#include "Data/GodHeadData.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/GodHead/GodHeadDetailSubLayer.h"
#include "Scene/GodHead/GodHeadFairyLand.h"
#include "Scene/GodHead/GodHeadSceneManager.h"
#include "Scene/GodHead/GodHeadTempPackage.h"
#include "Scene/GodHead/GodHeadTools.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include "engine/actions/ScaleTo.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/touch/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "GodHeadService.pb.h"
#include "HeroService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kScreenZOrder = 99;
// checkPlayerGuide acts on steps 2 to 6 of this guide type; for other types it only turns touch
// back on.
constexpr int kGuideType = 13;
// The one-key hunt is offered above this VIP level.
constexpr int kHighestVipWithoutOneKeyHunt = 2;
// A press grows the one-key hunt button to 0.6 within 0.04 seconds, and the next reply of any kind
// sets it to 0.4 at once.
constexpr float kOneKeyPressedScale = 0.6f;
constexpr float kOneKeyPressSeconds = 0.04f;
constexpr float kOneKeyRestingScale = 0.4f;
constexpr const char* kShortLoading = "...";
constexpr const char* kLoading = "Loading ...";
// The backpack and exchange requests show the text with a trailing blank.
constexpr const char* kLoadingWithBlank = "Loading ... ";
constexpr const char* kReturnLoading = "Loading...";

} // namespace

GodHeadScene* GodHeadScene::create()
{
    return engine::createAutoreleased<GodHeadScene>();
}

// The companions must exist before the layout is read, because layoutBindings writes widgets
// through m_FairyLand and m_TempPackage. Failure to make either one fails the whole screen. The
// data and player pointers are borrowed from the hub, not retained here.
bool GodHeadScene::init()
{
    if (!engine::Layer::init()) return false;
    engine::log("[GodHeadScene] GodHeadScene");
    GameDataManager* hub = GameDataManager::shareManager();
    m_Data = hub->getGodHeadData();
    m_Player = hub->getPlayerInfo();
    m_FairyLand = GodHeadFairyLand::create(m_Data);
    m_TempPackage = GodHeadTempPackage::create(m_Data);
    return m_FairyLand && m_TempPackage;
}

GodHeadScene::~GodHeadScene()
{
    engine::log("[GodHeadScene] ~GodHeadScene");
}

// The place is the index of the touched sprite in the fairy land's list and also the index of its
// record. With no record, or a count of 0, it returns before the sound and the overlay, so the
// pending type keeps its former value.
void GodHeadScene::sendHuntRequest(int place)
{
    const FairylandWrapper* record = m_Data->getFairyWrapperAt(place);
    if (!record || record->count <= 0) return;
    MusicUtil::shareManager()->playTouchEffect();
    m_PendingRequestType = GodHeadEnum_GodHeadRequestType_Hunt;
    ScenesManager::shareManage()->showLoading(kShortLoading);
    HttpConnectManager::shareConnectManager()->sendGodHeadRequest(GodHeadEnum_GodHeadRequestType_Hunt, record->id, this);
}

// The stone is named to the server by its uuid. The reply redraws the package alone, as taking a
// stone leaves the places and the player's values as drawn.
void GodHeadScene::sendGetRequest(GodHead* stone)
{
    if (!stone) return;
    m_PendingRequestType = GodHeadEnum_GodHeadRequestType_AddToPackage;
    ScenesManager::shareManage()->showLoading(kShortLoading);
    HttpConnectManager::shareConnectManager()->sendGodHeadRequest(GodHeadEnum_GodHeadRequestType_AddToPackage,
                                                                  stone->uuid, this);
}

void GodHeadScene::updatePlayerInfo(engine::Label* coupon, engine::Label* shenbi, engine::Label* fragments)
{
    GodHeadTools::showPlayerValues(coupon, shenbi, fragments);
}

bool GodHeadScene::isTouchedInside(engine::Node* node, const engine::Point& point)
{
    return GodHeadTools::isTouchedInPoint(node, point);
}

// Common path of the requests that carry no id. The type is stored before sending because
// refreshFor has nothing else to tell which redraw the reply needs.
void GodHeadScene::sendByOneKey(int type, int isOneKey, const char* loadingText)
{
    m_PendingRequestType = type;
    ScenesManager::shareManage()->showLoading(loadingText);
    HttpConnectManager::shareConnectManager()->sendGodHeadOneKeyRequest(static_cast<GodHeadEnum_GodHeadRequestType>(type),
                                                                        this, isOneKey, true);
}

// Sends the same request type as the one-key hunt; only the flag differs, 0 here and 1 there. Both
// replies therefore take the same branch in refreshFor.
void GodHeadScene::onHuntLifePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    sendByOneKey(GodHeadEnum_GodHeadRequestType_OneKeyHunt, 0, kShortLoading);
}

void GodHeadScene::onOneKeyHuntPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (m_OneKeyHunt) m_OneKeyHunt->runAction(engine::ScaleTo::create(kOneKeyPressSeconds, kOneKeyPressedScale));
    sendByOneKey(GodHeadEnum_GodHeadRequestType_OneKeyHunt, 1, kShortLoading);
}

void GodHeadScene::onInsightPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    sendByOneKey(GodHeadEnum_GodHeadRequestType_AdvanceHunt, 0, kLoading);
}

void GodHeadScene::onOneKeySellPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The check runs on the local list, so an empty package costs no request and leaves the
    // pending type and the overlay untouched.
    if (m_Data->getGodHeadListSize() < 1) {
        PopTipsView::showPopMessage(this, m_NoGodSell.c_str());
        return;
    }
    sendByOneKey(GodHeadEnum_GodHeadRequestType_OnekeyShell, 0, kLoading);
}

void GodHeadScene::onOneKeyGetPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (m_Data->getGodHeadListSize() < 1) {
        PopTipsView::showPopMessage(this, m_NoGodGet.c_str());
        return;
    }
    sendByOneKey(GodHeadEnum_GodHeadRequestType_OnekeyAddToPackage, 0, kLoading);
}

void GodHeadScene::onGodBackPackPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    sendByOneKey(GodHeadEnum_GodHeadRequestType_PackageIndex, 0, kLoadingWithBlank);
}

// Only asks for the exchange data; the screen changes in refreshFor once a successful reply is
// decoded, so a refused request leaves the player here.
void GodHeadScene::onExchangePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_PendingRequestType = GodHeadEnum_GodHeadRequestType_ExchangeIndex;
    ScenesManager::shareManage()->showLoading(kLoadingWithBlank);
    HttpConnectManager::shareConnectManager()->sendGodHeadRequest(GodHeadEnum_GodHeadRequestType_ExchangeIndex, "", this);
}

void GodHeadScene::onReturnPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    // Set before the request goes out, so that its reply is checked against the hero command. The
    // pending type is not changed, since the return reply never reaches refreshFor.
    m_Returning = true;
    ScenesManager::shareManage()->showLoading(kReturnLoading);
    HttpConnectManager::shareConnectManager()->sendHeroPartnerIndexRequest(this, HeroEnum_HeroRequestType_GetRoleInfo,
                                                                           m_Player->userId);
}

// Each touch is claimed wherever it starts; the hit tests wait for touchEnded.
bool GodHeadScene::touchBegan(engine::Touch*)
{
    return true;
}

// Places are tested before package slots, and the first hit ends the search. A touch on the third
// place gives i = 2 and hunts at place 2; if that place has no hunts left, nothing is sent, and
// the slots are still not tried.
void GodHeadScene::touchEnded(engine::Touch* touch)
{
    const engine::Point location = touch->getLocation();
    engine::Array* places = m_FairyLand->getSpriteList();
    for (std::size_t i = 0; i < places->count(); ++i) {
        if (isTouchedInside(static_cast<engine::Node*>(places->objectAtIndex(i)), location)) {
            sendHuntRequest(static_cast<int>(i));
            return;
        }
    }
    // Hidden slots are tested too; an empty slot carries no stone.
    for (engine::Ref* object : *m_TempPackage->getSpriteList()) {
        auto* slot = static_cast<engine::Node*>(object);
        if (!isTouchedInside(slot, location)) continue;
        // The cast gives null for a slot without a user object, so touching an empty slot opens
        // nothing yet still ends the search.
        if (auto* stone = dynamic_cast<GodHead*>(slot->getUserObject())) openHuntedDialog(stone);
        return;
    }
}

void GodHeadScene::openHuntedDialog(GodHead* stone)
{
    MusicUtil::shareManager()->playTouchEffect();
    GodHeadDetailSubLayer* dialog = GodHeadDetailSubLayerLoader::load();
    if (!dialog) return;
    // The stone and the screen are handed over before the dialog is added, so it has both by the
    // time it is shown. The dialog needs the screen to call sendGetRequest.
    dialog->godHead = stone;
    dialog->godHeadScene = this;
    ScenesManager::shareManage()->addSubLayer(dialog);
}

// The overlay and the button scale are reset ahead of every early return, so a rejected or
// unreadable reply cannot leave the screen covered. The return branch comes before the god-head
// check because a hero reply would not pass it.
void GodHeadScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (m_OneKeyHunt) m_OneKeyHunt->setScale(kOneKeyRestingScale);
    if (m_Returning) {
        handleReturnReply(header, content);
        return;
    }
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_GodHead, header)) return;
    if (!m_Data->decodeGodHeadData(content)) return;
    // The text is shown for success and failure alike; only a success goes on to redraw.
    PopTipsView::showPopMessage(this, m_Data->failReason.c_str());
    if (m_Data->result != GodHeadEnum_GodHeadResultTypeBuf_Success) return;
    refreshFor(m_PendingRequestType);
}

// A reply that is not the hero command is dropped with m_Returning still set, so a god-head reply
// that was already on its way does not cancel the wait for the return.
void GodHeadScene::handleReturnReply(const ResponseHeader& header, const std::string& content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
    // Any answer to the return ends it, so a failed one leaves the screen usable.
    m_Returning = false;
    if (GameDataManager::shareManager()->getHeroPartnerDataManager()->decodeGetHeroPartnerIndex(content)) {
        ScenesManager::shareManage()->showGameMainScene(); // replaces this screen
    }
}

// Redraws just what the finished request can have changed: a hunt touches package, places and
// values, a sale the package and values. An unknown type redraws nothing. The two index types
// replace this screen, so the receive handler must not use members after this call.
void GodHeadScene::refreshFor(int pendingType)
{
    switch (pendingType) {
    case GodHeadEnum_GodHeadRequestType_Hunt:
    case GodHeadEnum_GodHeadRequestType_OneKeyHunt:
        m_TempPackage->updateTempPackage();
        checkPlayerGuideInTheFuture();
        m_FairyLand->updateFairyLand();
        updatePlayerInfo(m_Silver, m_Ingot, m_Fragment);
        break;
    case GodHeadEnum_GodHeadRequestType_AdvanceHunt:
        m_FairyLand->updateFairyLand();
        updatePlayerInfo(m_Silver, m_Ingot, m_Fragment);
        break;
    case GodHeadEnum_GodHeadRequestType_AddToPackage: m_TempPackage->updateTempPackage(); break;
    case GodHeadEnum_GodHeadRequestType_OnekeyAddToPackage:
        checkPlayerGuideInTheFuture();
        m_TempPackage->updateTempPackage();
        break;
    case GodHeadEnum_GodHeadRequestType_OnekeyShell:
        updatePlayerInfo(m_Silver, m_Ingot, m_Fragment);
        checkPlayerGuideInTheFuture();
        m_TempPackage->updateTempPackage();
        break;
    case GodHeadEnum_GodHeadRequestType_ExchangeIndex: GodHeadSceneManager::showGodHeadExchangeLayer(); break; // replaces this screen
    case GodHeadEnum_GodHeadRequestType_PackageIndex: GodHeadSceneManager::showGodHeadSubLayer(); break; // replaces this screen
    default: break;
    }
}

void GodHeadScene::onExecuteHttpError(int, const char* text)
{
    // Without this reset, later god-head replies would go to the hero check and be dropped.
    m_Returning = false;
    WindowsTips::showTextAfterLoading(text);
}

// Touch stays off until checkPlayerGuide runs, so the player cannot act between a redraw and the
// guide step that follows it. If the screen leaves first, onExit cancels the check and the next
// onEnter turns touch on again.
void GodHeadScene::checkPlayerGuideInTheFuture()
{
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&GodHeadScene::checkPlayerGuide), 0.0f);
}

// Steps 2 and 4 show tips with this screen as delegate. Steps 3, 5 and 6 point at a button and
// then update the guide data, which happens even when that button is not bound. Steps 4 and 6
// first remove the top sub layer, so that the guide is not shown beneath it.
void GodHeadScene::checkPlayerGuide(float)
{
    if (m_Player->guideType == kGuideType) {
        PlayerGuideManager* guide = PlayerGuideManager::shareManage();
        switch (m_Player->guideStep) {
        case 2: guide->newShowTipsGuide(kGuideType, 2, this); break;
        case 3:
            if (m_HuntLife) guide->newShowActionGuide(m_HuntLife, false);
            PlayerGuideManager::updateGuideData();
            break;
        case 4:
            ScenesManager::shareManage()->removeSubLayerAtTop();
            guide->newShowTipsGuide(kGuideType, 4, this);
            break;
        case 5:
            if (m_OneKeyGet) guide->newShowActionGuide(m_OneKeyGet, false);
            PlayerGuideManager::updateGuideData();
            break;
        case 6:
            ScenesManager::shareManage()->removeSubLayerAtTop();
            if (m_GodBackPack) guide->newShowActionGuide(m_GodBackPack, false);
            PlayerGuideManager::updateGuideData();
            break;
        default: break;
        }
    }
    // Every guide type and step reaches this line, since each case breaks out of the switch. An
    // early return added above would leave the screen deaf to touches.
    setTouchEnabled(true);
}

// Image info is loaded before the package and places are drawn. The guide check comes after the
// touch is enabled, because it switches touch off again until the next frame.
void GodHeadScene::onEnter()
{
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    m_TempPackage->updateTempPackage();
    m_FairyLand->updateFairyLand();
    updatePlayerInfo(m_Silver, m_Ingot, m_Fragment);
    setTouchEnabled(true);
    engine::Layer::onEnter();
    setZOrder(kScreenZOrder);
    // VIP levels up to and including 2 lose the button; from 3 it keeps the visibility it already
    // has, as nothing here shows it again.
    if (m_OneKeyHunt && m_Player->vipLevel <= kHighestVipWithoutOneKeyHunt) m_OneKeyHunt->setVisible(false);
    checkPlayerGuideInTheFuture();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

void GodHeadScene::onExit()
{
    // Cancels a guide check still waiting from checkPlayerGuideInTheFuture, so it cannot run once
    // the screen has left.
    unschedule(engine::scheduleSelector(&GodHeadScene::checkPlayerGuide));
    engine::Layer::onExit();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

// The table is built on the first call and shared by all instances, which works because it holds
// pointers to members and not widgets. The names must match those in the layout file. Entries with
// two member pointers reach through a companion into its own field.
const engine::LayoutBindingTable& GodHeadScene::layoutBindings() const
{
    static const auto table = [] {
        engine::LayoutBindings<GodHeadScene> bindings;
        GodHeadTempPackage::bindRow(bindings, "m_", &GodHeadScene::m_TempPackage);
        bindings.member("m_ReturnMenu", &GodHeadScene::m_ReturnMenu)
            .member("m_ReturnMenuItem", &GodHeadScene::m_ReturnMenuItem)
            .member("m_contentBG", &GodHeadScene::m_contentBG)
            .member("m_HuntLife", &GodHeadScene::m_HuntLife)
            .member("m_Insight", &GodHeadScene::m_Insight)
            .member("m_OneKeySell", &GodHeadScene::m_OneKeySell)
            .member("m_OneKeyGet", &GodHeadScene::m_OneKeyGet)
            .member("m_GodBackPack", &GodHeadScene::m_GodBackPack)
            .member("m_OneKeyHunt", &GodHeadScene::m_OneKeyHunt)
            .member("m_Silver", &GodHeadScene::m_Silver)
            .member("m_Ingot", &GodHeadScene::m_Ingot)
            .member("m_Fragment", &GodHeadScene::m_Fragment)
            .member("m_Sea", &GodHeadScene::m_FairyLand, &GodHeadFairyLand::m_Sea)
            .member("m_Square", &GodHeadScene::m_FairyLand, &GodHeadFairyLand::m_Square)
            .member("m_Fuso", &GodHeadScene::m_FairyLand, &GodHeadFairyLand::m_Fuso)
            .member("m_KunLun", &GodHeadScene::m_FairyLand, &GodHeadFairyLand::m_KunLun)
            .member("m_PengLai", &GodHeadScene::m_FairyLand, &GodHeadFairyLand::m_PengLai)
            .row("m_Time", &GodHeadScene::m_FairyLand, &GodHeadFairyLand::m_Time, 1)
            .control("onHuntLifePressed", &GodHeadScene::onHuntLifePressed)
            .control("onOneKeyHuntPressed", &GodHeadScene::onOneKeyHuntPressed)
            .control("onInsightPressed", &GodHeadScene::onInsightPressed)
            .control("onOneKeySellPressed", &GodHeadScene::onOneKeySellPressed)
            .control("onOneKeyGetPressed", &GodHeadScene::onOneKeyGetPressed)
            .control("onGodBackPackPressed", &GodHeadScene::onGodBackPackPressed)
            .control("onExchangePressed", &GodHeadScene::onExchangePressed)
            .menu("onReturnPressed", &GodHeadScene::onReturnPressed);
        return bindings;
    }();
    return table;
}

// BackPack_Full is accepted but its value is not kept; any other unknown name returns false. The
// name must not be null, as a std::string is built from it.
bool GodHeadScene::assignCustomProperty(engine::Ref*, const char* name, const engine::LayoutPropertyValue& value)
{
    const std::string property = name;
    if (property == "No_God_Sell") {
        m_NoGodSell = value.stringValue();
    } else if (property == "No_God_Get") {
        m_NoGodGet = value.stringValue();
    } else if (property != "BackPack_Full") {
        return false;
    }
    return true;
}

// Runs once the bindings have filled the companions' widgets, which onLayoutRead depends on, and
// before onEnter draws with them.
void GodHeadScene::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    m_TempPackage->onLayoutRead();
    m_FairyLand->onLayoutRead();
}

GodHeadLayerLoader* GodHeadLayerLoader::loader()
{
    return engine::createAutoreleased<GodHeadLayerLoader>();
}

// A fresh autoreleased loader serves each call, so no state carries over from one screen to the
// next.
GodHeadScene* GodHeadLayerLoader::load()
{
    return LayoutLoader::load<GodHeadScene>(loader());
}
