/*
 * A text dialog that closes itself from either of its two controls. The loader binds the widgets,
 * the opener sets the text and the removal tag, and both press handlers end in close(), which
 * takes the dialog off its parent. It is registered with the HTTP connector only while it is on
 * stage.
 */
#include "Scene/Arena/MainRoleDetails.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include "responseheader.pb.h"

MainRoleDetails* MainRoleDetails::create()
{
    return engine::createAutoreleased<MainRoleDetails>();
}

// The text goes straight to the label and is not kept, so a call before the layout has bound
// m_Content has no effect.
void MainRoleDetails::setContentText(const std::string& text)
{
    if (m_Content) m_Content->setString(text.c_str());
}

void MainRoleDetails::onClosePressed(engine::Ref*)
{
    close();
}

void MainRoleDetails::onSureButtonPressed(engine::Ref*, unsigned int)
{
    close();
}

// Removal goes by tag, not by pointer: the tag has to be the one the dialog was added under, or
// the parent would look for a different child. Without a parent nothing happens.
void MainRoleDetails::close()
{
    if (engine::Node* parent = getParent()) parent->removeChildByTag(m_RemovalTag); // this lives on until the end of the frame
}

void MainRoleDetails::onExecuteHttpReceiveData(ResponseHeader, std::string) {}

void MainRoleDetails::onEnter()
{
    SubLayer::onEnter();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void MainRoleDetails::onExit()
{
    // Undoes the registration made in onEnter, so the connector does not go on calling a dialog
    // that has left the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void MainRoleDetails::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // One below the dialog's own priority, and the smaller number is served first: with the dialog
    // at -10, both controls get -11.
    const int priority = getTouchPriority() - 1;
    if (m_CloseMenu) dispatcher.setPriority(priority, m_CloseMenu);
    if (m_SureButton) dispatcher.setPriority(priority, m_SureButton);
}

const engine::LayoutBindingTable& MainRoleDetails::layoutBindings() const
{
    using T = MainRoleDetails;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_CloseMenu", &T::m_CloseMenu)
                                  .member("m_CloseItem", &T::m_CloseItem)
                                  .member("m_SureButton", &T::m_SureButton)
                                  .member("m_Content", &T::m_Content)
                                  .menu("onClosePressed", &T::onClosePressed)
                                  .control("onSureButtonPressed", &T::onSureButtonPressed);
    return table;
}

MainRoleDetailsLoader* MainRoleDetailsLoader::loader()
{
    return engine::createAutoreleased<MainRoleDetailsLoader>();
}

MainRoleDetails* MainRoleDetailsLoader::load()
{
    return LayoutLoader::load<MainRoleDetails>(loader());
}
