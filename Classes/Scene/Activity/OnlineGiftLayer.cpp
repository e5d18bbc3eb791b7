/*
 * Shows the first online gift with its goods and a countdown, and takes it on request. Entering
 * fills the table and the title from the shared ActivityGiftData and may start a timer that lowers
 * the gift's remaining time in that same data. The reply to a take is decoded into it too; then a
 * fresh sublayer replaces this one or the player goes back to the hub. The goods table's callbacks
 * are passed on to ActivityGiftLayerItem.
 */
#include "Scene/Activity/OnlineGiftLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/StringUtil.h"
#include "AppShell/ToolsUtil.h"
#include "Data/ActivityGiftData.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Activity/ActivityGiftLayer.h"
#include "Scene/Activity/ActivityGiftLayerItem.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/UI/CUITableView.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"

#include "GeneralActivityService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

OnlineGiftLayer* OnlineGiftLayer::create()
{
    return engine::createAutoreleased<OnlineGiftLayer>();
}

bool OnlineGiftLayer::init()
{
    if (!SubLayer::init()) return false;
    m_GiftData = GameDataManager::shareManager()->getActivityGiftData();
    // Null data fails the init here, which is why the other methods use m_GiftData without testing
    // it.
    return m_GiftData != nullptr;
}

ActivityGiftItem* OnlineGiftLayer::onlineGift() const
{
    // Looked up anew on each use rather than kept, because a decoded reply may change the list;
    // callers must expect null.
    return m_GiftData->getOnlineGiftAt(0);
}

void OnlineGiftLayer::updateContent()
{
    if (m_GoodsTable) m_GoodsTable->reloadData();
    if (m_Title) m_Title->setString(m_GiftData->reason.c_str());
    const int type = m_GiftData->requestType;
    // The shared data also serves other request types, so the countdown needs one of the two
    // online types as well as a gift not yet completed.
    const bool online = type == GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX ||
                        type == GeneralActivityEnum_GeneralActivityRequestType_ONLINE_TAKE_GIFT;
    const ActivityGiftItem* gift = onlineGift();
    if (online && gift && !gift->completed) downTimeCounterBegin();
}

void OnlineGiftLayer::downTimeCounterBegin()
{
    const ActivityGiftItem* gift = onlineGift();
    // With one tick or less left there is nothing to count: no timer is scheduled and the label is
    // untouched.
    if (!gift || gift->deadLine <= kTickMs) return;
    showTimeLeft(gift->deadLine);
    schedule(engine::scheduleSelector(&OnlineGiftLayer::downTimeCounterEnd), kTickSeconds);
}

void OnlineGiftLayer::downTimeCounterEnd(float)
{
    ActivityGiftItem* gift = onlineGift();
    if (!gift) {
        unschedule(engine::scheduleSelector(&OnlineGiftLayer::downTimeCounterEnd));
        return;
    }
    // The lowered time is written back to the shared gift, not to a copy. A gift starting at three
    // ticks shows three, then two; the next step leaves one, which is not above a tick, so the
    // timer stops, the label shows zero and the button gets its ready title.
    gift->deadLine -= kTickMs;
    if (gift->deadLine > kTickMs) {
        showTimeLeft(gift->deadLine);
        return;
    }
    unschedule(engine::scheduleSelector(&OnlineGiftLayer::downTimeCounterEnd));
    showTimeLeft(0);
    if (m_Get) m_Get->setTitleForState(kReadyTitle, engine::kControlStateNormal);
}

void OnlineGiftLayer::showTimeLeft(long long ms)
{
    if (!m_LeftTime) return;
    std::string text;
    StringUtil::getDownTimeString(ms, text);
    m_LeftTime->setString(text.c_str());
}

void OnlineGiftLayer::onGetPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    const ActivityGiftItem* gift = onlineGift();
    if (!gift) return;
    ScenesManager::shareManage()->showLoading("...");
    HttpConnectManager::shareConnectManager()->sendActivityGiftRequest(
        GeneralActivityEnum_GeneralActivityRequestType_ONLINE_TAKE_GIFT, gift->generalActivityCfgId, this);
}

void OnlineGiftLayer::onClosePressed(engine::Ref*)
{
    ActivityGiftLayer::returnToHubForOnlineGift();
}

void OnlineGiftLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager* navigator = ScenesManager::shareManage();
    navigator->dimissLoading();
    // A late reply of another screen in the single slot is not this take's answer.
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_GeneralActivityService,
                                                                          header)) {
        return;
    }
    if (!m_GiftData->decodeActivityGiftProtoData(std::move(content))) return;
    // Both conditions are needed: a successful take with no online gift in the list goes to the
    // hub just as a refusal does. An unreadable reply has returned already and leaves this layer
    // open.
    if (m_GiftData->getOnlineGiftListSize() > 0 && m_GiftData->result == GeneralActivityEnum_GeneralActivityResultType_SUCCESS) {
        navigator->showActivityGiftSubLayer();
        navigator->removeSubLayer(this); // this lives on until the end of the frame
        return;
    }
    ActivityGiftLayer::returnToHubForOnlineGift();
}

void OnlineGiftLayer::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showTextAfterLoading(text);
}

unsigned int OnlineGiftLayer::numberOfCellsInTableView(CUITableView*)
{
    return ActivityGiftLayerItem::goodsCount();
}

engine::Size OnlineGiftLayer::cellSizeForTable(CUITableView*)
{
    return ActivityGiftLayerItem::goodsCellSize();
}

CUITableViewCell* OnlineGiftLayer::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    return ActivityGiftLayerItem::goodsCellAtIndex(table, idx);
}

void OnlineGiftLayer::onEnter()
{
    SubLayer::onEnter();
    updateContent();
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void OnlineGiftLayer::onExit()
{
    // Withdrawn first, so a take still unanswered does not call back into a closed layer.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void OnlineGiftLayer::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // Derived from the layer's current priority, so the close menu and the take button keep a
    // distance of one from it: a layer at -200 puts them at -201.
    const int priority = getTouchPriority() - 1;
    if (m_CloseMenu) dispatcher.setPriority(priority, m_CloseMenu);
    if (m_Get) dispatcher.setPriority(priority, m_Get);
}

const engine::LayoutBindingTable& OnlineGiftLayer::layoutBindings() const
{
    using T = OnlineGiftLayer;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_CloseMenu", &T::m_CloseMenu)
                                  .member("m_Get", &T::m_Get)
                                  .member("m_LeftTime", &T::m_LeftTime)
                                  .member("m_ContentBG", &T::m_ContentBG)
                                  .member("m_Title", &T::m_Title)
                                  .menu("onCloseMenu", &T::onClosePressed)
                                  .control("onGetPressed", &T::onGetPressed);
    return table;
}

void OnlineGiftLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // The table is made during loading and not in init because it needs m_ContentBG, which the
    // layout binds; the guard keeps a repeated call from making a second one.
    if (m_GoodsTable) return;
    m_GoodsTable = ActivityGiftLayerItem::createGoodsTable(this, m_ContentBG, this, this);
}

OnlineGiftLayerLoader* OnlineGiftLayerLoader::loader()
{
    return engine::createAutoreleased<OnlineGiftLayerLoader>();
}

OnlineGiftLayer* OnlineGiftLayerLoader::load()
{
    return LayoutLoader::load<OnlineGiftLayer>(loader());
}
