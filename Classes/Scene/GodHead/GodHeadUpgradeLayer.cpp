/*
 * Asks the player to confirm an upgrade and, on sure, sends the request in the name of the screen
 * that opened the dialog. The opener first hands itself and the three ids over through setUpgrade;
 * without an owner, sure just closes the dialog and sends nothing. The dialog is registered with
 * the HTTP connector from onEnter to onExit, yet it ignores what it receives, because the request
 * names the owner as the receiver of the reply.
 */
#include "Scene/GodHead/GodHeadUpgradeLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/GodHead/GodHeadSubScene.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include "GodHeadService.pb.h"
#include "responseheader.pb.h"

#include <utility>

namespace {

constexpr const char* kLoading = "Loading ... ";

} // namespace

GodHeadUpgradeLayer* GodHeadUpgradeLayer::create()
{
    return engine::createAutoreleased<GodHeadUpgradeLayer>();
}

// Call this before the player can press sure, since the handler reads these members at that
// moment. The ids are taken by value and moved in, so the dialog holds its own copies. The owner
// is a plain pointer that is not retained.
void GodHeadUpgradeLayer::setUpgrade(GodHeadSubScene* owner, std::string wearerId, std::string sourceUuid,
                                     std::string targetUuid)
{
    m_Owner = owner;
    m_WearerId = std::move(wearerId);
    m_SourceUuid = std::move(sourceUuid);
    m_TargetUuid = std::move(targetUuid);
}

void GodHeadUpgradeLayer::onSureButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (m_Owner) {
        // The loading notice goes up here, but nothing in this class takes it down again.
        ScenesManager::shareManage()->showLoading(kLoading);
        // The owner learns the request type before the request leaves, so it is already set
        // whenever the reply arrives.
        m_Owner->setPendingRequestType(GodHeadEnum_GodHeadRequestType_Upgrade);
        HttpConnectManager::shareConnectManager()->sendGodHeadUpgradeRequest(
            GodHeadEnum_GodHeadRequestType_Upgrade, m_WearerId, m_SourceUuid, m_TargetUuid, m_Owner);
    }
    removeFromParent(); // this lives on until the handler returns
}

void GodHeadUpgradeLayer::onCancelButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    removeFromParent(); // this lives on until the handler returns
}

void GodHeadUpgradeLayer::onClosePressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    removeFromParent(); // this lives on until the handler returns
}

// Deliberately empty: handling the reply here as well would process the same upgrade twice, once
// in the dialog and once in the owner.
void GodHeadUpgradeLayer::onExecuteHttpReceiveData(ResponseHeader, std::string) {}

void GodHeadUpgradeLayer::onEnter()
{
    SubLayer::onEnter();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void GodHeadUpgradeLayer::onExit()
{
    SubLayer::onExit();
    // Balances the registration in onEnter, so the connector isn't left with a pointer to a dialog
    // that has gone.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

void GodHeadUpgradeLayer::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // The priority is computed from the dialog's current one on each call, so the widgets keep
    // their lead when it changes: a dialog at -200 puts them at -201. Widgets the layout did not
    // bind are skipped.
    if (m_CloseMenu) dispatcher.setPriority(getTouchPriority() - 1, m_CloseMenu);
    if (m_SureButton) dispatcher.setPriority(getTouchPriority() - 1, m_SureButton);
    if (m_CancelButton) dispatcher.setPriority(getTouchPriority() - 1, m_CancelButton);
}

const engine::LayoutBindingTable& GodHeadUpgradeLayer::layoutBindings() const
{
    // Built once and shared by all dialogs, which works because it stores member pointers and no
    // instance. The strings are the names the layout is matched by, so renaming a member in C++
    // alone must leave them as they are.
    static const auto table = engine::LayoutBindings<GodHeadUpgradeLayer>()
                                  .member("m_CloseMenu", &GodHeadUpgradeLayer::m_CloseMenu)
                                  .member("m_CloseItem", &GodHeadUpgradeLayer::m_CloseItem)
                                  .member("m_SureButton", &GodHeadUpgradeLayer::m_SureButton)
                                  .member("m_CancelButton", &GodHeadUpgradeLayer::m_CancelButton)
                                  .member("m_Content", &GodHeadUpgradeLayer::m_Content)
                                  .control("onSureButtonPressed", &GodHeadUpgradeLayer::onSureButtonPressed)
                                  .control("onCancelButtonPressed", &GodHeadUpgradeLayer::onCancelButtonPressed)
                                  .menu("onClosePressed", &GodHeadUpgradeLayer::onClosePressed);
    return table;
}

bool GodHeadUpgradeLayer::assignCustomProperty(engine::Ref*, const char*, const engine::LayoutPropertyValue&)
{
    return true;
}

GodHeadUpgradeLayerLoader* GodHeadUpgradeLayerLoader::loader()
{
    return engine::createAutoreleased<GodHeadUpgradeLayerLoader>();
}

GodHeadUpgradeLayer* GodHeadUpgradeLayerLoader::load()
{
    return LayoutLoader::load<GodHeadUpgradeLayer>(loader());
}
