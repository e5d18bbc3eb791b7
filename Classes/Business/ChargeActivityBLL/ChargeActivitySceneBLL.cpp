#include "Business/ChargeActivityBLL/ChargeActivitySceneBLL.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/ScenesManager.h"
#include "Business/ChargeActivityBLL/ChargeActivitySceneLabelObject.h"
#include "Data/ChargeActivityDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/ServiceReply.h"
#include "Net/HttpConnectManager.h"
#include "Scene/ChargeActivity/ChargeActivityRank.h"
#include "Scene/ChargeActivity/ChargeActivitySceneManager.h"
#include "Scene/ChargeActivity/ChargeActivityScenePart.h"
#include "Scene/ChargeActivity/ChargeActivityScenePartMsg.h"
#include "Scene/ChargeActivity/ChargeActivityShared.h"
#include "Scene/Common/MessageTipsScene.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/CommonItem/ReasonToast.h"
#include "Scene/UI/CUITableView.h"

#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include "ChargeService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <algorithm>

namespace {

constexpr int kScreenZOrder = 99;
constexpr std::int64_t kNothingLeft = 10;
constexpr float kGiftTableShift = 10.0f;
constexpr const char* kDescTitle = "活动说明";
constexpr const char* kDrawnToast = "领取成功";

ChargeActivityDataManager& recharge()
{
    return *GameDataManager::shareManager()->getChargeActivityDataManager();
}

ChargeActivitySceneManager& navigator()
{
    return *ChargeActivitySceneManager::shareManager();
}

bool isCommand(RequestEnum_Command command, const ResponseHeader& header)
{
    return HttpConnectManager::shareConnectManager()->checkCommandForHeader(command, header);
}

} // namespace

ChargeActivitySceneBLL* ChargeActivitySceneBLL::create()
{
    return engine::createAutoreleased<ChargeActivitySceneBLL>();
}

CUITableView* ChargeActivitySceneBLL::createChargeTableView(CUITableViewDataSource* dataSource,
                                                           CUITableViewDelegate* delegate)
{
    ChargeActivitySceneScale9SpriteObject* frames = navigator().getChargeActivitySceneScale9SpriteObject();
    return createTableOverFrame(frames ? frames->m_ContentBG.get() : nullptr, dataSource, delegate,
                     kCUIScrollViewDirectionHorizontal, engine::Point(0, 0));
}

void ChargeActivitySceneBLL::addTopActivityMenu(engine::Node* layer)
{
    m_TopMenu = TopMenuView::addTo(layer);
    layer->setZOrder(kScreenZOrder);
}

void ChargeActivitySceneBLL::updateMessage(ChargeActivitySceneLabelObject* labels)
{
    ChargeActivityIndexData* index = recharge().getReChargeIndexAt(0);
    if (!index || !labels) return;
    if (labels->m_ChargeCount) labels->m_ChargeCount->setString(std::to_string(index->ownStanding->rechargeTotal).c_str());
    if (labels->m_ActivityTime) labels->m_ActivityTime->setString(getChinaTime(index->countdown).c_str());
}

std::string ChargeActivitySceneBLL::getChinaTime(std::int64_t milliseconds)
{
    DataInfoFile* texts = GameDataManager::shareManager()->getDataInfo();
    // A count already past its end shows zeros.
    const std::int64_t seconds = std::max<std::int64_t>(0, milliseconds / 1000);
    const std::int64_t days = seconds / 86400;
    const std::int64_t hours = seconds % 86400 / 3600;
    const std::int64_t minutes = seconds % 3600 / 60;
    const std::int64_t rest = seconds % 60;
    return std::to_string(days) + texts->copyChineseNameAtKey("ReChargeDay") + std::to_string(hours) +
           texts->copyChineseNameAtKey("ReChargeHours") + std::to_string(minutes) +
           texts->copyChineseNameAtKey("ReChargeMinute") + std::to_string(rest) +
           texts->copyChineseNameAtKey("ReChargeSeconds");
}

void ChargeActivitySceneBLL::countDown(std::int64_t& countdown, std::int64_t step)
{
    countdown -= step;
    if (countdown <= kNothingLeft) countdown = 0;
}

void ChargeActivitySceneBLL::changeTime(ChargeActivitySceneLabelObject* labels, std::int64_t step)
{
    ChargeActivityIndexData* index = recharge().getReChargeIndexAt(0);
    if (!index || !labels) return;
    countDown(index->countdown, step);
    if (labels->m_ActivityTime) labels->m_ActivityTime->setString(getChinaTime(index->countdown).c_str());
}

void ChargeActivitySceneBLL::showMessageTipsScene()
{
    MessageTipsScene* box = MessageTipsSceneLoader::load();
    if (!box) return;
    box->updateMessageTips(kDescTitle, recharge().getActivityDesc().c_str());
    ScenesManager::shareManage()->addSubLayer(box);
}

void ChargeActivitySceneBLL::onExecuteSceneHttpReceiveData(engine::Node* layer, RequestType pending,
                                                          const ResponseHeader& header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    switch (pending) {
    case RequestType::Contents:
        if (!isCommand(RequestEnum_Command_RechargeActivity, header)) return;
        if (recharge().decodeGetGiftDetail(std::move(content))) {
            addPartMsg(layer);
        } else {
            showReasonToast(layer, recharge().getErrorMessage());
        }
        break;
    case RequestType::ChargeList: {
        if (!isCommand(RequestEnum_Command_ChargeService, header)) return;
        const std::string copy = content;
        if (ScenesManager::shareManage()->showChargeSceneForReply(header, std::move(content))) return; // replaces this
        // A refused list keeps the player here and tells why.
        ChargeResponse refused;
        if (parseServiceReply(copy, refused, "[ChargeActivitySceneBLL] charge list = NULL",
                              "[ChargeActivitySceneBLL] Parse ChargeResponse fail")) {
            showReasonToast(layer, refused.reason());
        }
        break;
    }
    case RequestType::Rank:
        if (!isCommand(RequestEnum_Command_RechargeActivity, header)) return;
        if (recharge().decodeGetRankList(std::move(content))) {
            addChargeActivityRank(layer);
        } else {
            showReasonToast(layer, recharge().getErrorMessage());
        }
        break;
    default: break;
    }
}

void ChargeActivitySceneBLL::addPartMsg(engine::Node* layer)
{
    if (!layer) return;
    ChargeActivityScenePartMsg* dialog = ChargeActivityScenePartMsgLoader::load();
    if (!dialog) return;
    dialog->updateMessage(navigator().getSceneSelectGiftItem());
    navigator().setChargeActivityPartMsg(dialog);
    ScenesManager::shareManage()->addSubLayer(dialog);
}

CUITableView* ChargeActivitySceneBLL::createChargeMsgPartTableView(CUITableViewDataSource* dataSource,
                                                                  CUITableViewDelegate* delegate)
{
    return createTableOverFrame(navigator().getPartMsgTableViewContentBG(), dataSource, delegate, kCUIScrollViewDirectionVertical,
                     engine::Point(kGiftTableShift, 0));
}

void ChargeActivitySceneBLL::updatePartMsg(engine::Label* label, int position)
{
    if (!label) return;
    ChargeActivityIndexData* index = recharge().getReChargeIndexAt(0);
    ChargeActivityGiftData* tier = index ? index->getTierAt(position) : nullptr;
    if (!tier) return;
    DataInfoFile* texts = GameDataManager::shareManager()->getDataInfo();
    const std::string line = texts->copyChineseNameAtKey("ChargeActivity_Desc_Before") +
                             std::to_string(tier->rechargeThreshold) +
                             texts->copyChineseNameAtKey("ChargeActivity_Desc_After");
    label->setString(line.c_str());
}

void ChargeActivitySceneBLL::onExecuteScenePartHttpReceiveData(ChargeActivityScenePart* row, RequestType pending,
                                                              const ResponseHeader& header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (pending != RequestType::Draw || !isCommand(RequestEnum_Command_RechargeActivity, header)) return;
    if (!recharge().decodeGetGiftAward(std::move(content))) {
        navigator().showScenePopView(recharge().getErrorMessage());
        return;
    }
    ChargeActivityIndexData* index = recharge().getReChargeIndexAt(0);
    const int position = row ? row->getSelectIndex() : -1;
    if (ChargeActivityGiftData* tier = index ? index->getTierAt(position) : nullptr) tier->drawn = true;
    if (row) row->updateMessage(position);
    showActivityGoodsBox(recharge().getGiftIndexListSize(), [](int i) { return recharge().getGiftIndexAt(i); });
    recharge().releaseGiftIndexList();
    navigator().showScenePopView(kDrawnToast);
}

void ChargeActivitySceneBLL::addChargeActivityRank(engine::Node* layer)
{
    if (!layer) return;
    ChargeActivityRank* dialog = ChargeActivityRankLoader::load();
    if (!dialog) return;
    dialog->setPosition(engine::Point(0, 0));
    navigator().setChargeActivityRank(dialog);
    ScenesManager::shareManage()->addSubLayer(dialog);
}
