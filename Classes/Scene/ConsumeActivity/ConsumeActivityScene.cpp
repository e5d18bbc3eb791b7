/*
 * Fills the consume screen from entry 0 of the shared consume index: one table row per reward
 * tier, the countdown and the player's total. A row learns its tier from the select cursor in the
 * shared data, so the cursor is moved before a row is fetched. A ranking request notes its kind
 * before it is sent. The removal clears the navigator's pointer, the logic and the index together.
 */
#include "Scene/ConsumeActivity/ConsumeActivityScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "Business/ConsumeActivityBLL/ConsumeActivitySceneBLL.h"
#include "Data/ConsumeActivityDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Scene/ConsumeActivity/ConsumeActivitySceneItem.h"
#include "Scene/ConsumeActivity/ConsumeActivitySceneManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include "ConsumeActivityService.pb.h"
#include "responseheader.pb.h"

namespace {

const engine::Size kTierSize(456, 135);

ConsumeActivityDataManager& consume()
{
    return *GameDataManager::shareManager()->getConsumeActivityDataManager();
}

} // namespace

void ConsumeActivityScene::changeTime(float)
{
    ConsumeActivitySceneBLL::changeTime(m_ActivityTime, kTickStep);
}

void ConsumeActivityScene::onRankButton(engine::Ref*, unsigned int)
{
    // Set before the send, so the kind of request is on record by the time a reply can arrive.
    m_Pending = ConsumeActivity_Request_type::RankList;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendConsumeActivityRequest(
        this, ConsumeActivityEnum_ConsumeActivityRequestType_RANK_LIST, 0);
}

unsigned int ConsumeActivityScene::numberOfCellsInTableView(CUITableView*)
{
    // Without an index the table simply has no rows.
    ConsumeActivityIndexData* index = consume().getConsumeIndexAt(0);
    return index ? static_cast<unsigned int>(index->getTierCount()) : 0u;
}

engine::Size ConsumeActivityScene::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kTierSize;
}

CUITableViewCell* ConsumeActivityScene::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    // The row's updateMessage takes no index and reads this cursor instead. For idx 2 the cursor
    // becomes 2, and the row then stores 2 as its own tier.
    consume().setSelectItem(static_cast<int>(idx));
    return table->dequeueRowCell(ConsumeActivitySceneItemLoader::load,
                                 [](ConsumeActivitySceneItem* row) { row->updateMessage(); });
}

CUITableView* ConsumeActivityScene::makeTierTable()
{
    return ConsumeActivitySceneBLL::createChargeTableView(this, this, m_ContentBG);
}

void ConsumeActivityScene::showActivity()
{
    // The test for an existing menu keeps a repeated call from adding a second bar.
    if (m_Logic && !m_Logic->getTopMenu()) m_Logic->addTopActivityMenu(this);
    ConsumeActivitySceneBLL::updateSceneMessage(m_ChargeCount);
}

void ConsumeActivityScene::cleanup()
{
    ConsumeActivitySceneManager* navigator = ConsumeActivitySceneManager::shareManager();
    // The navigator remembers a new screen before it swaps out the old one, so an old screen must
    // not wipe a pointer that already names its successor.
    if (navigator->getConsumeActivityScene() == this) navigator->sendConsumeActivitySceneNULL();
    // The logic goes with the removal, not again with the destruction.
    m_Logic = nullptr;
    consume().releaseConsumeIndexList();
    engine::Layer::cleanup();
}

const engine::LayoutBindingTable& ConsumeActivityScene::layoutBindings() const
{
    using T = ConsumeActivityScene;
    // Built at the first call and shared by later instances, since it holds member pointers and no
    // object state.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_ActivityTime", &T::m_ActivityTime)
                                  .member("m_ChargeCount", &T::m_ChargeCount)
                                  .member("m_ContentBG", &T::m_ContentBG)
                                  .control("onRankButton", &T::onRankButton);
    return table;
}

ConsumeActivitySceneLoader* ConsumeActivitySceneLoader::loader()
{
    return engine::createAutoreleased<ConsumeActivitySceneLoader>();
}

ConsumeActivityScene* ConsumeActivitySceneLoader::load()
{
    return LayoutLoader::load<ConsumeActivityScene>(loader());
}
