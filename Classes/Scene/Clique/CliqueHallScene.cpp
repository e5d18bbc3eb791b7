/*
 * Shows the hall list page by page and leads on to founding a guild, to the search and back. A
 * pull past the last row sends a request for the next page; its reply goes to the hall logic, and
 * updateMoreTableView then shows the longer list and counts the page. m_Busy ties this together:
 * it is set while a page is out or the table is being rebuilt, so that scroll events fired
 * meanwhile do not ask for a page. m_Pending tells the logic which request a reply belongs to. The
 * list itself lives in CliqueDataManager and is released when the screen leaves.
 */
#include "Scene/Clique/CliqueHallScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Business/CliqueBLL/CliqueHallSceneBLL.h"
#include "Business/CliqueBLL/CliqueHallSceneButtonObj.h"
#include "Data/CliqueDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Clique/CliqueHallItem.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"

#include "CliqueService.pb.h"
#include "responseheader.pb.h"

namespace {

// The height also enters the offset sum in updateMoreTableView, so rows of another height need
// both to change together, which this one constant ensures.
const engine::Size kRowSize(456.0f, 105.0f);
constexpr int kZOrder = 99;

CliqueDataManager& guild()
{
    return *GameDataManager::shareManager()->getCliqueDataManager();
}

} // namespace

CliqueHallScene* CliqueHallScene::create()
{
    return engine::createAutoreleased<CliqueHallScene>();
}

bool CliqueHallScene::init()
{
    if (!engine::Layer::init()) return false;
    m_Buttons = CliqueHallSceneButtonObj::create();
    return true;
}

void CliqueHallScene::updateTableView()
{
    if (!m_TableView) return;
    // The player's place in the list is read before the rebuild and put back after it, without
    // animation. m_Busy covers both steps, as either may report a scroll.
    const engine::Point offset = m_TableView->getContentOffset();
    m_Busy = true;
    m_TableView->updateData();
    m_TableView->setContentOffset(offset, false);
    m_Busy = false;
}

void CliqueHallScene::updateMoreTableView(int oldCount)
{
    if (m_TableView) {
        const engine::Point offset = m_TableView->getContentOffset();
        m_TableView->updateData();
        // Offsets count from the bottom of the content, so rows added at the end push the old ones
        // up by their height. With 10 guilds before and 20 now, the shift is (10 - 20) * 105 =
        // -1050, which puts the former last row back at the lower edge.
        const float shift = static_cast<float>(oldCount - guild().getHallItemListSize()) * kRowSize.height;
        m_TableView->setContentOffset(engine::Point(offset.x, shift), false);
    }
    // Counted only here, after the page has come in. A page that failed leaves the count alone,
    // and the next pull asks for the same number again.
    ++m_LoadedPages;
    m_Busy = false;
}

void CliqueHallScene::onReturnMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    if (guild().getReturnType() == Clique_Return_Scene_More) {
        // The ranking opened from the more menu goes back there, over the counts asked afresh.
        m_Pending = Clique_Hall_Request_More;
        ScenesManager::shareManage()->showLoading("");
        HttpConnectManager::shareConnectManager()->sendCliqueUpgradeRequest(this, CliqueEnum_CliqueRequestType_MORE);
        return;
    }
    // Without a main scene there is nowhere to go, and the press only sounds.
    if (GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene()) {
        frame->onMainMenuItemPressed(nullptr); // its reply replaces this screen
    }
}

void CliqueHallScene::onCreateButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_Pending = Clique_Hall_Request_CreateDetail;
    ScenesManager::shareManage()->showLoading("");
    CliqueSceneManager::sendCliqueRequest(this, CliqueEnum_CliqueRequestType_CREATE_CLIQUE_DETAIL);
}

void CliqueHallScene::onFindButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    CliqueSceneManager::shareManager()->showCliqueHallFind(); // replaces this screen
}

void CliqueHallScene::onRefreshButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
}

unsigned int CliqueHallScene::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(guild().getHallItemListSize());
}

engine::Size CliqueHallScene::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kRowSize;
}

CUITableViewCell* CliqueHallScene::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int index = static_cast<int>(idx);
    return table->dequeueRowCell(CliqueHallItemLoader::load, [index](CliqueHallItem* row) { row->updateMessage(index); });
}

void CliqueHallScene::tableCellTouched(CUITableView*, CUITableViewCell*)
{
    MusicUtil::shareManager()->playTouchEffect();
}

void CliqueHallScene::scrollViewDidScroll(CUIScrollView* view)
{
    if (m_Busy || guild().getHallNoMore()) return;
    // The offset is below zero while rows remain hidden under the lower edge, and zero when the
    // last row rests on it. With 1050 of content in a view 600 high it runs from -450 at the top
    // to 0 at the end; only a pull beyond that is above zero.
    if (view->getContentOffset().y <= 0.0f) return;
    sendNextPage();
}

void CliqueHallScene::sendNextPage()
{
    // Set before sending, because one pull reports many scroll steps and each would otherwise send
    // the same page again.
    m_Busy = true;
    m_Pending = Clique_Hall_Request_NextPage;
    ScenesManager::shareManage()->showLoading("");
    // The ranking and the hall are paged by different requests, so the next page must be of the
    // kind that opened the list.
    const auto type = guild().getReturnTypeNotReSet() == Clique_Return_Scene_More ? CliqueEnum_CliqueRequestType_HALL_RANK
                                                                                  : CliqueEnum_CliqueRequestType_INDEX;
    // m_LoadedPages starts at 1, so the first pull asks for page 2; once that is counted, the next
    // asks for page 3.
    CliqueSceneManager::sendCliqueRequest(this, type, "", "", m_LoadedPages + 1);
}

void CliqueHallScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Copied before the call, which may replace this screen. Afterwards a member is touched only
    // if the copy says that a page was answered, the case in which the screen stays.
    const Clique_Hall_Request_Type pending = m_Pending;
    engine::Retained<CliqueHallSceneBLL> logic;
    logic = CliqueSceneManager::shareManager()->getCliqueHallSceneBLL();
    logic->onExecuteSceneHttpReceiveData(pending, header, content); // the creation detail replaces this screen
    // A failed page is asked again at the next pull; a page never replaces this screen.
    if (pending == Clique_Hall_Request_NextPage) m_Busy = false;
}

void CliqueHallScene::onExecuteHttpError(int, const char* text)
{
    // Frees the list for another pull. After other requests the flag is left as it is.
    if (m_Pending == Clique_Hall_Request_NextPage) m_Busy = false;
    PopTipsView::showFailure(this, text);
}

void CliqueHallScene::onEnter()
{
    // Building and filling the table may report scrolls before the screen is ready; the flag holds
    // back a page request until the end of this method.
    m_Busy = true;
    if (!m_TableView && m_ContentBG) {
        m_TableView = CliqueHallSceneBLL::createCliqueHallTableView(this, this, m_ContentBG);
        if (m_TableView) {
            addChild(m_TableView);
            m_TableView->reloadData();
        }
    }
    setZOrder(kZOrder);
    engine::Layer::onEnter();
    m_Busy = false;
}

void CliqueHallScene::onExit()
{
    CliqueSceneManager::shareManager()->sendCliqueHallSceneNULL();
    // The rows read this list by index, so it is let go only now that the screen is leaving.
    guild().releaseHallItemList();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& CliqueHallScene::layoutBindings() const
{
    using T = CliqueHallScene;
    using B = CliqueHallSceneButtonObj;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_ContentBG", &T::m_ContentBG)
                                  .member("m_OnCreateButton", &T::m_Buttons, &B::m_OnCreateButton)
                                  .member("m_OnFindButton", &T::m_Buttons, &B::m_OnFindButton)
                                  .member("m_OnRefreshButton", &T::m_Buttons, &B::m_OnRefreshButton)
                                  .menu("onReturnMenu", &T::onReturnMenu)
                                  .control("onCreateButton", &T::onCreateButton)
                                  .control("onFindButton", &T::onFindButton)
                                  .control("onRefreshButton", &T::onRefreshButton);
    return table;
}

CliqueHallSceneLoader* CliqueHallSceneLoader::loader()
{
    return engine::createAutoreleased<CliqueHallSceneLoader>();
}

CliqueHallScene* CliqueHallSceneLoader::load()
{
    return LayoutLoader::load<CliqueHallScene>(loader());
}
