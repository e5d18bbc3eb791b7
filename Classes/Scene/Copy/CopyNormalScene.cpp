/*
 * Builds the scrolling grid of checkpoints from the held map data, turns taps into a dialog or a
 * fight request, and carries the fight's reply on to a drama or a battle. Entering the stage
 * builds the grid, and decorating the nodes also decides where the guide hand goes. The position
 * of a node in m_CopyItems is the index of its record in the data manager, and tap handling
 * depends on that match. One pending request type tells the replies apart, so it is set before
 * each send. Leaving the stage drops the logic object and the node list for good.
 */
#include "Scene/Copy/CopyNormalScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Business/CopyBLL/CopySceneBLL.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Net/HttpHandleEvent.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Copy/CopyDrama.h"
#include "Scene/Copy/CopyEnterMessage.h"
#include "Scene/Copy/CopyItem.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/PlayerGuide/PlayerGuideUtil.h"
#include "Scene/UI/CUIScrollView.h"

#include "engine/touch/Touch.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"

#include "MapService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr float kPictureHeight = 110.0f;
// A touch that moved the list further than this is a scroll, not a tap.
constexpr float kTapSlack = 10.0f;
constexpr int kOnHookingZOrder = 200;
constexpr int kReturnMenuZOrder = 99;
constexpr int kColumns = 3;
// The tint multiplies the picture's colours, so 49 of 255 leaves about a fifth of the brightness.
const engine::Color3B kClosedTint(49, 49, 49);

// One opening in the guide's cover, by guide step. The 110-point corners follow the grid: x 30,
// 190 and 350 are the three columns, 160 apart, and y 426 and 266 are two neighbouring rows.
struct GuideHole {
    int step;
    // Stops the list from scrolling, so the node stays under the opening.
    bool freezesList;
    float width;
    float height;
    engine::Point corner;
    bool positionOnly;
};

// The action guides of guide type 0 that point at this map.
const GuideHole kGuideHoles[] = {
    {3, true, 110, 110, {30, 426}, false},   {5, false, 96, 73, {0, 0}, false},
    {14, true, 110, 110, {190, 426}, false}, {32, true, 110, 110, {350, 426}, true},
    {45, true, 110, 110, {30, 266}, true},   {49, true, 110, 110, {190, 266}, true},
    {53, true, 110, 110, {350, 266}, true},
};

UserInfo& player()
{
    return *GameDataManager::shareManager()->getPlayerInfo();
}

} // namespace

CopyNormalScene* CopyNormalScene::create()
{
    return engine::createAutoreleased<CopyNormalScene>();
}

// The logic object and the node list are made here once and released in onExit, so neither onEnter
// nor dropGrid may run after the map has left the stage.
bool CopyNormalScene::init()
{
    if (!engine::Layer::init()) return false;
    m_CopyData = GameDataManager::shareManager()->getCopyDataManager();
    m_SceneLogic = CopySceneBLL::create();
    m_CopyItems = engine::Array::create();
    setTouchEnabled(true);
    return m_SceneLogic && m_CopyItems;
}

bool CopyNormalScene::touchBegan(engine::Touch* touch)
{
    // Kept for touchEnded, which tells a scroll from a tap by how far the list has moved since.
    if (m_NodeScrollView) m_TouchBeganOffset = m_NodeScrollView->getContentOffset();
    return getBoundingBox().containsPoint(touch->getLocation());
}

void CopyNormalScene::touchEnded(engine::Touch* touch)
{
    if (m_NodeScrollView) {
        // Only the list's vertical movement counts, not the finger's. An offset going from -200 to
        // -188 gives -12 and is a scroll, while a move of exactly 10 is still a tap.
        const float moved = m_TouchBeganOffset.y - m_NodeScrollView->getContentOffset().y;
        if (moved > kTapSlack || moved < -kTapSlack) return;
    }
    // The data manager is shared and its request type can change, so taps count only while it
    // names one of these three kinds.
    const int held = m_CopyData->mapRequestType;
    if (held != MapEnum_MapRequestType_NORMALCOPY_MAP_LIST && held != MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX &&
        held != MapEnum_MapRequestType_ELITECOPY_MAP_INDEX) {
        return;
    }
    const engine::Point location = touch->getLocation();
    // The node test below knows nothing of the scroll view's clipping. Without this band, a tap
    // outside the list could hit a node that is scrolled out of view.
    if (location.y < gridLook().lowestTapY || location.y > gridLook().highestTapY) return;
    // The smaller of the two counts keeps the index valid in both the records and the nodes.
    const int count = std::min(m_CopyData->getCopyMapSize(), static_cast<int>(m_CopyItems->count()));
    for (int i = 0; i < count; ++i) {
        CopyItem* node = static_cast<CopyItem*>(m_CopyItems->objectAtIndex(i));
        if (!node->m_CopyBG) continue;
        // The touch is brought into the background's own space, so the scroll offset and the
        // node's position are already accounted for in the rectangle test.
        const engine::Point local = node->m_CopyBG->convertToNodeSpace(location);
        const engine::Rect area(0, 0, node->m_CopyBG->getTextureRect().size.width, node->m_CopyBG->getTextureRect().size.height);
        if (!area.containsPoint(local)) continue;
        MusicUtil::shareManager()->playTouchEffect();
        CopyMapNormal* record = m_CopyData->getCopyMapIndexAt(i);
        // For a closed checkpoint isOpen itself tells the player why, so nothing more is done
        // here.
        if (isOpen(record)) onOpenCheckPointTapped(i, record);
        return;
    }
}

// The band from 83 to 563 is 480 points, which is three rows of 160. That agrees with index 8 as
// the last node on the first screen.
const CopyNormalScene::GridLook& CopyNormalScene::gridLook() const
{
    // Rows above the ninth node scroll the list down when a guide hand is put below them.
    static const GridLook look{"Texture/NEW/back_FB_JuQing_AN.PNG", nullptr, 83.0f, 563.0f, 8};
    return look;
}

// A checkpoint that can be raided gets the enter dialog, where the player chooses what to do. Any
// other is fought at once, with its map id and node id.
void CopyNormalScene::onOpenCheckPointTapped(int index, CopyMapNormal* record)
{
    if (record->canOnHook) {
        ScenesManager::shareManage()->addSubLayer(m_SceneLogic->initCopyEnterMessage(index));
        return;
    }
    m_PendingRequestType = MapEnum_MapRequestType_NORMALCOPY_FIGHT;
    ScenesManager::shareManage()->showLoading("Loading......");
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalIndexRequest(
        this, MapEnum_MapRequestType_NORMALCOPY_FIGHT, record->id, record->nodeId, 0);
}

void CopyNormalScene::onReturnMapListMenu(engine::Ref*)
{
    ScenesManager::shareManage()->showLoading("Loading......");
    m_PendingRequestType = MapEnum_MapRequestType_NORMALCOPY_MAP_LIST;
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalRequest(this, MapEnum_MapRequestType_NORMALCOPY_MAP_LIST);
}

// Both scroll callbacks are empty because touchEnded compares offsets itself, but the delegate
// interface asks for them.
void CopyNormalScene::scrollViewDidScroll(CUIScrollView*) {}

void CopyNormalScene::scrollViewDidZoom(CUIScrollView*) {}

void CopyNormalScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Loading is taken off before the header check, so a reply that is refused there does not
    // leave the player behind the loading cover.
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MapService, header)) return;
    if (m_PendingRequestType == MapEnum_MapRequestType_NORMALCOPY_FIGHT) {
        handleFightReply(content);
    } else if (m_PendingRequestType == MapEnum_MapRequestType_NORMALCOPY_MAP_LIST) {
        if (m_CopyData->decodeGetCopyMapNormalList(content)) {
            CopySceneManager::shareManager()->showCopyFirstMap(); // replaces the hub and this map
        } else {
            PopTipsView::showPopMessage(this, m_CopyData->getErrorMessage());
        }
    }
}

// Order matters: the reply must be decoded before its results are read, and the guide data is
// updated before the drama or the battle replaces this map. With no result in the reply, the map
// stays as it is.
void CopyNormalScene::handleFightReply(const std::string& content)
{
    if (!m_CopyData->decodeGetCopyMapFight(content)) {
        PopTipsView::showPopMessage(this, m_CopyData->getErrorMessage());
        return;
    }
    if (m_CopyData->getCopyMapResultSize() < 1) return;
    UserInfo& guided = player();
    if (guided.guideType == 0 && (guided.guideStep == 45 || guided.guideStep == 49)) {
        PlayerGuideManager::updateGuideData();
    }
    CopyFightResult* result = m_CopyData->getCopyMapResultIndexAt(0);
    if (!result) return;
    // A drama that comes before the fight takes precedence, and the battle is then not started
    // from here.
    if (result->dramaBeforeList->count() > 0) {
        CopyDrama* drama = CopyDramaLoader::load();
        if (!drama) return;
        drama->setDramaStatus(0);
        drama->setAnchorPoint(engine::Point(0, 0));
        drama->setPosition(engine::Point(0, 0));
        CopySceneManager::shareManager()->showCopyDramaScene(drama); // replaces the scene with this map
        return;
    }
    // Replaces the scene with this map once the battle starts.
    if (ScenesManager::shareManage()->showBattleScene(
            result->battles, CopySceneManager::shareManager(),
            engine::callFuncSelector(&CopySceneManager::showCopyResultScene), 0)) {
        // The battle music is set only when the battle has started, so a failed start leaves the
        // music as it was.
        MusicUtil::shareManager()->setBattle();
    }
}

void CopyNormalScene::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void CopyNormalScene::checkPlayerGuideInTheFuture()
{
    // Touches stay off until checkPlayerGuide turns them on again, so no tap can reach a node
    // before the guide step is up.
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&CopyNormalScene::checkPlayerGuide), 0.0f);
}

void CopyNormalScene::checkPlayerGuide(float)
{
    HttpHandleEvent::shareManage()->handleTipsEventOnBattleReturn();
    showGuideSteps();
    setTouchEnabled(true);
}

// Types 0 and 1 let the guide manager pick the step and offer it to checkPlayerGuideStep, whose
// result says whether this map showed it. Type 10 reads the player's step directly.
void CopyNormalScene::showGuideSteps()
{
    const UserInfo& guided = player();
    switch (guided.guideType) {
    case 0:
    case 1:
        PlayerGuideManager::showNextOrSavedStep([this](int step) { return checkPlayerGuideStep(step); });
        break;
    case 10: showChapterGuide(); break;
    default: break;
    }
}

void CopyNormalScene::showChapterGuide()
{
    const UserInfo& guided = player();
    // Tested again because a derived map may call this without the switch in showGuideSteps.
    if (guided.guideType != 10) return;
    PlayerGuideManager* guide = PlayerGuideManager::shareManage();
    if (guided.guideStep == 8) {
        guide->newShowActionGuide(kCellSide, kCellSide, engine::Point(12, 720 / 2), false);
        // The guide data is updated as soon as steps 8 and 11 are shown, but not for step 7. The
        // else-if chain keeps a step changed by that update from being shown in the same call.
        PlayerGuideManager::updateGuideData();
    } else if (guided.guideStep == 11) {
        guide->newShowActionGuide(96, 73, engine::Point(96, 0), false);
        PlayerGuideManager::updateGuideData();
    } else if (guided.guideStep == 7) {
        guide->newShowTipsGuide(10, 7, this);
    }
}

// Returns true only when a guide was put up for the step. Type 0 looks the step up in kGuideHoles,
// so a new step on this map needs just a new row there; type 1 has step 0 alone.
bool CopyNormalScene::checkPlayerGuideStep(int step)
{
    const UserInfo& guided = player();
    if (guided.guideType == 0) {
        for (const GuideHole& hole : kGuideHoles) {
            if (hole.step != step) continue;
            if (hole.freezesList && m_NodeScrollView) m_NodeScrollView->setTouchEnabled(false);
            PlayerGuideManager::shareManage()->newShowActionGuide(hole.width, hole.height, hole.corner,
                                                                  hole.positionOnly);
            return true;
        }
        return false;
    }
    if (guided.guideType == 1 && step == 0) {
        // Open sub layers are closed first, so none of them is left on the map when the tip
        // appears.
        ScenesManager::shareManage()->removeAllSubLayer();
        PlayerGuideManager::shareManage()->newShowTipsGuide(96, 73, engine::Point(0, 0), guided.guideType,
                                                            guided.guideStep, this, true, true);
        return true;
    }
    return false;
}

void CopyNormalScene::onEnter()
{
    engine::Layer::onEnter();
    // Must be set before buildGrid, because decorate reads it for each node. While a target is
    // pending, the guide hand goes to the target and not to the next unbeaten checkpoint.
    m_TaskTargetPending = !m_CopyData->getCheckPointId().empty() && !m_CopyData->enteredByExperience;
    buildGrid();
    checkPlayerGuideInTheFuture();
    // Comes after buildGrid, since decorate is what sets m_GuideHandShown.
    m_SceneLogic->addBefore20LevelTips(this, m_GuideHandShown, m_OnReturnMapListMenu);
    // Lifts the menu above the scroll view, which buildGrid has just added.
    if (m_OnReturnMapListMenu) m_OnReturnMapListMenu->setZOrder(kReturnMenuZOrder);
}

void CopyNormalScene::onExit()
{
    m_SceneLogic->cleanDataByCopyScene(this);
    m_SceneLogic = nullptr;
    // The check set for the next frame may still be waiting, and it must not run on a map that has
    // left the stage.
    unschedule(engine::scheduleSelector(&CopyNormalScene::checkPlayerGuide));
    m_CopyItems->removeAllObjects();
    m_CopyItems = nullptr;
    // Gives up the reply slot, so a late answer is not delivered to this map.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

void CopyNormalScene::dropGrid()
{
    m_CopyItems->removeAllObjects();
    if (m_NodeScrollView) m_NodeScrollView->removeFromParent(engine::Cleanup::Yes);
    if (m_NodeLayer) m_NodeLayer->removeFromParent(engine::Cleanup::Yes);
    // The scroll view is a plain pointer that does not keep its object alive, so it must be
    // cleared once the view is removed. Clearing m_NodeLayer makes buildGrid create a new one.
    m_NodeScrollView = nullptr;
    m_NodeLayer = nullptr;
}

void CopyNormalScene::buildGrid()
{
    if (!m_ContentBG) return;
    const int count = m_CopyData->getCopyMapSize();
    // Rounds up to whole rows: 7 checkpoints give 2 full rows and 1 more, so the content is 480
    // high.
    const int rows = count / kColumns + (count % kColumns != 0 ? 1 : 0);
    const engine::Size frame = m_ContentBG->getContentSize();
    const engine::Size content(frame.width, kCellSide * rows);
    if (!m_NodeLayer) {
        m_NodeLayer = engine::Layer::create();
        if (!m_NodeLayer) return;
        m_NodeLayer->setAnchorPoint(engine::Point(0, 0));
        m_NodeLayer->setContentSize(content);
        m_NodeLayer->setPosition(engine::Point(0, 0));
    }
    m_NodeScrollView = CUIScrollView::create(content, m_NodeLayer);
    if (!m_NodeScrollView) return;
    m_NodeScrollView->setViewSize(frame);
    // Puts the top row at the top of the frame. With 640 points of content in a frame of 480 the
    // offset is -160, and content shorter than the frame gets a positive offset and still hangs
    // from the top.
    m_NodeScrollView->setContentOffset(engine::Point(0, frame.height - content.height), false);
    m_NodeScrollView->setPosition(m_ContentBG->getPosition());
    m_NodeScrollView->setAnchorPoint(engine::Point(0, 0));
    m_NodeScrollView->setDelegate(this);
    m_NodeScrollView->setDirection(kCUIScrollViewDirectionVertical);
    addChild(m_NodeScrollView);
    // Rows are numbered from the bottom, as y grows upwards, while checkpoints are added from the
    // top. With 7 checkpoints, row 3 starts at index 0 and row 1 at index 6, where only one node
    // is left.
    for (int row = rows; row >= 1; --row) {
        const int first = kColumns * (rows - row);
        const int inRow = std::min(kColumns, count - first);
        for (int column = 0; column < inRow; ++column) addNode(first + column, row, column);
    }
}

// A missing layout or record still yields a bare item in the same cell, so the indexes of later
// nodes keep matching their records.
void CopyNormalScene::addNode(int index, int row, int column)
{
    CopyItem* node = CopyItemLoader::load();
    CopyMapNormal* record = m_CopyData->getCopyMapIndexAt(index);
    if (!node || !record) {
        // A node that cannot be read keeps the place of its checkpoint.
        node = CopyItem::create();
        if (!node) return;
    } else {
        if (node->m_CopyName) node->m_CopyName->setString(record->name.c_str());
        decorate(record, node, index);
    }
    // Index 4 in a grid of three rows is row 2, column 1, and its centre is (240, 240) in the node
    // layer.
    const engine::Point centre(column * kCellSide + kCellSide / 2, (row - 1) * kCellSide + kCellSide / 2);
    node->setPosition(centre);
    if (record) record->position = centre;
    m_CopyItems->addObject(node);
    m_NodeLayer->addChild(node);
}

// Dresses a node to match its record, then decides whether the guide hand points at it. It runs
// after the name is set, because a closed checkpoint overwrites the name, and after the scroll
// view exists, because the hand may move the list.
void CopyNormalScene::decorate(CopyMapNormal* record, CopyItem* node, int index)
{
    if (node->m_HeroImage) {
        if (engine::Sprite* picture = ToolsUtil::createSpriteFromPng(record->spriteId)) {
            node->m_HeroImage->setDisplayFrame(picture->displayFrame());
        }
        // Read after the frame is swapped, so it is the new picture's height. A picture 220 high
        // is scaled by 0.5, and a height of zero is skipped to avoid dividing by it.
        const float height = node->m_HeroImage->getContentSize().height;
        if (height > 0) node->m_HeroImage->setScale(kPictureHeight / height);
    }
    if (record->canOnHook) {
        node->showStar(record->starLevel);
    } else {
        node->hideStar();
    }
    if (record->isOnHooking) {
        if (engine::Sprite* raiding = ToolsUtil::createSpriteFromPath("Texture/NEW/ZT_SaoDangZhon.png")) {
            raiding->setAnchorPoint(engine::Point(0.5f, 0.5f));
            raiding->setRotation(45);
            raiding->setPosition(engine::Point(0, 0));
            node->addChild(raiding, kOnHookingZOrder);
        }
    }
    const GridLook& look = gridLook();
    if (!record->isOpen) {
        engine::Sprite* closed = ToolsUtil::createSpriteFromPath(look.closedBackground);
        if (closed && node->m_CopyBG) node->m_CopyBG->setDisplayFrame(closed->displayFrame());
        if (node->m_HeroImage) node->m_HeroImage->setColor(kClosedTint);
        if (node->m_CopyNameBG) node->m_CopyNameBG->setColor(kClosedTint);
        if (node->m_CopyName) node->m_CopyName->setString("???");
    } else if (look.openBackground && m_CopyData->mapRequestType == MapEnum_MapRequestType_ELITECOPY_MAP_INDEX) {
        engine::Sprite* open = ToolsUtil::createSpriteFromPath(look.openBackground);
        if (open && node->m_CopyBG) node->m_CopyBG->setDisplayFrame(open->displayFrame());
    }
    const bool isTarget = m_CopyData->getCheckPointId() == record->id;
    // A finished target, such as 3 of 3, is cleared in the shared data before the hand is placed.
    // From then on this node and those after it follow the ordinary rule; a zero on either side
    // never counts as finished.
    if (isTarget && m_CopyData->getCompleteProgress() >= m_CopyData->getAttackNumber() &&
        m_CopyData->getCompleteProgress() != 0 && m_CopyData->getAttackNumber() != 0) {
        m_CopyData->setCheckPointId("", 0, 0);
        m_TaskTargetPending = false;
    }
    // The hand goes to the target itself or, with no target pending, to a checkpoint that is open
    // but cannot be raided yet.
    const bool pointsHere =
        m_CopyData->getCheckPointId() == record->id || (record->isOpen && !record->canOnHook && !m_TaskTargetPending);
    // Guide type 0 is left out here and uses the openings of kGuideHoles instead.
    if (player().guideType != 0 && pointsHere && node->m_CopyBG) {
        PlayerGuideUtil::addGuideSpriteAnimation(node, node->m_CopyBG, 1);
        m_GuideHandShown = true;
        if (index > look.nodesOnFirstScreen && m_NodeScrollView) {
            // Raising the offset brings lower rows into view. Indexes 9 to 11 move the list one
            // row, or 160 points, and index 12 moves it two; the cast to float keeps the division
            // from dropping the part that ceil rounds up.
            const float rowsDown = std::ceil(static_cast<float>(index - look.nodesOnFirstScreen) / kColumns);
            engine::Point offset = m_NodeScrollView->getContentOffset();
            offset.y += rowsDown * kCellSide;
            m_NodeScrollView->setContentOffset(offset, false);
        }
    }
}

// Besides answering, this shows the player the reason when the checkpoint is closed. On the elite
// map a level above minLevel gives the pass text, and otherwise the tip starts with the number of
// minLevel.
bool CopyNormalScene::isOpen(CopyMapNormal* record)
{
    if (record->isOpen) return true;
    DataInfoFile* tables = GameDataManager::shareManager()->getDataInfo();
    std::string text;
    if (m_CopyData->mapRequestType == MapEnum_MapRequestType_ELITECOPY_MAP_INDEX) {
        if (player().level > record->minLevel) {
            text = tables->copyChineseNameAtKey("CopyScene_Pass_Open");
        } else {
            text = std::to_string(record->minLevel) + tables->copyChineseNameAtKey("CopyScene_Level_Open");
        }
    } else {
        text = tables->copyChineseNameAtKey("CopyScene_Before_Tips");
    }
    PopTipsView::showPopMessage(this, text.c_str());
    return false;
}

const engine::LayoutBindingTable& CopyNormalScene::layoutBindings() const
{
    // Built on the first call and shared by all instances, as it holds member pointers and no
    // object's data.
    static const auto table = engine::LayoutBindings<CopyNormalScene>()
                                  .member("m_ContentBG", &CopyNormalScene::m_ContentBG)
                                  .member("m_OnReturnMapListMenu", &CopyNormalScene::m_OnReturnMapListMenu)
                                  .menu("onReturnMapListMenu", &CopyNormalScene::onReturnMapListMenu);
    return table;
}

bool CopyNormalScene::assignCustomProperty(engine::Ref*, const char* name, const engine::LayoutPropertyValue&)
{
    // Made a string so that the comparisons look at the characters and not at the pointers.
    const std::string property = name;
    return property == "monWidth" || property == "monHeight" || property == "sceneWidth" || property == "sceneHeight";
}

CopyNormalSceneLoader* CopyNormalSceneLoader::loader()
{
    return engine::createAutoreleased<CopyNormalSceneLoader>();
}

CopyNormalScene* CopyNormalSceneLoader::load()
{
    return LayoutLoader::load<CopyNormalScene>(loader());
}
