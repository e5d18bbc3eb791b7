#include "Scene/Arena/ArenaRequestTips.h"

#include "AppShell/MusicUtil.h"
#include "AppShell/ToolsUtil.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Arena/ArenaLayer.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"

#include "ArenaService.pb.h"
#include "responseheader.pb.h"

void ArenaRequestTips::onSureButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (auto* arena = dynamic_cast<ArenaLayer*>(getParent())) {
        arena->setPendingRequestType(m_RequestType);
        // The arena's own guarded requests wait for this reply too, so no two replies meet in
        // its one slot under one pending type.
        arena->setRequestInFlight(true);
        HttpConnectManager::shareConnectManager()->sendArenaRequest(static_cast<ArenaEnum_ArenaRequestType>(m_RequestType),
                                                                    arena);
    }
    removeFromParent(); // this lives on until the end of the frame
}

void ArenaRequestTips::onCancelButtonPressed(engine::Ref*, unsigned int)
{
    closeWithReturnSound();
}

void ArenaRequestTips::onClosePressed(engine::Ref*)
{
    closeWithReturnSound();
}

void ArenaRequestTips::closeWithReturnSound()
{
    MusicUtil::shareManager()->playReturnEffect();
    removeFromParent(); // this lives on until the end of the frame
}

void ArenaRequestTips::onExecuteHttpReceiveData(ResponseHeader, std::string) {}

void ArenaRequestTips::onEnter()
{
    SubLayer::onEnter();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void ArenaRequestTips::onExit()
{
    SubLayer::onExit();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

void ArenaRequestTips::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    const int priority = getTouchPriority() - 1;
    if (m_CloseMenu) dispatcher.setPriority(priority, m_CloseMenu);
    for (engine::ControlButton* button : {m_SureButton.get(), m_CancelButton.get()}) {
        if (button) dispatcher.setPriority(priority, button);
    }
}
