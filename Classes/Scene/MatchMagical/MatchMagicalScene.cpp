/*
 * Turns a press on Enter into a random opponent list. The press is put off to the scheduler, the
 * request then goes out with this screen as its receiver, and the reply is decoded into the shared
 * duel data. Only a success result moves on to the list screen, which reads the same data. The
 * guide check is put off the same way, and leaving cancels both.
 */
#include "Scene/MatchMagical/MatchMagicalScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/MatchData.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Scene/Common/ArenaTopView.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"

#include "MatchService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"


namespace {

constexpr int kEnterGuideStep = 20;
// The arena guide starts here by pointing at the bar's arena icon.
constexpr int kArenaGuide = 7;
constexpr int kArenaIconGuideStep = 2;
constexpr float kArenaIconHoleSide = 120.0f;
const engine::Point kArenaIconHole(115.0f, 575.0f);

} // namespace

MatchMagicalScene* MatchMagicalScene::create()
{
    return engine::createAutoreleased<MatchMagicalScene>();
}

bool MatchMagicalScene::init()
{
    if (!ArenaChannelEntry::init()) return false;
    m_MatchData = GameDataManager::shareManager()->getMatchData();
    return true;
}

void MatchMagicalScene::onEnterPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    scheduleOnce(engine::scheduleSelector(&MatchMagicalScene::exeMatchMagicalCmd), 0.0f);
}

void MatchMagicalScene::exeMatchMagicalCmd(float)
{
    unschedule(engine::scheduleSelector(&MatchMagicalScene::exeMatchMagicalCmd));
    ScenesManager::shareManage()->showLoading("Loading ... ");
    // The list kind is kept in the shared duel data as well as sent: the result pop-up's confirm
    // button reads it there to ask for the same kind again.
    m_MatchData->matchRequestType = MatchEnum_MatchRequestType_MATCH_RANDOM_INDEX;
    HttpConnectManager::shareConnectManager()->sendMatchRequest(MatchEnum_MatchRequestType_MATCH_RANDOM_INDEX, this);
}

void MatchMagicalScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Comes before the checks below, because each of them may return and would otherwise leave the
    // loading cover up.
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MatchService, header)) return;
    // The result is read only after decoding succeeded. The content is moved into the decoder and
    // must not be used after this line.
    if (!m_MatchData->decodeMatchProtoData(std::move(content))) return;
    const MatchFightResult& outcome = *m_MatchData->fightResult;
    if (outcome.resultType != MatchEnum_MatchResultType_Success) {
        PopTipsView::showPopMessage(this, outcome.failReason.c_str());
        return;
    }
    ScenesManager::shareManage()->showMatchMagicalScene(); // replaces this screen
}

void MatchMagicalScene::checkPlayerGuideInTheFuture()
{
    scheduleOnce(engine::scheduleSelector(&MatchMagicalScene::checkPlayerGuide), 0.0f);
}

void MatchMagicalScene::checkPlayerGuide(float)
{
    const UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    if (player.guideType == 0) {
        PlayerGuideManager::showNextOrSavedStep([this](int step) { return checkPlayerGuideStep(step); });
    }
    // This guide is tied to one exact step and does not go through checkPlayerGuideStep, so it
    // updates the guide data itself once the hole is shown.
    if (player.guideType == kArenaGuide && player.guideStep == kArenaIconGuideStep) {
        PlayerGuideManager::shareManage()->newShowActionGuide(kArenaIconHoleSide, kArenaIconHoleSide, kArenaIconHole, false);
        PlayerGuideManager::updateGuideData();
    }
}

// Answers true only when a hole was shown. Any step but 20, or a layout without the Enter button,
// gives false and shows nothing.
bool MatchMagicalScene::checkPlayerGuideStep(int step)
{
    if (step != kEnterGuideStep || !m_Enter) return false;
    PlayerGuideManager::shareManage()->newShowActionGuide(m_Enter, false);
    return true;
}

void MatchMagicalScene::onChannelSwipe(float dx)
{
    // A negative dx is a move to the left: -80 goes on to the arena, while 0 or 80 returns before
    // the sound plays.
    if (dx >= 0) return;
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showArenaMainScene(); // replaces this screen
}

int MatchMagicalScene::channel() const
{
    return ArenaTopView::kDuelChannel;
}

void MatchMagicalScene::onExit()
{
    // Leaving in the same frame as a press on Enter therefore sends no request.
    unschedule(engine::scheduleSelector(&MatchMagicalScene::exeMatchMagicalCmd));
    unschedule(engine::scheduleSelector(&MatchMagicalScene::checkPlayerGuide));
    ArenaChannelEntry::onExit();
}

MatchMagicalSceneLoader* MatchMagicalSceneLoader::loader()
{
    return engine::createAutoreleased<MatchMagicalSceneLoader>();
}

MatchMagicalScene* MatchMagicalSceneLoader::load()
{
    return LayoutLoader::load<MatchMagicalScene>(loader());
}
