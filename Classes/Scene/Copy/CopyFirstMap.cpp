#include "Scene/Copy/CopyFirstMap.h"

#include "AppShell/LayoutLoader.h"
#include "Scene/Copy/CopySceneManager.h"

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

CopyFirstMap::CopyFirstMap()
    : CopyWorldMapPage(PageTraits{0, 6, false, true, true, false})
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
    static const auto table = engine::LayoutBindings<CopyFirstMap>()
                                  .member<engine::Sprite>("m_CopyLock1", &CopyFirstMap::m_CopyLock1)
                                  .member<engine::Sprite>("m_CopyLock2", &CopyFirstMap::m_CopyLock2)
                                  .member<engine::Sprite>("m_CopyLock3", &CopyFirstMap::m_CopyLock3)
                                  .member<engine::Sprite>("m_CopyLock4", &CopyFirstMap::m_CopyLock4)
                                  .member<engine::Sprite>("m_CopyLock5", &CopyFirstMap::m_CopyLock5)
                                  .member<engine::Sprite>("m_CopyLock6", &CopyFirstMap::m_CopyLock6)
                                  .member<engine::Menu>("m_OnReturnMapIndexMenu", &CopyFirstMap::m_OnReturnMapIndexMenu)
                                  .member<engine::Menu>("m_OnCopyMenu", &CopyFirstMap::m_OnCopyMenu)
                                  .member<engine::MenuItemImage>("m_OnCopyMenu1", &CopyFirstMap::m_OnCopyMenu1)
                                  .member<engine::MenuItemImage>("m_OnCopyMenu2", &CopyFirstMap::m_OnCopyMenu2)
                                  .member<engine::MenuItemImage>("m_OnCopyMenu3", &CopyFirstMap::m_OnCopyMenu3)
                                  .member<engine::MenuItemImage>("m_OnCopyMenu4", &CopyFirstMap::m_OnCopyMenu4)
                                  .member<engine::MenuItemImage>("m_OnCopyMenu5", &CopyFirstMap::m_OnCopyMenu5)
                                  .member<engine::MenuItemImage>("m_OnCopyMenu6", &CopyFirstMap::m_OnCopyMenu6)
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
