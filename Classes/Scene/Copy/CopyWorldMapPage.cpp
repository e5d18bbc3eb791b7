/*
 * Holds the behaviour shared by the world map's pages, steered by the traits each page passes in.
 * A pass button leads through onPassMenu and sendMapIndexRequest to a request whose decoded reply
 * opens the pass scene. A swipe or arrow goes through switchTo to the page's own scheduleSwitch.
 * Once set, m_SwitchingPage blocks further pass requests and makes onExit keep the pass list for
 * the neighbouring page.
 */
#include "Scene/Copy/CopyWorldMapPage.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/CopyDataManager.h"
#include "Data/CurrentTask.h"
#include "Data/GameDataManager.h"
#include "Data/HeaderData.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Copy/CopyGoodsSlots.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/PlayerGuide/PlayerGuideUtil.h"

#include "engine/touch/Touch.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "MapService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"
#include "TaskService.pb.h"

#include <string>

namespace {

// The pages stand over the game main scene's other content.
constexpr int kPageZOrder = 99;
// The pass menu hears a touch after the page's own handler (priority 0).
constexpr int kPassMenuPriority = 1;
// A horizontal travel beyond this is a swipe to the neighbouring page.
constexpr float kSwipeTravel = 30.0f;
// The guide hand is shown to players up to this level.
constexpr int kHighestGuidedLevel = 19;

DataInfoFile& texts()
{
    return *GameDataManager::shareManager()->getDataInfo();
}

} // namespace

CopyWorldMapPage::CopyWorldMapPage(const PageTraits& traits)
    : m_Traits(traits)
    , m_DataHolder(GameDataManager::shareManager()->getCopyDataManager())
{
}

bool CopyWorldMapPage::init()
{
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

// Buttons count from 1 and the pass list from 0, hence the - 1: with firstIndex 11, button 3 asks
// for entry 13.
void CopyWorldMapPage::onPassMenu(int k)
{
    MusicUtil::shareManager()->playTouchEffect();
    sendMapIndexRequest(m_Traits.firstIndex + k - 1);
}

void CopyWorldMapPage::sendMapIndexRequest(int index)
{
    // The page stays up until the next frame after a switch is asked for; a request sent in that
    // time would be answered to a page already gone.
    if (m_SwitchingPage) return;
    // An index past the end of the list is answered with the message for a closed pass, before any
    // record is fetched.
    if (index >= m_DataHolder->getCopyMapSize()) {
        PopTipsView::showPopMessage(this, texts().copyChineseNameAtKey("CopyScene_Pass_Open").c_str());
        return;
    }
    CopyMapNormal* pass = m_DataHolder->getCopyMapIndexAt(index);
    // The held list must be the normal map list; otherwise the press is dropped without a message.
    if (!pass || m_DataHolder->mapRequestType != MapEnum_MapRequestType_NORMALCOPY_MAP_LIST) return;
    if (!checkOpen(pass)) return;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalIndexRequest(
        this, MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX, pass->nodeId, "", 0);
}

// Tells the player why a closed pass cannot be entered. For a minLevel of 20, a player at level 25
// gets the general text, and one at level 15 gets "20" followed by the level text.
bool CopyWorldMapPage::checkOpen(const CopyMapNormal* pass)
{
    if (pass->isOpen) return true;
    std::string text;
    if (GameDataManager::shareManager()->getPlayerInfo()->level > pass->minLevel) {
        text = texts().copyChineseNameAtKey("CopyScene_Pass_Open");
    } else {
        text = std::to_string(pass->minLevel) + texts().copyChineseNameAtKey("CopyScene_Level_Open");
    }
    PopTipsView::showPopMessage(this, text.c_str());
    return false;
}

// The reply takes the same way as that of a pass button: it is decoded as a normal index and leads
// to the pass scene.
void CopyWorldMapPage::onReturnMapIndexMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->showLoading("Loading...");
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalRequest(
        this, MapEnum_MapRequestType_NORMALCOPY_LAST_MAP_INDEX);
}

void CopyWorldMapPage::onRightMenu(engine::Ref*)
{
    if (m_Traits.hasNext) switchTo(Neighbour::Next);
}

void CopyWorldMapPage::onLeftMenu(engine::Ref*)
{
    if (m_Traits.hasPrevious) switchTo(Neighbour::Previous);
}

// Flag and menu are set before the deferred switch, so that no pass can be chosen during the frame
// in between.
void CopyWorldMapPage::switchTo(Neighbour neighbour)
{
    m_SwitchingPage = true;
    if (m_OnCopyMenu) m_OnCopyMenu->setTouchEnabled(false);
    scheduleSwitch(neighbour);
}

bool CopyWorldMapPage::touchBegan(engine::Touch* touch)
{
    m_TouchStart = touch->getLocation();
    return getBoundingBox().containsPoint(m_TouchStart);
}

void CopyWorldMapPage::touchEnded(engine::Touch* touch)
{
    // Start minus end, so a finger moving left gives a positive travel. From x 300 to 250 is 50
    // and goes to the next page; from 300 to 320 is -20, too short for either.
    const float travel = m_TouchStart.x - touch->getLocation().x;
    if (travel > kSwipeTravel && m_Traits.hasNext) {
        switchTo(Neighbour::Next);
    } else if (travel < -kSwipeTravel && m_Traits.hasPrevious) {
        switchTo(Neighbour::Previous);
    }
}

void CopyWorldMapPage::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    if (m_Traits.checksCommandFirst) {
        // A reply for another command leaves the loading overlay up on this page.
        if (!connection->checkCommandForHeader(RequestEnum_Command_MapService, header)) return;
        ScenesManager::shareManage()->dimissLoading();
    } else {
        ScenesManager::shareManage()->dimissLoading();
        if (!connection->checkCommandForHeader(RequestEnum_Command_MapService, header)) return;
    }
    if (!m_DataHolder->decodeGetCopyMapNormalIndex(content)) {
        PopTipsView::showPopMessage(this, m_DataHolder->getErrorMessage());
        return;
    }
    CopySceneManager::shareManager()->showCopyScene(); // replaces this page
}

void CopyWorldMapPage::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void CopyWorldMapPage::onEnter()
{
    setZOrder(kPageZOrder);
    // Every lock is hidden first, so that entering again does not keep one whose pass has opened
    // since.
    hideCopyLock(m_LockSprites);
    if (m_LockSprites) {
        for (int j = 0; j < static_cast<int>(m_LockSprites->count()); ++j) {
            const CopyMapNormal* pass = m_DataHolder->getCopyMapIndexAt(m_Traits.firstIndex + j);
            // A pass without a record counts as closed. Lock j belongs to entry firstIndex + j.
            if (!pass || !pass->isOpen) showCopyLock(m_LockSprites, j);
        }
    }
    if (m_OnCopyMenu) m_OnCopyMenu->setTouchPriority(kPassMenuPriority);
    for (int k = 1; k <= m_Traits.passCount; ++k) {
        engine::MenuItemImage* button = passButton(k);
        engine::Node* pressed = button ? button->getSelectedImage() : nullptr;
        if (!pressed) continue;
        const engine::Size size = button->getContentSize();
        // Centres the pressed picture on its button, so that a picture of another size does not
        // shift to one side when touched.
        pressed->setAnchorPoint(engine::Point(0.5f, 0.5f));
        pressed->setPosition(engine::Point(size.width / 2, size.height / 2));
    }
    if (m_Traits.guidesOnEnter) checkLevelLess20PlayerGuide();
    engine::Layer::onEnter();
}

void CopyWorldMapPage::onExit()
{
    m_LockSprites = nullptr;
    // The neighbouring page reads the same list, so it is released only when the player leaves the
    // map pages.
    if (!m_SwitchingPage) m_DataHolder->releaseCopyMapData();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

void CopyWorldMapPage::hideCopyLock(engine::Array* locks)
{
    if (!locks) return;
    for (std::size_t j = 0; j < locks->count(); ++j) static_cast<engine::Node*>(locks->objectAtIndex(j))->setVisible(false);
}

// An index outside the list is ignored.
void CopyWorldMapPage::showCopyLock(engine::Array* locks, int k)
{
    if (locks && k >= 0 && k < static_cast<int>(locks->count())) {
        static_cast<engine::Node*>(locks->objectAtIndex(static_cast<std::size_t>(k)))->setVisible(true);
    }
}

void CopyWorldMapPage::checkLevelLess20PlayerGuide()
{
    GameDataManager* hub = GameDataManager::shareManager();
    const UserInfo* player = hub->getPlayerInfo();
    // Guidance needs a negative guideType and a level of at most 19; the test below also asks for
    // a current task that is underway.
    if (player->guideType >= 0 || player->level > kHighestGuidedLevel) return;
    const HeaderData* header = hub->getHeaderData();
    if (!header || !header->currentTask || header->currentTask->state != TaskEnum_TaskStateTypeBuf_UNDERWAY) return;
    for (int i = 0; i < m_Traits.passCount; ++i) {
        const CopyMapNormal* pass = m_DataHolder->getCopyMapIndexAt(i);
        engine::MenuItemImage* button = passButton(i + 1);
        if (pass && pass->isCurrentPoint && button) PlayerGuideUtil::addGuideSpriteAnimation(this, button, 1);
    }
}

// Takes the button number counted from 1; a number outside 1 to kMostPasses gives null, as does a
// button the layout did not fill.
engine::MenuItemImage* CopyWorldMapPage::passButton(int k) const
{
    return k >= 1 && k <= kMostPasses ? m_OnCopyMenuItem[k - 1].get() : nullptr;
}

bool CopyWorldMapPage::assignCustomProperty(engine::Ref*, const char*, const engine::LayoutPropertyValue&)
{
    return true;
}

// The lock list can be put together only now, when the layout has filled the single lock fields.
// onEnter depends on it and shows no locks without it.
void CopyWorldMapPage::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    m_LockSprites = presentNodes(m_CopyLock);
}
