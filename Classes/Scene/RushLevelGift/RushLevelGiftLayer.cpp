/*
 * Lays the gift list out as a table with two gifts to a row and passes a row's touch on to one of
 * them. The layer is both the table's data source and its delegate, and it reads the holder's list
 * anew on each table call instead of keeping a copy. Gifts send their own requests; the layer
 * itself only asks for the worship index and handles that reply.
 */
#include "Scene/RushLevelGift/RushLevelGiftLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/ActivityGiftData.h"
#include "Data/GameDataManager.h"
#include "Data/RushLevelGiftDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/CommonItem/ReasonToast.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/RushLevelGift/RushLevelGiftItem.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"


#include "GeneralActivityService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

// With the step of 205, a row's gifts start at x 25 and 25 + 205 = 230, both within the row's
// width of 430.
const engine::Size kRowSize(430, 220);
constexpr float kGiftX = 25.0f;
constexpr float kGiftStep = 205.0f;
constexpr float kGiftY = 2.0f;
// The screen's x that parts a row's left gift from its right one.
constexpr float kRowMiddle = 240.0f;
constexpr int kScreenZOrder = 99;

RushLevelGiftDataManager* gifts()
{
    return GameDataManager::shareManager()->getRushLevelGiftDataManager();
}

} // namespace

RushLevelGiftLayer* RushLevelGiftLayer::create()
{
    return engine::createAutoreleased<RushLevelGiftLayer>();
}

bool RushLevelGiftLayer::init()
{
    return engine::Layer::init();
}

void RushLevelGiftLayer::showBossNeighbour()
{
    // The sound comes first because the next call replaces this screen.
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showBossIndexScene(); // replaces this screen
}

void RushLevelGiftLayer::requestWorshipNeighbour()
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("Loading ... ");
    // The layer passes itself as the receiver, so the reply comes to its onExecuteHttpReceiveData.
    HttpConnectManager::shareConnectManager()->sendActivityGiftRequest(
        GeneralActivityEnum_GeneralActivityRequestType_BAISHEN_INDEX, "", this);
}

void RushLevelGiftLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    // Done before the command is checked, so the loading view closes and the bar reloads even for
    // a reply that is then ignored.
    if (m_TopMenu) m_TopMenu->reloadAtSharedOffset();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_GeneralActivityService,
                                                                          header)) {
        return;
    }
    ActivityGiftData* worship = GameDataManager::shareManager()->getActivityGiftData();
    // The result is read only after a successful decode. A failed decode and a refusal both fall
    // through to the toast with the holder's reason.
    if (worship->decodeWorshipGiftProtoData(std::move(content)) &&
        worship->result == GeneralActivityEnum_GeneralActivityResultType_SUCCESS) {
        ScenesManager::shareManage()->showWorshipScene(); // replaces this screen
        return;
    }
    showReasonToast(nullptr, worship->reason);
}

void RushLevelGiftLayer::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

unsigned int RushLevelGiftLayer::numberOfCellsInTableView(CUITableView*)
{
    // Rounds up so that an odd last gift gets its own row: 5 gifts give (5 + 1) / 2 = 3 rows, 4
    // give 5 / 2 = 2, and none give 0.
    return static_cast<unsigned int>((gifts()->getGiftListSize() + 1) / 2);
}

engine::Size RushLevelGiftLayer::cellSizeForTable(CUITableView*)
{
    return kRowSize;
}

CUITableViewCell* RushLevelGiftLayer::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    CUITableViewCell* cell = table->dequeueEmptyCell();
    const int first = 2 * static_cast<int>(idx);
    // Asks whether the right gift exists. With 5 gifts, row 2 has first = 4, and index 5 holds
    // nothing, so the row gets a single place.
    const int places = gifts()->getGiftAt(first + 1) ? 2 : 1;
    for (int i = 0; i < places; ++i) {
        RushLevelGiftItem* gift = RushLevelGiftItemNodeLoader::load();
        // A layout that does not read leaves this place empty; the other gift and the row itself
        // are still made.
        if (!gift) continue;
        gift->updateItemInfo(first + i);
        gift->setPosition(engine::Point(kGiftX + kGiftStep * static_cast<float>(i), kGiftY));
        // tableCellTouched finds the gift by this tag, so the left place must keep the left tag.
        gift->setTag(i == 0 ? kLeftGiftTag : kRightGiftTag);
        cell->addChild(gift);
    }
    return cell;
}

void RushLevelGiftLayer::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    // The dividing x is turned into world space to match the touch point, so the test still holds
    // when the layer is moved or scaled.
    const float middle = convertToWorldSpace(engine::Point(kRowMiddle, 0)).x;
    const int tag = latestTouch().x < middle ? kLeftGiftTag : kRightGiftTag;
    // In an odd last row the right half has no child with that tag; the cast of null gives null
    // and the touch does nothing.
    if (auto* gift = dynamic_cast<RushLevelGiftItem*>(cell->getChildByTag(tag))) gift->clickItem(latestTouch());
}

void RushLevelGiftLayer::onTouchFollowed(const engine::Point& began, const engine::Point& ended)
{
    // Only stored for getLastSwipe; nothing here acts on it.
    m_LastSwipe = BossIndexScene::swipeOf(began, ended);
}

void RushLevelGiftLayer::onEnter()
{
    engine::Layer::onEnter();
    setTouchEnabled(true);
    // The layer can enter more than once, so the bar and the table are made only while their
    // pointers are null. A table that could not be created is tried again on the next entry.
    if (!m_TopMenu) m_TopMenu = TopMenuView::addTo(this);
    if (!m_Table && mListBg) {
        m_Table = CUITableView::create(this, mListBg->getContentSize());
        if (m_Table) {
            // Delegate, direction and fill order are set before reloadData, so the first fill
            // already uses them and row 0 lies at the top.
            m_Table->setDelegate(this);
            m_Table->setDirection(kCUIScrollViewDirectionVertical);
            m_Table->setVerticalFillOrder(kCUITableViewFillTopDown);
            m_Table->setAnchorPoint(engine::Point(0.5f, 0.5f));
            // The frame's position is taken over unchanged, which fits only while the frame and
            // the table share this layer as parent and both are anchored at their middle.
            m_Table->setPosition(mListBg->getPosition());
            m_Table->reloadData();
            addChild(m_Table);
        }
    }
    setZOrder(kScreenZOrder);
}

void RushLevelGiftLayer::onExit()
{
    engine::Layer::onExit();
    // Withdraws the receiver given with the worship request, so a reply that arrives after leaving
    // does not call this layer.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

const engine::LayoutBindingTable& RushLevelGiftLayer::layoutBindings() const
{
    using T = RushLevelGiftLayer;
    static const auto table = engine::LayoutBindings<T>().member("mListBg", &T::mListBg);
    return table;
}

bool RushLevelGiftLayer::assignCustomProperty(engine::Ref*, const char*, const engine::LayoutPropertyValue&)
{
    return true;
}

RushLevelGiftLayerLoader* RushLevelGiftLayerLoader::loader()
{
    return engine::createAutoreleased<RushLevelGiftLayerLoader>();
}

RushLevelGiftLayer* RushLevelGiftLayerLoader::load()
{
    return LayoutLoader::load<RushLevelGiftLayer>(loader());
}
