/*
 * Shows one reward tier and asks for its award. A refresh copies the tier index from the shared
 * cursor, then fills the goods strip, the texts and the buttons for it. Pressing the button puts
 * this row in the navigator's slot, points the cursor back at its tier and sends the request. The
 * slot is given up on an error and when the row leaves, but only while it still names this row.
 */
#include "Scene/ConsumeActivity/ConsumeActivitySceneItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "Business/ConsumeActivityBLL/ConsumeActivitySceneBLL.h"
#include "Data/ConsumeActivityDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/ConsumeActivity/ConsumeActivityScenePart.h"
#include "Scene/ConsumeActivity/ConsumeActivitySceneManager.h"

#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

#include "ConsumeActivityService.pb.h"
#include "responseheader.pb.h"

namespace {

ConsumeActivityDataManager& consume()
{
    return *GameDataManager::shareManager()->getConsumeActivityDataManager();
}

} // namespace

ConsumeActivitySceneItem* ConsumeActivitySceneItem::create()
{
    return engine::createAutoreleased<ConsumeActivitySceneItem>();
}

bool ConsumeActivitySceneItem::init()
{
    if (!engine::Node::init()) return false;
    m_Logic = ConsumeActivitySceneBLL::create();
    // A row without its logic fails to initialise, which is why the reply handler uses m_Logic
    // without a null test.
    return m_Logic.get() != nullptr;
}

void ConsumeActivitySceneItem::updateMessage()
{
    // Kept as a copy because other rows move the shared cursor; a later press must still find this
    // row's tier.
    m_TierIndex = consume().getSelectItem();
    // A recycled row keeps its strip and just points it at the new tier.
    if (m_Strip) {
        m_Strip->updateMessage(m_TierIndex);
    } else if ((m_Strip = ConsumeActivityScenePart::create())) {
        // The table has to exist before the strip's updateMessage, which stops early without one
        // and would show no goods.
        m_Strip->initTableView(m_ContentBG);
        m_Strip->setAnchorPoint(engine::Point(0, 0));
        // The strip takes the frame's position while its table got the negated position as offset.
        // With a frame at (20, 10), the strip stands at (20, 10) and the offset is (-20, -10).
        if (m_ContentBG) m_Strip->setPosition(m_ContentBG->getPosition());
        m_Strip->updateMessage(m_TierIndex);
        addChild(m_Strip);
    }
    ConsumeActivitySceneBLL::updateSceneItemMessage(m_TierIndex, m_Condition, m_Progress);
    changeButtonStatue();
}

void ConsumeActivitySceneItem::changeButtonStatue()
{
    ConsumeActivitySceneBLL::changeItemButtonStatue(m_TierIndex, m_OnGetGiftButton, m_OnAlreadyGetButton);
}

void ConsumeActivitySceneItem::onGetGiftButton(engine::Ref*, unsigned int)
{
    ConsumeActivityIndexData* index = consume().getConsumeIndexAt(0);
    // The index may be gone or shorter than this row's tier; then nothing is sent and no overlay
    // appears.
    ChargeActivityGiftData* tier = index ? index->getTierAt(m_TierIndex) : nullptr;
    if (!tier) return;
    // Registered before the send, so the navigator's changeItemButtonStatue can reach this row's
    // buttons.
    ConsumeActivitySceneManager::shareManager()->setConsumeActivitySceneItem(this);
    // The cursor may have moved to another tier since this row was filled.
    consume().setSelectItem(m_TierIndex);
    m_Pending = ConsumeActivity_Request_type::TierAward;
    ScenesManager::shareManage()->showLoading("");
    // The request names the tier by its consume threshold, not by its place in the list.
    HttpConnectManager::shareConnectManager()->sendConsumeActivityRequest(
        this, ConsumeActivityEnum_ConsumeActivityRequestType_DRAW_AWARD, tier->consumeThreshold);
}

void ConsumeActivitySceneItem::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    m_Logic->onExecuteSceneHttpReceiveData(this, m_Pending, header, std::move(content));
}

void ConsumeActivitySceneItem::onExecuteHttpError(int, const char* text)
{
    ConsumeActivitySceneManager* navigator = ConsumeActivitySceneManager::shareManager();
    // Another row may have taken the slot since, and its claim must survive this row's error.
    if (navigator->getConsumeActivitySceneItem() == this) navigator->setConsumeActivitySceneItem(nullptr);
    PopTipsView::showFailure(this, text);
}

void ConsumeActivitySceneItem::onExit()
{
    // Ends the row's role as a receiver, so that a late reply is not delivered to a row that has
    // left.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    // A row leaving before its award's reply must not be reached through the navigator.
    ConsumeActivitySceneManager* navigator = ConsumeActivitySceneManager::shareManager();
    if (navigator->getConsumeActivitySceneItem() == this) navigator->setConsumeActivitySceneItem(nullptr);
    engine::Node::onExit();
}

const engine::LayoutBindingTable& ConsumeActivitySceneItem::layoutBindings() const
{
    using T = ConsumeActivitySceneItem;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_ContentBG", &T::m_ContentBG)
                                  .member("m_Condition", &T::m_Condition)
                                  .member("m_Progress", &T::m_Progress)
                                  .member("m_OnGetGiftButton", &T::m_OnGetGiftButton)
                                  .member("m_OnAlreadyGetButton", &T::m_OnAlreadyGetButton)
                                  .control("onGetGiftButton", &T::onGetGiftButton);
    return table;
}

ConsumeActivitySceneItemLoader* ConsumeActivitySceneItemLoader::loader()
{
    return engine::createAutoreleased<ConsumeActivitySceneItemLoader>();
}

ConsumeActivitySceneItem* ConsumeActivitySceneItemLoader::load()
{
    return LayoutLoader::load<ConsumeActivitySceneItem>(loader());
}
