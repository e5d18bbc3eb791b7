/*
 * Runs the recharge tip: its recharge button asks for the charge list and hands the reply to the
 * scene manager, while the other two buttons take the box away. The box is registered with the
 * connector from onEnter to onExit, which lets the reply reach it. It keeps no state about the
 * request, because the charge list is the only thing it asks for.
 */
#include "Scene/ClimbTower/TowerTimesTips.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/ClimbTower/TowerBoxes.h"
#include "Scene/CommonItem/PopTipsView.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"

#include "responseheader.pb.h"

TowerTimesTips* TowerTimesTips::create()
{
    return engine::createAutoreleased<TowerTimesTips>();
}

void TowerTimesTips::onRechargePressed(engine::Ref*, unsigned int)
{
    ScenesManager::shareManage()->showLoading("...");
    // Passes this box as the receiver, so the answer comes back to onExecuteHttpReceiveData.
    HttpConnectManager::shareConnectManager()->sendChargeListRequest(this);
}

void TowerTimesTips::onCancelPressed(engine::Ref*, unsigned int)
{
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void TowerTimesTips::onClosePressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void TowerTimesTips::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // The loading screen goes first, while this box's scene is still the running one.
    ScenesManager::shareManage()->dimissLoading();
    // The content is moved into the call to spare a copy, so it must not be read after this line.
    ScenesManager::shareManage()->showChargeSceneForReply(header, std::move(content)); // may replace the scene
}

void TowerTimesTips::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void TowerTimesTips::onEnter()
{
    SubLayer::onEnter();
    // Registered before the pop-up action starts, so the box can already receive replies while it
    // is still growing.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void TowerTimesTips::onExit()
{
    // Unregistered before the base class leaves the stage, in the reverse order of onEnter.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void TowerTimesTips::onSubItemsPriorityUpdate(float)
{
    liftAbove(*this, {m_Recharge.get(), m_Cancel.get(), m_CloseMenu.get()});
}

const engine::LayoutBindingTable& TowerTimesTips::layoutBindings() const
{
    // The menu handler takes only the sender, whereas the control handlers also take the event,
    // hence the two kinds of entry.
    static const auto table = engine::LayoutBindings<TowerTimesTips>()
                                  .member("m_Recharge", &TowerTimesTips::m_Recharge)
                                  .member("m_Cancel", &TowerTimesTips::m_Cancel)
                                  .member("m_CloseMenu", &TowerTimesTips::m_CloseMenu)
                                  .menu("onClosePressed", &TowerTimesTips::onClosePressed)
                                  .control("onRechargePressed", &TowerTimesTips::onRechargePressed)
                                  .control("onCancelPressed", &TowerTimesTips::onCancelPressed);
    return table;
}

TowerTimesTipsLoader* TowerTimesTipsLoader::loader()
{
    return engine::createAutoreleased<TowerTimesTipsLoader>();
}

TowerTimesTips* TowerTimesTipsLoader::load()
{
    return LayoutLoader::load<TowerTimesTips>(loader());
}
