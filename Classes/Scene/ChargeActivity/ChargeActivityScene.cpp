/*
 * Runs the recharge screen. The rank button, the recharge button and a touched tier all end in
 * send, which records the kind of request, raises the loading overlay and asks the server with
 * this screen as the receiver. The table keeps no tiers of its own: count and selection are read
 * from entry 0 of the shared index at each call, so they follow the data. Nodes named in the
 * layout land in two holder objects, which must exist before the layout is bound and are dropped
 * together with the index when the screen is left.
 */
#include "Scene/ChargeActivity/ChargeActivityScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "Business/ChargeActivityBLL/ChargeActivitySceneBLL.h"
#include "Business/ChargeActivityBLL/ChargeActivitySceneLabelObject.h"
#include "Data/ChargeActivityDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/ChargeActivity/ChargeActivitySceneManager.h"
#include "Scene/ChargeActivity/ChargeActivityScenePart.h"
#include "Scene/ChargeActivity/ChargeActivityShared.h"
#include "Scene/CommonItem/ReasonToast.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include "RechargeActivity.pb.h"
#include "responseheader.pb.h"

namespace {

const engine::Size kTierSize(120, 155);

ChargeActivityDataManager& recharge()
{
    return *GameDataManager::shareManager()->getChargeActivityDataManager();
}

} // namespace

bool ChargeActivityScene::init()
{
    // Both holders are made before the base init because the member bindings write through them,
    // and showActivity hands m_Labels to the logic.
    m_Labels = ChargeActivitySceneLabelObject::create();
    m_Frames = ChargeActivitySceneScale9SpriteObject::create();
    return ActivityScreenWith::init();
}

void ChargeActivityScene::showPopView(const std::string& text)
{
    showReasonToast(this, text);
}

void ChargeActivityScene::changeTime(float)
{
    // The measured time is ignored: every call counts as one kTickStep, so the countdown is only
    // as exact as the interval at which this is called.
    ChargeActivitySceneBLL::changeTime(m_Labels, kTickStep);
}

void ChargeActivityScene::onRankButton(engine::Ref*, unsigned int)
{
    send(RequestType::Rank);
}

void ChargeActivityScene::onGoToChargeButton(engine::Ref*, unsigned int)
{
    send(RequestType::ChargeList);
}

void ChargeActivityScene::onActivityDescMenu(engine::Ref*)
{
    ChargeActivitySceneBLL::showMessageTipsScene();
}

void ChargeActivityScene::send(RequestType pending)
{
    // Set before the request goes out, so the kind is already known when the reply arrives. A
    // later send overwrites it.
    m_Pending = pending;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    switch (pending) {
    case RequestType::Rank:
        // The ranking concerns no single tier, so the last argument is 0.
        connection->sendReChargeActivityRequest(this, RechargeActivityEnum_RechargeActivityRequestType_RANK_LIST, 0);
        break;
    case RequestType::ChargeList: connection->sendChargeListRequest(this); break;
    case RequestType::Contents: {
        // A tier is named to the server by its recharge threshold, not by its position: if
        // position 2 asks for 500, the request carries 500. The value falls back to 0 when the
        // index or the tier cannot be found.
        ChargeActivityIndexData* index = recharge().getReChargeIndexAt(0);
        ChargeActivityGiftData* tier = index ? index->getTierAt(m_SelectGiftItem) : nullptr;
        connection->sendReChargeActivityRequest(this, RechargeActivityEnum_RechargeActivityRequestType_GIFT_DETAILS,
                                                tier ? tier->rechargeThreshold : 0);
        break;
    }
    // This screen passes only the three kinds above; a draw is sent by the tier row itself.
    default: break;
    }
}

unsigned int ChargeActivityScene::numberOfCellsInTableView(CUITableView*)
{
    ChargeActivityIndexData* index = recharge().getReChargeIndexAt(0);
    // Without an index the table is simply empty.
    return index ? static_cast<unsigned int>(index->getTierCount()) : 0u;
}

engine::Size ChargeActivityScene::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kTierSize;
}

CUITableViewCell* ChargeActivityScene::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int position = static_cast<int>(idx);
    // A recycled row still shows its former tier until updateMessage runs, so each row handed out
    // has to pass through the filler. The position is captured by value.
    return table->dequeueRowCell(ChargeActivityScenePartLoader::load,
                                 [position](ChargeActivityScenePart* row) { row->updateMessage(position); });
}

CUITableView* ChargeActivityScene::makeTierTable()
{
    return ChargeActivitySceneBLL::createChargeTableView(this, this);
}

void ChargeActivityScene::showActivity()
{
    ChargeActivitySceneBLL::updateMessage(m_Labels);
    if (m_Logic) m_Logic->addTopActivityMenu(this);
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

void ChargeActivityScene::onTierTouched(int position)
{
    ChargeActivityIndexData* index = recharge().getReChargeIndexAt(0);
    // A position without a tier is dropped before anything changes, so the previous selection
    // stays and no overlay appears.
    if (!index || !index->getTierAt(position)) return;
    // Has to precede send, which reads m_SelectGiftItem to find the threshold.
    m_SelectGiftItem = position;
    send(RequestType::Contents);
}

void ChargeActivityScene::leaveActivity()
{
    // What the screen held goes with its leaving, not again with its destruction.
    m_Labels = nullptr;
    m_Frames = nullptr;
    m_Logic = nullptr;
    recharge().releaseReChargeIndexList();
    ChargeActivitySceneManager* navigator = ChargeActivitySceneManager::shareManager();
    // Cleared only if the navigator still points here. When a new screen is opened over an old
    // one, the navigator already holds the new one by the time the old one is replaced, and that
    // pointer must survive.
    if (navigator->getChargeActivityScene() == this) navigator->setChargeActivitySceneNULL();
}

const engine::LayoutBindingTable& ChargeActivityScene::layoutBindings() const
{
    using T = ChargeActivityScene;
    using L = ChargeActivitySceneLabelObject;
    using F = ChargeActivitySceneScale9SpriteObject;
    // Built on the first call and shared by all instances, which works because it holds member
    // pointers and not addresses of one object. The strings are the names used in the layout, so
    // renaming a field must leave its string alone.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_ActivityTime", &T::m_Labels, &L::m_ActivityTime)
                                  .member("m_ChargeCount", &T::m_Labels, &L::m_ChargeCount)
                                  .member("m_ContentBG", &T::m_Frames, &F::m_ContentBG)
                                  .control("onRankButton", &T::onRankButton)
                                  .control("onGoToChargeButton", &T::onGoToChargeButton)
                                  .menu("onActivityDescMenu", &T::onActivityDescMenu);
    return table;
}

ChargeActivitySceneLoader* ChargeActivitySceneLoader::loader()
{
    return engine::createAutoreleased<ChargeActivitySceneLoader>();
}

ChargeActivityScene* ChargeActivitySceneLoader::load()
{
    return LayoutLoader::load<ChargeActivityScene>(loader());
}
