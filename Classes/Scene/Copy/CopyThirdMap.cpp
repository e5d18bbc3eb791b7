#include "Scene/Copy/CopyThirdMap.h"

#include "AppShell/LayoutLoader.h"
#include "Scene/Copy/CopySceneManager.h"

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

CopyThirdMap::CopyThirdMap()
    : CopyWorldMapPage(PageTraits{11, 5, true, false, false, false})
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
    static const auto table = engine::LayoutBindings<CopyThirdMap>()
                                  .member<engine::Sprite>("m_CopyLock1", &CopyThirdMap::m_CopyLock1)
                                  .member<engine::Sprite>("m_CopyLock2", &CopyThirdMap::m_CopyLock2)
                                  .member<engine::Sprite>("m_CopyLock3", &CopyThirdMap::m_CopyLock3)
                                  .member<engine::Sprite>("m_CopyLock4", &CopyThirdMap::m_CopyLock4)
                                  .member<engine::Sprite>("m_CopyLock5", &CopyThirdMap::m_CopyLock5)
                                  .member<engine::Menu>("m_OnReturnMapIndexMenu", &CopyThirdMap::m_OnReturnMapIndexMenu)
                                  .member<engine::Menu>("m_OnCopyMenu", &CopyThirdMap::m_OnCopyMenu)
                                  .member<engine::MenuItemImage>("m_OnCopyMenu1", &CopyThirdMap::m_OnCopyMenu1)
                                  .member<engine::MenuItemImage>("m_OnCopyMenu2", &CopyThirdMap::m_OnCopyMenu2)
                                  .member<engine::MenuItemImage>("m_OnCopyMenu3", &CopyThirdMap::m_OnCopyMenu3)
                                  .member<engine::MenuItemImage>("m_OnCopyMenu4", &CopyThirdMap::m_OnCopyMenu4)
                                  .member<engine::MenuItemImage>("m_OnCopyMenu5", &CopyThirdMap::m_OnCopyMenu5)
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
