/*
 * Runs the money-tree screen: a press sends one shake request, and a good reply plays the
 * animation, shows the result and refreshes the labels from the shared MoneyCharmData.
 * m_ShakeInFlight keeps a second press out until the reply or an error. The player guide is looked
 * at one tick after entering and after shake replies, with touch off in between.
 */
#include "Scene/MoneyCharm/MoneyCharmScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/MoneyCharmData.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/ReasonToast.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "MoneyCharmService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kScreenZOrder = 99;
// The money tree's guide and its steps on this screen.
constexpr int kMoneyTreeGuide = 2;
constexpr int kBubbleStep = 3;
constexpr int kMaskStep = 4;
constexpr int kLastStep = 5;

HttpConnectManager* connection()
{
    return HttpConnectManager::shareConnectManager();
}

} // namespace

MoneyCharmScene* MoneyCharmScene::create()
{
    return engine::createAutoreleased<MoneyCharmScene>();
}

bool MoneyCharmScene::init()
{
    if (!engine::Layer::init()) return false;
    m_CharmData = GameDataManager::shareManager()->getMoneyCharmData();
    // The other methods dereference the data unchecked, so init fails without it.
    return m_CharmData != nullptr;
}

void MoneyCharmScene::shakeMoneyCharmTree()
{
    playMoneyCharmShake(m_EffectLayer, m_Tree);
    // Ends the shake started on the line above; without it the tree would stay hidden.
    scheduleOnce(engine::scheduleSelector(&MoneyCharmScene::stopAfer), kShakeSeconds);
}

void MoneyCharmScene::stopAfer(float)
{
    unschedule(engine::scheduleSelector(&MoneyCharmScene::stopAfer));
    endMoneyCharmShake(m_EffectLayer, m_Tree);
}

void MoneyCharmScene::popMoneyCharmResult()
{
    // Pairs the price kept from before the shake with the coupons now in the data, since decoding
    // has already replaced needPurse.
    PopTipsView::showPopMessage(this, moneyCharmResultText(m_LastNeedPurse, m_CharmData->moneyCharm.coupon).c_str());
}

void MoneyCharmScene::updateMonCharmResult()
{
    // The braces follow the field order of MoneyCharmLabels, not the member names: m_STimes gets
    // the used and allowed shakes, m_Times the cost.
    showMoneyCharm(*m_CharmData, m_Texts, {m_Tips, m_STimes, m_Times, m_Purse, m_Coupon});
    // Remembers the price now on show as the cost of the next shake. If it is 10 and the reply
    // raises it to 20, the toast still says 10, and 20 is kept afterwards.
    m_LastNeedPurse = m_CharmData->moneyCharm.needPurse;
}

void MoneyCharmScene::onMoneyCharmPressed(engine::Ref*, unsigned int)
{
    // A press while a shake is unanswered is dropped without a sound, so one shake is paid for at
    // a time.
    if (m_ShakeInFlight) return;
    MusicUtil::shareManager()->playTouchEffect();
    m_PendingRequest = kShake;
    m_ShakeInFlight = true;
    connection()->sendMoneyCharmRequest(MoneyCharmEnum_MoneyCharmRequestType_DRAWMONEY, this, true);
}

void MoneyCharmScene::onReturnPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->showActivityScene(); // replaces this screen
}

void MoneyCharmScene::onRefreshPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
}

void MoneyCharmScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Runs before the pending check, so the top menu is refreshed by replies to other requests
    // too.
    if (m_TopMenu) m_TopMenu->reloadAtSharedOffset();
    if (m_PendingRequest != kShake) return;
    // Freed before the command check, so a reply that fails it does not lock the button.
    m_ShakeInFlight = false;
    if (!connection()->checkCommandForHeader(RequestEnum_Command_MoneyCharmService, header)) return;
    if (GameDataManager::shareManager()->decodeMoneyCharmData(std::move(content))) {
        shakeMoneyCharmTree();
        // Must come before updateMonCharmResult, which overwrites the price the toast reports.
        popMoneyCharmResult();
        updateMonCharmResult();
    } else {
        // A refused shake leaves the labels and the remembered price as they were.
        showReasonToast(this, m_CharmData->resultContent);
    }
    checkPlayerGuideInTheFuture();
    ScenesManager::shareManage()->removeAllSubLayer();
}

void MoneyCharmScene::onExecuteHttpError(int, const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    m_ShakeInFlight = false;
    PopTipsView::showErrorMessage(this, text);
    checkPlayerGuideInTheFuture();
}

void MoneyCharmScene::checkPlayerGuideInTheFuture()
{
    // Touch stays off until checkPlayerGuide has run, so a tap cannot get in ahead of a guide
    // step.
    setTouchEnabled(false);
    // A delay of 0 puts the check on the next scheduler tick, after the current callback has
    // finished.
    scheduleOnce(engine::scheduleSelector(&MoneyCharmScene::checkPlayerGuide), 0.0f);
}

void MoneyCharmScene::checkPlayerGuide(float)
{
    UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    // Only guide 2 concerns this screen: step 3 shows tips, step 4 points at the shake button,
    // step 5 ends the guide.
    if (player.guideType == kMoneyTreeGuide) {
        PlayerGuideManager* guide = PlayerGuideManager::shareManage();
        switch (player.guideStep) {
        case kBubbleStep: guide->newShowTipsGuide(kMoneyTreeGuide, kBubbleStep, this); break;
        case kMaskStep:
            guide->newShowActionGuide(m_MoneyCharm, false);
            PlayerGuideManager::updateGuideData();
            break;
        case kLastStep:
            ScenesManager::shareManage()->removeAllSubLayer();
            guide->endPlayerGuide();
            break;
        default: break;
        }
    }
    // Reached on each path, guide or not, to undo the switch-off in checkPlayerGuideInTheFuture.
    setTouchEnabled(true);
}

bool MoneyCharmScene::touchBegan(engine::Touch*)
{
    return true;
}

void MoneyCharmScene::onEnter()
{
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    // Also sets m_LastNeedPurse, so the first shake has a price to report.
    updateMonCharmResult();
    setTouchEnabled(true);
    engine::Layer::onEnter();
    // Made once, as the screen may enter again.
    if (!m_TopMenu) m_TopMenu = TopMenuView::addTo(this);
    checkPlayerGuideInTheFuture();
    setZOrder(kScreenZOrder);
}

void MoneyCharmScene::onExit()
{
    engine::Layer::onExit();
    // Stops the connector from calling a screen that has left.
    connection()->getHttpConnector()->removeHttpDelegate(this);
}

const engine::LayoutBindingTable& MoneyCharmScene::layoutBindings() const
{
    using T = MoneyCharmScene;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_MoneyCharm", &T::m_MoneyCharm)
                                  .member("m_Times", &T::m_Times)
                                  .member("m_STimes", &T::m_STimes)
                                  .member("m_Coupon", &T::m_Coupon)
                                  .member("m_Purse", &T::m_Purse)
                                  .member("m_Tips", &T::m_Tips)
                                  .member("m_Tree", &T::m_Tree)
                                  .control("onMoneyCharmPressed", &T::onMoneyCharmPressed)
                                  .menu("onReturnPressed", &T::onReturnPressed)
                                  .menu("onRefreshPressed", &T::onRefreshPressed);
    return table;
}

bool MoneyCharmScene::assignCustomProperty(engine::Ref*, const char* propertyName,
                                           const engine::LayoutPropertyValue& value)
{
    // The layout's texts arrive here while it loads, ahead of the first label update in onEnter.
    return m_Texts.take(propertyName, value);
}

void MoneyCharmScene::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // Keeps a single effect layer should this be called again; the shake is played in it, apart
    // from the layout's own nodes.
    if (m_EffectLayer) return;
    m_EffectLayer = engine::Layer::create();
    if (m_EffectLayer) addChild(m_EffectLayer);
}

MoneyCharmLayerLoader* MoneyCharmLayerLoader::loader()
{
    return engine::createAutoreleased<MoneyCharmLayerLoader>();
}

MoneyCharmScene* MoneyCharmLayerLoader::load()
{
    return LayoutLoader::load<MoneyCharmScene>(loader());
}
