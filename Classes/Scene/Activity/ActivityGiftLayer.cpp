/*
 * Shows the goods of the gift last taken and picks the way out by the request type in the shared
 * activity-gift data. Loading the layout builds the goods table once, and entering the stage
 * reloads it and sets the title. The table's data-source calls are passed on to
 * ActivityGiftLayerItem, which reads the same data, so rows and title follow one holder.
 */
#include "Scene/Activity/ActivityGiftLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/ActivityGiftData.h"
#include "Data/GameDataManager.h"
#include "Scene/Activity/ActivityGiftLayerItem.h"
#include "Scene/Activity/ActivitySceneManager.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/UI/CUITableView.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"

#include "GeneralActivityService.pb.h"

namespace {

// Both the index and the take request count, so the dialog finds its way back whichever of the two
// the shared data recorded last.
bool isOnlineGift(int requestType)
{
    return requestType == GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX ||
           requestType == GeneralActivityEnum_GeneralActivityRequestType_ONLINE_TAKE_GIFT;
}

bool isSevenDayGift(int requestType)
{
    return requestType == GeneralActivityEnum_GeneralActivityRequestType_FRESH_SERVEN_INDEX ||
           requestType == GeneralActivityEnum_GeneralActivityRequestType_FRESH_SERVEN_TAKE_GIFT;
}

} // namespace

ActivityGiftLayer* ActivityGiftLayer::create()
{
    return engine::createAutoreleased<ActivityGiftLayer>();
}

// Fails without the gift data, which is why the other methods use m_GiftData unchecked.
bool ActivityGiftLayer::init()
{
    if (!SubLayer::init()) return false;
    m_GiftData = GameDataManager::shareManager()->getActivityGiftData();
    return m_GiftData != nullptr;
}

void ActivityGiftLayer::updateContent()
{
    if (m_GoodsTable) m_GoodsTable->reloadData();
    if (m_Title) m_Title->setString(m_GiftData->reason.c_str());
}

void ActivityGiftLayer::returnToHubForOnlineGift()
{
    GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
    if (!frame) return;
    // The page has to be set before the press, because the main item decides by the selected page
    // whether to ask for the hub.
    frame->setSelectPage(kOnlineGiftPage);
    frame->onMainMenuItemPressed(nullptr);
}

void ActivityGiftLayer::onClosePressed(engine::Ref*)
{
    if (isSevenDayGift(m_GiftData->requestType)) {
        ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
    } else if (isOnlineGift(m_GiftData->requestType)) {
        returnToHubForOnlineGift();
    }
}

void ActivityGiftLayer::onGetPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The type is read at the press, not when the dialog opened, so a later reply that changes the
    // shared data also changes the route taken here.
    if (isSevenDayGift(m_GiftData->requestType)) {
        // The board is rebuilt from what the take left; this dialog goes with the old content.
        ActivitySceneManager::showSevenDayGiftLayer();
    } else if (isOnlineGift(m_GiftData->requestType)) {
        returnToHubForOnlineGift();
    }
}

unsigned int ActivityGiftLayer::numberOfCellsInTableView(CUITableView*)
{
    return ActivityGiftLayerItem::goodsCount();
}

engine::Size ActivityGiftLayer::cellSizeForTable(CUITableView*)
{
    return ActivityGiftLayerItem::goodsCellSize();
}

CUITableViewCell* ActivityGiftLayer::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    return ActivityGiftLayerItem::goodsCellAtIndex(table, idx);
}

void ActivityGiftLayer::onEnter()
{
    SubLayer::onEnter();
    // The table was already filled while the layout loaded; this reload picks up goods that
    // changed between loading and entering.
    updateContent();
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void ActivityGiftLayer::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // The buttons and the table share a value one below the dialog's own: a dialog at -200 puts
    // them at -201.
    const int priority = getTouchPriority() - 1;
    if (m_CloseMenu) dispatcher.setPriority(priority, m_CloseMenu);
    if (m_Get) dispatcher.setPriority(priority, m_Get);
    if (m_GoodsTable) dispatcher.setPriority(priority, m_GoodsTable);
}

const engine::LayoutBindingTable& ActivityGiftLayer::layoutBindings() const
{
    using T = ActivityGiftLayer;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_CloseMenu", &T::m_CloseMenu)
                                  .member("m_Get", &T::m_Get)
                                  .member("m_ContentBG", &T::m_ContentBG)
                                  .member("m_Title", &T::m_Title)
                                  .menu("onCloseMenu", &T::onClosePressed)
                                  .control("onGetPressed", &T::onGetPressed);
    return table;
}

void ActivityGiftLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // Keeps a repeated call from adding a second table. Without a bound m_ContentBG
    // createGoodsTable returns null and m_GoodsTable stays null, which updateContent and
    // onSubItemsPriorityUpdate allow for.
    if (m_GoodsTable) return;
    m_GoodsTable = ActivityGiftLayerItem::createGoodsTable(this, m_ContentBG, this, this);
}

ActivityGiftLayerLoader* ActivityGiftLayerLoader::loader()
{
    return engine::createAutoreleased<ActivityGiftLayerLoader>();
}

ActivityGiftLayer* ActivityGiftLayerLoader::load()
{
    return LayoutLoader::load<ActivityGiftLayer>(loader());
}
