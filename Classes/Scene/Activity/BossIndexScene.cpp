/*
 * Turns a press into a request and its reply into a screen change. The press notes in
 * m_PendingRequest which index it asks for and names this card as the receiver; the reply handler
 * picks by that note the command to check, the data manager to decode into and the screen to open.
 * Touches run apart from the requests and leave just the last swipe behind. Leaving the stage
 * withdraws the card as receiver.
 */
#include "Scene/Activity/BossIndexScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/BossDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/RushLevelGiftDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/CommonItem/ReasonToast.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/touch/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Sprite.h"

#include "BossService.pb.h"
#include "GeneralActivityService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <cmath>

namespace {

constexpr int kCardZOrder = 99;

} // namespace

BossIndexScene* BossIndexScene::create()
{
    return engine::createAutoreleased<BossIndexScene>();
}

bool BossIndexScene::init()
{
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

BossIndexScene::Swipe BossIndexScene::swipeOf(const engine::Point& began, const engine::Point& ended)
{
    const float move = ended.x - began.x;
    // Both limits still count as a swipe: an end at y 565 and a move of exactly 50. From x 300 to
    // x 240, ended at y 400, the move is -60 and gives Left; from 300 to 340 it is 40 and gives
    // None. The height where the touch began plays no part.
    if (ended.y > kBarBottom || std::fabs(move) < kSwipeDistance) return Swipe::None;
    return move < 0 ? Swipe::Left : Swipe::Right;
}

void BossIndexScene::onEnterPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("Loading......");
    // The reply handler branches on this note before it looks at the header, so it is set before
    // sending.
    m_PendingRequest = kBossIndex;
    HttpConnectManager::shareConnectManager()->sendBossIndexRequest(this);
}

void BossIndexScene::requestRushLevelNeighbour()
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("Loading......");
    m_PendingRequest = kRushLevelIndex;
    HttpConnectManager::shareConnectManager()->sendRushLevelGiftRequest(
        GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_INDEX, "", this);
}

void BossIndexScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Taken down before the checks below, so a reply that is then ignored does not leave the
    // overlay up.
    ScenesManager::shareManage()->dimissLoading();
    if (m_TopMenu) m_TopMenu->reloadAtSharedOffset();
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    if (m_PendingRequest == kRushLevelIndex) {
        if (!connection->checkCommandForHeader(RequestEnum_Command_GeneralActivityService, header)) return;
        RushLevelGiftDataManager* gifts = GameDataManager::shareManager()->getRushLevelGiftDataManager();
        // The order of the test matters: listResult is read after the decode has succeeded, so it
        // belongs to this reply. An unreadable reply and a refused one both fall through to the
        // toast.
        if (gifts->decodeRushLevelGiftIndex(std::move(content)) &&
            gifts->listResult == GeneralActivityEnum_GeneralActivityResultType_SUCCESS) {
            ScenesManager::shareManage()->showRushLevelGiftScene(); // replaces this card
            return;
        }
        showReasonToast(this, gifts->reason);
        return;
    }
    if (!connection->checkCommandForHeader(RequestEnum_Command_BossService, header)) return;
    BossDataManager* boss = GameDataManager::shareManager()->getBossDataManager();
    if (boss->decodeGetBossIndexData(std::move(content)) && boss->resultType == BossEnum_BossResultType_Success) {
        ScenesManager::shareManage()->showBossScene(); // replaces this card
        return;
    }
    showReasonToast(this, boss->failReason);
}

void BossIndexScene::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

bool BossIndexScene::touchBegan(engine::Touch* touch)
{
    m_TouchBegan = touch->getLocation();
    return true;
}

void BossIndexScene::touchEnded(engine::Touch* touch)
{
    // Written on each ended touch, so a tap resets an earlier swipe to None.
    m_LastSwipe = swipeOf(m_TouchBegan, touch->getLocation());
}

void BossIndexScene::onEnter()
{
    engine::Layer::onEnter();
    if (!m_TopMenu) m_TopMenu = TopMenuView::addTo(this);
    setZOrder(kCardZOrder);
}

void BossIndexScene::onExit()
{
    // A request may still be unanswered; without the removal its reply could call into a card that
    // has left the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& BossIndexScene::layoutBindings() const
{
    using T = BossIndexScene;
    // Built on the first call and shared by all cards, since it holds member pointers and not
    // addresses inside one card.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_BG", &T::m_BG)
                                  .member("m_Enter", &T::m_Enter)
                                  .control("onEnterPressed", &T::onEnterPressed);
    return table;
}

BossIndexSceneLoader* BossIndexSceneLoader::loader()
{
    return engine::createAutoreleased<BossIndexSceneLoader>();
}

BossIndexScene* BossIndexSceneLoader::load()
{
    return LayoutLoader::load<BossIndexScene>(loader());
}
