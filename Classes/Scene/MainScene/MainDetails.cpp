/*
 * Fills the player's detail panel from the role details held by GameDataManager and keeps its
 * stamina countdowns running on a one-second timer. Entering the stage draws the labels, starts
 * the timer and registers the panel for replies; leaving stops the timer and removes the
 * registration. A send first records its kind in m_Request, and the reply handler branches on that
 * field, so it has to be set before the request goes out. A details reply is decoded by
 * GameDataManager, then the stamina line is redrawn and the timer restarted if a countdown has
 * time left.
 */
#include "Scene/MainScene/MainDetails.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/StringUtil.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/MainData.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Common/PowerBuy.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "ShopService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

constexpr int kPanelZOrder = 99;
constexpr int kGuideType = 4;
constexpr int kTipsStep = 2;
constexpr int kBuyMaskStep = 3;
// Milliseconds taken off per tick. It has to match kCountdownSeconds (1.0 s against 1000 ms), or
// the labels would drift from real time.
constexpr long long kCountdownStepMs = 1000;
// A bar at or below this share of its maximum is hidden.
constexpr float kHiddenBarRatio = 0.01f;

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

std::string pair(std::int64_t current, std::int64_t maximum, const char* separator)
{
    return number(current) + separator + number(maximum);
}

std::string countdownText(std::int64_t remainingMs)
{
    std::string text;
    StringUtil::getDownTimeString(remainingMs, text, " : ");
    return text;
}

// A label the layout did not supply stays null and its text is dropped, so callers pass bound
// members without checking them.
void show(engine::Label* label, const std::string& text)
{
    if (label) label->setString(text.c_str());
}

} // namespace

MainDetails* MainDetails::create()
{
    return engine::createAutoreleased<MainDetails>();
}

// The panel borrows the shared role details and does not own them. Without them init fails, which
// is why the other methods use m_Details without a null check.
bool MainDetails::init()
{
    if (!engine::Layer::init()) return false;
    m_Details = GameDataManager::shareManager()->getMainData()->roleDetails.get();
    return m_Details != nullptr;
}

void MainDetails::setMessage()
{
    updateStrength();
    DataInfoFile* tables = GameDataManager::shareManager()->getDataInfo();
    // The image table is held only while the labels are filled: the release at the end runs only
    // if this load reported true.
    const bool loaded = tables->loadImageInfoData();
    const RoleDetails& details = *m_Details;
    show(m_ID, number(details.id));
    show(m_Name, details.nick);
    if (m_VIP) {
        // This sprite is made only to get at its frame; the bound m_VIP sprite stays in place and
        // takes the frame over.
        if (engine::SpriteFrame* frame = ToolsUtil::createSpriteFromPng(details.vipSpriteId)->displayFrame()) {
            m_VIP->setDisplayFrame(frame);
        }
    }
    show(m_Level, number(details.level));
    show(m_Power, number(details.combatPower));
    show(m_Experience, pair(details.exp, details.maxExp, " / "));
    show(m_ReputationLevel, "Lv." + number(details.reputationLevel));
    show(m_Reputation, pair(details.reputation, details.maxReputation, " / "));
    show(m_PartnerCount, pair(details.upEmbattle, details.maxEmbattle, " / "));
    show(m_StarSoul, number(details.starSoul));
    show(m_GodSoul, number(details.godSoul));
    show(m_Purse, number(details.purse));
    show(m_Coupon, number(details.coupon));
    // Both times are drawn as they stand, even at zero; the "Power_Full" text comes only with a
    // tick of updateTime.
    show(m_NextRestore, countdownText(details.nextRecoverPowerTime));
    show(m_AllRestore, countdownText(details.allRecoverPowerTime));
    if (loaded) tables->releaseImageInfoData();
}

void MainDetails::updateStrength()
{
    const RoleDetails& details = *m_Details;
    // No maximum: any stamina fills the bar, none hides it.
    float ratio = details.maxPower != 0 ? static_cast<float>(details.currentPower) / static_cast<float>(details.maxPower)
                                        : (details.currentPower > 0 ? 1.0f : 0.0f);
    show(m_Strength, pair(details.currentPower, details.maxPower, "/"));
    // Only the bar is capped, the label keeps the real numbers. 150 of 120 gives 1.25 and is drawn
    // as a full bar, 30 of 120 gives a scale of 0.25, and 1 of 120 gives about 0.008, below
    // kHiddenBarRatio, so the bar is hidden.
    if (ratio > 1.0f) ratio = 1.0f;
    if (m_BodySlider) {
        if (ratio > kHiddenBarRatio) {
            m_BodySlider->setVisible(true);
            m_BodySlider->setScaleX(ratio);
        } else {
            m_BodySlider->setVisible(false);
        }
    }
    show(m_Purse, number(details.purse));
    show(m_Coupon, number(details.coupon));
}

void MainDetails::sendUpdateRequest()
{
    scheduleOnce(engine::scheduleSelector(&MainDetails::kipUpdateStep), 0.0f);
}

// Reached through the scheduler after sendUpdateRequest and directly from showCountdown. The check
// of m_RefreshInFlight lies with showCountdown; this method sends regardless.
void MainDetails::kipUpdateStep(float)
{
    m_Request = kDetailsRequest;
    m_RefreshInFlight = true;
    ScenesManager::shareManage()->showLoading("...");
    HttpConnectManager::shareConnectManager()->sendMainDetailsRequest(this);
}

void MainDetails::buyPower(float)
{
    ScenesManager::shareManage()->showLoading("...");
    m_Request = kBuyPowerRequest;
    HttpConnectManager::shareConnectManager()->sendShopBuyPowerRequest(ShopEnum_ShopRequestType_BUY_POWER_INDEX, 1, true,
                                                                       this);
}

// Both values are lowered before either is shown, so an early return still counts the second one
// down and only its label stays a tick old. With 500 ms left a tick gives -500, which
// showCountdown treats as run out.
void MainDetails::updateTime(float)
{
    m_Details->nextRecoverPowerTime -= kCountdownStepMs;
    m_Details->allRecoverPowerTime -= kCountdownStepMs;
    if (!showCountdown(m_NextRestore, m_Details->nextRecoverPowerTime)) return;
    if (!showCountdown(m_AllRestore, m_Details->allRecoverPowerTime)) return;
    // The timer ends itself only when both countdowns have run out and the stamina is full. Below
    // full it must go on, because its next tick is what asks again after a failed refresh.
    if (m_Details->nextRecoverPowerTime <= 0 && m_Details->allRecoverPowerTime <= 0 &&
        m_Details->currentPower >= m_Details->maxPower) {
        unschedule(engine::scheduleSelector(&MainDetails::updateTime));
    }
}

// Time left is shown as time. Run out with full stamina, the label gets the "Power_Full" text. Run
// out below full stamina, the label keeps its old text and the server is asked, unless a refresh
// is already waiting.
bool MainDetails::showCountdown(engine::Label* label, long long remaining)
{
    if (remaining > 0) {
        show(label, countdownText(remaining));
        return true;
    }
    if (m_Details->currentPower < m_Details->maxPower) {
        if (!m_RefreshInFlight) kipUpdateStep(0.0f);
        return false;
    }
    show(label, GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("Power_Full"));
    return true;
}

// Unscheduling first makes this a restart: a reply that lands while the timer still runs does not
// double the tick.
void MainDetails::startCountdown()
{
    unschedule(engine::scheduleSelector(&MainDetails::updateTime));
    schedule(engine::scheduleSelector(&MainDetails::updateTime), kCountdownSeconds);
}

void MainDetails::onBuyPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    buyPower(0.0f);
}

void MainDetails::onChargePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_Request = kChargeListRequest;
    ScenesManager::shareManage()->showLoading("...");
    HttpConnectManager::shareConnectManager()->sendChargeListRequest(this);
}

void MainDetails::onReturnItemPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_Request = kReturnRequest;
    HttpConnectManager::shareConnectManager()->sendMainScenePartnerRequest(this);
}

void MainDetails::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager* scenes = ScenesManager::shareManage();
    scenes->dimissLoading();
    // Cleared ahead of the branch and for a reply of any kind, so a reply that then fails its
    // check does not hold back later refreshes.
    m_RefreshInFlight = false;
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    switch (m_Request) {
    case kBuyPowerRequest:
        if (connection->checkCommandForHeader(RequestEnum_Command_ShopService, header)) onBuyPowerReply(content);
        break;
    // The header goes on unchecked together with the content, which can be moved because nothing
    // after this case reads it.
    case kChargeListRequest: scenes->showChargeSceneForReply(header, std::move(content)); break;
    case kDetailsRequest:
        if (connection->checkCommandForHeader(RequestEnum_Command_Hero, header)) onDetailsReply(content);
        break;
    case kReturnRequest:
        if (!connection->checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
        if (!GameDataManager::shareManager()->decodeMainScenePartnerData(content)) return;
        scenes->showGameMainScene(); // replaces this panel, which may be freed at the end of the frame
        break;
    }
}

void MainDetails::onBuyPowerReply(const std::string& content)
{
    if (!GameDataManager::shareManager()->decodeShopBuyIndexData(content)) return;
    PowerBuy* box = PowerBuyLoader::load();
    if (!box) return;
    box->setOpenedFromTips(0);
    // The box keeps the panel alive while it may still ask for the refresh.
    retain();
    // This pointer does not delete the panel: its deleter gives back the one reference taken
    // above. Copies of the callback share it, so release() runs once, when the last copy goes.
    std::shared_ptr<MainDetails> panel(this, [](MainDetails* kept) { kept->release(); });
    box->setDetailsRefresh([panel] { panel->sendUpdateRequest(); });
    ScenesManager::shareManage()->addSubLayer(box);
    // The countdown labels stand still from here. A details reply with time left starts the timer
    // again through startCountdown.
    unschedule(engine::scheduleSelector(&MainDetails::updateTime));
}

void MainDetails::onDetailsReply(const std::string& content)
{
    if (!GameDataManager::shareManager()->decodeMainDetailsData(content)) return;
    updateStrength();
    if (m_NextRestore) m_NextRestore->setVisible(true);
    if (m_AllRestore) m_AllRestore->setVisible(true);
    if (m_Details->nextRecoverPowerTime > 0 || m_Details->allRecoverPowerTime > 0) startCountdown();
}

// Clearing the flag lets the next tick that finds a countdown run out ask again; otherwise one
// failed refresh would block the tick's requests until some reply came in.
void MainDetails::onExecuteHttpError(int, const char* text)
{
    m_RefreshInFlight = false;
    WindowsTips::showRequestError(text);
}

void MainDetails::checkPlayerGuideInTheFuture()
{
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&MainDetails::checkPlayerGuide), 0.0f);
}

// Touches come back on at the end whichever branch was taken, also for a step this panel does not
// handle. Steps 0 and 1 of the same guide type are shown by MainLayer.
void MainDetails::checkPlayerGuide(float)
{
    const UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    if (player.guideType == kGuideType) {
        PlayerGuideManager* guide = PlayerGuideManager::shareManage();
        if (player.guideStep == kTipsStep) {
            guide->newShowTipsGuide(kGuideType, kTipsStep, this);
        } else if (player.guideStep == kBuyMaskStep && m_Buy) {
            guide->newShowActionGuide(m_Buy, false);
            PlayerGuideManager::updateGuideData();
        }
    }
    setTouchEnabled(true);
}

bool MainDetails::touchBegan(engine::Touch*)
{
    return true;
}

// Turning touches on here lasts only until checkPlayerGuideInTheFuture turns them off again for a
// frame. The reply registration comes last, yet ahead of the first tick, which is a second away.
void MainDetails::onEnter()
{
    engine::Layer::onEnter();
    setTouchEnabled(true);
    setZOrder(kPanelZOrder);
    setMessage();
    checkPlayerGuideInTheFuture();
    schedule(engine::scheduleSelector(&MainDetails::updateTime), kCountdownSeconds);
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

// Unscheduling also drops a guide check or a refresh still waiting for the next frame, so neither
// runs on a panel that has left the stage.
void MainDetails::onExit()
{
    unscheduleAllSelectors();
    engine::Layer::onExit();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

// Built on the first call and shared by all panels, since it holds member pointers and not
// objects. The strings must match the names in the layout file, or the member stays unbound.
const engine::LayoutBindingTable& MainDetails::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<MainDetails>()
                                  .member("m_Buy", &MainDetails::m_Buy)
                                  .member("m_Charge", &MainDetails::m_Charge)
                                  .member("m_ReturnMenu", &MainDetails::m_ReturnMenu)
                                  .member("m_ReturnItem", &MainDetails::m_ReturnItem)
                                  .member("m_VIP", &MainDetails::m_VIP)
                                  .member("m_BodyTar", &MainDetails::m_BodyTar)
                                  .member("m_BodySlider", &MainDetails::m_BodySlider)
                                  .member("m_ID", &MainDetails::m_ID)
                                  .member("m_Name", &MainDetails::m_Name)
                                  .member("m_Level", &MainDetails::m_Level)
                                  .member("m_Power", &MainDetails::m_Power)
                                  .member("m_Experience", &MainDetails::m_Experience)
                                  .member("m_ReputationLevel", &MainDetails::m_ReputationLevel)
                                  .member("m_Reputation", &MainDetails::m_Reputation)
                                  .member("m_PartnerCount", &MainDetails::m_PartnerCount)
                                  .member("m_StarSoul", &MainDetails::m_StarSoul)
                                  .member("m_GodSoul", &MainDetails::m_GodSoul)
                                  .member("m_Purse", &MainDetails::m_Purse)
                                  .member("m_Coupon", &MainDetails::m_Coupon)
                                  .member("m_Strength", &MainDetails::m_Strength)
                                  .member("m_NextRestore", &MainDetails::m_NextRestore)
                                  .member("m_AllRestore", &MainDetails::m_AllRestore)
                                  .menu("onReturnItemPressed", &MainDetails::onReturnItemPressed)
                                  .control("onBuyPressed", &MainDetails::onBuyPressed)
                                  .control("onChargePressed", &MainDetails::onChargePressed);
    return table;
}

MainDetailsLoader* MainDetailsLoader::loader()
{
    return engine::createAutoreleased<MainDetailsLoader>();
}

MainDetails* MainDetailsLoader::load()
{
    return LayoutLoader::load<MainDetails>(loader());
}
