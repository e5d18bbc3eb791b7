/*
 * Shows the guild data's shared member list in a table and grows it page by page. Scroll callbacks
 * lead to sendNextPage; the reply comes back through onOwnReply, or through takeStrayPage when a
 * row or dialog received it, and updateTableView then refreshes and repositions the rows.
 * m_Loading is set on sending and holds back further pulls until the reply or a failure clears it.
 * memberCountBeforePage must hold the old count before the list changes, since updateTableView
 * compares the two.
 */
#include "Scene/Clique/CliqueMemberListScreen.h"

#include "Data/CliqueDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"

#include "CliqueService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <cstdint>

namespace {

constexpr float kListWidth = 460.0f;
const engine::Point kListPosition(10.0f, 123.0f);
constexpr int kPageSize = 10;

CliqueDataManager& guild()
{
    return *GameDataManager::shareManager()->getCliqueDataManager();
}

std::int32_t memberCount()
{
    return static_cast<std::int32_t>(guild().memberList->count());
}

} // namespace

CliqueMemberListScreen::CliqueMemberListScreen(Tab ownTab, float listHeight, CliqueEnum_CliqueRequestType pageType)
    : CliqueMemberTabScreen(ownTab), m_ListHeight(listHeight), m_PageType(pageType)
{
}

void CliqueMemberListScreen::updateTableView()
{
    if (m_TableView) {
        // Offset y is 0 with the last row at the view's bottom edge and negative further up.
        // Growing from 10 to 20 rows gives -(20 - 10) * 105 = -1050; removing one row at -1050
        // gives -945, as the content is then 105 shorter.
        engine::Point offset = m_TableView->getContentOffset();
        const std::int32_t kept = guild().memberCountBeforePage;
        const std::int32_t count = memberCount();
        // New rows go below the one that was last, which stays at the view's bottom edge; after a
        // removal the rows above keep their places.
        offset.y = count > kept ? -static_cast<float>(count - kept) * kRowHeight : offset.y + kRowHeight;
        m_TableView->updateData();
        m_TableView->setContentOffset(offset, false);
    }
    onListChanged();
}

bool CliqueMemberListScreen::takeStrayPage(const ResponseHeader& header, const std::string& content)
{
    if (!m_Loading) return false;
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_CliqueService, header)) {
        return false;
    }
    // Other guild requests share the service command, so the echoed type is what tells a page
    // from, say, the answer to a fire.
    if (CliqueDataManager::echoedRequestType(content) != m_PageType) return false;
    guild().errorMessage.clear();
    onOwnReply(kNextPage, content);
    return true;
}

unsigned int CliqueMemberListScreen::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(memberCount());
}

engine::Size CliqueMemberListScreen::cellSizeForTable(CUITableView*)
{
    return engine::Size(kListWidth, kRowHeight);
}

CUITableViewCell* CliqueMemberListScreen::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    CUITableViewCell* cell = table->dequeueEmptyCell();
    if (!cell) return nullptr;
    // A row that fails to load leaves its cell blank, so the number of cells still matches the
    // list.
    if (engine::Node* row = makeRow(static_cast<int>(idx))) cell->addChild(row);
    return cell;
}

void CliqueMemberListScreen::scrollViewDidScroll(CUIScrollView* view)
{
    if (m_Loading || guild().memberNoMore || !view) return;
    // Above 0 the last row has been pulled up past the view's bottom edge.
    if (view->getContentOffset().y <= 0.0f) return;
    sendNextPage();
}

void CliqueMemberListScreen::sendNextPage()
{
    CliqueDataManager& data = guild();
    // Taken before the reply can append rows. With memberPageCount at 1 the request below asks for
    // page 2.
    data.memberCountBeforePage = memberCount();
    m_Loading = true;
    setPendingRequest(kNextPage);
    CliqueSceneManager::sendCliqueRequest(this, m_PageType, "", "", data.memberPageCount + 1, kPageSize);
}

void CliqueMemberListScreen::onOwnReply(PendingRequest pending, const std::string& content)
{
    if (pending != kNextPage) return;
    if (guild().decodeCliqueMemberList(content)) {
        // m_Loading is still set here, so a scroll reported while the table refreshes asks for
        // nothing.
        updateTableView();
    } else {
        toastReason(this);
    }
    // A refused or unreadable page is asked again at the next pull.
    m_Loading = false;
}

void CliqueMemberListScreen::onRequestFailed()
{
    // A page lost on the way must not stop the paging.
    m_Loading = false;
}

void CliqueMemberListScreen::onListChanged() {}

void CliqueMemberListScreen::onEnter()
{
    // Before the table is made: its first reload may pull the next page of a short list.
    m_Loading = false;
    if (!m_TableView) {
        // Made once, so a later entering finds the same table. The delegate, direction and fill
        // order go in before reloadData, which lays the rows out by them.
        m_TableView = CUITableView::create(this, engine::Size(kListWidth, m_ListHeight));
        if (m_TableView) {
            m_TableView->setDelegate(this);
            m_TableView->setDirection(kCUIScrollViewDirectionVertical);
            m_TableView->setVerticalFillOrder(kCUITableViewFillTopDown);
            m_TableView->setAnchorPoint(engine::Point(0.5f, 0.5f));
            m_TableView->setPosition(kListPosition);
            addChild(m_TableView);
            m_TableView->setVerticalShowInAnimation(true);
            m_TableView->enableScrollBar();
            m_TableView->reloadData();
        }
    }
    CliqueMemberTabScreen::onEnter();
}
