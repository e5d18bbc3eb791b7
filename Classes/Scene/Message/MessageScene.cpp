/*
 * Runs the message list against the shared MessageData: the table asks it for rows by index, and
 * taps and pulls turn into server requests. One pendingRequest value is noted before a request
 * goes out, and the reply handler picks its branch and the expected command by it, so a new
 * request must set it first. pagingBusy keeps scroll callbacks from asking for pages while a list
 * is being fetched or rebuilt. Choosing a tab replaces the list from page 1, while a pull appends
 * to it. The scroll offset is parked in MessageData when a row is opened and put back on the next
 * enter.
 */
#include "Scene/Message/MessageScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/FriendData.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/MessageData.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Message/MessageBattleDetailLayer.h"
#include "Scene/Message/MessageListItem.h"
#include "Scene/Message/MessagePrivateDetailLayer.h"
#include "Scene/Message/MessageRequestDetailLayer.h"
#include "Scene/Message/MessageSystemDetailLayer.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include "HeroService.pb.h"
#include "messageService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kCentreZOrder = 99;
constexpr int kChosenTabZOrder = 10;
// Takes its height from kRowHeight, so the paging offset worked out here and the offset a detail
// corrects after a delete count rows alike.
const engine::Size kRowSize(436.0f, static_cast<float>(MessageScene::kRowHeight));
// A pull this far past the list's end asks for the next page.
constexpr float kPagingPull = 10.0f;
constexpr int kFirstPage = 1;

HttpConnectManager& connection()
{
    return *HttpConnectManager::shareConnectManager();
}

} // namespace

MessageScene* MessageScene::create()
{
    return engine::createAutoreleased<MessageScene>();
}

bool MessageScene::init()
{
    if (!engine::Layer::init()) return false;
    // Borrowed from the data manager and not owned here; the table callbacks and onEnter use it
    // unchecked, so init must have run before them.
    messageData = GameDataManager::shareManager()->getMessageData();
    return true;
}

// Only changes how the tabs look and sends nothing; selectTab is the one that also fetches.
void MessageScene::onMenuSelected(int type)
{
    // The order must follow the MessageType values, since the chosen tab is found by subtraction:
    // All is 1 and gives index 0, Battle is 5 and gives index 4.
    engine::MenuItemImage* tabs[] = {m_All, m_System, m_Request, m_Private, m_Battle};
    for (engine::MenuItemImage* tab : tabs) {
        if (!tab) continue;
        tab->unselected();
        tab->setZOrder(0);
    }
    // The loop above has already cleared the tabs, so a type out of range leaves none selected.
    if (type < MessageEnum_MessageType_All || type > MessageEnum_MessageType_Battle) return;
    if (engine::MenuItemImage* chosen = tabs[type - MessageEnum_MessageType_All]) {
        chosen->selected();
        chosen->setZOrder(kChosenTabZOrder);
    }
}

void MessageScene::reloadTabAfterDetail(int returnTab, int ownTab)
{
    // Goes through selectTab, so the reload starts again at page 1. A request opened from All
    // reloads All; one opened while some third tab was current reloads nothing.
    if (returnTab == ownTab || returnTab == MessageEnum_MessageType_All) selectTab(returnTab);
}

void MessageScene::onMenuItemAllClicked(engine::Ref*)
{
    selectTab(MessageEnum_MessageType_All);
}

void MessageScene::onMenuItemSystemClicked(engine::Ref*)
{
    selectTab(MessageEnum_MessageType_System);
}

void MessageScene::onMenuItemRequestClicked(engine::Ref*)
{
    selectTab(MessageEnum_MessageType_Req);
}

void MessageScene::onMenuItemPrivateClicked(engine::Ref*)
{
    selectTab(MessageEnum_MessageType_Private);
}

void MessageScene::onMenuItemBattleClicked(engine::Ref*)
{
    selectTab(MessageEnum_MessageType_Battle);
}

void MessageScene::selectTab(int type)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The state is set before the request goes out: kTabList makes the reply rebuild the table
    // rather than append, and pagingBusy holds back a next-page request until then.
    pendingRequest = kTabList;
    pagingBusy = true;
    ScenesManager::shareManage()->showLoading("Loading...");
    // Later pulls and openDetail read the tab from here, so it has to change together with the
    // request.
    messageData->currentTab = type;
    onMenuSelected(type);
    sendPage(type, kFirstPage);
}

void MessageScene::sendPage(int type, int page)
{
    connection().sendMessageListRequest(MessageEnum_RequestType_Get, static_cast<MessageEnum_MessageType>(type), page,
                                        this);
}

void MessageScene::onCloseMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->showLoading("Loading...");
    // Also makes the reply be checked against the Hero command instead of the Message one.
    pendingRequest = kRoleInfo;
    connection().sendHeroPartnerIndexRequest(this, HeroEnum_HeroRequestType_GetRoleInfo,
                                             GameDataManager::shareManager()->getPlayerInfo()->userId);
}

unsigned int MessageScene::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(messageData->getMessageListSize());
}

engine::Size MessageScene::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kRowSize;
}

CUITableViewCell* MessageScene::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    // Takes a way to load a row and a way to fill it; the filler gets the index by value and reads
    // the message from the shared data.
    return table->dequeueRowCell(MessageListItemNodeLoader::load,
                                 [idx](MessageListItem* row) { row->updateTitleAtIndex(static_cast<int>(idx)); });
}

void MessageScene::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    if (!cell) return;
    MusicUtil::shareManager()->playTouchEffect();
    openDetail(static_cast<int>(cell->getIdx()));
}

// Opens the pop-up of the message's kind, then marks the message read. A private message leaves
// early, because its pop-up can only be built once the conversation has arrived.
void MessageScene::openDetail(int index)
{
    GameMessage* message = messageData->getMessageAt(index);
    // Checked before anything is saved, so a missing message or table leaves the stored offset
    // untouched.
    if (!message || !tableView) return;
    // Saved for onEnter, which uses it once. The cast drops the fraction: -250.7 is kept as -250.
    messageData->restoreListOffset = true;
    messageData->listOffset = static_cast<int>(tableView->getContentOffset().y);
    ScenesManager* navigator = ScenesManager::shareManage();
    switch (message->type) {
    case MessageEnum_MessageType_System:
        if (MessageSystemDetailLayer* layer = MessageSystemDetailLayerLoader::load()) {
            layer->updateDetailInfoAtIndex(index);
            layer->setMessageScene(this);
            // The pop-up needs the tab it was opened from, as closing it reloads that tab only
            // when it is its own or All.
            layer->setReturnTab(messageData->currentTab);
            navigator->addSubLayer(layer);
        }
        break;
    case MessageEnum_MessageType_Req:
        if (MessageRequestDetailLayer* layer = MessageRequestDetailLayerLoader::load()) {
            layer->setMessageId(message->id);
            layer->setReturnTab(messageData->currentTab);
            layer->setMessageScene(this);
            layer->updateDetailInfoAtIndex(index);
            navigator->addSubLayer(layer);
        }
        break;
    case MessageEnum_MessageType_Private:
        // The conversation's partner is written to these shared variables before the request,
        // ready for the pop-up that the reply opens.
        eIsFromFriend = false;
        eMessageUserID = message->senderId;
        eMessageName = message->sender;
        pendingRequest = kPrivateGet;
        navigator->showLoading("...");
        connection().sendMessageGetRequest(MessageEnum_RequestType_Get, MessageEnum_MessageType_Private, message->id,
                                           this);
        // Skips the read mark below, so isRead is not changed here for a private message.
        return;
    case MessageEnum_MessageType_Battle:
        if (MessageBattleDetailLayer* layer = MessageBattleDetailLayerLoader::load()) {
            layer->setMessageIndex(index);
            layer->setReturnTab(messageData->currentTab);
            layer->setMessageScene(this);
            layer->updateDetailInfoAtIndex(index);
            navigator->addSubLayer(layer);
        }
        break;
    default: return;
    }
    // A message already read costs no further request.
    if (message->isRead == MessageEnum_MessageIsRead_HAD_READ) return;
    // The reply handler has no branch for this value, so a reply to the read mark just takes the
    // loading overlay away.
    pendingRequest = kReadMark;
    navigator->showLoading("...");
    connection().sendMessageReadRequest(MessageEnum_RequestType_Read, static_cast<MessageEnum_MessageType>(message->type),
                                        message->id, this);
    // Shown as read at once; the row's envelope changes when it is next filled.
    message->isRead = MessageEnum_MessageIsRead_HAD_READ;
}

void MessageScene::scrollViewDidScroll(CUIScrollView* view)
{
    // Scroll callbacks can come many times during one pull; the flag lets the first one through
    // and stops the rest until a reply or an error clears it.
    if (pagingBusy || !view) return;
    // Another tab's end does not end this one.
    if (messageData->getMessageRequestType() == messageData->currentTab && messageData->getNoMore()) return;
    // Offset 0 is the end of the list resting at the edge. At 10 nothing is asked; at 10.5 the
    // next page is.
    if (view->getContentOffset().y <= kPagingPull) return;
    pendingRequest = kNextPage;
    pagingBusy = true;
    ScenesManager::shareManage()->showLoading("loading...");
    // With page 1 loaded this asks for page 2 of the current tab.
    sendPage(messageData->currentTab, messageData->getPageNo() + 1);
}

void MessageScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    // The role request goes to the Hero service and the others to Message, so the expected command
    // follows from pendingRequest.
    const RequestEnum_Command sentTo =
        pendingRequest == kRoleInfo ? RequestEnum_Command_Hero : RequestEnum_Command_Message;
    if (!connection().checkCommandForHeader(sentTo, header)) return;
    switch (pendingRequest) {
    case kPrivateGet:
        // The content is moved into the decoder; each branch may use it once only. The pop-up is
        // opened after decoding because it shows the decoded conversation.
        if (!messageData->decodeMessageListPrivateProtoData(std::move(content))) return;
        if (MessagePrivateDetailLayer* layer = MessagePrivateDetailLayerLoader::load()) {
            layer->setReturnTab(messageData->currentTab);
            layer->setMessageScene(this);
            ScenesManager::shareManage()->addSubLayer(layer);
        }
        break;
    case kTabList:
    // Shared by both list requests; handlePageReply tells them apart by pendingRequest, which must
    // therefore still be unchanged there.
    case kNextPage: handlePageReply(std::move(content)); break;
    case kRoleInfo:
        if (GameDataManager::shareManager()->getHeroPartnerDataManager()->decodeGetHeroPartnerIndex(std::move(content))) {
            ScenesManager::shareManage()->showMainMoreLayer(); // replaces this centre
        }
        break;
    default: break;
    }
}

// Decodes a page into the shared list and brings the table in line. A page that does not decode
// leaves the table as it is, but paging is freed all the same.
void MessageScene::handlePageReply(std::string content)
{
    const bool taken = messageData->decodeMessageListProtoData(std::move(content));
    if (taken && tableView) {
        if (pendingRequest == kTabList) {
            // A tab's first page replaces the rows, so the table is rebuilt with no offset to
            // keep.
            tableView->reloadData();
        } else if (messageData->getAddedCount() > 0) {
            // Rows are counted again before the offset is set. Five added rows give -100 * 5 =
            // -500, which leaves the five new rows below the visible part; a page with no new rows
            // moves nothing.
            tableView->updateData();
            // The rows seen before stay in view with the new ones right below them.
            tableView->setContentOffset(
                engine::Point(0.0f, -kRowSize.height * static_cast<float>(messageData->getAddedCount())), false);
        }
    }
    // Cleared last, so a scroll callback raised by the table calls above cannot ask for another
    // page.
    pagingBusy = false;
}

void MessageScene::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
    // The next pull asks again rather than leaving paging off until another tab is chosen.
    if (pendingRequest == kTabList || pendingRequest == kNextPage) pagingBusy = false;
}

void MessageScene::onEnter()
{
    engine::Layer::onEnter();
    // onEnter can run again for the same scene, so the table is made only once, and only if the
    // layout supplied the background that gives its size and place.
    if (!tableView && m_ContentBG) {
        tableView = CUITableView::create(this, m_ContentBG->getContentSize());
        tableView->setDelegate(this);
        tableView->setDirection(kCUIScrollViewDirectionVertical);
        tableView->setPosition(m_ContentBG->getPosition());
        tableView->setVerticalFillOrder(kCUITableViewFillTopDown);
        // Being a child keeps the table alive, as tableView is a plain pointer. It is a sibling of
        // the background, which is why the position was copied.
        addChild(tableView);
        tableView->setVerticalShowInAnimation(true);
        tableView->enableScrollBar();
    }
    setZOrder(kCentreZOrder);
    if (m_All) {
        // The All tab's size serves for the five tabs. At 100 x 40 each selected image is centred
        // on (50, 20), so an image of another size stays in the middle.
        const engine::Size size = m_All->getContentSize();
        for (engine::MenuItemImage* tab : {m_All.get(), m_System.get(), m_Request.get(), m_Private.get(), m_Battle.get()}) {
            engine::Node* image = tab ? tab->getSelectedImage() : nullptr;
            if (!image) continue;
            image->setAnchorPoint(engine::Point(0.5f, 0.5f));
            image->setPosition(engine::Point(size.width / 2, size.height / 2));
        }
    }
    // Shows the tab without a request, because page 1 is already in MessageData.
    onMenuSelected(messageData->currentTab);
    if (tableView) tableView->reloadData();
    // Runs after reloadData so that the offset applies to the current rows. The flag is then
    // cleared, or a later enter would jump to an old place.
    if (messageData->restoreListOffset) {
        if (tableView) tableView->setContentOffset(engine::Point(0.0f, static_cast<float>(messageData->listOffset)), false);
        messageData->restoreListOffset = false;
        messageData->listOffset = 0;
    }
    // Paging opens only now, after the reload and the offset change, whose scroll callbacks must
    // not count as pulls.
    pagingBusy = false;
}

void MessageScene::onExit()
{
    engine::Layer::onExit();
    // Takes the scene off the connector, so that a late reply is not handed to a screen that has
    // left.
    connection().getHttpConnector()->removeHttpDelegate(this);
}

const engine::LayoutBindingTable& MessageScene::layoutBindings() const
{
    using T = MessageScene;
    // Built once and shared by later instances. The strings must match the names in the layout
    // file, or the member or handler is not connected.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_ContentBG", &T::m_ContentBG)
                                  .member("m_All", &T::m_All)
                                  .member("m_System", &T::m_System)
                                  .member("m_Request", &T::m_Request)
                                  .member("m_Private", &T::m_Private)
                                  .member("m_Battle", &T::m_Battle)
                                  .member("m_TabMenu", &T::m_TabMenu)
                                  .member("m_OnCloseMenu", &T::m_OnCloseMenu)
                                  .member("m_CloseMenu", &T::m_CloseMenu)
                                  .menu("clickAll", &T::onMenuItemAllClicked)
                                  .menu("clickSystem", &T::onMenuItemSystemClicked)
                                  .menu("clickRequest", &T::onMenuItemRequestClicked)
                                  .menu("clickPrivate", &T::onMenuItemPrivateClicked)
                                  .menu("clickBattle", &T::onMenuItemBattleClicked)
                                  .menu("onCloseMenu", &T::onCloseMenu);
    return table;
}

MessageLayerLoader* MessageLayerLoader::loader()
{
    return engine::createAutoreleased<MessageLayerLoader>();
}

MessageScene* MessageLayerLoader::load()
{
    return LayoutLoader::load<MessageScene>(loader());
}
