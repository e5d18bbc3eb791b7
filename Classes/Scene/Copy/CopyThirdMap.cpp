/*
 * Supplies what sets this page apart from the shared CopyWorldMapPage: its traits, five button
 * handlers and the switch to its one neighbour. Each handler only passes its button number to
 * onPassMenu, and the base class does the requests, replies, locks and swipes.
 */
#include "Scene/Copy/CopyThirdMap.h"

#include "AppShell/LayoutLoader.h"
#include "Scene/Copy/CopySceneManager.h"

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

namespace {

// The page starts at entry 11 of the zero-based pass list and has 5 passes: button 1 opens entry
// 11 + 1 - 1 = 11, button 5 entry 15.
constexpr CopyWorldMapPage::PageTraits kTraits{11, 5, true, false, false, false};

} // namespace

CopyThirdMap::CopyThirdMap()
    : CopyWorldMapPage(kTraits)
{
}

CopyThirdMap* CopyThirdMap::create()
{
    return engine::createAutoreleased<CopyThirdMap>();
}

void CopyThirdMap::onCopyTwelvePassMenu(engine::Ref*)
{
    onPassMenu(1);
}

void CopyThirdMap::onCopyThirteenPassMenu(engine::Ref*)
{
    onPassMenu(2);
}

void CopyThirdMap::onCopyFourteenPassMenu(engine::Ref*)
{
    onPassMenu(3);
}

void CopyThirdMap::onCopyFifteenPassMenu(engine::Ref*)
{
    onPassMenu(4);
}

void CopyThirdMap::onCopySixteenPassMenu(engine::Ref*)
{
    onPassMenu(5);
}

// The argument is ignored because the only neighbour is the page before. Waiting a frame lets the
// touch or menu handler that asked for the switch finish before the page is replaced.
void CopyThirdMap::scheduleSwitch(Neighbour)
{
    scheduleOnce(engine::scheduleSelector(&CopyThirdMap::showSecondCopyMapScene), 0.0f);
}

void CopyThirdMap::showSecondCopyMapScene(float)
{
    CopySceneManager::shareManager()->showCopySecondMap(); // replaces this page
}

const engine::LayoutBindingTable& CopyThirdMap::layoutBindings() const
{
    // The right arrow is left unbound, as no page follows.
    static const auto table = pageBindings<CopyThirdMap>(kTraits.passCount)
                                  .menu("onCopyTwelvePassMenu", &CopyThirdMap::onCopyTwelvePassMenu)
                                  .menu("onCopyThirteenPassMenu", &CopyThirdMap::onCopyThirteenPassMenu)
                                  .menu("onCopyFourteenPassMenu", &CopyThirdMap::onCopyFourteenPassMenu)
                                  .menu("onCopyFifteenPassMenu", &CopyThirdMap::onCopyFifteenPassMenu)
                                  .menu("onCopySixteenPassMenu", &CopyThirdMap::onCopySixteenPassMenu)
                                  .menu("onReturnMapIndexMenu", &CopyThirdMap::onReturnMapIndexMenu)
                                  .menu("onLeftMenu", &CopyThirdMap::onLeftMenu);
    return table;
}

CopyThirdMapLoader* CopyThirdMapLoader::loader()
{
    return engine::createAutoreleased<CopyThirdMapLoader>();
}

CopyThirdMap* CopyThirdMapLoader::load()
{
    return LayoutLoader::load<CopyThirdMap>(loader());
}
