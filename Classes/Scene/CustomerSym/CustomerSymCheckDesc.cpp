/*
 * Shows the messages of one question as bubbles of varying height, pages in more of them and opens
 * the follow-up box. The shared index supplies the rows, while a separate bubble is filled with
 * the same text to measure each row. Requests record their kind in m_Pending, and replies are
 * passed with it to the shared logic. As long as m_Paging is set, scroll callbacks ask for
 * nothing, which covers both set-up and a page under way.
 */
#include "Scene/CustomerSym/CustomerSymCheckDesc.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Business/CustomerSymBLL/CustomerSymCheckDescProObj.h"
#include "Business/CustomerSymBLL/CustomerSymShared.h"
#include "Data/CustomerSymData.h"
#include "Data/CustomerSymDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CustomerSym/CustomerSymCheckDescItem.h"
#include "Scene/CustomerSym/CustomerSymSceneManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"

#include "CustomerServiceSystemService.pb.h"
#include "responseheader.pb.h"

namespace {

CustomerSymIndex* symIndex()
{
    return CustomerSymShared::data()->getCustomerSymIndexData();
}

} // namespace

CustomerSymCheckDesc* CustomerSymCheckDesc::create()
{
    return engine::createAutoreleased<CustomerSymCheckDesc>();
}

bool CustomerSymCheckDesc::init()
{
    if (!engine::Layer::init()) return false;
    // Made before the layout is read, because the binding table reaches the labels, menu and
    // button through this holder.
    m_Widgets = CustomerSymCheckDescProObj::create();
    return m_Widgets != nullptr;
}

// Fills the heading from the opened question, not from a message of the thread. Without an opened
// question the labels keep what the layout gave them, and a label the layout lacks is skipped.
void CustomerSymCheckDesc::updateMessage()
{
    const CustomerSymData* question = CustomerSymShared::openedQuestion();
    if (!question) return;
    if (m_Widgets->m_Time) m_Widgets->m_Time->setString(question->datetime.c_str());
    if (m_Widgets->m_Title) m_Widgets->m_Title->setString(question->title.c_str());
}

void CustomerSymCheckDesc::setTableViewOffset(int rowsBefore)
{
    if (m_TableView) {
        // Taken before updateData, which may move the content; it is put back unchanged when no
        // message was added.
        const engine::Point offset = m_TableView->getContentOffset();
        m_TableView->updateData();
        // The new messages are the lowest rows: the ones seen move down by their real heights.
        const int added = static_cast<int>(symIndex()->descList->count()) - rowsBefore;
        // Bubbles differ in height, so the shift is a sum and not a product: two new rows of 80
        // and 120 give an offset of -200. Measuring uses the list as already extended, so the new
        // messages must be in descList before this method is called.
        float addedHeight = 0.0f;
        for (int row = 0; row < added; ++row) addedHeight += measuredSize(row).height;
        m_TableView->setContentOffset(added == 0 ? offset : engine::Point(offset.x, -addedHeight), false);
    }
    // Lowered only after the offset is set, so that scrolling caused by the update itself is not
    // taken for a pull.
    m_Paging = false;
}

void CustomerSymCheckDesc::onCloseMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("");
    // Asks for the list from page 1 as a fresh index, not as CHECK_REQ_INDEX_ADD, which stands for
    // a further page of a list already on screen.
    m_Pending = CHECK_REQ_INDEX;
    CustomerSymShared::sendQuestionList(this, 1);
    engine::log("CustomerSymCheckDesc [onCloseMenu]");
}

void CustomerSymCheckDesc::onHowButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    engine::log("CustomerSymCheckDesc [onHowButton]");
    CustomerSymSceneManager::shareManager()->showCustomerSymHowScene(); // replaces this screen
}

unsigned int CustomerSymCheckDesc::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(symIndex()->descList->count());
}

engine::Size CustomerSymCheckDesc::tableCellSizeForIndex(CUITableView*, unsigned int idx)
{
    return measuredSize(static_cast<int>(idx));
}

// Gets a row's size by filling a bubble kept only for measuring and reading its content size.
// Since visible cells are filled by the same updateMessage, the measured height agrees with the
// drawn one; a change to how bubbles are filled must keep to that shared path. Each call lays the
// text out again, as nothing is cached per row.
engine::Size CustomerSymCheckDesc::measuredSize(int row)
{
    if (!m_Measure) m_Measure = CustomerSymCheckDescItem::create();
    // Without a measuring bubble the row gets a default size, and the next call tries to create
    // the bubble again.
    if (!m_Measure) return engine::Size();
    m_Measure->updateMessage(row);
    return m_Measure->getDescItemContSize();
}

CUITableViewCell* CustomerSymCheckDesc::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int row = static_cast<int>(idx);
    // Rows are filled the same way whether the bubble is new or reused, with the row number held
    // by value in the callback.
    return table->dequeueRowCell(CustomerSymCheckDescItem::create,
                                 [row](CustomerSymCheckDescItem* bubble) { bubble->updateMessage(row); });
}

void CustomerSymCheckDesc::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    MusicUtil::shareManager()->playTouchEffect();
    const CustomerSymData* message = CustomerSymShared::messageAt(static_cast<int>(cell->getIdx()));
    // Whichever message is tapped, the follow-up goes under the opened question.
    if (message && message->ask == CustomerServiceSystemEnum_Ask_ABLE) {
        CustomerSymSceneManager::shareManager()->showCustomerSymAddAskScene();
    }
}

void CustomerSymCheckDesc::scrollViewDidScroll(CUIScrollView* view)
{
    if (m_Paging || symIndex()->descNoMore) return;
    const CustomerSymData* question = CustomerSymShared::openedQuestion();
    // A positive offset means the thread is pulled past its last row. The question is needed as
    // well, because its id names the thread whose page is requested.
    if (view->getContentOffset().y <= 0.0f || !question) return;
    // Set ahead of the request, as further scroll steps of the same pull arrive while the page is
    // awaited. With descPageNo at 1, the first step asks for page 2 and the later ones stop at the
    // check above.
    m_Paging = true;
    m_Pending = CHECK_REQ_DESC_ADD;
    ScenesManager::shareManage()->showLoading("");
    CustomerSymShared::sendThread(this, question->id, symIndex()->descPageNo + 1);
}

void CustomerSymCheckDesc::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Kept in a local, since the handler may replace this screen or change m_Pending; after it
    // returns, a member is written only when the reply was a further page.
    const CustomerSYm_Check_Req_Type pending = m_Pending;
    // An own reference keeps the shared logic alive until its handler returns, even if the handler
    // switches screens and the manager drops it.
    engine::Retained<CustomerSymCheckBLL> logic;
    logic = CustomerSymSceneManager::shareManager()->getCustomerSymCheckBLL();
    logic->onExecuteHttpReceiveData(pending, header, content); // the list's page replaces this screen
    // A refused or unreadable page is asked again at the next pull; a page never leaves the thread.
    if (pending == CHECK_REQ_DESC_ADD) m_Paging = false;
}

void CustomerSymCheckDesc::onExecuteHttpError(int, const char* text)
{
    // Lets the next pull ask for the same page again: the page number is computed from descPageNo,
    // which a failure here does not advance.
    if (m_Pending == CHECK_REQ_DESC_ADD) m_Paging = false;
    PopTipsView::showFailure(this, text);
}

void CustomerSymCheckDesc::onEnter()
{
    // Stays up until the end of onEnter, so that scroll callbacks from reloadData or the opening
    // steps send no page request.
    m_Paging = true;
    if (!m_TableView) {
        m_TableView = CustomerSymSceneManager::shareManager()->getCustomerSymCheckBLL()->createDescTableView(
            this, this, m_Widgets->m_ContentBG);
        if (m_TableView) {
            addChild(m_TableView);
            m_TableView->enableScrollBar();
            m_TableView->reloadData();
        }
    }
    // Runs on every entry, unlike the table set-up above, so the heading follows the question
    // opened now.
    updateMessage();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
    engine::Layer::onEnter();
    m_Paging = false;
}

void CustomerSymCheckDesc::onExit()
{
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    // The manager forgets this screen, but the shared logic is not deleted here, unlike on leaving
    // the question list.
    CustomerSymSceneManager::shareManager()->setCustomerSymDescNULL(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& CustomerSymCheckDesc::layoutBindings() const
{
    using T = CustomerSymCheckDesc;
    using W = CustomerSymCheckDescProObj;
    // One table serves every instance, as it stores member pointers only. The close item is bound
    // as a menu handler, which takes just the sender; the button is bound as a control handler,
    // which also takes the event, so the two kinds cannot be swapped.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Title", &T::m_Widgets, &W::m_Title)
                                  .member("m_Time", &T::m_Widgets, &W::m_Time)
                                  .member("m_ContentBG", &T::m_Widgets, &W::m_ContentBG)
                                  .member("m_OnCloseMenu", &T::m_Widgets, &W::m_OnCloseMenu)
                                  .member("m_OnHowButton", &T::m_Widgets, &W::m_OnHowButton)
                                  .menu("onCloseMenu", &T::onCloseMenu)
                                  .control("onHowButton", &T::onHowButton);
    return table;
}

CustomerSymCheckDescLoader* CustomerSymCheckDescLoader::loader()
{
    return engine::createAutoreleased<CustomerSymCheckDescLoader>();
}

CustomerSymCheckDesc* CustomerSymCheckDescLoader::load()
{
    return LayoutLoader::load<CustomerSymCheckDesc>(loader());
}
