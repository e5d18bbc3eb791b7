/*
 * Runs the equipment list screen: it shows the holder's records in a table and turns touches,
 * pulls and the inherit button into requests. Each request first notes its kind in m_Pending, and
 * the shared reply callback uses that kind to pick the handler. A page reply extends the table in
 * place, while a successful enhance or inherit reply leads to another screen. The holder carries
 * the data between the requests, this list and the screens that follow. Entering the stage builds
 * the table and starts the guide check; leaving it withdraws the screen as reply receiver.
 */
#include "Scene/Equipment/EquipmentMainLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/Equipment.h"
#include "Data/EquipmentData.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Equipment/EquipmentEnhanceLayer.h"
#include "Scene/Equipment/EquipmentListItem.h"
#include "Scene/Equipment/EquipmentListTable.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Log.h"
#include "engine/ui/MenuItemImage.h"

#include "EquipmentEnhanceService.pb.h"
#include "EquipmentInheriteService.pb.h"
#include "EquipmentService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kScreenZOrder = 99;
constexpr const char* kNotOpenKey = "Function_Not_Open";
// The guide's hole over the inherit button.
constexpr float kGuideHoleWidth = 100.0f;
constexpr float kGuideHoleHeight = 51.0f;
const engine::Point kGuideHoleCorner(350.0f, 480.0f);

HttpConnectManager* connection()
{
    return HttpConnectManager::shareConnectManager();
}

} // namespace

EquipmentMainLayer* EquipmentMainLayer::create()
{
    return engine::createAutoreleased<EquipmentMainLayer>();
}

bool EquipmentMainLayer::init()
{
    if (!engine::Layer::init()) return false;
    m_Data = GameDataManager::shareManager()->getEquipmentData();
    return m_Data != nullptr;
}

void EquipmentMainLayer::onInheritePressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The kind is set before sending, because the reply callback has nothing else to tell which
    // handler the answer belongs to.
    m_Pending = kInheriteIndex;
    ScenesManager::shareManage()->showLoading(EquipmentListTable::kLoadingText);
    connection()->sendEquipmentInheriteIndexRequest(this);
}

void EquipmentMainLayer::onInPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The text is looked up by key and kept in a local string, so the pointer given to the toast
    // stays valid during the call.
    const std::string text = GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(kNotOpenKey);
    PopTipsView::showPopMessage(this, text.c_str());
}

void EquipmentMainLayer::onReturnPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    // Without a main scene the button only plays its sound.
    if (GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene()) {
        frame->onMainMenuItemPressed(nullptr);
    }
}

unsigned int EquipmentMainLayer::numberOfCellsInTableView(CUITableView*)
{
    // Read from the holder on each call, so the table's count follows once a page has been decoded
    // into it.
    return static_cast<unsigned int>(m_Data->getEquipmentListSize());
}

engine::Size EquipmentMainLayer::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return engine::Size(kRowWidth, kRowHeight);
}

CUITableViewCell* EquipmentMainLayer::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    // The loader makes a row and the lambda fills it for this index; idx is captured by value, so
    // the lambda does not depend on this call's stack.
    return table->dequeueRowCell(EquipmentListItemNodeLoader::load,
                                 [idx](EquipmentListItem* row) { row->updateTitleAtIndex(static_cast<int>(idx)); });
}

void EquipmentMainLayer::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    MusicUtil::shareManager()->playTouchEffect();
    const int index = static_cast<int>(cell->getIdx());
    // The cell's index is checked against the holder's present size, as a cell may outlast the
    // record it was filled from.
    if (index >= m_Data->getEquipmentListSize()) return;
    m_Pending = kEnhanceIndex;
    ScenesManager::shareManage()->showLoading(EquipmentListTable::kLoadingText);
    connection()->sendEquipmentEnhanceListRequest(m_Data->getEquipmentAt(index)->id, this);
}

void EquipmentMainLayer::scrollViewDidScroll(CUIScrollView* view)
{
    // m_List is still null while the table is being made, so scroll callbacks during its first
    // fill stop here. m_PageLoading then holds back the many callbacks of one pull, so that a
    // single request goes out.
    if (!m_List || view != m_List || m_PageLoading) return;
    // The end mark counts only when the holder's list is of the NORMAL type.
    if (m_Data->getListType() == EquipmentEnum_EquipmentListType_NORMAL && m_Data->getNoMore()) return;
    if (!EquipmentListTable::isPulledPastEnd(m_List)) return;
    m_Pending = kNextPage;
    // Set before sending; it is cleared by the page's reply, by an error or by entering the stage
    // again.
    m_PageLoading = true;
    ScenesManager::shareManage()->showLoading(EquipmentListTable::kLoadingText);
    // The page number comes from the holder: with page 2 loaded, page 3 is asked for.
    connection()->sendEquipmentListRequest(this, true, EquipmentEnum_EquipmentListType_NORMAL, m_Data->getPageNo() + 1);
}

void EquipmentMainLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Closed before the reply is examined, so an answer that is then ignored does not leave the
    // loading display up.
    ScenesManager::shareManage()->dimissLoading();
    switch (m_Pending) {
    case kNextPage:
        // Whatever came, the list may ask again: a lost page must not end the paging.
        m_PageLoading = false;
        if (connection()->checkCommandForHeader(RequestEnum_Command_Equipment, header)) handlePageReply(content);
        break;
    case kEnhanceIndex:
        // The handler call stays the last use of this object in the branch, since the screen may
        // be gone when it returns.
        if (connection()->checkCommandForHeader(RequestEnum_Command_EquipmentEnhance, header)) {
            handleEnhanceIndexReply(content); // may replace this screen
        }
        break;
    case kInheriteIndex:
        if (connection()->checkCommandForHeader(RequestEnum_Command_EquipmentInherite, header)) {
            handleInheriteIndexReply(content); // may replace this screen
        }
        break;
    case kNoRequest: break;
    }
}

void EquipmentMainLayer::handlePageReply(const std::string& content)
{
    // A page that does not decode leaves the table and its offset as they are.
    if (!m_Data->decodeEquipmentListProtoData(content)) return;
    EquipmentListTable::showAddedRows(m_List, m_Data->getAddedCount(), kRowHeight);
}

void EquipmentMainLayer::handleEnhanceIndexReply(const std::string& content)
{
    std::string text;
    // The decoder fills text, which is shown below when the result is not a Success.
    if (!m_Data->decodeEquipmentEnhanceListProtoData(content, text)) return;
    // A refused index opens nothing: the container would show steps the item does not have.
    if (m_Data->enhanceResultType != EquipmentEnhanceEnum_ResulttType_Success) {
        PopTipsView::showPopMessage(this, text.c_str());
        return;
    }
    EquipmentEnhanceLayer* container = EquipmentEnhanceLayerLoader::load();
    // If the container cannot be loaded, the list simply stays on show.
    if (!container) return;
    // Set before the container is shown, so that it knows from the start to lead back to the
    // equipment list.
    container->setEquipmentEnhanceLayerReturnType(EquipmentEnhanceLayer::RETURN_TYPE_EQUIPMENT_LIST);
    ScenesManager::shareManage()->showEquipmentEnhanceLayer(container); // replaces this screen
}

void EquipmentMainLayer::handleInheriteIndexReply(const std::string& content)
{
    if (!m_Data->decodeEquipmentInheriteProtoData(content)) return;
    // A refused index opens nothing: the player stays on the list with the server's reason.
    if (m_Data->inheriteResultType != EquipmentInheriteEnum_ResultType_Success) {
        PopTipsView::showPopMessage(this, m_Data->inheriteResult.c_str());
        return;
    }
    // -1 matches no list index and so stands for nothing chosen. Both sides are cleared before the
    // screen is shown, because it is built from the holder and would otherwise start with an
    // earlier choice.
    m_Data->inheriteSrcIndex = -1;
    m_Data->inheriteDesIndex = -1;
    ScenesManager::shareManage()->showEquipmentInheriteScene(); // replaces this screen
}

void EquipmentMainLayer::onExecuteHttpError(int, const char* text)
{
    // Cleared whatever request failed, so that a later pull can ask for a page again.
    m_PageLoading = false;
    WindowsTips::showTextAfterLoading(text);
}

void EquipmentMainLayer::checkPlayerGuideInTheFuture()
{
    // Touch stays off until checkPlayerGuide has run, so the player cannot press anything before
    // the guide's mask is up.
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&EquipmentMainLayer::checkPlayerGuide), 0.0f);
}

void EquipmentMainLayer::checkPlayerGuide(float)
{
    const UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    // Both the guide and the step must match: guide 10 at step 2 or 12 shows the mask, guide 10 at
    // step 3 does not.
    if (player.guideType == kEquipmentGuide && (player.guideStep == 2 || player.guideStep == 12)) {
        PlayerGuideManager::shareManage()->newShowActionGuide(kGuideHoleWidth, kGuideHoleHeight, kGuideHoleCorner,
                                                              false);
        PlayerGuideManager::updateGuideData();
    }
    // Outside the condition on purpose of order: touch comes back whether or not a mask was shown,
    // undoing the switch-off in checkPlayerGuideInTheFuture.
    setTouchEnabled(true);
}

void EquipmentMainLayer::onEnter()
{
    engine::Layer::onEnter();
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    makeList();
    // The flag starts as true and is lowered only once the table exists. Entering again also
    // clears a flag left by a page whose reply was given up in onExit.
    m_PageLoading = false;
    setZOrder(kScreenZOrder);
    checkPlayerGuideInTheFuture();
}

void EquipmentMainLayer::onExit()
{
    // Withdrawn before the base class leaves the stage, so that a late reply is not delivered to a
    // screen that is no longer shown.
    connection()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

void EquipmentMainLayer::makeList()
{
    // A second entering keeps the existing table and its position; without the layout's frame
    // there is nothing to take size and place from.
    if (m_List || !m_ContentBG) return;
    // The screen is parent, data source and delegate at once, and the table takes over the frame's
    // size, anchor and position.
    m_List = EquipmentListTable::makeList(this, this, this, m_ContentBG->getContentSize(),
                                          m_ContentBG->getAnchorPoint(), m_ContentBG->getPosition());
}

const engine::LayoutBindingTable& EquipmentMainLayer::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<EquipmentMainLayer>()
                                  .member("m_ContentBG", &EquipmentMainLayer::m_ContentBG)
                                  .member("m_Inherite", &EquipmentMainLayer::m_Inherite)
                                  .member("m_Return", &EquipmentMainLayer::m_Return)
                                  .menu("onInheritePressed", &EquipmentMainLayer::onInheritePressed)
                                  .menu("onInPressed", &EquipmentMainLayer::onInPressed)
                                  .menu("onReturnPressed", &EquipmentMainLayer::onReturnPressed);
    return table;
}

EquipmentMainLayerLoader* EquipmentMainLayerLoader::loader()
{
    return engine::createAutoreleased<EquipmentMainLayerLoader>();
}

EquipmentMainLayer* EquipmentMainLayerLoader::load()
{
    return LayoutLoader::load<EquipmentMainLayer>(loader());
}
