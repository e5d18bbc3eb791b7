/*
 * Lays the tower's floors out as a zig-zag column in a scroll view, pages in more floors and opens
 * the detail of a tapped one. Once the layout is read, onNodeLoaded makes the detail and
 * backgrounds, then calls resetScrollView and bgMove. Only the rows around the content offset
 * exist as nodes; the end of a drag rebuilds them. Scrolling may send one page request at a time,
 * guarded by m_RequestInFlight, and its reply goes into the shared tower data without redrawing
 * the floors.
 */
#include "Scene/ClimbTower/ClimbTowerScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/ClimbTowerDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/ClimbTower/TowerNode.h"
#include "Scene/ClimbTower/TowerNodeDetail.h"
#include "Scene/CommonItem/PopTipsView.h"

#include "engine/touch/Touch.h"
#include "engine/ui/Sprite.h"

#include "ClimbTowerService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr const char* kBackgroundPicture = "Texture/NEW/TP_ShiLianChang_01.png";
// The view leaves this much of the map's height to the hub frame.
constexpr float kViewHeightLess = 140.0f;
// The first offset puts the top floor near the top of the view.
constexpr float kFirstOffsetLift = 10.0f;
constexpr int kFirstOffsetRows = 10;
// The container is this many rows shorter than the floors' column.
constexpr int kContainerRowsLess = 12;
constexpr float kBottomFloorY = 120.0f;
// The backgrounds overlap at their seams and move at an eighth of the scrolling.
constexpr float kSeamOverlap = 2.0f;
constexpr float kBackgroundSlowdown = 8.0f;

// One step of the zig-zag: floors climb from x 60 to x 420 and back, eight to a swing, with the
// floors between the turning points set a little up or down.
struct ZigZagStep {
    float x;
    float yShift;
};
constexpr ZigZagStep kZigZag[8] = {{60, 0},  {150, 10}, {240, 0}, {330, -10},
                                   {420, 0}, {330, 10}, {240, 0}, {150, -10}};

// The row under the lower part of the view for a content offset, counted in floors from the top.
int rowAtOffset(float offsetY)
{
    // The sign is dropped and the pixels are cut to a whole number before the integer division: an
    // offset of -3140 gives 3140 / 35 = 89.
    return static_cast<int>(std::fabs(offsetY)) / ClimbTowerScene::kRowHeight;
}

// Keeps a row inside the list: with 100 floors, -9 becomes 0 and 131 becomes 99.
int clampedRow(int row, int total)
{
    if (row < 0) row = 0;
    if (row >= total) row = total - 1;
    return row;
}

} // namespace

ClimbTowerScene* ClimbTowerScene::create()
{
    return engine::createAutoreleased<ClimbTowerScene>();
}

bool ClimbTowerScene::init()
{
    if (!engine::Layer::init()) return false;
    m_TowerData = GameDataManager::shareManager()->getClimbTowerDataManager();
    // resetScrollView and getTowerNode use this array unchecked, so init fails when it cannot be
    // made.
    m_ShownFloors = engine::Array::create();
    setTouchEnabled(true);
    return m_ShownFloors != nullptr;
}

engine::Point ClimbTowerScene::floorPosition(int index, int total)
{
    // The swing is counted from the last list index, which stands at the bottom: with 100 floors,
    // index 99 takes step 0 (x 60) and index 98 step 1 (x 150).
    const ZigZagStep& step = kZigZag[std::abs(index + 1 - total) % 8];
    // Index 0 is the highest floor. With 100 floors, index 99 stands at y 35 + 120 = 155 and index
    // 98 at 70 + 120 + 10 = 200.
    return engine::Point(step.x, static_cast<float>((total - index) * kRowHeight) + kBottomFloorY + step.yShift);
}

void ClimbTowerScene::resetScrollView()
{
    const engine::Size size = getContentSize();
    const int total = m_TowerData->totalRecord;
    // The container and the scroll view are made once and kept, so later calls lay floors out
    // without losing the player's scroll position.
    if (!m_Container) {
        m_Container = engine::Layer::create();
        m_Container->setTouchEnabled(true);
        m_Container->setAnchorPoint(engine::Point(0, 0));
        m_Container->setPosition(engine::Point(0, 0));
    }
    if (!m_ScrollView) {
        m_ScrollView = engine::ScrollView::create(engine::Size(size.width, size.height - kViewHeightLess), m_Container);
        m_ScrollView->setAnchorPoint(engine::Point(0, 0));
        m_ScrollView->setPosition(engine::Point(0, 0));
        // Set only on creation. With 100 floors it is 10 + 35 * (10 - 100) = -3140. The delegate
        // is set afterwards, so this first offset cannot start a page request through it.
        m_ScrollView->setContentOffset(
            engine::Point(0, kFirstOffsetLift + static_cast<float>(kRowHeight * (kFirstOffsetRows - total))), false);
        m_ScrollView->setDirection(engine::ScrollViewDirection::Vertical);
        m_ScrollView->setDelegate(this);
        addChild(m_ScrollView, kScrollViewZOrder);
    }
    // Sized anew on each call because it follows totalRecord: 100 floors give the view's own
    // height plus 88 * 35 = 3080.
    m_Container->setContentSize(
        engine::Size(size.width, size.height + static_cast<float>((total - kContainerRowsLess) * kRowHeight)));

    // Needs the scroll view made above, since shownRows reads its offset without a check.
    const auto [first, last] = shownRows();
    // The array mirrors the container's floor nodes, so both are emptied together; otherwise
    // getTowerNode could answer with a floor no longer on the map.
    m_ShownFloors->removeAllObjects();
    m_Container->removeAllChildren();
    for (int index = first; index <= last; ++index) {
        TowerNode* floor = TowerNodeLoader::load();
        // A floor whose layout cannot be read leaves a gap; the others keep their places, as the
        // position comes from the index.
        if (!floor) continue;
        floor->updateNode(index);
        floor->setPosition(floorPosition(index, total));
        m_Container->addChild(floor);
        m_ShownFloors->addObject(floor);
    }
}

std::pair<int, int> ClimbTowerScene::shownRows() const
{
    const int total = m_TowerData->totalRecord;
    // Offsets count rows from the bottom and list indexes from the top, hence the subtraction.
    // With 100 floors and an offset of -3140 the row is 100 - 89 = 11, so indexes 0 to 31 are laid
    // out.
    const int row = std::abs(total - rowAtOffset(m_ScrollView->getContentOffset().y));
    // The limit is totalRecord and not the number of loaded floors, so a range may reach past the
    // pages decoded so far.
    return {clampedRow(row - kRowsAround, total), clampedRow(row + kRowsAround, total)};
}

void ClimbTowerScene::bgMove()
{
    if (!m_ScrollView) return;
    m_ContentOffset = m_ScrollView->getContentOffset();
    const engine::Size size = getContentSize();
    // One wrap of scrolling moves the backgrounds by exactly one view height, so the loop below
    // keeps their shift within one height either way.
    const float wrap = kBackgroundSlowdown * size.height;
    float y = m_ContentOffset.y;
    while (std::fabs(y) > wrap) y += y > 0 ? -wrap : wrap;
    // For a view 960 high the wrap is 7680: an offset of -8000 becomes -320, then a shift of -40.
    y /= kBackgroundSlowdown;
    const float middleY = size.height / 2 + y;
    // Upper, middle and lower picture, in the order of m_Backgrounds. With a height of 960 and a
    // shift of -40 they stand at 1398, 440 and -518, each seam overlapping by 2.
    const float heights[] = {middleY + size.height - kSeamOverlap, middleY, middleY - size.height + kSeamOverlap};
    for (std::size_t i = 0; i < m_Backgrounds.size(); ++i) {
        if (m_Backgrounds[i]) m_Backgrounds[i]->setPosition(engine::Point(size.width / 2, heights[i]));
    }
}

TowerNode* ClimbTowerScene::getTowerNode(engine::Touch* touch) const
{
    for (std::size_t i = 0; i < m_ShownFloors->count(); ++i) {
        // The cast holds because resetScrollView puts nothing but TowerNode objects into the
        // array.
        auto* floor = static_cast<TowerNode*>(m_ShownFloors->objectAtIndex(i));
        if (floor->isTouchInside(touch)) return floor;
    }
    return nullptr;
}

bool ClimbTowerScene::touchBegan(engine::Touch* touch)
{
    if (m_ScrollView) m_ContentOffset = m_ScrollView->getContentOffset();
    m_TouchStart = touch->getLocation();
    return true;
}

void ClimbTowerScene::touchMoved(engine::Touch* touch)
{
    m_TouchLast = touch->getLocation();
    bgMove();
}

void ClimbTowerScene::touchEnded(engine::Touch* touch)
{
    m_TouchLast = touch->getLocation();
    TowerNode* tapped = nullptr;
    // Both directions must stay under the limit: a move of 4 by 4 is a tap, a move of 5 in either
    // direction is a drag.
    if (std::fabs(m_TouchLast.x - m_TouchStart.x) < kTapDistance && std::fabs(m_TouchLast.y - m_TouchStart.y) < kTapDistance) {
        tapped = getTowerNode(touch);
    } else {
        // Scrolling itself lays out nothing, so this is where rows that came into view, and floors
        // decoded meanwhile, get their nodes.
        resetScrollView();
    }
    if (!m_NodeDetail) return;
    // A touch on the open detail belongs to it, even when a floor lies underneath.
    if (m_NodeDetail->isVisible() && m_NodeDetail->isTouchInside(touch)) return;
    if (!tapped) {
        // A drag also ends here, since it leaves tapped null.
        m_NodeDetail->setVisible(false);
    } else if (!m_RequestInFlight) {
        m_NodeDetail->updateView(tapped->getFloorIndex());
        m_NodeDetail->setVisible(true);
    }
}

void ClimbTowerScene::scrollViewDidScroll(engine::ScrollView*)
{
    if (!m_ScrollView || m_RequestInFlight || m_TowerData->noMore) return;
    m_ContentOffset = m_ScrollView->getContentOffset();
    // Asks only when the row under the lower part of the view is not loaded. With 100 floors and
    // an offset of -1750 that row is 100 - 50 = 50: 40 loaded floors lead to a request, 50 do not.
    if (m_TowerData->getTowerUnitCount() >= m_TowerData->totalRecord - rowAtOffset(m_ContentOffset.y)) return;
    // Set before sending, because scroll callbacks keep coming and would ask for the same page
    // again.
    m_RequestInFlight = true;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendClimbTowerRequest(this, ClimbTowerEnum_ClimbTowerRequestType_INDEX, "",
                                                                     m_TowerData->pageNo);
}

void ClimbTowerScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    // Whatever came back, the page is no longer awaited: a refused page is asked again later.
    m_RequestInFlight = false;
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_ClimbTowerService, header)) {
        return;
    }
    m_TowerData->decodeTowerIndex(content);
}

void ClimbTowerScene::onExecuteHttpError(int, const char* text)
{
    m_RequestInFlight = false;
    PopTipsView::showFailure(this, text);
}

void ClimbTowerScene::onEnter()
{
    engine::Layer::onEnter();
    // A reply that finds the delegate removed by onExit cannot clear the flag, and a flag left set
    // would stop paging for good.
    m_RequestInFlight = false;
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

void ClimbTowerScene::onExit()
{
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

void ClimbTowerScene::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // Made hidden; touchEnded shows it for a tapped floor.
    if (!m_NodeDetail) {
        m_NodeDetail = TowerNodeDetailLoader::load();
        if (m_NodeDetail) {
            m_NodeDetail->setVisible(false);
            addChild(m_NodeDetail, kDetailZOrder);
        }
    }
    for (engine::Retained<engine::Sprite>& background : m_Backgrounds) {
        background = ToolsUtil::createSpriteFromPath(kBackgroundPicture);
        addChild(background, kBackgroundZOrder);
    }
    // Must come before bgMove, which does nothing until the scroll view exists.
    resetScrollView();
    bgMove();
}

ClimbTowerSceneLoader* ClimbTowerSceneLoader::loader()
{
    return engine::createAutoreleased<ClimbTowerSceneLoader>();
}

ClimbTowerScene* ClimbTowerSceneLoader::load()
{
    return LayoutLoader::load<ClimbTowerScene>(loader());
}
