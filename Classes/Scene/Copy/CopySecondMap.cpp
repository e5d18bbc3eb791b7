/*
 * Supplies what page 2 adds to the shared world-map page: its traits, its button handlers and its
 * two neighbours. Each pass button forwards a number to onPassMenu, and scheduleSwitch turns a
 * neighbour into a one-shot call that asks CopySceneManager for the other page. The binding table
 * joins the handlers to the names used in the layout.
 */
#include "Scene/Copy/CopySecondMap.h"

#include "AppShell/LayoutLoader.h"
#include "Scene/Copy/CopySceneManager.h"

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

namespace {

// Feeds both the base constructor and pageBindings, so the page and its bound widgets work from
// the same pass count.
constexpr CopyWorldMapPage::PageTraits kTraits{6, 5, true, true, false, true};

} // namespace

CopySecondMap::CopySecondMap()
    : CopyWorldMapPage(kTraits)
{
}

CopySecondMap* CopySecondMap::create()
{
    return engine::createAutoreleased<CopySecondMap>();
}

void CopySecondMap::onCopySevenPassMenu(engine::Ref*)
{
    // The number is the button's place on this page, counted from 1, not the pass number in the
    // handler's name: Seven sends 1 and Eleven sends 5.
    onPassMenu(1);
}

void CopySecondMap::onCopyEightPassMenu(engine::Ref*)
{
    onPassMenu(2);
}

void CopySecondMap::onCopyNinePassMenu(engine::Ref*)
{
    onPassMenu(3);
}

void CopySecondMap::onCopyTenPassMenu(engine::Ref*)
{
    onPassMenu(4);
}

void CopySecondMap::onCopyElevenPassMenu(engine::Ref*)
{
    onPassMenu(5);
}

void CopySecondMap::scheduleSwitch(Neighbour neighbour)
{
    // The switch is scheduled with no delay instead of called here, because it replaces this page
    // while the page's own code is still running. Any neighbour other than Previous means page 3.
    if (neighbour == Neighbour::Previous) {
        scheduleOnce(engine::scheduleSelector(&CopySecondMap::showFirstCopyScene), 0.0f);
    } else {
        scheduleOnce(engine::scheduleSelector(&CopySecondMap::showThirdCopyScene), 0.0f);
    }
}

void CopySecondMap::showFirstCopyScene(float)
{
    CopySceneManager::shareManager()->showCopyFirstMap(); // replaces this page
}

void CopySecondMap::showThirdCopyScene(float)
{
    CopySceneManager::shareManager()->showCopyThirdMap(); // replaces this page
}

const engine::LayoutBindingTable& CopySecondMap::layoutBindings() const
{
    // Built on the first call and shared by later pages of this class. The return, left and right
    // handlers are inherited from the base page but must be bound here, against this class.
    static const auto table = pageBindings<CopySecondMap>(kTraits.passCount)
                                  .menu("onCopySevenPassMenu", &CopySecondMap::onCopySevenPassMenu)
                                  .menu("onCopyEightPassMenu", &CopySecondMap::onCopyEightPassMenu)
                                  .menu("onCopyNinePassMenu", &CopySecondMap::onCopyNinePassMenu)
                                  .menu("onCopyTenPassMenu", &CopySecondMap::onCopyTenPassMenu)
                                  .menu("onCopyElevenPassMenu", &CopySecondMap::onCopyElevenPassMenu)
                                  .menu("onReturnMapIndexMenu", &CopySecondMap::onReturnMapIndexMenu)
                                  .menu("onLeftMenu", &CopySecondMap::onLeftMenu)
                                  .menu("onRightMenu", &CopySecondMap::onRightMenu);
    return table;
}

CopySecondMapLoader* CopySecondMapLoader::loader()
{
    return engine::createAutoreleased<CopySecondMapLoader>();
}

CopySecondMap* CopySecondMapLoader::load()
{
    return LayoutLoader::load<CopySecondMap>(loader());
}
