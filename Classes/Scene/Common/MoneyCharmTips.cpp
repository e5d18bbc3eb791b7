/*
 * Runs one money-tree draw at a time from a pop-up. A press sends the request, and the reply is
 * decoded into the shared money-charm data, from which the labels and the toast are then filled.
 * An accepted reply also starts the tree's shake, which a one-time timer ends. The object takes
 * part in the connector's replies from onEnter to onExit, and the in-flight flag is cleared by a
 * reply as well as by an error.
 */
#include "Scene/Common/MoneyCharmTips.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/MoneyCharmData.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/ReasonToast.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "MoneyCharmService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

HttpConnectManager* connection()
{
    return HttpConnectManager::shareConnectManager();
}

} // namespace

MoneyCharmTips* MoneyCharmTips::create()
{
    return engine::createAutoreleased<MoneyCharmTips>();
}

bool MoneyCharmTips::init()
{
    if (!SubLayer::init()) return false;
    m_CharmData = GameDataManager::shareManager()->getMoneyCharmData();
    // Failing here when the data is absent lets the other methods use the pointer without testing
    // it.
    return m_CharmData != nullptr;
}

// Draws from the shared data alone, so it serves both the first display in onEnter and the redraw
// after a reply. The texts come from the layout's custom properties, which are read before the box
// enters the stage.
void MoneyCharmTips::updateMonCharmResult()
{
    showMoneyCharm(*m_CharmData, m_Texts, {m_Tips, m_STimes, m_Times, m_Purse, m_Coupon});
}

void MoneyCharmTips::shakeMoneyCharmTree()
{
    playMoneyCharmShake(m_EffectLayer, m_Tree);
    // The end of the shake is left to the timer, so this returns at once and the labels and toast
    // appear while the tree is still moving.
    scheduleOnce(engine::scheduleSelector(&MoneyCharmTips::stopAfer), kShakeSeconds);
}

void MoneyCharmTips::stopAfer(float)
{
    unschedule(engine::scheduleSelector(&MoneyCharmTips::stopAfer));
    endMoneyCharmShake(m_EffectLayer, m_Tree);
}

void MoneyCharmTips::popMoneyCharmResult()
{
    // Reads the values the last decode left behind, so it belongs after a successful decode;
    // earlier it would tell the numbers of the previous state.
    const MoneyCharm& tree = m_CharmData->moneyCharm;
    PopTipsView::showPopMessage(this, moneyCharmResultText(tree.needPurse, tree.coupon).c_str());
}

void MoneyCharmTips::showTips(const char* text)
{
    WindowsTips::showMessageBox(text);
}

void MoneyCharmTips::onMoneyCharmPressed(engine::Ref*, unsigned int)
{
    // Tested before the sound, so an ignored press is silent too.
    if (m_ShakeInFlight) return;
    MusicUtil::shareManager()->playTouchEffect();
    // Set before the send, so that an error reported from inside the call would still find the
    // flag up and clear it.
    m_ShakeInFlight = true;
    connection()->sendMoneyCharmRequest(MoneyCharmEnum_MoneyCharmRequestType_DRAWMONEY, this, true);
}

void MoneyCharmTips::onClosePressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void MoneyCharmTips::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Cleared ahead of the checks, because a refused or unreadable reply must also free the button
    // for the next press. The flag covers the request and not the animation that follows.
    m_ShakeInFlight = false;
    if (!connection()->checkCommandForHeader(RequestEnum_Command_MoneyCharmService, header)) return;
    if (GameDataManager::shareManager()->decodeMoneyCharmData(std::move(content))) {
        shakeMoneyCharmTree();
        updateMonCharmResult();
        popMoneyCharmResult();
    } else {
        // A failed decode leaves the labels and the tree untouched; just the reason stored in the
        // shared data is shown.
        showReasonToast(this, m_CharmData->resultContent);
    }
}

void MoneyCharmTips::onExecuteHttpError(int, const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    // Without this a lost connection would block the button until the box is opened anew.
    m_ShakeInFlight = false;
    PopTipsView::showErrorMessage(this, text);
}

void MoneyCharmTips::onEnter()
{
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    updateMonCharmResult();
    setTouchEnabled(true);
    SubLayer::onEnter();
    // Paired with the removal in onExit, so the connector does not keep a pointer to a box that
    // has left the stage.
    connection()->getHttpConnector()->addHttpDelegate(this);
}

void MoneyCharmTips::onExit()
{
    SubLayer::onExit();
    connection()->getHttpConnector()->removeHttpDelegate(this);
}

void MoneyCharmTips::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    const int priority = getTouchPriority() - 1;
    if (m_CloseMenu) dispatcher.setPriority(priority, m_CloseMenu);
    if (m_MoneyCharm) dispatcher.setPriority(priority, m_MoneyCharm);
}

const engine::LayoutBindingTable& MoneyCharmTips::layoutBindings() const
{
    using T = MoneyCharmTips;
    // One table for all boxes, built on the first call. A member whose name the layout lacks stays
    // null, hence the null tests where the priorities are set.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_MoneyCharm", &T::m_MoneyCharm)
                                  .member("m_CloseMenu", &T::m_CloseMenu)
                                  .member("m_CloseItem", &T::m_CloseItem)
                                  .member("m_STimes", &T::m_STimes)
                                  .member("m_Coupon", &T::m_Coupon)
                                  .member("m_Purse", &T::m_Purse)
                                  .member("m_Times", &T::m_Times)
                                  .member("m_Tips", &T::m_Tips)
                                  .member("m_Tree", &T::m_Tree)
                                  .menu("onClosePressed", &T::onClosePressed)
                                  .control("onMoneyCharmPressed", &T::onMoneyCharmPressed);
    return table;
}

bool MoneyCharmTips::assignCustomProperty(engine::Ref*, const char* propertyName, const engine::LayoutPropertyValue& value)
{
    // The result tells the layout reader whether the property was one of the known texts.
    return m_Texts.take(propertyName, value);
}

void MoneyCharmTips::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // May be called more than once; the test keeps a second call from stacking another effect
    // layer on the box.
    if (m_EffectLayer) return;
    m_EffectLayer = engine::Layer::create();
    if (m_EffectLayer) addChild(m_EffectLayer);
}

MoneyCharmTipsLoader* MoneyCharmTipsLoader::loader()
{
    return engine::createAutoreleased<MoneyCharmTipsLoader>();
}

MoneyCharmTips* MoneyCharmTipsLoader::load()
{
    return LayoutLoader::load<MoneyCharmTips>(loader());
}
