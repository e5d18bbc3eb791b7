/*
 * Runs the pop-up that asks the player to confirm an inheritance. The loader reads the layout and
 * binds the widgets, init loads a separate detail panel, and setMessage writes one record into
 * both. The panel becomes a child only in onEnter, because its place depends on the background the
 * layout has bound. Confirming goes through HeroInheritManager, which also drops its hold on the
 * pop-up in onExit.
 */
#include "Scene/HeroInheritance/InheritanceResult.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/InheritanceInfo.h"
#include "Scene/HeroInheritance/HeroInheritManager.h"
#include "Scene/HeroInheritance/InheritanceDetails.h"
#include "Scene/HeroInheritance/InheritanceHeroLook.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include <string>

InheritanceResult* InheritanceResult::create()
{
    return engine::createAutoreleased<InheritanceResult>();
}

bool InheritanceResult::init()
{
    if (!SubLayer::init()) return false;
    // A panel that does not load leaves init successful: setMessage and onEnter test the pointer,
    // and the pop-up then works without its details.
    m_Details = InheritanceDetailsNodeLoader::load();
    return true;
}

// Each widget is tested on its own, so a layout that lacks one still shows the others. The name is
// written before the level because the level's place is computed from the new name's width.
void InheritanceResult::setMessage(InheritanceInfo* info)
{
    if (!info) return;
    InheritanceHeroLook::showHead(m_Head, info->heroSpriteId);
    if (m_Name) m_Name->setString(info->heroName.c_str());
    if (m_Level) {
        m_Level->setString(InheritanceHeroLook::levelText(info->level).c_str());
        // Right after the whole new name.
        if (m_Name) {
            // The sum treats the name's x as its left edge and the level's x as its centre. With a
            // name at x 100 that is 60 wide and a level 40 wide, the level goes to 100 + 60 + 20 =
            // 180. Both strings must be set by now, since both widths are used; y is kept.
            m_Level->setPosition(m_Name->getPosition().x + m_Name->getContentSize().width + m_Level->getContentSize().width / 2,
                                 m_Level->getPosition().y);
        }
    }
    if (m_Power) m_Power->setString(std::to_string(info->baseForce).c_str());
    if (m_Details) m_Details->setMessage(info);
}

void InheritanceResult::onChallengePressed(engine::Ref*, unsigned int)
{
    // Closes every pop-up, this one included, when there is a screen to send through.
    HeroInheritManager::shareManager()->sendInheritanceRequest();
    // The request may already have taken this pop-up off its parent. The test keeps it from being
    // removed twice, and still closes it when nothing was sent.
    if (getParent()) ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

// Removes whichever sub-layer is topmost instead of naming this one, so it counts on this pop-up
// being on top when its close item is pressed.
void InheritanceResult::onClosePressed(engine::Ref*)
{
    ScenesManager::shareManage()->removeSubLayerAtTop(); // this pop-up: it lives on until the end of the frame
}

void InheritanceResult::onEnter()
{
    SubLayer::onEnter();
    // The parent test keeps a second entry from adding the panel again.
    if (m_Details && !m_Details->getParent()) {
        const float backgroundX = m_BG ? m_BG->getPosition().x : 0.0f;
        // Half the panel's width is taken off to centre it: a background at x 240 and a panel 400
        // wide give 240 - 200 = 40. Without a background the centre counts as 0.
        m_Details->setPosition(backgroundX - m_Details->getContentSize().width / 2, kDetailsY);
        addChild(m_Details);
    }
    // Started last, so the panel is already part of the pop-up when the pop-in begins.
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void InheritanceResult::onExit()
{
    HeroInheritManager::shareManager()->removeInheritanceResult(this);
    SubLayer::onExit();
}

void InheritanceResult::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // One less than the layer's own value ranks the menu and the button above the layer itself: a
    // layer at -10 gives them -11.
    if (m_CloseMenu) dispatcher.setPriority(getTouchPriority() - 1, m_CloseMenu);
    if (m_Challenge) dispatcher.setPriority(getTouchPriority() - 1, m_Challenge);
}

const engine::LayoutBindingTable& InheritanceResult::layoutBindings() const
{
    using T = InheritanceResult;
    // Built at the first call and shared by later pop-ups. That works because the entries are
    // member pointers, not addresses inside one object.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Challenge", &T::m_Challenge)
                                  .member("m_CloseMenu", &T::m_CloseMenu)
                                  .member("m_CloseItem", &T::m_CloseItem)
                                  .member("m_Power", &T::m_Power)
                                  .member("m_Level", &T::m_Level)
                                  .member("m_Name", &T::m_Name)
                                  .member("m_Head", &T::m_Head)
                                  .member("m_BG", &T::m_BG)
                                  .member("m_ColorBG", &T::m_ColorBG)
                                  .control("onChallengePressed", &T::onChallengePressed)
                                  .menu("onClosePressed", &T::onClosePressed);
    return table;
}

InheritanceResultNodeLoader* InheritanceResultNodeLoader::loader()
{
    return engine::createAutoreleased<InheritanceResultNodeLoader>();
}

InheritanceResult* InheritanceResultNodeLoader::load()
{
    return LayoutLoader::load<InheritanceResult>(loader());
}
