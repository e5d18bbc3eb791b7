/*
 * Shows one of two soul lists in a table and switches between them when the server's list arrives,
 * not when the tab is tapped. m_Pending holds what was asked last and m_ShownKind what is on
 * screen; updateTableView makes them equal once a list is in. Rows are counted from the soul
 * record in the guild data, while the shared CliqueSoulBLL handles replies, tab marks and the
 * contribution text. Leaving the stage drops that logic and the record, so a screen must enter
 * with a record already decoded.
 */
#include "Scene/Clique/CliqueSoul.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Business/CliqueBLL/CliqueFunctionReplies.h"
#include "Business/CliqueBLL/CliqueSoulMenuObj.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueSoulIndexData.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/Clique/CliqueSoulItem.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"

#include "CliqueService.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kZOrder = 99;
// One fixed size for every row, whatever its index.
const engine::Size kRowSize(456.0f, 105.0f);

// Asked for at each use and not stored, because the navigator empties its slot when the screen
// leaves. The call makes a new logic if there is none.
CliqueSoulBLL* logic()
{
    return CliqueSceneManager::shareManager()->getCliqueSoulBLL();
}

} // namespace

CliqueSoul* CliqueSoul::create()
{
    return engine::createAutoreleased<CliqueSoul>();
}

bool CliqueSoul::init()
{
    if (!engine::Layer::init()) return false;
    // Must exist before the layout is bound: the table in layoutBindings puts the two tab items
    // into this object, not into the screen.
    m_Tabs = CliqueSoulMenuObj::create();
    return true;
}

void CliqueSoul::setShowCliqueSoulType(int type)
{
    // Zero means magic and anything else knack. Both fields are set, so an updateTableView before
    // any request keeps this tab.
    m_ShownKind = type != 0 ? Clique_Soul_Knack_Index : Clique_Soul_Magic_Index;
    m_Pending = m_ShownKind;
}

void CliqueSoul::onMagicMenu(engine::Ref*)
{
    onTab(Clique_Soul_Magic_Index);
}

void CliqueSoul::onKnackMenu(engine::Ref*)
{
    onTab(Clique_Soul_Knack_Index);
}

void CliqueSoul::onTab(Clique_Soul_Request_Type kind)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The touch took the tapped tab's mark: the shown kind's tab keeps it until a list comes.
    showTab();
    ScenesManager::shareManage()->showLoading("");
    // Only m_Pending changes here. With magic shown and knack tapped, m_ShownKind stays magic
    // until the list is in, so a failed request leaves tab and rows in agreement.
    sendList(kind);
}

void CliqueSoul::sendList(Clique_Soul_Request_Type kind)
{
    m_Pending = kind;
    // Any kind other than knack asks for the magic list. The exploit and mammon values in the call
    // are the neutral ones.
    const auto type = kind == Clique_Soul_Knack_Index ? CliqueEnum_CliqueSoulBuildingBuf_KNACK_TYPE
                                                      : CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE;
    CliqueSceneManager::sendCliqueFunctionRequest(this, CliqueEnum_CliqueRequestType_SOUL_BUILDING,
                                                  CliqueEnum_CliqueExploitType_NORMAL, CliqueEnum_CliqueMammonType_LOWER,
                                                  type);
}

void CliqueSoul::onReturnMenu(engine::Ref*)
{
    // Taken once and used twice, so the mark in m_Pending and the request sent cannot disagree
    // about where the reply leads.
    const CliqueFunctionReplies::WayBack way = CliqueFunctionReplies::takeWayBack();
    m_Pending = way == CliqueFunctionReplies::WayBack::More ? Clique_Soul_Return_More : Clique_Soul_Return_Index;
    CliqueFunctionReplies::sendWayBack(this, way);
}

void CliqueSoul::updateTableView()
{
    // With a way back pending, the shown kind stays as it is; only a list request may move the
    // tab.
    if (m_Pending == Clique_Soul_Magic_Index || m_Pending == Clique_Soul_Knack_Index) {
        m_ShownKind = m_Pending;
        showTab();
    }
    // The table is missing when the layout had no content background, yet the contribution text is
    // still refreshed.
    if (m_TableView) m_TableView->updateDataKeepingScroll();
    logic()->updateSceneMessage(m_Contribution);
}

void CliqueSoul::sendCilqueSoulIndexRequest()
{
    // A delay of 0 hands the request to the scheduler, so it does not go out from inside the
    // caller's own work. The kind is read when it fires, not now.
    scheduleOnce(engine::scheduleSelector(&CliqueSoul::sendShownKind), 0.0f);
}

void CliqueSoul::sendShownKind(float)
{
    // Going through sendList also points m_Pending at the shown kind, so the reply refreshes this
    // list and does not switch tabs.
    sendList(m_ShownKind);
}

void CliqueSoul::showTab()
{
    // Marks the tab from m_ShownKind alone, so it can be called at any time, even while another
    // kind is being asked for.
    if (m_ShownKind == Clique_Soul_Knack_Index) {
        logic()->showSoulKnack(m_Tabs);
    } else {
        logic()->showSoulMagic(m_Tabs);
    }
}

unsigned int CliqueSoul::numberOfCellsInTableView(CUITableView*)
{
    // Read from the record on each call, so the count follows a newly decoded list. The record and
    // its list must exist whenever the table asks.
    const CliqueSoulIndexData* souls = GameDataManager::shareManager()->getCliqueDataManager()->getSoulIndexData();
    return static_cast<unsigned int>(souls->soulItemList->count());
}

engine::Size CliqueSoul::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kRowSize;
}

CUITableViewCell* CliqueSoul::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int index = static_cast<int>(idx);
    // The index is captured by value, so the filler does not depend on this call's locals. The
    // loader is passed along for when a row has to be made.
    return table->dequeueRowCell(CliqueSoulItemLoader::load, [index](CliqueSoulItem* row) { row->updateMessage(index); });
}

void CliqueSoul::tableCellTouched(CUITableView*, CUITableViewCell*)
{
    MusicUtil::shareManager()->playTouchEffect();
}

void CliqueSoul::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // The logic outlives this screen when a way back replaces it.
    engine::Retained<CliqueSoulBLL> kept;
    // Leaving the stage empties the navigator's slot, which could free the logic in the middle of
    // its own method. This extra reference lasts until the function returns, and no member is used
    // after the call.
    kept = logic();
    kept->onExecuteSceneHttpReceiveData(m_Pending, header, content); // may replace this screen
}

void CliqueSoul::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void CliqueSoul::onEnter()
{
    // The table is built once; entering the stage again finds it and adds no second one. It is
    // added before the base onEnter, so it enters along with the other children.
    if (!m_TableView && m_ContentBG) {
        m_TableView = logic()->createCliqueHallTableView(this, this, m_ContentBG);
        if (m_TableView) {
            addChild(m_TableView);
            m_TableView->enableScrollBar();
            m_TableView->reloadData();
        }
    }
    showTab();
    logic()->updateSceneMessage(m_Contribution);
    setZOrder(kZOrder);
    engine::Layer::onEnter();
}

void CliqueSoul::onExit()
{
    // Otherwise a request scheduled just before leaving could still fire for a screen that is off
    // the stage.
    unschedule(engine::scheduleSelector(&CliqueSoul::sendShownKind));
    CliqueSceneManager* screens = CliqueSceneManager::shareManager();
    // Only the screen the navigator knows may clear the slots. One that was loaded but never
    // noted, or already superseded, must not drop another's logic.
    if (screens->getCliqueSoul() == this) screens->sendCliqueSoulNULL();
    GameDataManager::shareManager()->getCliqueDataManager()->releaseSoulIndexData();
    // Ends delivery to this screen, so a reply still under way does not reach it after it has
    // left.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& CliqueSoul::layoutBindings() const
{
    using T = CliqueSoul;
    using M = CliqueSoulMenuObj;
    // The two tab entries name a holder and a field in it, which is how the layout's items end up
    // in m_Tabs. The table is built once and shared by all soul screens.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_ContentBG", &T::m_ContentBG)
                                  .member("m_Contribution", &T::m_Contribution)
                                  .member("m_OnKnackMenu", &T::m_Tabs, &M::m_OnKnackMenu)
                                  .member("m_OnMagicMenu", &T::m_Tabs, &M::m_OnMagicMenu)
                                  .menu("onReturnMenu", &T::onReturnMenu)
                                  .menu("onKnackMenu", &T::onKnackMenu)
                                  .menu("onMagicMenu", &T::onMagicMenu);
    return table;
}

CliqueSoulLoader* CliqueSoulLoader::loader()
{
    return engine::createAutoreleased<CliqueSoulLoader>();
}

CliqueSoul* CliqueSoulLoader::load()
{
    return LayoutLoader::load<CliqueSoul>(loader());
}
