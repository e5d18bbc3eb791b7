#include "Business/FirstChargeBLL/FirstChargeSceneBLL.h"

#include "AppShell/ScenesManager.h"
#include "Business/FirstChargeBLL/FirstChargeButtonObj.h"
#include "Data/FirstChargeDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Scene/Common/CommonGetGoodsTips.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/ReasonToast.h"
#include "Scene/UI/CUITableView.h"

#include "engine/ui/ControlButton.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kScreenZOrder = 99;
constexpr const char* kTakenToast = "领取成功";

FirstChargeDataManager& firstCharge()
{
    return *GameDataManager::shareManager()->getFirstChargeDataManager();
}

void showAwardsTaken()
{
    CommonGetGoodsTips* box = CommonGetGoodsTipsLoader::load();
    if (!box) return;
    for (int i = 0; i < firstCharge().getGiftItemListSize(); ++i) {
        const FirstChargeGiftData* award = firstCharge().getGiftItemAt(i);
        box->addGoods(award->description, award->name, award->spriteId, award->count);
    }
    box->showGetGoodsTips();
    ScenesManager::shareManage()->addSubLayer(box);
}

} // namespace

CUITableView* FirstChargeSceneBLL::createSceneTableView(CUITableViewDataSource* dataSource,
                                                       CUITableViewDelegate* delegate, engine::Node* contentFrame)
{
    CUITableView* table =
        CUITableView::createOverFrame(dataSource, delegate, contentFrame, kCUIScrollViewDirectionHorizontal);
    if (!table) return nullptr;
    table->setAnchorPoint(engine::Point(0, 0));
    table->setDeaccelerateScrolling(false);
    table->reloadData();
    return table;
}

void FirstChargeSceneBLL::addTopActivityMenu(engine::Node* screen)
{
    m_TopMenu = TopMenuView::addTo(screen);
    screen->setZOrder(kScreenZOrder);
}

void FirstChargeSceneBLL::changeButtonByIsDraw(FirstChargeButtonObj* buttons)
{
    if (!buttons) return;
    const bool drawn = firstCharge().getIsDraw();
    if (buttons->m_OnAlreadyGetButton) buttons->m_OnAlreadyGetButton->setVisible(drawn);
    if (buttons->m_OnTakeAwardButton) buttons->m_OnTakeAwardButton->setVisible(!drawn);
}

void FirstChargeSceneBLL::onExecuteSceneHttpReceiveData(engine::Node* screen, FirstCharge_Request_Type pending,
                                                        const ResponseHeader& header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    switch (pending) {
    case kFirstChargeTakeAward:
        if (!connection->checkCommandForHeader(RequestEnum_Command_FirstRechargeGiftService, header)) return;
        if (!firstCharge().decodeFirstChargeGetGift(std::move(content))) {
            showReasonToast(screen, firstCharge().getErrorMessage());
            return;
        }
        firstCharge().setIsDraw(true);
        showAwardsTaken();
        PopTipsView::showPopMessage(screen, kTakenToast);
        break;
    case kFirstChargeRechargeList:
        ScenesManager::shareManage()->showChargeSceneForReply(header, std::move(content)); // may replace the scene
        break;
    }
}
