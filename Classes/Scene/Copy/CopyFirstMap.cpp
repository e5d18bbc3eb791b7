/*
 * Gives the first world map page its buttons and its way to the next page. The binding table
 * routes layout callbacks either to the six pass handlers, which hand a fixed pass number to the
 * inherited onPassMenu, or to the inherited return and right-arrow handlers. A page change goes
 * through scheduleSwitch, which defers the scene replacement to a scheduled step.
 */
#include "Scene/Copy/CopyFirstMap.h"

#include "AppShell/LayoutLoader.h"
#include "Scene/Copy/CopySceneManager.h"

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr CopyWorldMapPage::PageTraits kTraits{0, 6, false, true, true, false};

} // namespace

CopyFirstMap::CopyFirstMap()
    : CopyWorldMapPage(kTraits)
{
}

CopyFirstMap* CopyFirstMap::create()
{
    return engine::createAutoreleased<CopyFirstMap>();
}

void CopyFirstMap::onCopyFirstPassMenu(engine::Ref*)
{
    onPassMenu(1);
}

void CopyFirstMap::onCopySecondPassMenu(engine::Ref*)
{
    onPassMenu(2);
}

void CopyFirstMap::onCopyThirdPassMenu(engine::Ref*)
{
    onPassMenu(3);
}

void CopyFirstMap::onCopyFourthPassMenu(engine::Ref*)
{
    onPassMenu(4);
}

void CopyFirstMap::onCopyFifthPassMenu(engine::Ref*)
{
    onPassMenu(5);
}

void CopyFirstMap::onCopySixthPassMenu(engine::Ref*)
{
    onPassMenu(6);
}

// The neighbour is ignored because both directions would lead to the same place: this page has
// page 2 as its one target. The zero delay lets the running touch handler return before
// showCopyMapScene replaces the page it belongs to.
void CopyFirstMap::scheduleSwitch(Neighbour)
{
    scheduleOnce(engine::scheduleSelector(&CopyFirstMap::showCopyMapScene), 0.0f);
}

void CopyFirstMap::showCopyMapScene(float)
{
    CopySceneManager::shareManager()->showCopySecondMap(); // replaces this page
}

const engine::LayoutBindingTable& CopyFirstMap::layoutBindings() const
{
    // Built on the first call and shared by later pages; it holds member pointers, not a
    // particular page.
    static const auto table = pageBindings<CopyFirstMap>(kTraits.passCount)
                                  .menu("onCopyFirstPassMenu", &CopyFirstMap::onCopyFirstPassMenu)
                                  .menu("onCopySecondPassMenu", &CopyFirstMap::onCopySecondPassMenu)
                                  .menu("onCopyThirdPassMenu", &CopyFirstMap::onCopyThirdPassMenu)
                                  .menu("onCopyFourthPassMenu", &CopyFirstMap::onCopyFourthPassMenu)
                                  .menu("onCopyFifthPassMenu", &CopyFirstMap::onCopyFifthPassMenu)
                                  .menu("onCopySixthPassMenu", &CopyFirstMap::onCopySixthPassMenu)
                                  .menu("onReturnMapIndexMenu", &CopyFirstMap::onReturnMapIndexMenu)
                                  .menu("onRightMenu", &CopyFirstMap::onRightMenu);
    return table;
}

CopyFirstMapLoader* CopyFirstMapLoader::loader()
{
    return engine::createAutoreleased<CopyFirstMapLoader>();
}

CopyFirstMap* CopyFirstMapLoader::load()
{
    return LayoutLoader::load<CopyFirstMap>(loader());
}
