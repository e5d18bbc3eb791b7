/*
 * Runs the temple screen around one request at a time. Offerings, the way back and the index each
 * store their kind in m_Pending and set m_RequestOut before sending, and the reply is handed to
 * the temple logic with that kind. A repeating timer asks for the index, but gives way while
 * another request is awaited. The labels and the log are drawn from the temple record of the guild
 * data, which is released when the screen leaves the stage.
 */
#include "Scene/Clique/CliqueTemple.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Business/CliqueBLL/CliqueFunctionReplies.h"
#include "Business/CliqueBLL/CliqueTempleProObj.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueTempleIndexData.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/Clique/CliqueTempleItem.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "CliqueService.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kZOrder = 99;
const engine::Size kRowSize(390.0f, 20.0f);

// Looked up anew on each use instead of being kept, because onExit releases the record.
CliqueTempleIndexData& temple()
{
    return *GameDataManager::shareManager()->getCliqueDataManager()->getTempleData();
}

} // namespace

CliqueTemple* CliqueTemple::create()
{
    return engine::createAutoreleased<CliqueTemple>();
}

bool CliqueTemple::init()
{
    if (!engine::Node::init()) return false;
    // The layout bindings and the temple logic both work on this holder, so it is made before
    // either needs it.
    m_Members = CliqueTempleProObj::create();
    return true;
}

void CliqueTemple::onWhiteMenu(engine::Ref*)
{
    // The number is the place in the record's incense list: 0 here, 1 for purple and 2 for air.
    // The second argument tells the reply handler which of them was burnt.
    sendIncense(0, Clique_Temple_White_Incense);
}

void CliqueTemple::onPurpleMenu(engine::Ref*)
{
    sendIncense(1, Clique_Temple_Purple_Incense);
}

void CliqueTemple::onAirMenu(engine::Ref*)
{
    sendIncense(2, Clique_Temple_Air_Incense);
}

void CliqueTemple::sendIncense(std::size_t place, Clique_Temple_Request_Type pending)
{
    MusicUtil::shareManager()->playTouchEffect();
    // A silent index may be out: its reply would be read as the offering's.
    if (isRequestOut()) return;
    const engine::Array* kinds = temple().incenseList;
    // The record may hold fewer kinds than there are buttons: with 2 in the list, place 2 stops
    // here, before any state changes or the overlay appears.
    if (place >= kinds->count()) return;
    const auto* kind = static_cast<const CliqueIncenseItem*>(kinds->objectAtIndex(place));
    // Kind and flag are set only once the request is certain to go out; an earlier return leaves
    // them untouched, so the poll is not held up by an offering that was never sent.
    m_Pending = pending;
    m_RequestOut = true;
    ScenesManager::shareManage()->showLoading("");
    CliqueSceneManager::sendCliqueFunctionRequest(this, CliqueEnum_CliqueRequestType_MAMMONINCENSE,
                                                  CliqueEnum_CliqueExploitType_NORMAL,
                                                  static_cast<CliqueEnum_CliqueMammonType>(kind->cliqueMammonType),
                                                  CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE, kind->id);
}

void CliqueTemple::onReturnMenu(engine::Ref*)
{
    if (isRequestOut()) return;
    // The choice is taken once and used twice, so the pending kind and the request that is sent
    // cannot disagree.
    const CliqueFunctionReplies::WayBack way = CliqueFunctionReplies::takeWayBack();
    m_Pending = way == CliqueFunctionReplies::WayBack::More ? Clique_Temple_Return_More : Clique_Temple_Return_Index;
    m_RequestOut = true;
    CliqueFunctionReplies::sendWayBack(this, way);
}

void CliqueTemple::sendTempleIndexRequest()
{
    // Counted as out already, so that a poll's tick before the next frame sends no second index.
    m_RequestOut = true;
    // A delay of 0 puts the sending off to the next frame, which lets the reply being handled
    // finish before m_Pending is overwritten.
    scheduleOnce(engine::scheduleSelector(&CliqueTemple::sendIndex), 0.0f);
}

bool CliqueTemple::isRequestOut() const
{
    // A request sent since by another screen (the main bar's) took the reply slot, and with it
    // this screen's reply: nothing is awaited here any more.
    return m_RequestOut && HttpConnectManager::shareConnectManager()->getHttpConnector()->getHttpDelegate() == this;
}

void CliqueTemple::pollIndex(float dt)
{
    // A skipped tick is not made up for; the next chance comes a full kPollInterval later.
    if (isRequestOut()) return;
    sendIndex(dt);
}

void CliqueTemple::sendIndex(float)
{
    m_Pending = Clique_Temple_Index;
    // No overlay is shown for the index, so the flag is what keeps a button press from sending a
    // second request meanwhile.
    m_RequestOut = true;
    CliqueSceneManager::sendCliqueRequest(this, CliqueEnum_CliqueRequestType_TEMP_INDEX);
}

void CliqueTemple::updateTempleIndexData()
{
    // The table is null until onEnter has built it, while the labels can be written regardless.
    if (m_TableView) m_TableView->updateData();
    CliqueSceneManager::shareManager()->getCliqueTempleBLL()->updateMessage(m_Members);
}

unsigned int CliqueTemple::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(temple().chatList->count());
}

engine::Size CliqueTemple::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kRowSize;
}

CUITableViewCell* CliqueTemple::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    CliqueTempleBLL* logic = CliqueSceneManager::shareManager()->getCliqueTempleBLL();
    const int index = static_cast<int>(idx);
    // The first argument makes a row when one is needed; the second writes log line idx into its
    // label.
    return table->dequeueRowCell(CliqueTempleItem::create, [logic, index](CliqueTempleItem* item) {
        logic->updateChatMessage(index, item->getLabel());
    });
}

void CliqueTemple::tableCellTouched(CUITableView*, CUITableViewCell*)
{
    MusicUtil::shareManager()->playTouchEffect();
}

void CliqueTemple::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Cleared before the logic runs, because an accepted offering can lead back to
    // sendTempleIndexRequest, which sets it again. Clearing it afterwards would wipe out that
    // mark.
    m_RequestOut = false;
    // The logic outlives this screen when a way back replaces it.
    engine::Retained<CliqueTempleBLL> logic;
    logic = CliqueSceneManager::shareManager()->getCliqueTempleBLL();
    // The widgets are held here for the same reason: freeing the screen would otherwise free them
    // while the logic is still using them.
    engine::Retained<CliqueTempleProObj> members;
    members = m_Members.get();
    logic->onExecuteSceneHttpReceiveData(members, m_Pending, header, content); // may replace this screen
}

void CliqueTemple::onExecuteHttpError(int, const char* text)
{
    // A failed request is over too; with the flag left set, incense and the way back could stay
    // blocked.
    m_RequestOut = false;
    PopTipsView::showFailure(this, text);
}

void CliqueTemple::onEnter()
{
    setZOrder(kZOrder);
    CliqueTempleBLL* logic = CliqueSceneManager::shareManager()->getCliqueTempleBLL();
    // Built only once, so entering again adds no second table. If the logic returned null, the
    // next entering tries again.
    if (!m_TableView) {
        m_TableView = logic->createCliqueTempleTableView(this, this, m_Members);
        if (m_TableView) {
            addChild(m_TableView);
            m_TableView->enableScrollBar();
            m_TableView->reloadData();
        }
    }
    logic->updateMessage(m_Members);
    schedule(engine::scheduleSelector(&CliqueTemple::pollIndex), kPollInterval);
    engine::Node::onEnter();
}

void CliqueTemple::onExit()
{
    engine::Node::onExit();
    // Both timers are stopped, as an index put off to the next frame may still be waiting beside
    // the repeating poll.
    unschedule(engine::scheduleSelector(&CliqueTemple::pollIndex));
    unschedule(engine::scheduleSelector(&CliqueTemple::sendIndex));
    CliqueSceneManager* screens = CliqueSceneManager::shareManager();
    // The slot is cleared only if it still names this screen, so a temple opened since keeps its
    // place.
    if (screens->getCliqueTemple() == this) screens->sendCliqueHallTempleNULL();
    GameDataManager::shareManager()->getCliqueDataManager()->releaseTempleData();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

const engine::LayoutBindingTable& CliqueTemple::layoutBindings() const
{
    using T = CliqueTemple;
    using M = CliqueTempleProObj;
    static const auto table = engine::LayoutBindings<T>()
                                  .row("m_Image", &T::m_Members, &M::m_Images, 1)
                                  .row("m_Count", &T::m_Members, &M::m_Counts, 1)
                                  .member("m_Prosperity", &T::m_Members, &M::m_Prosperity)
                                  .member("m_ContentBG", &T::m_Members, &M::m_ContentBG)
                                  .menu("onWhiteMenu", &T::onWhiteMenu)
                                  .menu("onPurpleMenu", &T::onPurpleMenu)
                                  .menu("onAirMenu", &T::onAirMenu)
                                  .menu("onReturnMenu", &T::onReturnMenu);
    return table;
}

CliqueTempleLoader* CliqueTempleLoader::loader()
{
    return engine::createAutoreleased<CliqueTempleLoader>();
}

CliqueTemple* CliqueTempleLoader::load()
{
    return LayoutLoader::load<CliqueTemple>(loader());
}
