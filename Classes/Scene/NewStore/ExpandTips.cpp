/*
 * Shows a two-button notice whose text comes from its own layout file: assignCustomProperty stores
 * it during the read, and showBagFull copies it to the label. Sure hands the request to the owner
 * and closes, so the notice itself waits for no reply. The opener sets the owner and calls
 * showBagFull once the load is done.
 */
#include "Scene/NewStore/ExpandTips.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ToolsUtil.h"
#include "Scene/NewStore/StoreDialogSupport.h"
#include "Scene/NewStore/TempStoreLayer.h"

#include "engine/layout/LayoutPropertyValue.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

ExpandTips* ExpandTips::create()
{
    return engine::createAutoreleased<ExpandTips>();
}

void ExpandTips::showBagFull()
{
    // Before the layout's property is read the stored text is empty, and the label would be
    // blanked.
    if (m_Result) m_Result->setString(m_NoEmptyTips.c_str());
}

void ExpandTips::onSurePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // Without an owner sure only closes. The request is the owner's, so closing this notice next
    // does not affect who gets the reply.
    if (owner) owner->sendExpandRequest();
    closeStoreDialog(this); // this lives on until the end of the frame
}

void ExpandTips::onCancelPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playReturnEffect();
    closeStoreDialog(this); // this lives on until the end of the frame
}

void ExpandTips::onEnter()
{
    SubLayer::onEnter();
    setTouchEnabled(true);
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void ExpandTips::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    const int priority = getTouchPriority() - 1;
    if (m_Sure) dispatcher.setPriority(priority, m_Sure);
    if (m_Cancel) dispatcher.setPriority(priority, m_Cancel);
}

const engine::LayoutBindingTable& ExpandTips::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<ExpandTips>()
                                  .member("m_Result", &ExpandTips::m_Result)
                                  .member("m_Sure", &ExpandTips::m_Sure)
                                  .member("m_Cancel", &ExpandTips::m_Cancel)
                                  .control("onSurePressed", &ExpandTips::onSurePressed)
                                  .control("onCancelPressed", &ExpandTips::onCancelPressed);
    return table;
}

bool ExpandTips::assignCustomProperty(engine::Ref*, const char* propertyName, const engine::LayoutPropertyValue& value)
{
    // Made a std::string so that == compares the characters; on two char pointers it would compare
    // addresses.
    const std::string name(propertyName);
    if (name == "NoEmpty_Tips") {
        m_NoEmptyTips = value.stringValue();
        return true;
    }
    // Accepts the known but unstored name and refuses the rest: "Empty_Tips" gives true, "Other"
    // gives false.
    return name == "Empty_Tips";
}

ExpandTipsLoader* ExpandTipsLoader::loader()
{
    return engine::createAutoreleased<ExpandTipsLoader>();
}

ExpandTips* ExpandTipsLoader::load()
{
    return LayoutLoader::load<ExpandTips>(loader());
}
