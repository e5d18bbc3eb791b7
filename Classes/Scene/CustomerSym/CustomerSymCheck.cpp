/*
 * Fills a table from the shared question index and turns taps and pulls into requests. Every
 * request records its kind in m_Pending, and the reply goes with that kind to the shared logic,
 * which is fetched from the scene manager. A further page comes back through setTableViewOffset,
 * which redraws the table around the grown list. m_Paging bars scroll callbacks from asking for
 * pages while the table is being filled or a page is awaited.
 */
#include "Scene/CustomerSym/CustomerSymCheck.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Business/CustomerSymBLL/CustomerSymCheckProObj.h"
#include "Business/CustomerSymBLL/CustomerSymShared.h"
#include "Data/CustomerSymData.h"
#include "Data/CustomerSymDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CustomerSym/CustomerSymCheckItem.h"
#include "Scene/CustomerSym/CustomerSymSceneManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include "responseheader.pb.h"

namespace {

// One size for all rows. setTableViewOffset multiplies this height by the number of new rows, so
// rows of differing heights would need their heights summed there instead.
const engine::Size kRowSize(330.0f, 95.0f);

// Looked up at each use and not cached, so row counts, page number and end flag are the current
// ones.
CustomerSymIndex* symIndex()
{
    return CustomerSymShared::data()->getCustomerSymIndexData();
}

} // namespace

CustomerSymCheck* CustomerSymCheck::create()
{
    return engine::createAutoreleased<CustomerSymCheck>();
}

bool CustomerSymCheck::init()
{
    if (!engine::Layer::init()) return false;
    // The layout bindings write through m_Widgets, so the holder has to exist before the layout is
    // read into this screen.
    m_Widgets = CustomerSymCheckProObj::create();
    return m_Widgets != nullptr;
}

void CustomerSymCheck::setTableViewOffset(int rowsBefore)
{
    if (m_TableView) {
        // Read before updateData, so that the old position can be put back when the page brought
        // no new rows.
        const engine::Point offset = m_TableView->getContentOffset();
        m_TableView->updateData();
        // With 10 rows before and 13 now, added is 3 and the offset becomes -3 * 95 = -285: the
        // old last row then sits at the bottom edge of the view with the new rows hidden beneath
        // it.
        const int added = static_cast<int>(symIndex()->indexList->count()) - rowsBefore;
        // The new rows come in below the ones seen, which stay where they were.
        m_TableView->setContentOffset(added == 0 ? offset : engine::Point(offset.x, -added * kRowSize.height), false);
    }
    // Cleared last, so that scroll callbacks raised by the update or by the new offset cannot ask
    // for another page. It is cleared without a table as well.
    m_Paging = false;
}

void CustomerSymCheck::onSubmitMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    CustomerSymSceneManager::shareManager()->showCustomerSymSubmitScene(); // replaces this screen
}

void CustomerSymCheck::onCheckMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    // Marks the tab as selected again after the tap, since this screen stays the current one.
    if (m_Widgets->m_OnCheckMenu) m_Widgets->m_OnCheckMenu->selected();
}

void CustomerSymCheck::onCloseMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The kind is set before sending, so that even an immediate answer would be read as a bind
    // state.
    m_Pending = CHECK_REQ_IS_BIND;
    CustomerSymShared::sendBindState(this);
}

unsigned int CustomerSymCheck::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(symIndex()->indexList->count());
}

engine::Size CustomerSymCheck::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kRowSize;
}

CUITableViewCell* CustomerSymCheck::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int row = static_cast<int>(idx);
    // The row is captured by value and written into the cell whether it is a reused or a newly
    // loaded one. updateMessage must therefore set everything a row shows, or traces of an earlier
    // row could remain.
    return table->dequeueRowCell(CustomerSymCheckItemLoader::load,
                                 [row](CustomerSymCheckItem* item) { item->updateMessage(row); });
}

void CustomerSymCheck::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    MusicUtil::shareManager()->playTouchEffect();
    const int row = static_cast<int>(cell->getIdx());
    // The selection is stored before the question is looked up, so it changes even when the row
    // has no question and no request follows.
    CustomerSymShared::data()->setSelectItem(row);
    const CustomerSymData* question = CustomerSymShared::questionAt(row);
    if (!question) return;
    ScenesManager::shareManage()->showLoading("");
    m_Pending = CHECK_REQ_DESC;
    CustomerSymShared::sendThread(this, question->id, 1);
}

void CustomerSymCheck::scrollViewDidScroll(CUIScrollView* view)
{
    if (m_Paging || symIndex()->indexNoMore) return;
    // The offset is 0 when the last row rests on the bottom edge and turns positive when the list
    // is pulled further up. At -40 nothing happens; at 12, with page 2 held, page 3 is asked for.
    if (view->getContentOffset().y <= 0.0f) return;
    // Raised before the request goes out: one pull reports many scroll steps, and each would
    // otherwise send the same page request again.
    m_Paging = true;
    m_Pending = CHECK_REQ_INDEX_ADD;
    ScenesManager::shareManage()->showLoading("");
    CustomerSymShared::sendQuestionList(this, symIndex()->indexPageNo + 1);
}

void CustomerSymCheck::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Copied to a local because the handler may replace this screen or start another request. The
    // check after the call then needs no member, and m_Paging is touched only for a further page.
    const CustomerSYm_Check_Req_Type pending = m_Pending;
    // Leaving, this screen lets the shared logic go: it is kept through its own handler.
    engine::Retained<CustomerSymCheckBLL> logic;
    logic = CustomerSymSceneManager::shareManager()->getCustomerSymCheckBLL();
    logic->onExecuteHttpReceiveData(pending, header, content); // a thread page replaces this screen
    // A refused or unreadable page is asked again at the next pull; a page never leaves the list.
    if (pending == CHECK_REQ_INDEX_ADD) m_Paging = false;
}

void CustomerSymCheck::onExecuteHttpError(int, const char* text)
{
    // Without this a failed page would leave the flag set and block all further paging. Other
    // kinds of request never set it.
    if (m_Pending == CHECK_REQ_INDEX_ADD) m_Paging = false;
    PopTipsView::showFailure(this, text);
}

void CustomerSymCheck::onEnter()
{
    // Held through the whole set-up, because filling the table can report scrolling before the
    // screen is ready to ask for a page.
    m_Paging = true;
    // The rows are loaded only when the table is made; a later entry shows the existing table as
    // it stands.
    if (!m_TableView) {
        m_TableView = CustomerSymSceneManager::shareManager()->getCustomerSymCheckBLL()->createSceneTableView(
            this, this, m_Widgets->m_ContentBG);
        if (m_TableView) {
            addChild(m_TableView);
            m_TableView->enableScrollBar();
            m_TableView->setVerticalShowInAnimation(true);
            m_TableView->reloadData();
        }
    }
    if (m_Widgets->m_OnCheckMenu) m_Widgets->m_OnCheckMenu->selected();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
    engine::Layer::onEnter();
    m_Paging = false;
}

void CustomerSymCheck::onExit()
{
    CustomerSymSceneManager::shareManager()->setCustomerSymCheckNULL(this);
    CustomerSymSceneManager::shareManager()->deleteCustomerSymCheckBLL();
    // Undoes the registration made in onEnter, so the connector does not go on calling a screen
    // that has left the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& CustomerSymCheck::layoutBindings() const
{
    using T = CustomerSymCheck;
    using W = CustomerSymCheckProObj;
    // Built once and shared by all instances: it holds member pointers, not objects. Widgets are
    // reached in two steps, through m_Widgets and then the field, and the strings must match the
    // names in the layout.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_OnSubmitMenu", &T::m_Widgets, &W::m_OnSubmitMenu)
                                  .member("m_OnCheckMenu", &T::m_Widgets, &W::m_OnCheckMenu)
                                  .member("m_SelectMenu", &T::m_Widgets, &W::m_SelectMenu)
                                  .member("m_OnCloseMenu", &T::m_Widgets, &W::m_OnCloseMenu)
                                  .member("m_ContentBG", &T::m_Widgets, &W::m_ContentBG)
                                  .menu("onSubmitMenu", &T::onSubmitMenu)
                                  .menu("onCheckMenu", &T::onCheckMenu)
                                  .menu("onCloseMenu", &T::onCloseMenu);
    return table;
}

CustomerSymCheckLoader* CustomerSymCheckLoader::loader()
{
    return engine::createAutoreleased<CustomerSymCheckLoader>();
}

CustomerSymCheck* CustomerSymCheckLoader::load()
{
    return LayoutLoader::load<CustomerSymCheck>(loader());
}
