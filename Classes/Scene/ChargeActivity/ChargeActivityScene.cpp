#include "Scene/ChargeActivity/ChargeActivityScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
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
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/ReasonToast.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include "RechargeActivity.pb.h"
#include "responseheader.pb.h"

namespace {

const engine::Size kTierSize(120, 155);
constexpr float kTickSeconds = 1.0f;
constexpr std::int64_t kTickStep = 1000;

ChargeActivityDataManager& recharge()
{
    return *GameDataManager::shareManager()->getChargeActivityDataManager();
}

} // namespace

ChargeActivityScene* ChargeActivityScene::create()
{
    return engine::createAutoreleased<ChargeActivityScene>();
}

bool ChargeActivityScene::init()
{
    if (!engine::Layer::init()) return false;
    m_Labels = ChargeActivitySceneLabelObject::create();
    m_Frames = ChargeActivitySceneScale9SpriteObject::create();
    m_Logic = ChargeActivitySceneBLL::create();
    return m_Logic.get() != nullptr;
}

void ChargeActivityScene::showPopView(const std::string& text)
{
    showReasonToast(this, text);
}

void ChargeActivityScene::changeTime(float)
{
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
    m_Pending = pending;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    switch (pending) {
    case RequestType::Rank:
        connection->sendReChargeActivityRequest(this, RechargeActivityEnum_RechargeActivityRequestType_RANK_LIST, 0);
        break;
    case RequestType::ChargeList: connection->sendChargeListRequest(this); break;
    case RequestType::Contents: {
        ChargeActivityIndexData* index = recharge().getReChargeIndexAt(0);
        ChargeActivityGiftData* tier = index ? index->getTierAt(m_SelectGiftItem) : nullptr;
        connection->sendReChargeActivityRequest(this, RechargeActivityEnum_RechargeActivityRequestType_GIFT_DETAILS,
                                                tier ? tier->rechargeThreshold : 0);
        break;
    }
    default: break;
    }
}

void ChargeActivityScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // The logic may replace this screen: it is kept alive through the call.
    engine::Retained<ChargeActivitySceneBLL> logic;
    logic = m_Logic.get();
    if (logic) logic->onExecuteSceneHttpReceiveData(this, m_Pending, header, std::move(content));
}

void ChargeActivityScene::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

unsigned int ChargeActivityScene::numberOfCellsInTableView(CUITableView*)
{
    ChargeActivityIndexData* index = recharge().getReChargeIndexAt(0);
    return index ? static_cast<unsigned int>(index->getTierCount()) : 0u;
}

engine::Size ChargeActivityScene::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kTierSize;
}

CUITableViewCell* ChargeActivityScene::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int position = static_cast<int>(idx);
    return table->dequeueRowCell(ChargeActivityScenePartLoader::load,
                                 [position](ChargeActivityScenePart* row) { row->updateMessage(position); });
}

void ChargeActivityScene::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    MusicUtil::shareManager()->playTouchEffect();
    ChargeActivityIndexData* index = recharge().getReChargeIndexAt(0);
    const int position = static_cast<int>(cell->getIdx());
    if (!index || !index->getTierAt(position)) return;
    m_SelectGiftItem = position;
    send(RequestType::Contents);
}

void ChargeActivityScene::onEnter()
{
    engine::Layer::onEnter();
    if (!m_Table) {
        m_Table = ChargeActivitySceneBLL::createChargeTableView(this, this);
        if (m_Table) addChild(m_Table);
    }
    ChargeActivitySceneBLL::updateMessage(m_Labels);
    if (m_Logic) m_Logic->addTopActivityMenu(this);
    schedule(engine::scheduleSelector(&ChargeActivityScene::changeTime), kTickSeconds);
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

void ChargeActivityScene::onExit()
{
    unschedule(engine::scheduleSelector(&ChargeActivityScene::changeTime));
    // What the screen held goes with its leaving, not again with its destruction.
    m_Labels = nullptr;
    m_Frames = nullptr;
    m_Logic = nullptr;
    recharge().releaseReChargeIndexList();
    ChargeActivitySceneManager* navigator = ChargeActivitySceneManager::shareManager();
    if (navigator->getChargeActivityScene() == this) navigator->setChargeActivitySceneNULL();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& ChargeActivityScene::layoutBindings() const
{
    using T = ChargeActivityScene;
    using L = ChargeActivitySceneLabelObject;
    using F = ChargeActivitySceneScale9SpriteObject;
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
