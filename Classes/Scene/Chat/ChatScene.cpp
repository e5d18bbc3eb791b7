/*
 * Turns tab presses, sends and row touches into server requests and shows what the replies bring.
 * A request first records the kind of reply awaited in m_RequestKind, and onExecuteHttpReceiveData
 * routes the reply by it to the chat or the lookup handler. The messages stay in the shared chat
 * holder: a chat reply is decoded first, then the horns, the top bubble and the list are refreshed
 * from the holder. The layout's properties must be read before onNodeLoaded builds the input box
 * and the list; onEnter then takes over the holder's channel and joins the reply delegates, and
 * onExit undoes this.
 */
#include "Scene/Chat/ChatScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/ChatData.h"
#include "Data/GameChat.h"
#include "Data/GameDataManager.h"
#include "Data/MainData.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Chat/ChatListItem.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/ReasonToast.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/MainScene/BadgeCount.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/UI/CUIEditBox.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/scene/Director.h"
#include "engine/touch/Touch.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "chatService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <cstring>

namespace {

constexpr int kZOrder = 99;
constexpr const char* kInputImage = "Texture/NEW/UI_ShuRuKuang.png";
constexpr const char* kInputFont = "helvetica";
constexpr int kInputFontSize = 18;
const engine::Size kInputSize(210.0f, 50.0f);
// Added to the layout's InputX and InputY: with 10 and 20 there, the box's lower left corner lands
// at 16, 90.
constexpr float kInputShiftX = 6.0f;
constexpr float kInputShiftY = 70.0f;
// The list under the top message, and the taller one without it.
constexpr float kLowTableShare = 1.9f;
constexpr float kLowTableY = 75.0f;
// The window's height is divided by the share, so the smaller share gives the taller list: a
// window 960 high gives about 505 at 1.9 and 640 at 1.5.
constexpr float kHighTableShare = 1.5f;
constexpr float kHighTableY = 70.0f;
constexpr float kSeparateDrop = 20.0f;
constexpr float kTopChatShiftX = -10.0f;
constexpr float kTopChatShiftY = -82.0f;

HttpConnectManager& connection()
{
    return *HttpConnectManager::shareConnectManager();
}

engine::Size windowSize()
{
    return engine::Director::instance().getWinSize();
}

// Takes null, so a widget the layout did not bind is passed over and callers can list widgets
// without testing each.
void show(engine::Node* node, bool visible)
{
    if (node) node->setVisible(visible);
}

} // namespace

ChatScene* ChatScene::create()
{
    return engine::createAutoreleased<ChatScene>();
}

// The holder's pointer is fetched once here and then used without a test throughout the screen, so
// init must have succeeded before another method runs, and the holder must outlive the screen.
bool ChatScene::init()
{
    if (!engine::Layer::init()) return false;
    m_ChatData = GameDataManager::shareManager()->getChatData();
    return true;
}

void ChatScene::onAllMenuItemPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    scheduleChannelRequest(ChatEnum_ChatType_Public);
}

void ChatScene::onTopMenuItemPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    scheduleChannelRequest(ChatEnum_ChatType_Top);
}

void ChatScene::onPartMenuItemPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    scheduleChannelRequest(ChatEnum_ChatType_Clique);
}

void ChatScene::scheduleChannelRequest(ChatEnum_ChatType type)
{
    if (type == m_CurrentChannel) return;
    // The pressed tab is disabled at once, while m_CurrentChannel changes only when the scheduled
    // request goes out. Until then the rest of the screen still works on the old channel.
    setMenuItemStatus(type);
    switch (type) {
    case ChatEnum_ChatType_Public: scheduleOnce(engine::scheduleSelector(&ChatScene::sendAllRecordsRequest), 0.0f); break;
    case ChatEnum_ChatType_Top: scheduleOnce(engine::scheduleSelector(&ChatScene::sendTopRecordsRequest), 0.0f); break;
    case ChatEnum_ChatType_Clique:
        scheduleOnce(engine::scheduleSelector(&ChatScene::sendPartRecordsRequest), 0.0f);
        break;
    }
}

void ChatScene::onReturnPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    // Without a main scene the press only plays its sound and this screen stays.
    if (GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene()) {
        frame->onMainMenuItemPressed(nullptr); // its reply replaces this screen
    }
}

void ChatScene::onSendPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // A lookup may have been the last request, so the kind is set back here; otherwise the reply
    // to the message would be taken for a player's data.
    m_RequestKind = kChatRequest;
    const std::string text = typedText();
    if (text.empty()) {
        showTips(m_InputEmptyTips);
        if (m_EditBox) m_EditBox->setText("");
        return;
    }
    // The guild channel needs no horn, so both flags stay false there. They test different
    // channels, so at most one is true, which lets the choice of text below look at one flag
    // alone. On the top channel with 0 golden and 5 small horns, noGoldenHorn is true and
    // m_JinLabaNotEnough is shown.
    const bool noGoldenHorn = m_CurrentChannel == ChatEnum_ChatType_Top && m_ChatData->getCountOfJinlaba() == 0;
    const bool noSmallHorn = m_CurrentChannel == ChatEnum_ChatType_Public && m_ChatData->getCountOfXiaolaba() == 0;
    if (noGoldenHorn || noSmallHorn) {
        if (m_EditBox) m_EditBox->setText("");
        showTips(noGoldenHorn ? m_JinLabaNotEnough : m_XiaoLabaNotEnough);
        return;
    }
    m_KeepScroll = false;
    ScenesManager::shareManage()->showLoading("");
    // Seconds, as the server has always been sent for a message: its reply replaces the list
    // with what the server gives for that time.
    m_ChatData->reqSendChat(m_CurrentChannel, text, ToolsUtil::getCurrentTime(), this);
    if (m_EditBox) m_EditBox->setText("");
}

// Returns a copy, so the text outlives the clearing of the box that follows in onSendPressed. A
// missing box or a null text counts as empty.
std::string ChatScene::typedText() const
{
    const char* typed = m_EditBox ? m_EditBox->getText() : nullptr;
    return typed ? typed : "";
}

void ChatScene::showTips(const std::string& text)
{
    WindowsTips::showMessageBox(text.c_str());
}

void ChatScene::sendAllRecordsRequest(float)
{
    // Hidden until the public channel's reply places it under the top message.
    show(m_TableView, false);
    sendChannelRequest(ChatEnum_ChatType_Public);
}

void ChatScene::sendTopRecordsRequest(float)
{
    sendChannelRequest(ChatEnum_ChatType_Top);
    // Must follow the request: sendChannelRequest has made the top channel the current one by now,
    // and the unread count is cleared only under that channel.
    setIndexCountTips();
}

void ChatScene::sendPartRecordsRequest(float)
{
    sendChannelRequest(ChatEnum_ChatType_Clique);
}

void ChatScene::sendChannelRequest(ChatEnum_ChatType type)
{
    m_KeepScroll = false;
    m_RequestKind = kChatRequest;
    // Raised before the request goes out, so that the holder has them by the time the reply is
    // decoded. The old records are not touched here.
    m_ChatData->clearRecentOnBind = true;
    m_ChatData->clearTopOnBind = true;
    // Set on sending, not on the reply: onChatReply lays the screen out by this value, and a
    // message typed in the meantime already goes to the new channel.
    m_CurrentChannel = type;
    ScenesManager::shareManage()->showLoading("");
    connection().sendChatListRequest(type, m_ChatData->recentTime, this);
}

void ChatScene::sendGetUserInfoRequest(float)
{
    if (!m_TouchedChat) return;
    ScenesManager::shareManage()->showLoading("...");
    connection().sendRankUserInfoRequest(m_TouchedChat->uid, this);
}

// Read from the holder on each call, so a change to its list must be followed by reloadData, or
// the table's rows and the records fall out of step.
unsigned int ChatScene::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(m_ChatData->getRecentChatRecords()->count());
}

engine::Size ChatScene::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return engine::Size(windowSize().width, kRowHeight);
}

CUITableViewCell* ChatScene::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int index = static_cast<int>(idx);
    // Building and filling are handed to the table apart: this step knows nothing of the index, so
    // an item built for one row can serve another. The filling step captures the index by value
    // and can therefore run after this method's locals are gone.
    const auto make = [] {
        ChatListItem* item = ChatListItem::create();
        if (item) item->setPosition(engine::Point(0.0f, 0.0f));
        return item;
    };
    return table->dequeueRowCell(make, [index](ChatListItem* item) { item->updateChatAtIndex(index); });
}

void ChatScene::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    MusicUtil::shareManager()->playTouchEffect();
    // A null cell, or a row for which the holder has no record, ends the touch here after the
    // sound.
    GameChat* record = cell ? m_ChatData->getGameChatByIndex(static_cast<int>(cell->getIdx())) : nullptr;
    if (!record) return;
    m_TouchedChat = record;
    if (record->uid == GameDataManager::shareManager()->getPlayerInfo()->userId) return;
    // The kind is set a frame ahead of the request, and sendGetUserInfoRequest relies on that,
    // since it does not set it itself.
    m_RequestKind = kUserLookup;
    scheduleOnce(engine::scheduleSelector(&ChatScene::sendGetUserInfoRequest), 0.0f);
}

void ChatScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Comes before the routing, so the loading box goes away whatever the reply holds, even when a
    // handler then drops it for its command.
    ScenesManager::shareManage()->dimissLoading();
    if (m_RequestKind == kUserLookup) {
        onLookupReply(header, content);
    } else {
        onChatReply(header, content);
    }
}

void ChatScene::onLookupReply(const ResponseHeader& header, const std::string& content)
{
    if (!connection().checkCommandForHeader(RequestEnum_Command_FriendSerivice, header)) return;
    std::string reason;
    // The action box is told only where it was opened from, not which player it is for, so the
    // player's data must be decoded before it opens.
    if (GameDataManager::shareManager()->decodeRankUserInfoData(content, reason)) {
        ScenesManager::shareManage()->showChatSelectLayer(ChatReturn::TO_CHAT);
    } else {
        showReasonToast(this, reason);
    }
}

void ChatScene::onChatReply(const ResponseHeader& header, const std::string& content)
{
    if (!connection().checkCommandForHeader(RequestEnum_Command_Chat, header)) return;
    // Done before decoding so that a failed reply gets it too: sendAllRecordsRequest hid the list,
    // and placing the table makes it visible again.
    initView(m_CurrentChannel);
    placeTableForChannel(m_CurrentChannel);
    if (GameDataManager::shareManager()->decodeChatListProtoData(content)) {
        setHorns();
        loadTopChatList();
        reloadChatListView();
        return;
    }
    PopTipsView::showPopMessage(this, m_ChatData->reason.c_str());
    // Tested before the fallback below, so that a refused message does not throw the player out of
    // the channel he is writing in.
    if (m_ChatData->refused) {
        setHorns();
        return;
    }
    // The public channel is the fallback: a failed public request is not asked again, so a
    // failing server is not asked round after round.
    if (m_CurrentChannel == ChatEnum_ChatType_Public) return;
    // Moves the disabled state to the public tab now, ahead of the request. If the top channel
    // fails, the public one is asked for; if that fails as well, the test above ends the chain
    // after two requests.
    setMenuItemStatus(ChatEnum_ChatType_Public);
    scheduleOnce(engine::scheduleSelector(&ChatScene::sendAllRecordsRequest), 0.0f);
}

void ChatScene::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

bool ChatScene::touchBegan(engine::Touch*)
{
    return true;
}

void ChatScene::touchEnded(engine::Touch* touch)
{
    if (touch && isOnShownHorns(touch)) ScenesManager::shareManage()->showChatBuyHornLayer();
}

bool ChatScene::isOnShownHorns(const engine::Touch* touch) const
{
    // A bounding box is given in the coordinates of the node's parent, so comparing it with a
    // point in the screen's space takes the horns to be direct children of the screen. Moving them
    // under another node would need that node's space here.
    const engine::Point point = convertToNodeSpace(touch->getLocation());
    for (const engine::Node* horn : {static_cast<const engine::Node*>(m_Horn.get()),
                                     static_cast<const engine::Node*>(m_BigHorn.get()),
                                     static_cast<const engine::Node*>(m_SmallHorn.get())}) {
        // A hidden node still has a bounding box, so visibility must be tested too. On the guild
        // channel initView hides all three, and no touch opens the horn dialog.
        if (horn && horn->isVisible() && horn->getBoundingBox().containsPoint(point)) return true;
    }
    return false;
}

void ChatScene::initView(ChatEnum_ChatType type)
{
    // Everything is reset first and the channel's own widgets shown after. From public to top, the
    // small horn, the separator and the world tip go, the big horn and the top tip come, and the
    // count label is hidden and shown again. A widget added for one channel must join the hiding
    // list as well, or it would stay on after a switch.
    for (engine::MenuItemImage* tab : {m_All.get(), m_Top.get(), m_Part.get()}) {
        if (tab) tab->unselected();
    }
    for (engine::Node* node : {static_cast<engine::Node*>(m_Horn.get()), static_cast<engine::Node*>(m_BigHorn.get()),
                               static_cast<engine::Node*>(m_SmallHorn.get()),
                               static_cast<engine::Node*>(m_Separate.get()), static_cast<engine::Node*>(m_WorldTip.get()),
                               static_cast<engine::Node*>(m_TopTip.get()), static_cast<engine::Node*>(m_PartTip.get())}) {
        show(node, false);
    }
    switch (type) {
    case ChatEnum_ChatType_Clique:
        if (m_Part) m_Part->selected();
        show(m_PartTip, true);
        break;
    case ChatEnum_ChatType_Public:
        if (m_All) m_All->selected();
        for (engine::Node* node : {static_cast<engine::Node*>(m_Horn.get()), static_cast<engine::Node*>(m_Separate.get()),
                                   static_cast<engine::Node*>(m_SmallHorn.get()),
                                   static_cast<engine::Node*>(m_WorldTip.get())}) {
            show(node, true);
        }
        break;
    case ChatEnum_ChatType_Top:
        if (m_Top) m_Top->selected();
        for (engine::Node* node : {static_cast<engine::Node*>(m_Horn.get()), static_cast<engine::Node*>(m_BigHorn.get()),
                                   static_cast<engine::Node*>(m_TopTip.get())}) {
            show(node, true);
        }
        break;
    }
}

// Governs only whether a tab can be pressed. Its selected look is set by initView, so after a
// press the two differ until the reply arrives.
void ChatScene::setMenuItemStatus(ChatEnum_ChatType type)
{
    const struct {
        engine::MenuItemImage* tab;
        ChatEnum_ChatType channel;
    } tabs[] = {{m_Part, ChatEnum_ChatType_Clique}, {m_All, ChatEnum_ChatType_Public}, {m_Top, ChatEnum_ChatType_Top}};
    for (const auto& entry : tabs) {
        if (entry.tab) entry.tab->setEnabled(entry.channel != type);
    }
}

void ChatScene::moveTableViewDown()
{
    if (m_TableView) {
        // Also ends the hiding done by sendAllRecordsRequest while the public channel's reply was
        // awaited.
        m_TableView->setVisible(true);
        m_TableView->setViewSize(engine::Size(windowSize().width, windowSize().height / kLowTableShare));
        m_TableView->setAnchorPoint(engine::Point(0.0f, 0.0f));
        m_TableView->setPosition(engine::Point(0.0f, kLowTableY));
    }
    showTopChat();
}

void ChatScene::showTopChat()
{
    // An empty bubble would stand over the list with nothing in it.
    show(m_TopChat, m_ChatData->getTopChatRecords()->count() > 0);
}

void ChatScene::moveTableViewUp()
{
    // Comes before the test of the list, so the bubble is hidden even when no list could be made.
    show(m_TopChat, false);
    if (!m_TableView) return;
    m_TableView->setVisible(true);
    m_TableView->setViewSize(engine::Size(windowSize().width, windowSize().height / kHighTableShare));
    m_TableView->setAnchorPoint(engine::Point(0.0f, 0.0f));
    m_TableView->setPosition(engine::Point(0.0f, kHighTableY));
}

void ChatScene::placeTableForChannel(ChatEnum_ChatType type)
{
    if (type == ChatEnum_ChatType_Public) {
        moveTableViewDown();
    } else {
        moveTableViewUp();
    }
}

void ChatScene::setIndexCountTips()
{
    // A reference into the shared main data, so the zero written below outlasts this screen. With
    // 3 unread, the public channel shows a badge of 3; entering the top channel stores 0 and hides
    // the badge's background.
    IndexCountList& counts = *GameDataManager::shareManager()->getMainData()->indexCounts;
    if (m_CurrentChannel == ChatEnum_ChatType_Top) counts.chatCount = 0;
    showBadgeCount(m_ChatCount, counts.chatCount);
    show(m_ChatCountBG, counts.chatCount > 0);
}

void ChatScene::setHorns()
{
    const bool topBound = m_ChatData->chatType == ChatEnum_ChatType_Top;
    // chatType is the channel the holder is bound to, m_CurrentChannel the one on screen. While
    // the holder is bound to the top channel and another one is shown, the label keeps its text.
    // On the guild channel the small horns' count is written too, but initView has hidden the
    // label.
    if (m_CurrentChannel != ChatEnum_ChatType_Top && topBound) return;
    showHornCount(m_CurrentChannel == ChatEnum_ChatType_Top ? m_ChatData->getCountOfJinlaba()
                                                              : m_ChatData->getCountOfXiaolaba());
}

void ChatScene::showHornCount(int count)
{
    if (m_Horn) m_Horn->setString(("X" + ToolsUtil::intToString(count)).c_str());
}

void ChatScene::loadTopChatList()
{
    engine::Array* tops = m_ChatData->getTopChatRecords();
    // The emptiness test also guards the index below, which would be -1 for an empty list.
    if (!m_TopChat || tops->count() == 0) return;
    // The newest record is the last: with 3 records, index 2. Filling the bubble also shows it, so
    // its visibility for the channel has to be set afterwards.
    m_TopChat->updateChatFor(m_ChatData->getGameTopChatByIndex(static_cast<int>(tops->count()) - 1));
    // The bubble stands over the public channel only: the others' taller list lies beneath it.
    m_TopChat->setVisible(m_CurrentChannel == ChatEnum_ChatType_Public);
    // Anchored at its top left corner, so a taller bubble grows downwards from the place set
    // below. With the area label at 10, 700 that corner goes to 0, 618.
    m_TopChat->setAnchorPoint(engine::Point(0.0f, 1.0f));
    if (m_Area1) {
        const engine::Point& area = m_Area1->getPosition();
        m_TopChat->setPosition(engine::Point(area.x + kTopChatShiftX, area.y + kTopChatShiftY));
    }
}

void ChatScene::reloadChatListView()
{
    if (!m_TableView) return;
    const engine::Point offset = m_TableView->getContentOffset();
    m_TableView->reloadData();
    if (m_KeepScroll) m_TableView->setContentOffset(offset, false);
}

void ChatScene::onEnter()
{
    engine::Layer::onEnter();
    m_RequestKind = kChatRequest;
    setZOrder(kZOrder);
    // No request is sent on entering: the screen shows what the holder already has, so its channel
    // must be set and its records decoded beforehand.
    const auto shown = static_cast<ChatEnum_ChatType>(m_ChatData->chatType);
    initView(shown);
    showHornCount(m_ChatData->getCountOfXiaolaba());
    m_CurrentChannel = shown;
    // A node can enter the stage more than once; the test keeps it to one bubble.
    if (!m_TopChat) {
        m_TopChat = ChatListItem::create();
        if (m_TopChat) addChild(m_TopChat);
    }
    setTouchEnabled(true);
    setIndexCountTips();
    setMenuItemStatus(m_CurrentChannel);
    // The public branch does not move the list, because createTableView has already given it the
    // low place. The other channels need the taller form and no bubble.
    if (m_CurrentChannel == ChatEnum_ChatType_Public) {
        showTopChat();
        loadTopChatList();
    } else {
        moveTableViewUp();
    }
    if (m_TableView) m_TableView->reloadData();
    connection().getHttpConnector()->addHttpDelegate(this);
}

void ChatScene::onExit()
{
    // Drops a request still waiting for the next frame, which would otherwise be sent for a screen
    // that has left.
    unscheduleAllSelectors();
    m_ChatData->releaseChatData();
    // The screen may be freed after leaving, so the connector must not go on handing it replies.
    connection().getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& ChatScene::layoutBindings() const
{
    using T = ChatScene;
    // Built on the first call and shared by all instances, which works because it holds pointers
    // to members and not to an object's widgets. The strings must match the names used in the
    // layout.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_SelectMenu", &T::m_SelectMenu)
                                  .member("m_All", &T::m_All)
                                  .member("m_Top", &T::m_Top)
                                  .member("m_Part", &T::m_Part)
                                  .member("m_Return", &T::m_Return)
                                  .member("m_SendButton", &T::m_SendButton)
                                  .member("m_Horn", &T::m_Horn)
                                  .member("m_BigHorn", &T::m_BigHorn)
                                  .member("m_SmallHorn", &T::m_SmallHorn)
                                  .member("m_WorldTip", &T::m_WorldTip)
                                  .member("m_TopTip", &T::m_TopTip)
                                  .member("m_PartTip", &T::m_PartTip)
                                  .member("m_Separate", &T::m_Separate)
                                  .member("m_ChatCount", &T::m_ChatCount)
                                  .member("m_ChatCountBG", &T::m_ChatCountBG)
                                  .member("m_Area1", &T::m_Area1)
                                  .menu("allMenuItemPressed", &T::onAllMenuItemPressed)
                                  .menu("topMenuItemPressed", &T::onTopMenuItemPressed)
                                  .menu("partMenuItemPressed", &T::onPartMenuItemPressed)
                                  .menu("onReturnPressed", &T::onReturnPressed)
                                  .control("onSendPressed", &T::onSendPressed);
    return table;
}

// The numbers and texts are only stored here and used later: the input box reads its place and
// hint in onNodeLoaded, the message boxes read theirs in onSendPressed. False reports a name that
// is not one of this screen's.
bool ChatScene::assignCustomProperty(engine::Ref*, const char* propertyName, const engine::LayoutPropertyValue& value)
{
    if (std::strcmp(propertyName, "InputX") == 0) {
        m_InputX = value.intValue();
    } else if (std::strcmp(propertyName, "InputY") == 0) {
        m_InputY = value.intValue();
    } else if (std::strcmp(propertyName, "InputHitText") == 0) {
        m_InputHitText = value.stringValue();
    } else if (std::strcmp(propertyName, "Input_Empty_Tips") == 0) {
        m_InputEmptyTips = value.stringValue();
    } else if (std::strcmp(propertyName, "JinLaba_Not_Enough") == 0) {
        m_JinLabaNotEnough = value.stringValue();
    } else if (std::strcmp(propertyName, "XiaoLaba_Not_Enough") == 0) {
        m_XiaoLabaNotEnough = value.stringValue();
    } else {
        return false;
    }
    return true;
}

void ChatScene::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    createEditBox();
    createTableView();
    if (m_Separate) {
        // The shift is relative to the present position, for example from 300 to 280, so it counts
        // on a single call per loaded layout. The two makers above return early on a repeat.
        const engine::Point& at = m_Separate->getPosition();
        m_Separate->setPosition(engine::Point(at.x, at.y - kSeparateDrop));
    }
}

void ChatScene::createEditBox()
{
    // One box for the screen's life. If it cannot be made the pointer stays null, and typedText
    // then reads as empty.
    if (m_EditBox) return;
    m_EditBox = CUIEditBox::createWithPicture(kInputSize, kInputImage);
    if (!m_EditBox) return;
    m_EditBox->setAnchorPoint(engine::Point(0.0f, 0.0f));
    m_EditBox->setPosition(engine::Point(static_cast<float>(m_InputX) + kInputShiftX,
                                         static_cast<float>(m_InputY) + kInputShiftY));
    m_EditBox->setFont(kInputFont, kInputFontSize);
    m_EditBox->setPlaceHolder(m_InputHitText.c_str());
    m_EditBox->setPlaceholderFont(kInputFont, kInputFontSize);
    m_EditBox->setPlaceholderFontColor(engine::Color3B(255, 255, 255));
    m_EditBox->setInputMode(kEditBoxInputModeAny);
    addChild(m_EditBox);
}

void ChatScene::createTableView()
{
    if (m_TableView) return;
    const engine::Size window = windowSize();
    // Starts in the public channel's low form, on which onEnter relies. The screen is both the
    // data source passed here and the delegate set below, so rows and touches come back to its
    // table methods.
    m_TableView = CUITableView::create(this, engine::Size(window.width, window.height / kLowTableShare));
    if (!m_TableView) return;
    m_TableView->setDelegate(this);
    m_TableView->setDirection(kCUIScrollViewDirectionVertical);
    m_TableView->setTouchEnabled(true);
    m_TableView->setAnchorPoint(engine::Point(0.0f, 0.0f));
    m_TableView->setPosition(engine::Point(0.0f, kLowTableY));
    addChild(m_TableView);
    m_TableView->enableScrollBar();
}

// Each call makes a new autoreleased loader, so a caller that wants to keep it past the current
// pool must retain it.
ChatLayerLoader* ChatLayerLoader::loader()
{
    return engine::createAutoreleased<ChatLayerLoader>();
}

ChatScene* ChatLayerLoader::load()
{
    return LayoutLoader::load<ChatScene>(loader());
}
