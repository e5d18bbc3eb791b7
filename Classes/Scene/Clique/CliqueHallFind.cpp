/*
 * Searches for guilds by id and lists what was found. A press of the search button notes the kind
 * of request in m_Pending and sends it; the reply comes back to this screen, which passes it on
 * with that note to its logic object without reading it. The rows are drawn from the hall list of
 * CliqueDataManager, so the table keeps no data of its own and has to be told through
 * updateTableView when that list changes. The table and the id box are built on entering, from the
 * backgrounds bound by the layout.
 */
#include "Scene/Clique/CliqueHallFind.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Business/CliqueBLL/CliqueHallFindBLL.h"
#include "Business/CliqueBLL/CliqueHallReplies.h"
#include "Data/CliqueDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Clique/CliqueHallSwitchTo.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/UI/CUIEditBox.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/NineSliceSprite.h"

#include "CliqueService.pb.h"
#include "responseheader.pb.h"

namespace {

const engine::Size kRowSize(456.0f, 105.0f);
constexpr int kZOrder = 99;

} // namespace

CliqueHallFind* CliqueHallFind::create()
{
    return engine::createAutoreleased<CliqueHallFind>();
}

bool CliqueHallFind::init()
{
    if (!engine::Layer::init()) return false;
    auto* logic = new CliqueHallFindBLL();
    // The holder takes a reference of its own, so the one that came with new is given back on the
    // next line. Without that release the object would outlive the screen.
    m_Logic = logic;
    logic->release();
    return true;
}

void CliqueHallFind::updateTableView()
{
    // The table is null until onEnter has built it; a call before that does nothing.
    if (m_TableView) m_TableView->updateData();
}

void CliqueHallFind::onFindButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (!m_IdBox) return;
    const std::string id = m_IdBox->getText();
    // An empty id stops here, before m_Pending changes and the loading sign appears: no request
    // goes out, so no reply could take the sign away.
    if (id.empty()) return;
    m_Pending = Clique_Hall_Request_Search;
    ScenesManager::shareManage()->showLoading("");
    CliqueSceneManager::sendCliqueRequest(this, CliqueEnum_CliqueRequestType_SEARCH_CLIQUE, id);
}

void CliqueHallFind::onReturnMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    m_Pending = Clique_Hall_Request_BackToHall;
    CliqueHallReplies::sendBackToHall(this);
}

unsigned int CliqueHallFind::numberOfCellsInTableView(CUITableView*)
{
    const int count = GameDataManager::shareManager()->getCliqueDataManager()->getHallItemListSize();
    // A negative count gives no rows. Cast as it is, -1 would become 4294967295 with a 32-bit
    // unsigned int.
    return count > 0 ? static_cast<unsigned int>(count) : 0u;
}

engine::Size CliqueHallFind::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kRowSize;
}

CUITableViewCell* CliqueHallFind::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int index = static_cast<int>(idx);
    // The first argument makes the content of a new cell, the second fills a new or reused one.
    // The index is captured by value, so the filler does not depend on this call's locals.
    return table->dequeueRowCell(CliqueHallSwitchTo::create,
                                 [index](CliqueHallSwitchTo* holder) { holder->showCliqueItem(index); });
}

void CliqueHallFind::tableCellTouched(CUITableView*, CUITableViewCell*)
{
    MusicUtil::shareManager()->playTouchEffect();
}

void CliqueHallFind::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // The logic is held past a reply that replaces this screen.
    engine::Retained<CliqueHallFindBLL> logic;
    logic = m_Logic.get();
    logic->onExecuteSceneHttpReceiveData(m_Pending, header, content); // the way back replaces this screen
}

void CliqueHallFind::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void CliqueHallFind::onEnter()
{
    // The null tests here and below let a second entering keep the children already built. A build
    // that failed leaves null and is tried again at the next entering.
    if (!m_TableView && m_ContentBG) {
        m_TableView = m_Logic->createCliqueHallTableView(this, this, m_ContentBG);
        if (m_TableView) {
            addChild(m_TableView);
            m_TableView->setVerticalShowInAnimation(true);
            m_TableView->enableScrollBar();
            m_TableView->reloadData();
        }
    }
    if (!m_IdBox && m_InputBoxBG) {
        m_IdBox = m_Logic->createCUIEditBox(m_InputBoxBG);
        if (m_IdBox) addChild(m_IdBox);
    }
    setZOrder(kZOrder);
    engine::Layer::onEnter();
}

void CliqueHallFind::onExit()
{
    CliqueSceneManager::shareManager()->sendCliqueHallFindNULL();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& CliqueHallFind::layoutBindings() const
{
    using T = CliqueHallFind;
    // Built at the first call and shared by all instances, which works because it holds member
    // pointers and not addresses within one object. A name given here must match the one in the
    // layout.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_ContentBG", &T::m_ContentBG)
                                  .member("m_InputBoxBG", &T::m_InputBoxBG)
                                  .member("m_OnFindButton", &T::m_OnFindButton)
                                  .menu("onReturnMenu", &T::onReturnMenu)
                                  .control("onFindButton", &T::onFindButton);
    return table;
}

CliqueHallFindLoader* CliqueHallFindLoader::loader()
{
    return engine::createAutoreleased<CliqueHallFindLoader>();
}

CliqueHallFind* CliqueHallFindLoader::load()
{
    return LayoutLoader::load<CliqueHallFind>(loader());
}
