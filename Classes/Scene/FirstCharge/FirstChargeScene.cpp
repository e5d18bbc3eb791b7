/*
 * Shows the first-charge gifts in a table and sends two requests, one to take the award and one
 * for the charge list. m_PendingRequest records which was sent last, and the reply goes with it to
 * FirstChargeSceneBLL. The rows come from the gift list in the shared FirstChargeDataManager,
 * which is released when the scene exits.
 */
#include "Scene/FirstCharge/FirstChargeScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "Business/FirstChargeBLL/FirstChargeButtonObj.h"
#include "Data/FirstChargeDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/FirstCharge/FirstChargeSceneItem.h"
#include "Scene/FirstCharge/FirstChargeSceneManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"

#include "FirstRechargeGiftService.pb.h"
#include "responseheader.pb.h"

namespace {

HttpConnectManager* connection()
{
    return HttpConnectManager::shareConnectManager();
}

FirstChargeDataManager& firstCharge()
{
    return *GameDataManager::shareManager()->getFirstChargeDataManager();
}

} // namespace

FirstChargeScene* FirstChargeScene::create()
{
    return engine::createAutoreleased<FirstChargeScene>();
}

bool FirstChargeScene::init()
{
    if (!engine::Layer::init()) return false;
    // Must exist before the layout is bound, since the bindings store the two award buttons inside
    // this object.
    m_Buttons = FirstChargeButtonObj::create();
    auto* logic = new FirstChargeSceneBLL();
    m_Logic = logic;
    // The new object starts with one reference and m_Logic takes its own, so this gives up the
    // first and leaves m_Logic as owner. Releasing before the assignment would destroy the object.
    logic->release();
    return true;
}

void FirstChargeScene::onTakeAwardButton(engine::Ref*, unsigned int)
{
    // Set before sending, because the reply is interpreted by this value.
    m_PendingRequest = kFirstChargeTakeAward;
    ScenesManager::shareManage()->showLoading("");
    connection()->sendFirstChargeRequest(this, FirstRechargeGiftEnum_FirstRechargeGiftRequestType_DRAW);
}

void FirstChargeScene::onChargeButton(engine::Ref*, unsigned int)
{
    m_PendingRequest = kFirstChargeRechargeList;
    ScenesManager::shareManage()->showLoading("");
    connection()->sendChargeListRequest(this);
}

unsigned int FirstChargeScene::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(firstCharge().getGiftItemListSize());
}

engine::Size FirstChargeScene::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return engine::Size(kCellWidth, kCellHeight);
}

CUITableViewCell* FirstChargeScene::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int index = static_cast<int>(idx);
    // The index is captured by value, and the same update fills a new row and a recycled one.
    return table->dequeueRowCell(FirstChargeSceneItemLoader::load,
                                 [index](FirstChargeSceneItem* item) { item->updateMessage(index); });
}

// Touching a row does nothing; requests start from the buttons.
void FirstChargeScene::tableCellTouched(CUITableView*, CUITableViewCell*) {}

void FirstChargeScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Copied first, so the test after the call still concerns this reply even if handling it
    // changes m_PendingRequest.
    const FirstCharge_Request_Type pending = m_PendingRequest;
    m_Logic->onExecuteSceneHttpReceiveData(this, pending, header, std::move(content));
    if (pending == kFirstChargeTakeAward) FirstChargeSceneBLL::changeButtonByIsDraw(m_Buttons);
}

void FirstChargeScene::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void FirstChargeScene::onEnter()
{
    // Made here and not in init, because it needs m_ContentBG from the layout. The check keeps a
    // second entry from adding another table, and lets a failed creation be tried again.
    if (!m_TableView) {
        m_TableView = FirstChargeSceneBLL::createSceneTableView(this, this, m_ContentBG);
        if (m_TableView) addChild(m_TableView);
    }
    m_Logic->addTopActivityMenu(this);
    FirstChargeSceneBLL::changeButtonByIsDraw(m_Buttons);
    // Called last, so the table added above enters together with the other children.
    engine::Layer::onEnter();
}

void FirstChargeScene::onExit()
{
    firstCharge().releaseGiftItemListData();
    FirstChargeSceneManager::shareManager()->setFirstChargeSceneNULL(this);
    // Withdraws the scene as receiver, so a reply that comes after leaving does not reach it.
    connection()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& FirstChargeScene::layoutBindings() const
{
    using T = FirstChargeScene;
    using B = FirstChargeButtonObj;
    // The two award buttons are bound through m_Buttons to members of the object it holds, not to
    // members of the scene.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_ContentBG", &T::m_ContentBG)
                                  .member("m_OnTakeAwardButton", &T::m_Buttons, &B::m_OnTakeAwardButton)
                                  .member("m_OnAlreadyGetButton", &T::m_Buttons, &B::m_OnAlreadyGetButton)
                                  .control("onTakeAwardButton", &T::onTakeAwardButton)
                                  .control("onChargeButton", &T::onChargeButton);
    return table;
}

FirstChargeSceneLoader* FirstChargeSceneLoader::loader()
{
    return engine::createAutoreleased<FirstChargeSceneLoader>();
}

FirstChargeScene* FirstChargeSceneLoader::load()
{
    return LayoutLoader::load<FirstChargeScene>(loader());
}
