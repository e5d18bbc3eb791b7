/*
 * Fills the end-of-fight screen from the boss data's fight result and answers its two buttons.
 * Continue asks for the boss index, whose reply comes back through onBossReply. Replay hands the
 * fight's battles to the battle scene with a call-back that opens a result screen again.
 */
#include "Scene/Boss/BossFightResultScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/BossData.h"
#include "Data/BossDataManager.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "battleService.pb.h"

#include <vector>

BossFightResultScene* BossFightResultScene::create()
{
    return engine::createAutoreleased<BossFightResultScene>();
}

void BossFightResultScene::fillViews()
{
    // The fight result must be there before the views are filled: it is dereferenced unchecked, as
    // is m_Goods. Only the labels may be missing.
    const BossFightResult& fight = *m_BossData->fightResult;
    if (m_CurrentHarm) m_CurrentHarm->setString(std::to_string(fight.totalHarm).c_str());
    if (m_CurrentRank) m_CurrentRank->setString(placeText(fight.harmRank).c_str());
    if (m_AttackCount) m_AttackCount->setString(std::to_string(fight.attackCount).c_str());
    m_Goods->show(fight.awardList);
}

void BossFightResultScene::onContinuePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    askForBossIndex();
}

void BossFightResultScene::onReplayPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager* navigator = ScenesManager::shareManage();
    // A copy, so the call below does not depend on the boss data keeping its fight result.
    const std::vector<Battle> battles = m_BossData->fightResult->battles;
    // The call-back's target is the navigator, not this screen, which is gone by the time the
    // playback ends.
    navigator->showBattleScene(battles, navigator, engine::callFuncSelector(&ScenesManager::showBossFightResultScene), 0);
    MusicUtil::shareManager()->setArena();
}

void BossFightResultScene::onBossReply(std::string content)
{
    onIndexReply(std::move(content));
}

const engine::LayoutBindingTable& BossFightResultScene::layoutBindings() const
{
    using T = BossFightResultScene;
    // Built on the first call and then shared by all instances. Members used above but not listed,
    // such as m_AttackCount, are inherited.
    static const auto table = bindShared(engine::LayoutBindings<T>())
                                  .member("m_ContinueButton", &T::m_ContinueButton)
                                  .member("m_ReplayButton", &T::m_ReplayButton)
                                  .member("m_CurrentRank", &T::m_CurrentRank)
                                  .member("m_CurrentHarm", &T::m_CurrentHarm)
                                  .control("onContinuePressed", &T::onContinuePressed)
                                  .control("onReplayPressed", &T::onReplayPressed);
    return table;
}

BossFightResultSceneLoader* BossFightResultSceneLoader::loader()
{
    return engine::createAutoreleased<BossFightResultSceneLoader>();
}

BossFightResultScene* BossFightResultSceneLoader::load()
{
    return LayoutLoader::load<BossFightResultScene>(loader());
}
