/*
 * Shows the recharge offers of MallData in a table and keeps the player's outside-recharge mark in
 * step with the number of lists alive. init takes the mall data and counts the list, onEnter
 * builds the table, and the table then calls back for its row count and rows. Both buttons note
 * what they ask for in m_PendingRequest before sending, because their replies arrive at one
 * handler that chooses by that note. A reply that passes its checks opens another scene, and
 * onExit gives up the reply slot.
 */
#include "Scene/GameMall/ChargeLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/MallData.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Net/HttpHandleEvent.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/GameMall/ChargeListItem.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include "HeroService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

const engine::Size kRowSize(375.0f, 220.0f);
// The table is wider than its frame by 50 on the left and 30 on the right.
constexpr float kTableLeftMargin = 50.0f;
constexpr float kTableRightMargin = 30.0f;
// Three offers of 115 a row fit inside the table's width (its frame and both margins).
constexpr float kOfferLeft = 20.0f;
// Offers start at 20, 140 and 260 from the row's left edge; the last, 115 wide, ends at 375, the
// full width of kRowSize.
constexpr float kOfferStep = 120.0f;
constexpr float kOfferBottom = 2.0f;
constexpr int kMallCategory = 0;
constexpr int kFirstPage = 1;

// The player record must exist whenever a list is created or freed, since countList writes the
// mark through this reference.
UserInfo& player()
{
    return *GameDataManager::shareManager()->getPlayerInfo();
}

} // namespace

int ChargeLayer::s_liveLists = 0;

ChargeLayer* ChargeLayer::create()
{
    return engine::createAutoreleased<ChargeLayer>();
}

// Without mall data the list fails here, before it is counted, so the later methods can use m_Mall
// without a null check.
bool ChargeLayer::init()
{
    if (!engine::Layer::init()) return false;
    m_Mall = GameDataManager::shareManager()->getMallData();
    if (!m_Mall) return false;
    countList(+1);
    // Remembered for the destructor, which must not take back a count that a failed init never
    // added.
    m_Counted = true;
    return true;
}

ChargeLayer::~ChargeLayer()
{
    if (m_Counted) countList(-1);
}

// A list replaced by another takes the count through 1, 2 and 1. If the destructor simply set the
// mark, the late freeing of the old list would set it under the new one.
void ChargeLayer::countList(int change)
{
    s_liveLists += change;
    // The mark stays clear until the last list goes, however late a replaced one is freed.
    player().outsideChargeScreen = s_liveLists == 0;
}

void ChargeLayer::checkVIPInTheFuture()
{
    // A zero delay still waits for the scheduler's next pass, so the tips do not run inside
    // onEnter, which calls this.
    scheduleOnce(engine::scheduleSelector(&ChargeLayer::checkVIP), 0.0f);
}

void ChargeLayer::checkVIP(float)
{
    HttpHandleEvent::shareManage()->handleTipsEventOnBattleReturn();
}

void ChargeLayer::onReturnPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->showLoading("Loading...");
    // Set before the request goes out, since the reply handler knows the request by this value
    // alone.
    m_PendingRequest = kRoleInfo;
    HttpConnectManager::shareConnectManager()->sendHeroPartnerIndexRequest(this, HeroEnum_HeroRequestType_GetRoleInfo,
                                                                           player().userId);
}

void ChargeLayer::onMallPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_PendingRequest = kShopList;
    ScenesManager::shareManage()->showLoading("...");
    HttpConnectManager::shareConnectManager()->sendShopListRequest(kMallCategory, this, kFirstPage);
}

// Rounds up: 7 offers give (7 + 2) / 3 = 3 rows, 6 give 2, and an empty list gives none.
unsigned int ChargeLayer::numberOfCellsInTableView(CUITableView*)
{
    const int offers = m_Mall->getChargeInfoListSize();
    return static_cast<unsigned int>((offers + kOffersPerRow - 1) / kOffersPerRow);
}

engine::Size ChargeLayer::cellSizeForTable(CUITableView*)
{
    return kRowSize;
}

// Fills an emptied cell with freshly loaded offers. With 7 offers, row 2 starts at index 6 and
// stops at 7, so it holds a single offer.
CUITableViewCell* ChargeLayer::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    CUITableViewCell* row = table->dequeueEmptyCell();
    if (!row) return nullptr;
    const int offers = m_Mall->getChargeInfoListSize();
    for (int i = 0; i < kOffersPerRow; ++i) {
        const int index = static_cast<int>(idx) * kOffersPerRow + i;
        if (index >= offers) break;
        ChargeListItem* offer = ChargeListItemNodeLoader::load();
        // An offer that fails to load leaves its slot blank; its neighbours keep their places
        // because the position comes from i.
        if (!offer) continue;
        offer->updateItemInfo(index);
        // Handed over separately from the drawing: the press looks the offer up again by this
        // index.
        offer->setChargeIndex(index);
        offer->setPosition(engine::Point(kOfferLeft + kOfferStep * static_cast<float>(i), kOfferBottom));
        row->addChild(offer);
    }
    return row;
}

// Closes the loading notice before any check, so a refused or undecodable reply does not leave it
// up; the scene then stays as it was.
void ChargeLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    switch (m_PendingRequest) {
    case kShopList:
        if (!connection->checkCommandForHeader(RequestEnum_Command_ShopService, header)) return;
        if (GameDataManager::shareManager()->decodeShopListData(std::move(content))) {
            ScenesManager::shareManage()->showGameMallScene(); // replaces this scene
        }
        break;
    case kRoleInfo:
        if (!connection->checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
        if (GameDataManager::shareManager()->getHeroPartnerDataManager()->decodeGetHeroPartnerIndex(content)) {
            ScenesManager::shareManage()->showGameMainScene(); // replaces this scene
        }
        break;
    case kNoRequest: break;
    }
}

void ChargeLayer::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void ChargeLayer::onEnter()
{
    engine::Layer::onEnter();
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    // The check on m_OfferTable keeps a later entering from adding a second table over the first.
    if (!m_OfferTable && mListBg) {
        const engine::Size frame = mListBg->getContentSize();
        // A frame 300 wide gets a table 380 wide; the position below then moves left by the left
        // margin alone.
        m_OfferTable = CUITableView::create(this, engine::Size(frame.width + kTableLeftMargin + kTableRightMargin, frame.height));
        if (m_OfferTable) {
            m_OfferTable->setDelegate(this);
            m_OfferTable->setDirection(kCUIScrollViewDirectionVertical);
            m_OfferTable->setVerticalFillOrder(kCUITableViewFillTopDown);
            m_OfferTable->setAnchorPoint(engine::Point(0.5f, 0.5f));
            const engine::Point place = mListBg->getPosition();
            m_OfferTable->setPosition(engine::Point(place.x - kTableLeftMargin, place.y));
            m_OfferTable->reloadData();
            addChild(m_OfferTable);
        }
    }
    if (m_Mall->getIsFirstCharge()) {
        if (ChargeLayerPart* banner = ChargeLayerPartLoader::load()) addChild(banner);
    }
    checkVIPInTheFuture();
}

void ChargeLayer::onExit()
{
    // Once off the stage the layer must not be called back, as a late reply could otherwise reach
    // it after it is freed.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& ChargeLayer::layoutBindings() const
{
    using T = ChargeLayer;
    // The strings are the layout file's names and need not match the C++ ones: onGameMallPressed
    // there reaches onMallPressed here. The table is built on the first call and shared by later
    // lists.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("mListBg", &T::mListBg)
                                  .member("m_ReturnMenu", &T::m_ReturnMenu)
                                  .member("m_Return", &T::m_Return)
                                  .menu("onReturnPressed", &T::onReturnPressed)
                                  .control("onGameMallPressed", &T::onMallPressed);
    return table;
}

ChargeLayerLoader* ChargeLayerLoader::loader()
{
    return engine::createAutoreleased<ChargeLayerLoader>();
}

ChargeLayer* ChargeLayerLoader::load()
{
    return LayoutLoader::load<ChargeLayer>(loader());
}

ChargeLayerPart* ChargeLayerPart::create()
{
    return engine::createAutoreleased<ChargeLayerPart>();
}

ChargeLayerPartLoader* ChargeLayerPartLoader::loader()
{
    return engine::createAutoreleased<ChargeLayerPartLoader>();
}

ChargeLayerPart* ChargeLayerPartLoader::load()
{
    return LayoutLoader::load<ChargeLayerPart>(loader());
}
