/*
 * Shows seven school buttons and turns a tap on one into a move to the detail screen. init takes
 * the shared skill data, the layout reader fills the button members through layoutBindings, and
 * onEnter calls updateScene, which darkens every button and then lights as many as the data has
 * units. Buttons, handlers and data are tied together by one index, 0 to 6, so the order in
 * schoolItemAt and the numbers passed to openSchool have to agree.
 */
#include "Scene/Stunt/StuntScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/StuntData.h"

#include "engine/base/Log.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

constexpr int kScreenZOrder = 99;

} // namespace

StuntScene* StuntScene::create()
{
    return engine::createAutoreleased<StuntScene>();
}

// Fails when there is no skill data, so the other methods can use m_Data without testing it.
bool StuntScene::init()
{
    if (!engine::Layer::init()) return false;
    m_Data = GameDataManager::shareManager()->getStuntData();
    return m_Data != nullptr;
}

void StuntScene::updateScene()
{
    unselectItems();
    const int reached = m_Data->getStuntUnitsCount();
    // A count outside 1 to 7 leaves every button as unselectItems left it, dark and disabled. With
    // a count of 3, items 0, 1 and 2 are lit and 3 to 6 stay disabled.
    if (reached < 1 || reached > kSchoolCount) return;
    for (int i = 0; i < reached; ++i) {
        if (engine::MenuItemSprite* item = schoolItemAt(i)) {
            item->setEnabled(true);
            item->selected();
        }
    }
}

// Resets all seven, not just those past the count, so nothing lit by an earlier updateScene
// survives a lower count.
void StuntScene::unselectItems()
{
    for (int i = 0; i < kSchoolCount; ++i) {
        if (engine::MenuItemSprite* item = schoolItemAt(i)) item->unselected();
    }
    for (int i = 0; i < kSchoolCount; ++i) {
        if (engine::MenuItemSprite* item = schoolItemAt(i)) item->setEnabled(false);
    }
}

void StuntScene::onFanPressed(engine::Ref*)
{
    // The number is the button's place in schoolItemAt. updateScene lights buttons by the same
    // place, so a lit button opens the unit it was lit for.
    openSchool("onFanPressed", 0);
}

void StuntScene::onWuPressed(engine::Ref*)
{
    openSchool("onWuPressed", 1);
}

void StuntScene::onZongPressed(engine::Ref*)
{
    openSchool("onZongPressed", 2);
}

void StuntScene::onDaoPressed(engine::Ref*)
{
    openSchool("onDaoPressed", 3);
}

void StuntScene::onYaoPressed(engine::Ref*)
{
    openSchool("onYaoPressed", 4);
}

void StuntScene::onMoPressed(engine::Ref*)
{
    openSchool("onMoPressed", 5);
}

void StuntScene::onXianPressed(engine::Ref*)
{
    openSchool("onXianPressed", 6);
}

void StuntScene::onReturnMenuItemPressed(engine::Ref*)
{
    engine::log("[StuntScene] onReturnMenuItemPressed");
    MusicUtil::shareManager()->playReturnEffect();
    // currentIndex is passed on unchanged, so return does not pick another school.
    ScenesManager::shareManage()->showStuntSubScene(m_Data->currentIndex); // may replace this screen
}

bool StuntScene::touchBegan(engine::Touch*)
{
    engine::log("[StuntScene] touchBegan");
    return true;
}

void StuntScene::onEnter()
{
    engine::Layer::onEnter();
    setTouchEnabled(true);
    setZOrder(kScreenZOrder);
    updateScene();
}

const engine::LayoutBindingTable& StuntScene::layoutBindings() const
{
    // Built once, on the first call, and shared by all instances: it holds pointers to members,
    // not to one screen's buttons.
    static const auto table = engine::LayoutBindings<StuntScene>()
                                  .member("m_ReturnMenu", &StuntScene::m_ReturnMenu)
                                  .member("m_ReturnMenuItem", &StuntScene::m_ReturnMenuItem)
                                  .member("m_FanItem", &StuntScene::m_FanItem)
                                  .member("m_WuItem", &StuntScene::m_WuItem)
                                  .member("m_ZongItem", &StuntScene::m_ZongItem)
                                  .member("m_DaoItem", &StuntScene::m_DaoItem)
                                  .member("m_YaoItem", &StuntScene::m_YaoItem)
                                  .member("m_MoItem", &StuntScene::m_MoItem)
                                  .member("m_XianItem", &StuntScene::m_XianItem)
                                  .menu("onFanPressed", &StuntScene::onFanPressed)
                                  .menu("onWuPressed", &StuntScene::onWuPressed)
                                  .menu("onZongPressed", &StuntScene::onZongPressed)
                                  .menu("onDaoPressed", &StuntScene::onDaoPressed)
                                  .menu("onYaoPressed", &StuntScene::onYaoPressed)
                                  .menu("onMoPressed", &StuntScene::onMoPressed)
                                  .menu("onXianPressed", &StuntScene::onXianPressed)
                                  .menu("onReturnMenuItemPressed", &StuntScene::onReturnMenuItemPressed);
    return table;
}

engine::MenuItemSprite* StuntScene::schoolItemAt(int index) const
{
    const engine::Retained<engine::MenuItemSprite>* items[kSchoolCount] = {
        &m_FanItem, &m_WuItem, &m_ZongItem, &m_DaoItem, &m_YaoItem, &m_MoItem, &m_XianItem};
    // Null both for an index out of range and for a button the layout did not fill, which is why
    // callers test the result.
    return index >= 0 && index < kSchoolCount ? items[index]->get() : nullptr;
}

// The handler name serves the log line only; the index alone decides what opens.
void StuntScene::openSchool(const char* handler, int index)
{
    engine::log("[StuntScene] %s", handler);
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showStuntSubScene(index); // may replace this screen
}

StuntSceneLoader* StuntSceneLoader::loader()
{
    return engine::createAutoreleased<StuntSceneLoader>();
}

StuntScene* StuntSceneLoader::load()
{
    return LayoutLoader::load<StuntScene>(loader());
}
