/*
 * Shows one stone's description and turns each of its three buttons into a sound and a close.
 * load() builds the dialog from its layout; the opener then sets godHead and godHeadScene, and
 * onEnter reads godHead, so it must be set before the dialog is added. Taking passes the stone to
 * the hunting screen first, while cancel and close only leave.
 */
#include "Scene/GodHead/GodHeadDetailSubLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GodHead.h"
#include "Scene/GodHead/GodHeadScene.h"

#include "engine/base/Log.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

GodHeadDetailSubLayer* GodHeadDetailSubLayer::create()
{
    return engine::createAutoreleased<GodHeadDetailSubLayer>();
}

bool GodHeadDetailSubLayer::init()
{
    if (!SubLayer::init()) return false;
    engine::log("[GodHeadDetailSubLayer] GodHeadDetailSubLayer");
    return true;
}

GodHeadDetailSubLayer::~GodHeadDetailSubLayer()
{
    engine::log("[GodHeadDetailSubLayer] ~GodHeadDetailSubLayer");
}

void GodHeadDetailSubLayer::onGetButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The request goes out before the dialog is removed; without a scene the press just closes.
    if (godHeadScene) godHeadScene->sendGetRequest(godHead);
    close();
}

void GodHeadDetailSubLayer::onCancelButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playReturnEffect();
    close();
}

void GodHeadDetailSubLayer::onClosePressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    close();
}

// The shared way out of the three handlers, each of which plays its own sound first.
void GodHeadDetailSubLayer::close()
{
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void GodHeadDetailSubLayer::onEnter()
{
    SubLayer::onEnter();
    // Without a stone the text and the take button stay as the layout made them.
    if (godHead) {
        // Only canShell 0 shows the take button; any other value leaves just cancel and close.
        if (m_GetButton) m_GetButton->setVisible(godHead->canShell == 0);
        if (m_Details) m_Details->setString(godHead->des.c_str());
    }
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void GodHeadDetailSubLayer::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // Lower numbers are asked first, so one less than the dialog's own priority puts its widgets
    // ahead of it: a dialog at -128 gives them -129.
    if (m_CloseMenu) dispatcher.setPriority(getTouchPriority() - 1, m_CloseMenu);
    if (m_GetButton) dispatcher.setPriority(getTouchPriority() - 1, m_GetButton);
    if (m_CancelButton) dispatcher.setPriority(getTouchPriority() - 1, m_CancelButton);
}

const engine::LayoutBindingTable& GodHeadDetailSubLayer::layoutBindings() const
{
    // Built on the first call and shared by all instances, which works because it holds member
    // pointers and no object. The quoted names tie the members to the layout, so renaming a member
    // here must not change its string.
    static const auto table = engine::LayoutBindings<GodHeadDetailSubLayer>()
                                  .member("m_Details", &GodHeadDetailSubLayer::m_Details)
                                  .member("m_CloseMenu", &GodHeadDetailSubLayer::m_CloseMenu)
                                  .member("m_CloseItem", &GodHeadDetailSubLayer::m_CloseItem)
                                  .member("m_GetButton", &GodHeadDetailSubLayer::m_GetButton)
                                  .member("m_CancelButton", &GodHeadDetailSubLayer::m_CancelButton)
                                  .control("onGetButtonPressed", &GodHeadDetailSubLayer::onGetButtonPressed)
                                  .control("onCancelButtonPressed", &GodHeadDetailSubLayer::onCancelButtonPressed)
                                  .menu("onClosePressed", &GodHeadDetailSubLayer::onClosePressed);
    return table;
}

bool GodHeadDetailSubLayer::assignCustomProperty(engine::Ref*, const char*, const engine::LayoutPropertyValue&)
{
    return true;
}

GodHeadDetailSubLayerLoader* GodHeadDetailSubLayerLoader::loader()
{
    return engine::createAutoreleased<GodHeadDetailSubLayerLoader>();
}

GodHeadDetailSubLayer* GodHeadDetailSubLayerLoader::load()
{
    return LayoutLoader::load<GodHeadDetailSubLayer>(loader());
}
