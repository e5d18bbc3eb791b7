/*
 * Shows the damage award from three parts of the boss data and lets the player take it. Replies to
 * both the index request and the award request arrive in onBossReply, and m_PendingRequest tells
 * them apart. The button and the deadline are switched off in two places: on opening, when the
 * award is already taken, and after a successful take.
 */
#include "Scene/Boss/BossHarmAwardScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/BossData.h"
#include "Data/BossDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Scene/CommonItem/ReasonToast.h"

#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "BossService.pb.h"

namespace {

// A label the layout lacks is passed over, so its text is simply not shown.
void setText(engine::Label* label, const std::string& text)
{
    if (label) label->setString(text.c_str());
}

} // namespace

BossHarmAwardScene* BossHarmAwardScene::create()
{
    return engine::createAutoreleased<BossHarmAwardScene>();
}

void BossHarmAwardScene::fillViews()
{
    const BossFightResult& summary = *m_BossData->fightResult;
    const BossHarmAward& award = *m_BossData->harmAward;
    setText(m_HarmPerent, summary.harmProportion);
    setText(m_TotalHarm, std::to_string(m_BossData->userData->damage));
    setText(m_HarmPlace, placeText(summary.harmRank));
    if (m_DrawAwardButton) {
        // Set ahead for the disabled state, so that setEnabled(false) alone changes the caption,
        // both below and in onBossReply.
        m_DrawAwardButton->setTitleForState((textOf("yi") + textOf("ling_qu")).c_str(), engine::kControlStateDisabled);
    }
    setText(m_AttackCount, std::to_string(summary.attackCount));
    m_Goods->show(award.awardList);
    if (award.awardFlag != 0) {
        if (m_DrawAwardButton) m_DrawAwardButton->setEnabled(false);
        if (m_DrawDeadLineTips) m_DrawDeadLineTips->setVisible(false);
    }
    // Hiding the label above changed only its visibility, so the text can be set in either case.
    setText(m_DrawDeadLineTips, award.awardDeadLineDesc);
}

void BossHarmAwardScene::onDrawAwardPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // Marks the coming reply as the award's; with kIndex still set, onBossReply would read it as
    // the index.
    m_PendingRequest = kOwnRequest;
    ScenesManager::shareManage()->showLoading("Loading...");
    HttpConnectManager::shareConnectManager()->sendTakeBossHarmAwardRequest(this);
}

void BossHarmAwardScene::onBossReply(std::string content)
{
    // This branch must return, because content has been moved from and the award decoding below
    // would get a spent string.
    if (m_PendingRequest == kIndex) {
        onIndexReply(std::move(content));
        return;
    }
    // Decoding comes first, as the result type and the reason are then read from the boss data.
    // When it fails, the button stays as it was and no toast appears.
    if (!m_BossData->decodeGetHarmAward(std::move(content))) return;
    if (m_BossData->resultType == BossEnum_BossResultType_Success) {
        if (m_DrawAwardButton) m_DrawAwardButton->setEnabled(false);
        if (m_DrawDeadLineTips) m_DrawDeadLineTips->setVisible(false);
    }
    showReasonToast(this, m_BossData->failReason);
}

const engine::LayoutBindingTable& BossHarmAwardScene::layoutBindings() const
{
    using T = BossHarmAwardScene;
    static const auto table = bindShared(engine::LayoutBindings<T>())
                                  .member("m_DrawAwardButton", &T::m_DrawAwardButton)
                                  .member("m_TotalHarm", &T::m_TotalHarm)
                                  .member("m_HarmPerent", &T::m_HarmPerent)
                                  .member("m_HarmPlace", &T::m_HarmPlace)
                                  .member("m_DrawDeadLineTips", &T::m_DrawDeadLineTips)
                                  .control("onDrawAwardPressed", &T::onDrawAwardPressed);
    return table;
}

BossHarmAwardSceneLoader* BossHarmAwardSceneLoader::loader()
{
    return engine::createAutoreleased<BossHarmAwardSceneLoader>();
}

BossHarmAwardScene* BossHarmAwardSceneLoader::load()
{
    return LayoutLoader::load<BossHarmAwardScene>(loader());
}
