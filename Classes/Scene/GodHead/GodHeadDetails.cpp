/*
 * Shows a stone's description in a pop-up that can be opened with one call. showFor loads the
 * layout, sets the text and adds the result as a sub layer; onEnter then plays the pop-in. The
 * pop-up has no pointer to the stone, and both of its buttons end in the same removal.
 */
#include "Scene/GodHead/GodHeadDetails.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GodHead.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

GodHeadDetails* GodHeadDetails::create()
{
    return engine::createAutoreleased<GodHeadDetails>();
}

void GodHeadDetails::showFor(const GodHead* stone)
{
    if (!stone) return;
    GodHeadDetails* details = GodHeadDetailsLoader::load();
    // When the layout does not load, nothing is added and the running scene stays as it was.
    if (!details) return;
    // The text is set before addSubLayer, so the pop-up already carries it when it enters.
    if (details->m_Des) details->m_Des->setString(stone->des.c_str());
    ScenesManager::shareManage()->addSubLayer(details);
}

void GodHeadDetails::onClosePressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

// Leaves the same way as onClosePressed; only the sound differs.
void GodHeadDetails::onCancelButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void GodHeadDetails::onEnter()
{
    SubLayer::onEnter();
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void GodHeadDetails::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // One less than the pop-up's own priority means asked earlier, so a press on a button reaches
    // it before the pop-up handles the touch.
    if (m_CloseMenu) dispatcher.setPriority(getTouchPriority() - 1, m_CloseMenu);
    if (m_CancelButton) dispatcher.setPriority(getTouchPriority() - 1, m_CancelButton);
}

const engine::LayoutBindingTable& GodHeadDetails::layoutBindings() const
{
    // One table serves all instances: it is made on the first call and names members, not objects.
    static const auto table = engine::LayoutBindings<GodHeadDetails>()
                                  .member("m_Des", &GodHeadDetails::m_Des)
                                  .member("m_CloseMenu", &GodHeadDetails::m_CloseMenu)
                                  .member("m_CloseItem", &GodHeadDetails::m_CloseItem)
                                  .member("m_CancelButton", &GodHeadDetails::m_CancelButton)
                                  .control("onCancelButtonPressed", &GodHeadDetails::onCancelButtonPressed)
                                  .menu("onClosePressed", &GodHeadDetails::onClosePressed);
    return table;
}

bool GodHeadDetails::assignCustomProperty(engine::Ref*, const char*, const engine::LayoutPropertyValue&)
{
    return true;
}

GodHeadDetailsLoader* GodHeadDetailsLoader::loader()
{
    return engine::createAutoreleased<GodHeadDetailsLoader>();
}

GodHeadDetails* GodHeadDetailsLoader::load()
{
    return LayoutLoader::load<GodHeadDetails>(loader());
}
