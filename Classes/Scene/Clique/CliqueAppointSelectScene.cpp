/*
 * Supplies the rows of the appointment's member list and passes taps on to them. The table reports
 * which cell was touched but not where, so the screen records the touch point itself and hands it
 * to the row, which decides whether the check box was hit. Paging and the tab bar come from the
 * base classes.
 */
#include "Scene/Clique/CliqueAppointSelectScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "Scene/Clique/CliqueAppointItem.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"

#include "CliqueService.pb.h"

namespace {

constexpr float kListHeight = 482.0f;
constexpr int kTouchPriority = 0;

} // namespace

CliqueAppointSelectScene* CliqueAppointSelectScene::create()
{
    return engine::createAutoreleased<CliqueAppointSelectScene>();
}

CliqueAppointSelectScene::CliqueAppointSelectScene()
    : CliqueMemberListScreen(kAppointmentsTab, kListHeight, CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK)
{
}

engine::Node* CliqueAppointSelectScene::makeRow(int index)
{
    CliqueAppointItem* row = CliqueAppointItemNodeLoader::load();
    if (!row) return nullptr;
    row->updateItemInfo(this, index);
    // The tag is how tableCellTouched finds the row again inside its cell.
    row->setTag(kRowTag);
    return row;
}

void CliqueAppointSelectScene::onAppointMemberPressed(engine::Ref*)
{
    ScenesManager::shareManage()->showCliqueAppointScene(); // replaces this screen
}

bool CliqueAppointSelectScene::touchBegan(engine::Touch* touch)
{
    // This has to be stored before the table reports the cell, since tableCellTouched has no other
    // source for the point.
    m_TouchLocation = touch->getLocation();
    return false;
}

void CliqueAppointSelectScene::touchMoved(engine::Touch* touch)
{
    m_TouchLocation = touch->getLocation();
}

void CliqueAppointSelectScene::touchEnded(engine::Touch* touch)
{
    m_TouchLocation = touch->getLocation();
}

void CliqueAppointSelectScene::registerWithTouchDispatcher()
{
    engine::TouchDispatcher::instance().addTargetedDelegate(this, kTouchPriority, false);
}

void CliqueAppointSelectScene::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    if (!cell) return;
    // The cast gives null for a cell without a tagged row, and the tap is then dropped.
    if (auto* row = dynamic_cast<CliqueAppointItem*>(cell->getChildByTag(kRowTag))) row->touchItem(m_TouchLocation);
}

void CliqueAppointSelectScene::onEnter()
{
    CliqueMemberListScreen::onEnter();
    setTouchEnabled(true);
}

const engine::LayoutBindingTable& CliqueAppointSelectScene::layoutBindings() const
{
    // The table is made for this class's own type, so each screen class keeps its own static one.
    static const auto table = tabBindings<CliqueAppointSelectScene>();
    return table;
}

CliqueAppointSelectSceneLoader* CliqueAppointSelectSceneLoader::loader()
{
    return engine::createAutoreleased<CliqueAppointSelectSceneLoader>();
}

CliqueAppointSelectScene* CliqueAppointSelectSceneLoader::load()
{
    return LayoutLoader::load<CliqueAppointSelectScene>(loader());
}
