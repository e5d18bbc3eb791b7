/*
 * Shows the flower ranking as one paged table with three tabs, total, male and female, whose rows
 * live in FlowerStore. The store's listType decides which list the table, the rows and the paging
 * work on, while this screen keeps one page counter per list. A tab press or a pull past the end
 * sends a page request, and the reply handler decodes into the store, advances the counter and
 * updates the table. The return button also goes through the service: its reply opens the
 * flower-giving screen. pendingRequest tells the two kinds of reply apart, so it is set before
 * each send.
 */
#include "Scene/Friend/TopFlower.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "Data/FlowerStore.h"
#include "Data/FriendData.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"
#include "engine/touch/Touch.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "FriendService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

constexpr int kScreenZOrder = 99;
// Used both as the table's cell size and for the row's background and label places, so the two
// stay in step.
const engine::Size kRowSize(370.0f, 25.0f);
// The list stands this far below the frame's lower edge.
constexpr float kTableDrop = 120.0f;
constexpr const char* kRowFont = "helvetica";
constexpr float kRowFontSize = 18.0f;
// Tab numbers used by setChannel only; the press handlers pair each with the FlowerStore list it
// stands for.
constexpr int kAllTab = 1;
constexpr int kMaleTab = 2;
constexpr int kFemaleTab = 3;

FlowerStore& store()
{
    return *GameDataManager::shareManager()->getFlowerStore();
}

HttpConnectManager& connection()
{
    return *HttpConnectManager::shareConnectManager();
}

// Any list other than the male and female ones counts as the total ranking, the same fallback as
// in pageNoOf.
FriendEnum_FriendRequestType requestTypeOf(int list)
{
    switch (list) {
    case FlowerStore::kMaleList: return FriendEnum_FriendRequestType_MALE_RANK;
    case FlowerStore::kFemaleList: return FriendEnum_FriendRequestType_FEMALE_RANK;
    default: return FriendEnum_FriendRequestType_TOTAL_RANK;
    }
}

} // namespace

TopFlower* TopFlower::create()
{
    return engine::createAutoreleased<TopFlower>();
}

void TopFlower::initMenus()
{
    for (engine::MenuItemImage* tab : {m_All.get(), m_Male.get(), m_Female.get()}) {
        if (tab) tab->unselected();
    }
}

// Clears all three looks first, so at most one tab is shown as selected; an unknown number leaves
// none selected.
void TopFlower::setChannel(int tab)
{
    initMenus();
    engine::MenuItemImage* chosen = tab == kAllTab ? m_All.get() : tab == kMaleTab ? m_Male.get() : tab == kFemaleTab ? m_Female.get() : nullptr;
    if (chosen) chosen->selected();
}

void TopFlower::onAllPressed(engine::Ref*)
{
    chooseList(kAllTab, FlowerStore::kAllList);
}

void TopFlower::onMalePressed(engine::Ref*)
{
    chooseList(kMaleTab, FlowerStore::kMaleList);
}

void TopFlower::onFemalePressed(engine::Ref*)
{
    chooseList(kFemaleTab, FlowerStore::kFemaleList);
}

// The look is set even when the list is already shown, but then nothing is reloaded. Otherwise the
// counter goes to 0 and the list is emptied before page 1 is asked for, and listType is switched
// before the send because the reply handler counts the page for whatever list is current.
void TopFlower::chooseList(int tab, int list)
{
    setChannel(tab);
    if (store().listType == list) return;
    loadingPage = true;
    pageNoOf(list) = 0;
    store().cleanList(list);
    store().listType = list;
    sendPage(list, 1);
}

// Returns a reference so that callers can reset or advance the counter in place. It holds the last
// page decoded: choosing the male tab sets 0 and asks for page 1, a good reply makes it 1, and the
// next pull asks for page 2.
int& TopFlower::pageNoOf(int list)
{
    switch (list) {
    case FlowerStore::kMaleList: return malePageNo;
    case FlowerStore::kFemaleList: return femalePageNo;
    default: return allPageNo;
    }
}

void TopFlower::sendPage(int list, int pageNo)
{
    pendingRequest = REQUEST_RANK_PAGE;
    ScenesManager::shareManage()->showLoading("...");
    connection().sendFlowerRankRequest(requestTypeOf(list), pageNo, this);
}

void TopFlower::onReturnPressed(engine::Ref*)
{
    FriendData& friends = *GameDataManager::shareManager()->getFriendData();
    // A friendIndex without a friend falls back to the first one; with no friends at all nothing
    // is sent.
    const FriendInfo* receiver = friends.getFriendInfoAt(friendIndex);
    if (!receiver) receiver = friends.getFriendInfoAt(0);
    if (!receiver) return;
    pendingRequest = REQUEST_SELECT_TARGET;
    connection().sendFlowerSelectRoleRequest(receiver->userId, this);
}

unsigned int TopFlower::numberOfCellsInTableView(CUITableView*)
{
    const engine::Array* rows = store().listOf(store().listType);
    // A missing list counts as empty.
    return rows ? static_cast<unsigned int>(rows->count()) : 0u;
}

engine::Size TopFlower::cellSizeForTable(CUITableView*)
{
    return kRowSize;
}

CUITableViewCell* TopFlower::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    // Builds a new row; the second function passed below fills a row from its index, which
    // replaces the text a reused row had.
    const auto make = [] {
        FlowerItem* row = FlowerItem::create();
        if (row) row->setPosition(engine::Point(0.0f, 0.0f));
        return row;
    };
    return table->dequeueRowCell(make, [idx](FlowerItem* row) { row->updateFlowerItemAtIndex(static_cast<int>(idx)); });
}

void TopFlower::scrollViewDidScroll(CUIScrollView* view)
{
    // A content offset above 0 means the list is pulled past its end. One pull can raise many
    // scroll callbacks, so loadingPage is set before the send and the later ones return here.
    if (!pagingEnabled || loadingPage || !view || view->getContentOffset().y <= 0.0f) return;
    loadingPage = true;
    // An ended list sends nothing, and stays blocked until the next reply.
    if (store().getNoMore(store().listType)) return;
    sendPage(store().listType, pageNoOf(store().listType) + 1);
}

void TopFlower::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Paging is released before the header check, so a reply that fails the check does not block
    // further pulls.
    loadingPage = false;
    ScenesManager::shareManage()->dimissLoading();
    if (!connection().checkCommandForHeader(RequestEnum_Command_FriendSerivice, header)) return;
    GameDataManager& hub = *GameDataManager::shareManager();
    if (pendingRequest == REQUEST_RANK_PAGE) {
        // Only a decoded page advances the counter; after a failed one the next pull asks for the
        // same page again.
        if (hub.decodeFlowerProtoData(content)) ++pageNoOf(store().listType);
        if (m_Table) m_Table->updateData();
    } else if (hub.decodeFlowerGiveInfoData(content)) {
        ScenesManager::shareManage()->showFlowerGive(returnTo); // replaces this screen
    }
}

// The page counter is left alone, so the next pull repeats the page that failed.
void TopFlower::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
    if (m_Table) m_Table->updateData();
    loadingPage = false;
}

bool TopFlower::touchBegan(engine::Touch* touch)
{
    return touch && getBoundingBox().containsPoint(touch->getLocation());
}

void TopFlower::onEnter()
{
    setChannel(kAllTab);
    setZOrder(kScreenZOrder);
    setTouchEnabled(true);
    if (m_All) {
        // The selected images of all three tabs are centred on the size of the total tab's button.
        const engine::Size size = m_All->getContentSize();
        for (engine::MenuItemImage* tab : {m_All.get(), m_Male.get(), m_Female.get()}) {
            engine::Node* image = tab ? tab->getSelectedImage() : nullptr;
            if (!image) continue;
            image->setAnchorPoint(engine::Point(0.5f, 0.5f));
            image->setPosition(engine::Point(size.width / 2, size.height / 2));
        }
    }
    engine::Layer::onEnter();
    // The total list starts at 1, so its first pull asks for page 2; the other two start at 0 and
    // get page 1 when their tab is pressed.
    allPageNo = 1;
    malePageNo = 0;
    femalePageNo = 0;
    loadingPage = false;
    pagingEnabled = true;
}

void TopFlower::onExit()
{
    store().cleanFlowerList();
    engine::Layer::onExit();
    // Detaches this screen from the connector, so that a late reply is not delivered to it after
    // it has left.
    connection().getHttpConnector()->removeHttpDelegate(this);
}

const engine::LayoutBindingTable& TopFlower::layoutBindings() const
{
    using T = TopFlower;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Return", &T::m_Return)
                                  .member("m_ReturnMenu", &T::m_ReturnMenu)
                                  .member("m_MainMenu", &T::m_MainMenu)
                                  .member("m_All", &T::m_All)
                                  .member("m_Male", &T::m_Male)
                                  .member("m_Female", &T::m_Female)
                                  .member("m_BG", &T::m_BG)
                                  .menu("onReturnItemPressed", &T::onReturnPressed)
                                  .menu("onAllPressed", &T::onAllPressed)
                                  .menu("onMalePressed", &T::onMalePressed)
                                  .menu("onFemalePressed", &T::onFemalePressed);
    return table;
}

// Builds the table once the frame is bound; the m_Table check keeps a repeated call from adding a
// second one. The position takes the frame's centre back to its lower left corner and then goes
// down by kTableDrop: a 400 x 600 frame at (320, 480) gives (120, 60).
void TopFlower::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    if (m_Table || !m_BG) return;
    const engine::Size size = m_BG->getContentSize();
    m_Table = CUITableView::create(this, size);
    if (!m_Table) return;
    m_Table->setDelegate(this);
    m_Table->setDirection(kCUIScrollViewDirectionVertical);
    m_Table->setTouchEnabled(true);
    m_Table->setAnchorPoint(engine::Point(0.0f, 0.0f));
    const engine::Point frame = m_BG->getPosition();
    m_Table->setPosition(engine::Point(frame.x - size.width / 2, frame.y - size.height / 2 - kTableDrop));
    addChild(m_Table);
    m_Table->setVerticalShowInAnimation(true);
    m_Table->enableScrollBar();
    m_Table->reloadData();
}

TopFlowerLoader* TopFlowerLoader::loader()
{
    return engine::createAutoreleased<TopFlowerLoader>();
}

TopFlower* TopFlowerLoader::load()
{
    return LayoutLoader::load<TopFlower>(loader());
}

FlowerItem* FlowerItem::create()
{
    return engine::createAutoreleased<FlowerItem>();
}

// Makes the three labels as children of a background layer, which keeps them alive while the row
// holds plain pointers. Any failed creation fails the whole init, so the update and clear methods
// use the labels without null checks.
bool FlowerItem::init()
{
    if (!engine::Node::init()) return false;
    engine::Layer* background = engine::Layer::create();
    if (!background) return false;
    background->setContentSize(kRowSize);
    background->setAnchorPoint(engine::Point(0.0f, 0.0f));
    background->setPosition(engine::Point(0.0f, -5.0f));
    addChild(background);
    const float top = 20.0f;
    // With a 370 wide row the labels stand at x 54, 207 and 395.
    const engine::Point places[] = {engine::Point(kRowSize.width / 5 - 20, top),
                                    engine::Point(kRowSize.width * 3 / 5 - 15, top),
                                    engine::Point(kRowSize.width + 25, top)};
    engine::Label** labels[] = {&m_Rank, &m_Nick, &m_Count};
    for (int i = 0; i < 3; ++i) {
        engine::Label* label = engine::Label::create("", kRowFont, kRowFontSize);
        if (!label) return false;
        label->setPosition(places[i]);
        background->addChild(label);
        *labels[i] = label;
    }
    return true;
}

void FlowerItem::updateFlowerItemAtIndex(int index)
{
    const engine::Array* rows = store().listOf(store().listType);
    // An index outside the current list blanks the row, so a reused one does not keep showing its
    // former entry.
    if (!rows || index < 0 || static_cast<std::size_t>(index) >= rows->count()) {
        clearFlowerItem();
        return;
    }
    // The cast is unchecked: the store's lists must hold Flower objects only.
    const auto* row = static_cast<const Flower*>(rows->objectAtIndex(static_cast<std::size_t>(index)));
    m_Rank->setString(std::to_string(row->rank).c_str());
    m_Nick->setString(row->nick.c_str());
    m_Count->setString(std::to_string(row->count).c_str());
}

void FlowerItem::clearFlowerItem()
{
    for (engine::Label* label : {m_Rank, m_Nick, m_Count}) label->setString("");
}
