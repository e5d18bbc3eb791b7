/*
 * Runs the consume screen and its tier rows on the first activity index of the consume data.
 * Replies enter through one handler, which filters them by request and command and then opens the
 * ranking dialog or settles a tier award. The asking row is not passed along but remembered by the
 * navigator, so the award path must read it before clearing it. Whether a tier is drawn is kept in
 * the tier record, and the buttons are set from there.
 */
#include "Business/ConsumeActivityBLL/ConsumeActivitySceneBLL.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/ScenesManager.h"
#include "Business/ChargeActivityBLL/ChargeActivitySceneBLL.h"
#include "Data/ConsumeActivityDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"
#include "Net/HttpConnectManager.h"
#include "Scene/ChargeActivity/ChargeActivityShared.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/CommonItem/ReasonToast.h"
#include "Scene/ConsumeActivity/ConsumeActivityRank.h"
#include "Scene/ConsumeActivity/ConsumeActivitySceneItem.h"
#include "Scene/ConsumeActivity/ConsumeActivitySceneManager.h"
#include "Scene/UI/CUITableView.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kScreenZOrder = 99;
constexpr float kProgressGap = 10.0f;
// Toasted as it stands, while the row texts below are looked up by key.
constexpr const char* kDrawnToast = "领取成功";

ConsumeActivityDataManager& consume()
{
    return *GameDataManager::shareManager()->getConsumeActivityDataManager();
}

// Null both without an index and for a tier the index lacks, so callers need one check. A tier
// that is not null also proves that index 0 exists.
ChargeActivityGiftData* tierAt(int tierIndex)
{
    ConsumeActivityIndexData* index = consume().getConsumeIndexAt(0);
    return index ? index->getTierAt(tierIndex) : nullptr;
}

} // namespace

ConsumeActivitySceneBLL* ConsumeActivitySceneBLL::create()
{
    return engine::createAutoreleased<ConsumeActivitySceneBLL>();
}

void ConsumeActivitySceneBLL::addTopActivityMenu(engine::Node* layer)
{
    m_TopMenu = TopMenuView::addTo(layer);
    // The order is set on the layer itself, not on the bar just added to it.
    layer->setZOrder(kScreenZOrder);
}

CUITableView* ConsumeActivitySceneBLL::createChargeTableView(CUITableViewDataSource* dataSource,
                                                             CUITableViewDelegate* delegate, engine::Node* frame)
{
    return createTableOverFrame(frame, dataSource, delegate, kCUIScrollViewDirectionVertical);
}

void ConsumeActivitySceneBLL::onExecuteSceneHttpReceiveData(engine::Node* node, ConsumeActivity_Request_type requestType,
                                                            const ResponseHeader& header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (requestType != ConsumeActivity_Request_type::RankList && requestType != ConsumeActivity_Request_type::TierAward) {
        return;
    }
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_ConsumeActivityService,
                                                                          header)) {
        return;
    }
    if (requestType == ConsumeActivity_Request_type::RankList) {
        onRankListReply(node, std::move(content));
    } else {
        // Only TierAward can get here, because the first check lets two types through. A third
        // type allowed there would need its own branch.
        onTierAwardReply(std::move(content));
    }
}

void ConsumeActivitySceneBLL::onRankListReply(engine::Node* node, std::string content)
{
    if (!consume().decodeGetRankList(std::move(content))) {
        // Without a node the refusal passes silently, whereas the award's toasts are shown with a
        // null node.
        if (node) showReasonToast(node, consume().getErrorMessage());
        return;
    }
    ConsumeActivityRank* dialog = ConsumeActivityRankLoader::load();
    if (!dialog) return;
    dialog->setPosition(engine::Point(0, 0));
    // The navigator learns of the dialog before it is added to the scene, and only once the
    // ranking its rows read has been decoded.
    ConsumeActivitySceneManager::shareManager()->setConsumeActivityRank(dialog);
    ScenesManager::shareManage()->addSubLayer(dialog);
}

void ConsumeActivitySceneBLL::onTierAwardReply(std::string content)
{
    ConsumeActivitySceneManager* navigator = ConsumeActivitySceneManager::shareManager();
    if (!consume().decodeGetGiftAward(std::move(content))) {
        showReasonToast(nullptr, consume().getErrorMessage());
        // A refused award forgets the row too, so that a later reply cannot be credited to it.
        navigator->setConsumeActivitySceneItem(nullptr);
        return;
    }
    showReasonToast(nullptr, kDrawnToast);
    // The asking row's own tier: the shared cursor moves with every row and goods cell built.
    ConsumeActivitySceneItem* row = navigator->getConsumeActivitySceneItem();
    // Without a remembered row, or with a tier no longer in the index, nothing is marked and no
    // goods are shown, but the success toast has already appeared and the steps below still run.
    if (ChargeActivityGiftData* tier = row ? tierAt(row->getTierIndex()) : nullptr) {
        tier->drawn = true;
        engine::Array* goods = tier->goodsList;
        showActivityGoodsBox(recordCount(goods), [goods](int i) { return recordAt<ChargeActivityGiftItemData>(goods, i); });
    }
    // Comes after the drawn flag is set, since the buttons follow that flag, and before the row is
    // forgotten.
    navigator->changeItemButtonStatue();
    navigator->setConsumeActivitySceneItem(nullptr);
}

std::string ConsumeActivitySceneBLL::getChinaTime(std::int64_t milliseconds)
{
    return ChargeActivitySceneBLL::getChinaTime(milliseconds);
}

void ConsumeActivitySceneBLL::changeTime(engine::Label* label, std::int64_t elapsed)
{
    ConsumeActivityIndexData* index = consume().getConsumeIndexAt(0);
    if (!index || !label) return;
    // The count goes down before the text is written, so the label shows the time left after this
    // tick.
    ChargeActivitySceneBLL::countDown(index->countdown, elapsed);
    label->setString(getChinaTime(index->countdown).c_str());
}

void ConsumeActivitySceneBLL::updateSceneMessage(engine::Label* label)
{
    ConsumeActivityIndexData* index = consume().getConsumeIndexAt(0);
    if (index && label) label->setString(std::to_string(index->ownStanding->consumeTotal).c_str());
}

void ConsumeActivitySceneBLL::changeItemButtonStatue(int tierIndex, engine::ControlButton* getButton,
                                                     engine::ControlButton* drawnButton)
{
    ChargeActivityGiftData* tier = tierAt(tierIndex);
    if (!tier || !getButton || !drawnButton) return;
    // The two calls take opposite values, so exactly one of the buttons is visible whatever the
    // layout showed before.
    getButton->setVisible(!tier->drawn);
    drawnButton->setVisible(tier->drawn);
}

void ConsumeActivitySceneBLL::updateSceneItemMessage(int tierIndex, engine::Label* conditionLabel,
                                                     engine::Label* progressLabel)
{
    ChargeActivityGiftData* tier = tierAt(tierIndex);
    if (!tier || !conditionLabel || !progressLabel) return;
    DataInfoFile* texts = GameDataManager::shareManager()->getDataInfo();
    const std::string threshold = std::to_string(tier->consumeThreshold);
    const std::string condition = texts->copyChineseNameAtKey("ConsumeActivity_Desc_Before") + threshold +
                                  texts->copyChineseNameAtKey("ChargeActivity_Desc_After");
    conditionLabel->setString(condition.c_str());
    // The index needs no null check here because tierAt has already found a tier in it. A total of
    // 300 against a threshold of 500 gives "(300/500)".
    const int total = consume().getConsumeIndexAt(0)->ownStanding->consumeTotal;
    progressLabel->setString(("(" + std::to_string(total) + "/" + threshold + ")").c_str());
    const engine::Point& place = conditionLabel->getPosition();
    // The width is that of the condition text just set, so this must follow setString. With the
    // condition at x 20 and 150 wide, the progress stands at 20 + 150 + 10 = 180, on the same y.
    progressLabel->setPosition(engine::Point(place.x + conditionLabel->getContentSize().width + kProgressGap, place.y));
}
