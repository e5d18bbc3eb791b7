/*
 * Shows the contents of one tier as a pop-up with a line of text and a table of gift items. The
 * rows are counted from the shared gift list whenever the table asks, so that list has to be
 * filled before the dialog enters. The table is made on the first entry, with the dialog as both
 * its data source and its delegate. On exit the dialog unregisters from the navigator and releases
 * the list, which ties the list's life to the time the dialog is shown.
 */
#include "Scene/ChargeActivity/ChargeActivityScenePartMsg.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Business/ChargeActivityBLL/ChargeActivitySceneBLL.h"
#include "Data/ChargeActivityDataManager.h"
#include "Data/GameDataManager.h"
#include "Scene/ChargeActivity/ChargeActivitySceneManager.h"
#include "Scene/ChargeActivity/ChargeActivityScenePartMsgItem.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"

namespace {

const engine::Size kGiftRowSize(330, 105);

ChargeActivityDataManager& recharge()
{
    return *GameDataManager::shareManager()->getChargeActivityDataManager();
}

} // namespace

ChargeActivityScenePartMsg* ChargeActivityScenePartMsg::create()
{
    return engine::createAutoreleased<ChargeActivityScenePartMsg>();
}

bool ChargeActivityScenePartMsg::init()
{
    if (!SubLayer::init()) return false;
    m_Logic = ChargeActivitySceneBLL::create();
    // A false result here makes init fail, so a dialog that initialised has its logic until it
    // leaves the stage.
    return m_Logic.get() != nullptr;
}

void ChargeActivityScenePartMsg::updateMessage(int position)
{
    // The position is that of a tier in the index, unlike the positions in the table methods
    // below, which count gift items.
    ChargeActivitySceneBLL::updatePartMsg(m_Desc, position);
}

void ChargeActivityScenePartMsg::onCloseMenu(engine::Ref*)
{
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

unsigned int ChargeActivityScenePartMsg::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(recharge().getGiftIndexListSize());
}

engine::Size ChargeActivityScenePartMsg::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kGiftRowSize;
}

CUITableViewCell* ChargeActivityScenePartMsg::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int position = static_cast<int>(idx);
    // The loader's load makes a row when one is needed, and the lambda gives the row its item. The
    // table thus never has to know the row's type.
    return table->dequeueRowCell(ChargeActivityScenePartMsgItemLoader::load,
                                 [position](ChargeActivityScenePartMsgItem* row) { row->updateMessage(position); });
}

void ChargeActivityScenePartMsg::tableCellTouched(CUITableView*, CUITableViewCell*)
{
    MusicUtil::shareManager()->playTouchEffect();
}

void ChargeActivityScenePartMsg::onEnter()
{
    SubLayer::onEnter();
    // Built on entry because the nodes from the layout are not bound yet during init. The check
    // keeps a second entry from adding another table.
    if (!m_Table) {
        m_Table = ChargeActivitySceneBLL::createChargeMsgPartTableView(this, this);
        // Being a child is what keeps the table alive; m_Table is a plain pointer and holds no
        // reference.
        if (m_Table) addChild(m_Table);
    }
    // Comes last so that the table is already a child and scales in with the rest of the dialog.
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void ChargeActivityScenePartMsg::onExit()
{
    ChargeActivitySceneManager* navigator = ChargeActivitySceneManager::shareManager();
    // The comparison protects a newer dialog that has registered itself in the meantime; only the
    // dialog's own entry is cleared.
    if (navigator->getChargeActivityPartMsg() == this) navigator->setChargeActivityPartMsg(nullptr);
    m_Logic = nullptr;
    // The gift rows can still be children at this point. They fetch their item by position at each
    // update and store no pointer to it, so the list can go first.
    recharge().releaseGiftIndexList();
    SubLayer::onExit();
}

void ChargeActivityScenePartMsg::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // The close menu and the table both get the dialog's priority minus one: with the dialog at
    // -200 they get -201. It is computed at each call, so they follow when the dialog's own
    // priority changes.
    const int priority = getTouchPriority() - 1;
    if (m_CloseMenu) dispatcher.setPriority(priority, m_CloseMenu);
    if (m_Table) dispatcher.setPriority(priority, m_Table);
}

const engine::LayoutBindingTable& ChargeActivityScenePartMsg::layoutBindings() const
{
    using T = ChargeActivityScenePartMsg;
    // Binding m_ContentBG here is what lets the navigator hand out the frame for the table.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Desc", &T::m_Desc)
                                  .member("m_CloseMenu", &T::m_CloseMenu)
                                  .member("m_ContentBG", &T::m_ContentBG)
                                  .menu("onCloseMenu", &T::onCloseMenu);
    return table;
}

ChargeActivityScenePartMsgLoader* ChargeActivityScenePartMsgLoader::loader()
{
    return engine::createAutoreleased<ChargeActivityScenePartMsgLoader>();
}

ChargeActivityScenePartMsg* ChargeActivityScenePartMsgLoader::load()
{
    return LayoutLoader::load<ChargeActivityScenePartMsg>(loader());
}
