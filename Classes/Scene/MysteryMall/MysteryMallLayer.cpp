/*
 * Runs the mystery shop's screen: a scrolling list of offers, a countdown and buttons that refresh
 * the offers. Each request goes out through send, which records its kind; an accepted reply is
 * decoded into the shared shop data, the list is reloaded from there, and the recorded kind, not
 * the reply, decides what follows. A refresh takes two rounds: the first reply brings the question
 * for a yes-or-no box, whose callback sends the refresh itself. A purchase is followed by an index
 * request. The data is found in init, before the list made during layout loading needs it.
 */
#include "Scene/MysteryMall/MysteryMallLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/StringUtil.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/MysteryMallData.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/MysteryMall/MysteryGoodsDetails.h"
#include "Scene/MysteryMall/MysteryGoodsItem.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Log.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

#include "MysteriousShopService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

const engine::Size kRowSize(456.0f, 100.0f);
constexpr int kScreenZOrder = 99;
// Above the list's rows, whose buttons stand at -129.
constexpr int kRefreshAllPriority = -130;
// One tick in two units, seconds for the scheduler and milliseconds for the countdown; change both
// together.
constexpr float kTickSeconds = 1.0f;
constexpr std::int64_t kTickMilliseconds = 1000;

} // namespace

MysteryMallLayer* MysteryMallLayer::create()
{
    return engine::createAutoreleased<MysteryMallLayer>();
}

bool MysteryMallLayer::init()
{
    if (!engine::Layer::init()) return false;
    m_Data = GameDataManager::shareManager()->getMysteryMallData();
    // Fails without the shop data, so the other methods use m_Data without a null check.
    return m_Data != nullptr;
}

void MysteryMallLayer::sendBuySalesItemRequest(const char* salesItemId)
{
    if (!salesItemId || !*salesItemId) return;
    send(REQ_BUY, MysteriousShopEnum_MysteriousShopRequestType_BUY, salesItemId);
}

void MysteryMallLayer::sendRefreshOneRequest()
{
    send(REQ_REFRESH_ONE, MysteriousShopEnum_MysteriousShopRequestType_REFRESH_SINGLE, "");
}

void MysteryMallLayer::sendRefreshAllRequest()
{
    send(REQ_REFRESH_ALL, MysteriousShopEnum_MysteriousShopRequestType_REFRESH_ALL, "");
}

void MysteryMallLayer::updatePageData(float)
{
    send(REQ_INDEX, MysteriousShopEnum_MysteriousShopRequestType_INDEX, "");
}

void MysteryMallLayer::setCountDown(float)
{
    // From 3000 the first two ticks give 2000 and 1000, which go to the label; the third reaches 0
    // and stops the timer without writing.
    m_CountDown -= kTickMilliseconds;
    if (m_CountDown <= 0) {
        unschedule(engine::scheduleSelector(&MysteryMallLayer::setCountDown));
        return;
    }
    // Hours run on past a day: 25 hours read 24 : 59 : 59 after the first tick.
    std::string text;
    StringUtil::getDownTimeString(m_CountDown, text, " : ");
    if (m_RemainTime) m_RemainTime->setString(text.c_str());
}

// Asks before a refresh, with the reason of the reply just decoded as the question.
// showDecodedReply passes just the two before-refresh kinds, so the else branch stands for refresh
// all. If the box does not load, no refresh is sent.
void MysteryMallLayer::showYesOrNoBox(REQ_TYPE kind)
{
    YesNoBox* box = YesNoBoxNodeLoader::load();
    if (!box) return;
    box->setQuestion(m_Data->reason);
    if (kind == REQ_BEFORE_REFRESH_ONE) {
        box->setRequestCmd(YesNoBox::kMysteryMallRefreshOne);
        box->setAskingObject(this, engine::callFuncSelector(&MysteryMallLayer::sendRefreshOneRequest));
    } else {
        box->setRequestCmd(YesNoBox::kMysteryMallRefreshAll);
        box->setAskingObject(this, engine::callFuncSelector(&MysteryMallLayer::sendRefreshAllRequest));
    }
    ScenesManager::shareManage()->addSubLayer(box);
}

void MysteryMallLayer::onRefreshOnePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    send(REQ_BEFORE_REFRESH_ONE, MysteriousShopEnum_MysteriousShopRequestType_BEFORE_REFRESH_SINGLE, "");
}

void MysteryMallLayer::onRefreshAllPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    send(REQ_BEFORE_REFRESH_ALL, MysteriousShopEnum_MysteriousShopRequestType_BEFORE_REFRESH_ALL, "");
}

unsigned int MysteryMallLayer::numberOfCellsInTableView(CUITableView*)
{
    const int count = m_Data->getSalesItemsCount();
    engine::log("[MysteryMallLayer] numberOfCellsInTableView size : %d", count);
    return static_cast<unsigned int>(count);
}

engine::Size MysteryMallLayer::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kRowSize;
}

CUITableViewCell* MysteryMallLayer::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int index = static_cast<int>(idx);
    // Making and filling are kept apart: make sets what stays the same for a row, the second
    // lambda what depends on the index. A failed load returns row, not nullptr, because both
    // returns must have one type for the lambda's return type to be deduced.
    const auto make = [this] {
        MysteryGoodsItem* row = MysteryGoodsItemNodeLoader::load();
        if (!row) return row;
        row->setMysteryMallLayer(this);
        row->setPosition(engine::Point(0.0f, 0.0f));
        return row;
    };
    return table->dequeueRowCell(make, [index](MysteryGoodsItem* row) { row->updateItemAtIndex(index); });
}

void MysteryMallLayer::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    // The table reports the cell but not the touch, so the test for the buy button uses the touch
    // kept by touchBegan. Without that test one tap on the button could buy and open the details
    // too.
    auto* row = cell ? dynamic_cast<MysteryGoodsItem*>(cell->getFirstChild()) : nullptr;
    if (!row) return;
    // The buy button buys by itself.
    if (m_LastTouch && row->getBuyButton() && ToolsUtil::isTouchInNode(m_LastTouch, row->getBuyButton())) return;
    MysteryGoodsDetails* details = MysteryGoodsDetailsLoader::load();
    if (!details) return;
    // Offer and shop are set before addChild, because entering the stage makes the pop-up draw the
    // offer.
    details->setSalesItem(m_Data->getSalesItemAtIndex(static_cast<int>(cell->getIdx())));
    details->setMysteryMallLayer(this);
    addChild(details);
}

void MysteryMallLayer::registerWithTouchDispatcher()
{
    // Priority 0 comes after the row buttons at -129 and the refresh-all button at -130; false
    // means a claimed touch is not swallowed.
    engine::TouchDispatcher::instance().addTargetedDelegate(this, 0, false);
}

bool MysteryMallLayer::touchBegan(engine::Touch* touch)
{
    m_LastTouch = touch;
    return true;
}

void MysteryMallLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    engine::log("[MysteryMallLayer] onExecuteHttpReceiveData");
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MysteriousShopService,
                                                                          header)) {
        return;
    }
    // The move hands content over, so it must not be read after this call. On failure the list is
    // not reloaded and the reason is toasted.
    if (!GameDataManager::shareManager()->decodeMysteryMallProtoData(std::move(content))) {
        PopTipsView::showPopMessage(this, m_Data->reason.c_str());
        return;
    }
    showDecodedReply();
}

void MysteryMallLayer::showDecodedReply()
{
    // The rows and any open pop-up showed offers this reply has freed.
    reloadList();
    switch (m_PendingRequest) {
    case REQ_BUY:
        WindowsTips::showMessageBox(m_Data->reason.c_str());
        // Runs from the scheduler after this handler has returned, so the index request starts
        // once the purchase reply is dealt with. Its own reply ends in REQ_INDEX, which asks for
        // nothing more.
        scheduleOnce(engine::scheduleSelector(&MysteryMallLayer::updatePageData), 0.0f);
        break;
    case REQ_INDEX: break;
    case REQ_BEFORE_REFRESH_ONE:
    case REQ_BEFORE_REFRESH_ALL: showYesOrNoBox(m_PendingRequest); break;
    case REQ_REFRESH_ONE:
    case REQ_REFRESH_ALL: PopTipsView::showPopMessage(this, m_Data->reason.c_str()); break;
    }
}

void MysteryMallLayer::onExecuteHttpError(int, const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    PopTipsView::showErrorMessage(this, text);
    reloadList();
}

void MysteryMallLayer::onEnter()
{
    if (m_RefreshAll) m_RefreshAll->setTouchPriority(kRefreshAllPriority);
    setTouchEnabled(true);
    setZOrder(kScreenZOrder);
    // Milliseconds, as the division below shows: 90000 logs 90. The ticks lower this copy and
    // leave the shared data as it is, so entering again starts from the data's value.
    m_CountDown = m_Data->countdown;
    engine::log("countdown : %ld,   current time : %ld", static_cast<long>(m_CountDown / 1000),
                static_cast<long>(ToolsUtil::getCurrentTime()));
    engine::log("countdown : %ld", static_cast<long>(m_CountDown));
    schedule(engine::scheduleSelector(&MysteryMallLayer::setCountDown), kTickSeconds);
    GameDataManager::shareManager()->getDataInfo()->loadChineseInfoData();
    // Only the first load slides the rows in.
    if (m_SalesTable) m_SalesTable->setVerticalShowInAnimation(false);
    engine::Layer::onEnter();
}

void MysteryMallLayer::onExit()
{
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& MysteryMallLayer::layoutBindings() const
{
    using T = MysteryMallLayer;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_RefreshOne", &T::m_RefreshOne)
                                  .member("m_RefreshAll", &T::m_RefreshAll)
                                  .member("m_RemainTime", &T::m_RemainTime)
                                  .member("m_BG", &T::m_BG)
                                  .control("onRefreshOnePressed", &T::onRefreshOnePressed)
                                  .control("onRefreshAllPressed", &T::onRefreshAllPressed);
    return table;
}

// Needs m_BG bound already, as it gives the list its place and size. The guard on m_SalesTable
// keeps a second call from adding another list.
void MysteryMallLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    if (m_SalesTable) return;
    if (!m_BG) {
        engine::log("[MysteryMallLayer] no m_BG in %s, no list", kLayoutPath);
        return;
    }
    m_SalesTable = CUITableView::create(this, m_BG->getContentSize());
    if (!m_SalesTable) return;
    m_SalesTable->setDelegate(this);
    m_SalesTable->setContentSize(m_BG->getContentSize());
    m_SalesTable->setDirection(kCUIScrollViewDirectionVertical);
    m_SalesTable->setTouchEnabled(true);
    m_SalesTable->setPosition(m_BG->getPosition());
    addChild(m_SalesTable);
    m_SalesTable->setVerticalShowInAnimation(true);
    m_SalesTable->enableScrollBar();
    // Calls back into this layer for the count, sizes and cells, so the data source, the delegate
    // and m_Data must be set by now.
    m_SalesTable->reloadData();
}

void MysteryMallLayer::send(REQ_TYPE kind, MysteriousShopEnum_MysteriousShopRequestType type,
                            const std::string& salesItemId)
{
    // The overlay and the kind come before the request, so a reply or an error finds both in place
    // however soon it arrives.
    ScenesManager::shareManage()->showLoading("");
    m_PendingRequest = kind;
    HttpConnectManager::shareConnectManager()->sendMysteryMallRequest(type, salesItemId, this);
}

void MysteryMallLayer::reloadList()
{
    if (m_SalesTable) m_SalesTable->reloadData();
}

MysteryMallLayerLoader* MysteryMallLayerLoader::loader()
{
    return engine::createAutoreleased<MysteryMallLayerLoader>();
}

MysteryMallLayer* MysteryMallLayerLoader::load()
{
    return LayoutLoader::load<MysteryMallLayer>(loader());
}
