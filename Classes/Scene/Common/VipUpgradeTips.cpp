/*
 * Fills a level-up box from a tip object and lets one button close it. The loader builds the box
 * from its layout file, and the binding table connects the nodes named there to the members and
 * the button to its handler. The tip has to be handed over before the box enters the stage,
 * because the labels are written only at that point. Each label and the button are tested before
 * use, so a layout without one of them still works.
 */
#include "Scene/Common/VipUpgradeTips.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameAOPTips.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"

#include "engine/base/Log.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

#include <string>

VipUpgradeTips* VipUpgradeTips::create()
{
    return engine::createAutoreleased<VipUpgradeTips>();
}

void VipUpgradeTips::setTips(GameAOPTips* tip)
{
    // Held in a retained member, so the record stays valid after its queue lets go of it.
    m_tip = tip;
}

void VipUpgradeTips::onConfirmPressed(engine::Ref*, unsigned int)
{
    engine::log("[VipUpgradeTips] onConfirmPressed");
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void VipUpgradeTips::onEnter()
{
    engine::log("[VipUpgradeTips] onEnter");
    SubLayer::onEnter();
    if (m_Nick) m_Nick->setString(GameDataManager::shareManager()->getPlayerInfo()->name.c_str());
    // Without a tip or its upgrade record the name is still shown, and the other labels keep the
    // text from the layout.
    const GameTipsVIPUpgrade* upgrade = m_tip ? m_tip->vipUpgrade : nullptr;
    if (!upgrade) return;
    if (m_BeforeVip) m_BeforeVip->setString(("VIP" + std::to_string(upgrade->before)).c_str());
    if (m_AfterVip) m_AfterVip->setString(("VIP" + std::to_string(upgrade->after)).c_str());
    if (m_Desc) m_Desc->setString(upgrade->desc.c_str());
}

void VipUpgradeTips::onExit()
{
    engine::log("[VipUpgradeTips] onExit");
    SubLayer::onExit();
}

void VipUpgradeTips::onSubItemsPriorityUpdate(float)
{
    // The button's priority number is kept one under the box's own: with the box at -200 it is
    // -201.
    if (m_Confirm) engine::TouchDispatcher::instance().setPriority(getTouchPriority() - 1, m_Confirm);
}

const engine::LayoutBindingTable& VipUpgradeTips::layoutBindings() const
{
    // Built on the first call and shared by all boxes; the strings are the keys that tie layout
    // nodes to members.
    static const auto table = engine::LayoutBindings<VipUpgradeTips>()
                                  .member("m_Confirm", &VipUpgradeTips::m_Confirm)
                                  .member("m_Nick", &VipUpgradeTips::m_Nick)
                                  .member("m_BeforeVip", &VipUpgradeTips::m_BeforeVip)
                                  .member("m_AfterVip", &VipUpgradeTips::m_AfterVip)
                                  .member("m_Desc", &VipUpgradeTips::m_Desc)
                                  .control("onConfirmPressed", &VipUpgradeTips::onConfirmPressed);
    return table;
}

VipUpgradeTipsLoader* VipUpgradeTipsLoader::loader()
{
    return engine::createAutoreleased<VipUpgradeTipsLoader>();
}

VipUpgradeTips* VipUpgradeTipsLoader::load()
{
    return LayoutLoader::load<VipUpgradeTips>(loader());
}
