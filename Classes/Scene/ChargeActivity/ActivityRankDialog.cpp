/*
 * Drives a ranking pop-up whose data, rows and award come from the derived dialog's overrides.
 * Entering makes the table over the layout's frame, fills the player's own row and registers for
 * replies; the table then pulls its row count and cells from here. The gift button stores the
 * award code in m_Pending and sends the request, and the reply goes to handleReply with that code.
 * Leaving calls leaveActivity, then stops replies.
 */
#include "Scene/ChargeActivity/ActivityRankDialog.h"

#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/ChargeActivity/ChargeActivityShared.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

#include "responseheader.pb.h"

namespace {

// Has to match the size ActivityRankCell gives itself, or the rows would overlap or leave gaps.
const engine::Size kRowSize(378, 22);

} // namespace

bool ActivityRankDialog::init()
{
    if (!SubLayer::init()) return false;
    // The holders must exist before the layout is read, because layoutBindings reaches each widget
    // through them.
    m_Labels = ChargeActivityRankLabelObject::create();
    m_Colours = ChargeActivityRankLayerColorObject::create();
    m_Buttons = ChargeActivityRankButtonObject::create();
    return true;
}

void ActivityRankDialog::onCloseButton(engine::Ref*, unsigned int)
{
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void ActivityRankDialog::onGetGiftButton(engine::Ref*, unsigned int)
{
    ScenesManager::shareManage()->showLoading("");
    // Stored before sending, because the reply is handed on with this code to tell the logic which
    // request was answered.
    m_Pending = rankAwardCode();
    sendRankAward();
}

void ActivityRankDialog::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    handleReply(m_Pending, header, std::move(content));
}

void ActivityRankDialog::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

unsigned int ActivityRankDialog::numberOfCellsInTableView(CUITableView*)
{
    const int count = rankCount();
    // A negative count becomes 0; cast directly, -1 would turn into 4294967295 rows with a 32-bit
    // unsigned int.
    return count > 0 ? static_cast<unsigned int>(count) : 0u;
}

engine::Size ActivityRankDialog::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kRowSize;
}

CUITableViewCell* ActivityRankDialog::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int position = static_cast<int>(idx);
    if (CUITableViewCell* recycled = table->dequeueCell()) {
        // The row is the cell's first child because it is the only one added below. A cell whose
        // row could not be made has none and stays empty when recycled.
        if (engine::Node* row = recycled->getFirstChild()) refillRow(row, position);
        return recycled;
    }
    CUITableViewCell* cell = CUITableViewCell::create();
    if (!cell) return nullptr;
    if (engine::Node* row = createRow(position)) cell->addChild(row);
    return cell;
}

void ActivityRankDialog::tableCellTouched(CUITableView*, CUITableViewCell*)
{
    MusicUtil::shareManager()->playTouchEffect();
}

void ActivityRankDialog::onEnter()
{
    SubLayer::onEnter();
    engine::ColorLayer* frame = m_Colours ? m_Colours->m_ContentBG.get() : nullptr;
    // The table is kept across exits, so entering again adds no second one; if it could not be
    // made, the next entry tries again.
    if (!m_Table) {
        m_Table = createTableOverFrame(frame, this, this, kCUIScrollViewDirectionVertical);
        if (m_Table) addChild(m_Table);
    }
    updateOwnRow();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void ActivityRankDialog::onExit()
{
    leaveActivity();
    // Undoes the addHttpDelegate of onEnter, so that a late reply is not delivered to a dialog
    // that has left.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void ActivityRankDialog::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // One below the dialog's own priority, so -10 gives -11 for the buttons and the table; those
    // that are missing are skipped.
    const int priority = getTouchPriority() - 1;
    if (m_Buttons->m_OnCloseButton) dispatcher.setPriority(priority, m_Buttons->m_OnCloseButton);
    if (m_Buttons->m_OnGetGiftButton) dispatcher.setPriority(priority, m_Buttons->m_OnGetGiftButton);
    if (m_Table) dispatcher.setPriority(priority, m_Table);
}

const engine::LayoutBindingTable& ActivityRankDialog::layoutBindings() const
{
    using T = ActivityRankDialog;
    using L = ChargeActivityRankLabelObject;
    using C = ChargeActivityRankLayerColorObject;
    using B = ChargeActivityRankButtonObject;
    // Built on the first call and shared by all dialogs: it keeps member pointers, not widgets, so
    // an entry names first the dialog's holder and then the field inside it.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_MyRank", &T::m_Labels, &L::m_MyRank)
                                  .member("m_MyChargeCount", &T::m_Labels, &L::m_MyChargeCount)
                                  .member("m_RankName", &T::m_Labels, &L::m_RankName)
                                  .member("m_RankType", &T::m_Labels, &L::m_RankType)
                                  .member("m_MyRankState", &T::m_Labels, &L::m_MyRankState)
                                  .member("m_ContentBG", &T::m_Colours, &C::m_ContentBG)
                                  .member("m_OnCloseButton", &T::m_Buttons, &B::m_OnCloseButton)
                                  .member("m_OnGetGiftButton", &T::m_Buttons, &B::m_OnGetGiftButton)
                                  .control("onCloseButton", &T::onCloseButton)
                                  .control("onGetGiftButton", &T::onGetGiftButton);
    return table;
}
