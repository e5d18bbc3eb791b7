/*
 * Runs the arena's entry card from a press of Enter to the switch of scene. Enter raises the
 * loading overlay and sends the index request with this card as receiver. The reply is checked,
 * decoded into the shared arena data and judged there, so the card keeps no copy of the result.
 * Entering the channel registers the card for replies, and the player guide is checked one
 * scheduler tick after it is asked for.
 */
#include "Scene/Arena/ArenaMainScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/ArenaData.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Common/ArenaTopView.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"

#include "ArenaService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"


namespace {

constexpr int kArenaGuide = 7;
constexpr int kEnterGuideStep = 3;

} // namespace

ArenaMainScene* ArenaMainScene::create()
{
    return engine::createAutoreleased<ArenaMainScene>();
}

void ArenaMainScene::onEnterPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("Loading ... ");
    HttpConnectManager::shareConnectManager()->sendArenaRequest(ArenaEnum_ArenaRequestType_INDEX, this);
}

void ArenaMainScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    // The overlay is already gone by now, so a reply that belongs to another service or does not
    // decode still leaves the card usable.
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_ArenaService, header)) return;
    GameDataManager* hub = GameDataManager::shareManager();
    if (!hub->decodeArenaData(content)) return;
    const ArenaData& arena = *hub->getArenaData();
    if (arena.resultType != ArenaEnum_ArenaResultType_Success) {
        PopTipsView::showPopMessage(this, arena.failReason.c_str());
        return;
    }
    ScenesManager::shareManage()->showArenaScene(); // replaces this card
}

void ArenaMainScene::checkPlayerGuideInTheFuture()
{
    // Touch stays off until checkPlayerGuide has run, so the player cannot press Enter before the
    // guide has had its chance to cover the card.
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&ArenaMainScene::checkPlayerGuide), 0.0f);
}

void ArenaMainScene::checkPlayerGuide(float)
{
    const UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    if (player.guideType == kArenaGuide && player.guideStep == kEnterGuideStep && m_Enter) {
        PlayerGuideManager::shareManage()->newShowActionGuide(m_Enter, false);
        PlayerGuideManager::updateGuideData();
    }
    // Runs whether or not a guide was shown, since it undoes the switch-off made when the check
    // was scheduled.
    setTouchEnabled(true);
}

void ArenaMainScene::onChannelSwipe(float dx)
{
    MusicUtil::shareManager()->playTouchEffect();
    // To the right, the duel's entry screen replaces this card; to the left only the sound.
    if (dx > 0) ScenesManager::shareManage()->showMatchMagicalMainScene();
}

int ArenaMainScene::channel() const
{
    return ArenaTopView::kArenaChannel;
}

void ArenaMainScene::onEnterChannel()
{
    GameDataManager::shareManager()->getArenaData()->cleanRankUserData();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

ArenaMainSceneLoader* ArenaMainSceneLoader::loader()
{
    return engine::createAutoreleased<ArenaMainSceneLoader>();
}

ArenaMainScene* ArenaMainSceneLoader::load()
{
    return LayoutLoader::load<ArenaMainScene>(loader());
}
