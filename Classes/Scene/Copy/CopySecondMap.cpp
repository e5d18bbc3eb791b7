#include "Scene/Copy/CopySecondMap.h"

#include "AppShell/LayoutLoader.h"
#include "Scene/Copy/CopySceneManager.h"

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

CopySecondMap::CopySecondMap()
    : CopyWorldMapPage(PageTraits{6, 5, true, true, false, true})
{
}

CopySecondMap* CopySecondMap::create()
{
    return engine::createAutoreleased<CopySecondMap>();
}

void CopySecondMap::onCopySevenPassMenu(engine::Ref*)
{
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
    static const auto table = engine::LayoutBindings<CopySecondMap>()
                                  .member<engine::Sprite>("m_CopyLock1", &CopySecondMap::m_CopyLock1)
                                  .member<engine::Sprite>("m_CopyLock2", &CopySecondMap::m_CopyLock2)
                                  .member<engine::Sprite>("m_CopyLock3", &CopySecondMap::m_CopyLock3)
                                  .member<engine::Sprite>("m_CopyLock4", &CopySecondMap::m_CopyLock4)
                                  .member<engine::Sprite>("m_CopyLock5", &CopySecondMap::m_CopyLock5)
                                  .member<engine::Menu>("m_OnReturnMapIndexMenu", &CopySecondMap::m_OnReturnMapIndexMenu)
                                  .member<engine::Menu>("m_OnCopyMenu", &CopySecondMap::m_OnCopyMenu)
                                  .member<engine::MenuItemImage>("m_OnCopyMenu1", &CopySecondMap::m_OnCopyMenu1)
                                  .member<engine::MenuItemImage>("m_OnCopyMenu2", &CopySecondMap::m_OnCopyMenu2)
                                  .member<engine::MenuItemImage>("m_OnCopyMenu3", &CopySecondMap::m_OnCopyMenu3)
                                  .member<engine::MenuItemImage>("m_OnCopyMenu4", &CopySecondMap::m_OnCopyMenu4)
                                  .member<engine::MenuItemImage>("m_OnCopyMenu5", &CopySecondMap::m_OnCopyMenu5)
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
