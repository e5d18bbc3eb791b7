/*
 * Shows one reward tier as a table row and sends the request to draw it. updateMessage ties the
 * row to a position, and the draw button looks the tier up again at that position, so no tier
 * pointer outlives a call. While on stage the row is registered as a receiver of replies. A reply
 * goes, with the pending kind, to the row's own logic, while the navigator briefly names this row
 * as the current one.
 */
#include "Scene/ChargeActivity/ChargeActivityScenePart.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Business/ChargeActivityBLL/ChargeActivitySceneBLL.h"
#include "Data/ChargeActivityDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/ChargeActivity/ChargeActivitySceneManager.h"
#include "Scene/CommonItem/PopTipsView.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "RechargeActivity.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kRowButtonPriority = -129;

ChargeActivityGiftData* tierAt(int position)
{
    ChargeActivityIndexData* index = GameDataManager::shareManager()->getChargeActivityDataManager()->getReChargeIndexAt(0);
    // Null stands for both cases, no index loaded and no tier at the position, so callers need a
    // single check.
    return index ? index->getTierAt(position) : nullptr;
}

} // namespace

ChargeActivityScenePart* ChargeActivityScenePart::create()
{
    return engine::createAutoreleased<ChargeActivityScenePart>();
}

bool ChargeActivityScenePart::init()
{
    if (!engine::Node::init()) return false;
    m_Logic = ChargeActivitySceneBLL::create();
    // Loading has to fail without the logic, because the reply handler uses m_Logic unchecked.
    return m_Logic.get() != nullptr;
}

void ChargeActivityScenePart::updateMessage(int position)
{
    ChargeActivityGiftData* tier = tierAt(position);
    // Nothing is touched for an unknown position, not even m_SelectIndex, so the picture and the
    // tier the button would draw still belong together.
    if (!tier) return;
    // The sprite made here only lends its frame; m_GiftPic remains the node placed by the layout.
    if (m_GiftPic) m_GiftPic->setDisplayFrame(ToolsUtil::createSpriteFromPng(tier->spriteId)->displayFrame());
    if (m_Count) m_Count->setString(ToolsUtil::convertNumberToUnit(tier->rechargeThreshold).c_str());
    m_SelectIndex = position;
    // Both buttons are set each time, as a recycled row may come from a tier in the other state.
    // Exactly one is shown: drawn = true gives the mark, false the draw button.
    if (m_OnAlreadyGetButton) m_OnAlreadyGetButton->setVisible(tier->drawn);
    if (m_OnGetGiftButton) m_OnGetGiftButton->setVisible(!tier->drawn);
}

void ChargeActivityScenePart::onGetGiftButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ChargeActivityGiftData* tier = tierAt(m_SelectIndex);
    // The index may have been released since the row was filled. Returning before showLoading
    // keeps the overlay from appearing with no request behind it.
    if (!tier) return;
    m_Pending = RequestType::Draw;
    ScenesManager::shareManage()->showLoading("");
    // The threshold identifies the tier to the server, as in the screen's contents request; the
    // row's position is not sent.
    HttpConnectManager::shareConnectManager()->sendReChargeActivityRequest(
        this, RechargeActivityEnum_RechargeActivityRequestType_DRAW_GIFT, tier->rechargeThreshold);
}

void ChargeActivityScenePart::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ChargeActivitySceneManager* navigator = ChargeActivitySceneManager::shareManager();
    // The navigator must hold this row before the logic runs, as the next call reads it back from
    // there.
    navigator->setChargeActivityScenePart(this);
    m_Logic->onExecuteScenePartHttpReceiveData(navigator->getChargeActivityScenePart(), m_Pending, header,
                                               std::move(content));
    // Cleared straight after handling, so the navigator's raw pointer does not outlast the row.
    navigator->setChargeActivityScenePart(nullptr);
}

void ChargeActivityScenePart::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void ChargeActivityScenePart::onEnter()
{
    engine::Node::onEnter();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

void ChargeActivityScenePart::onExit()
{
    // Mirrors onEnter in reverse: the row stops receiving replies before the base class takes it
    // off the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Node::onExit();
}

void ChargeActivityScenePart::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // Done after loading and not in init, since the button comes from the layout bindings.
    if (m_OnGetGiftButton) m_OnGetGiftButton->setTouchPriority(kRowButtonPriority);
}

const engine::LayoutBindingTable& ChargeActivityScenePart::layoutBindings() const
{
    using T = ChargeActivityScenePart;
    // One table serves all rows. Only the draw button has a handler; the already-taken mark is
    // bound just so that it can be shown or hidden.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_GiftPic", &T::m_GiftPic)
                                  .member("m_Count", &T::m_Count)
                                  .member("m_ContentBG", &T::m_ContentBG)
                                  .member("m_OnGetGiftButton", &T::m_OnGetGiftButton)
                                  .member("m_OnAlreadyGetButton", &T::m_OnAlreadyGetButton)
                                  .control("onGetGiftButton", &T::onGetGiftButton);
    return table;
}

ChargeActivityScenePartLoader* ChargeActivityScenePartLoader::loader()
{
    return engine::createAutoreleased<ChargeActivityScenePartLoader>();
}

ChargeActivityScenePart* ChargeActivityScenePartLoader::load()
{
    return LayoutLoader::load<ChargeActivityScenePart>(loader());
}
