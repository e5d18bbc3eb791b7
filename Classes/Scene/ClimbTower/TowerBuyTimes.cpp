/*
 * Shows the attempt figures of the last fight reply and buys one more attempt. onEnter fills the
 * labels from the shared tower data and registers for replies; the buy button sends the request
 * for the chosen floor. An accepted reply removes the box, while a refusal or a connection failure
 * shows a message and leaves it open for another try.
 */
#include "Scene/ClimbTower/TowerBuyTimes.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/ClimbTowerDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/TowerUnit.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/ClimbTower/TowerBoxes.h"
#include "Scene/CommonItem/PopTipsView.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"

#include "ClimbTowerService.pb.h"
#include "responseheader.pb.h"

#include <string>

TowerBuyTimes* TowerBuyTimes::create()
{
    return engine::createAutoreleased<TowerBuyTimes>();
}

bool TowerBuyTimes::init()
{
    if (!SubLayer::init()) return false;
    m_TowerData = GameDataManager::shareManager()->getClimbTowerDataManager();
    return true;
}

void TowerBuyTimes::onBuyPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // After a failed reload the floor list no longer holds the floor: there is nothing to buy for.
    const TowerUnit* floor = m_TowerData->getChosenTowerUnit();
    // Returning ahead of showLoading matters: with no request sent, no reply would come to dismiss
    // the loading view.
    if (!floor) return;
    ScenesManager::shareManage()->showLoading("Loading...");
    // The floor's id goes where the map's INDEX request passes an empty string, and 0 where it
    // passes its page number.
    HttpConnectManager::shareConnectManager()->sendClimbTowerRequest(this, ClimbTowerEnum_ClimbTowerRequestType_BUY_TOKEN,
                                                                     floor->id, 0);
}

void TowerBuyTimes::onCancelPressed(engine::Ref*, unsigned int)
{
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void TowerBuyTimes::onClosePressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

// The header is not read; the decoder's answer to the content alone decides whether the box
// closes.
void TowerBuyTimes::onExecuteHttpReceiveData(ResponseHeader, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    // The purchase's own decode: a refusal is told, and the fight kept for a replay stays.
    if (!m_TowerData->decodeTowerBuyToken(content)) {
        PopTipsView::showPopMessage(this, m_TowerData->failReason.c_str());
        return;
    }
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void TowerBuyTimes::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void TowerBuyTimes::onEnter()
{
    SubLayer::onEnter();
    // fightResult is dereferenced unchecked, so a fight reply must have been decoded before the
    // box enters the stage.
    const TowerFightResult& fight = *m_TowerData->fightResult;
    // The figures are read once per entry. A label the layout did not bind is null and is skipped
    // below.
    const std::pair<engine::Label*, int> figures[] = {
        {m_Count, fight.todayBuyTimes}, {m_Consume, fight.needFee}, {m_Remain, fight.remainBuyTimes}};
    for (const auto& [label, figure] : figures) {
        if (label) label->setString(std::to_string(figure).c_str());
    }
    // Paired with the removal in onExit, so the box is registered for replies only while on stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void TowerBuyTimes::onExit()
{
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void TowerBuyTimes::onSubItemsPriorityUpdate(float)
{
    // The items' priorities are computed from the pop-up's current one, so they have to be set
    // again whenever that changes.
    liftAbove(*this, {m_Buy.get(), m_Cancel.get(), m_CloseMenu.get()});
}

const engine::LayoutBindingTable& TowerBuyTimes::layoutBindings() const
{
    // Built once and shared by every box: it holds member pointers, not objects. The strings are
    // the names the layout is matched by, so renaming a member must not change them. Menu handlers
    // take the sender alone, control handlers the event as well.
    static const auto table = engine::LayoutBindings<TowerBuyTimes>()
                                  .member("m_Buy", &TowerBuyTimes::m_Buy)
                                  .member("m_Cancel", &TowerBuyTimes::m_Cancel)
                                  .member("m_CloseMenu", &TowerBuyTimes::m_CloseMenu)
                                  .member("m_Count", &TowerBuyTimes::m_Count)
                                  .member("m_Consume", &TowerBuyTimes::m_Consume)
                                  .member("m_Remain", &TowerBuyTimes::m_Remain)
                                  .menu("onClosePressed", &TowerBuyTimes::onClosePressed)
                                  .control("onBuyPressed", &TowerBuyTimes::onBuyPressed)
                                  .control("onCancelPressed", &TowerBuyTimes::onCancelPressed);
    return table;
}

TowerBuyTimesLoader* TowerBuyTimesLoader::loader()
{
    return engine::createAutoreleased<TowerBuyTimesLoader>();
}

TowerBuyTimes* TowerBuyTimesLoader::load()
{
    return LayoutLoader::load<TowerBuyTimes>(loader());
}
