#include "Scene/HeroPractice/HeroPracticeSceneItem.h"

#include "AppShell/LayoutLoader.h"
#include "Business/HeroPracticeBLL/HeroPracticeSceneBLL.h"
#include "Business/HeroPracticeBLL/HeroPracticeSceneItemProObj.h"
#include "Scene/HeroPractice/HeroPracticeSceneManager.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

HeroPracticeSceneItem* HeroPracticeSceneItem::create()
{
    return engine::createAutoreleased<HeroPracticeSceneItem>();
}

bool HeroPracticeSceneItem::init()
{
    if (!engine::Layer::init()) return false;
    m_Widgets = HeroPracticeSceneItemProObj::create();
    return m_Widgets;
}

void HeroPracticeSceneItem::updateMessage(int index)
{
    m_PlaceIndex = index;
    HeroPracticeSceneManager::shareManager()->getHeroPracticeSceneBLL()->updateItemMessage(m_Widgets, index);
}

void HeroPracticeSceneItem::onTimeTick(float)
{
    HeroPracticeSceneBLL* logic = HeroPracticeSceneManager::shareManager()->getHeroPracticeSceneBLL();
    if (!logic->changeItemTime(m_Widgets, m_PlaceIndex)) unscheduleAllSelectors();
}

void HeroPracticeSceneItem::onEnter()
{
    engine::Layer::onEnter();
    schedule(engine::scheduleSelector(&HeroPracticeSceneItem::onTimeTick), kTickSeconds);
}

void HeroPracticeSceneItem::onExit()
{
    unscheduleAllSelectors();
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& HeroPracticeSceneItem::layoutBindings() const
{
    using I = HeroPracticeSceneItem;
    using W = HeroPracticeSceneItemProObj;
    static const auto table = engine::LayoutBindings<I>()
                                  .member("m_Image", &I::m_Widgets, &W::m_Image)
                                  .member("m_Time", &I::m_Widgets, &W::m_Time)
                                  .member("m_OnCoolingButton", &I::m_Widgets, &W::m_OnCoolingButton)
                                  .member("m_OnPracticeButton", &I::m_Widgets, &W::m_OnPracticeButton)
                                  .member("m_OnUnLockButton", &I::m_Widgets, &W::m_OnUnLockButton);
    return table;
}

HeroPracticeSceneItemLoader* HeroPracticeSceneItemLoader::loader()
{
    return engine::createAutoreleased<HeroPracticeSceneItemLoader>();
}

HeroPracticeSceneItem* HeroPracticeSceneItemLoader::load()
{
    return LayoutLoader::load<HeroPracticeSceneItem>(loader());
}
