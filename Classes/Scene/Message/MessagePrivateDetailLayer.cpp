/*
 * Runs a private conversation: it shows the partner and the thread, and sends a message, a friend
 * request or a delete. Loading stores the layout's custom values first, then onNodeLoaded builds
 * the edit box and the table from them; onEnter fills everything from MessageData. Each button
 * records its code in pendingRequest before it sends, and handleReply picks its branch by that
 * code. The table asks this layer for the count, size and cell of each row, so a change to the
 * thread shows after reloadData.
 */
#include "Scene/Message/MessagePrivateDetailLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/FriendData.h"
#include "Data/GameDataManager.h"
#include "Data/MessageData.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Message/MessagePrivateDetailItem.h"
#include "Scene/Message/MessageScene.h"
#include "Scene/UI/CUIEditBox.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "FriendService.pb.h"
#include "messageService.pb.h"
#include "requestheader.pb.h"

#include <cstring>
#include <vector>

namespace {

const engine::Size kEditBoxSize(240.0f, 52.0f);
constexpr const char* kEditBoxImage = "Texture/NEW/UI_ShuRuKuang.png";
constexpr const char* kEditFont = "Helvetica-Bold";
constexpr int kEditFontSize = 20;
constexpr int kEditMaxLength = 30;
// The box stands this much below the layout's corner.
constexpr float kEditBoxDrop = 5.0f;
// The thread sits inside the frame by these.
constexpr float kThreadInset = 10.0f;
constexpr float kThreadShift = 2.0f;
const engine::Size kSignatureBox(260.0f, 46.0f);

void showSpriteOf(engine::Sprite* target, int spriteId)
{
    // The made sprite only lends its frame. If it has none, the target keeps the picture it had.
    engine::Sprite* made = ToolsUtil::createSpriteFromPng(spriteId);
    if (target && made && made->displayFrame()) target->setDisplayFrame(made->displayFrame());
}

} // namespace

MessagePrivateDetailLayer* MessagePrivateDetailLayer::create()
{
    return engine::createAutoreleased<MessagePrivateDetailLayer>();
}

std::string MessagePrivateDetailLayer::partnerUserId()
{
    // Static, so it rests on shared state alone: eIsFromFriend decides whether friendIndex or
    // eMessageUserID names the partner.
    if (!eIsFromFriend) return eMessageUserID;
    const FriendInfo* partner = GameDataManager::shareManager()->getFriendData()->getFriendInfoAt(friendIndex);
    // An index without a record gives an empty id, which the send and add handlers take as a
    // reason to send nothing.
    return partner ? partner->userId : std::string();
}

int MessagePrivateDetailLayer::ownTab() const
{
    return MessageEnum_MessageType_Private;
}

void MessagePrivateDetailLayer::onSendPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The edit box may be missing, and a std::string must not be built from a null pointer, so
    // both cases become an empty text.
    const char* typed = editBox ? editBox->getText() : nullptr;
    const std::string text = typed ? typed : "";
    const std::string partner = partnerUserId();
    // Leaves before pendingRequest is touched, so a reply still awaited keeps its own code.
    if (text.empty() || partner.empty()) return;
    // The code and the wait are set up before the request goes out, so the reply finds both in
    // place.
    pendingRequest = kSend;
    expectReply(RequestEnum_Command_Message, "...");
    HttpConnectManager::shareConnectManager()->sendMessageSaveRequest(
        MessageEnum_RequestType_Save, MessageEnum_MessageType_Private,
        GameDataManager::shareManager()->getPlayerInfo()->userId, partner, text, this);
}

void MessagePrivateDetailLayer::onAddPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    const std::string partner = partnerUserId();
    if (partner.empty()) return;
    pendingRequest = kAddFriend;
    // The friend service answers this request, so the awaited command differs from the one for a
    // sent message.
    expectReply(RequestEnum_Command_FriendSerivice, "...");
    HttpConnectManager::shareConnectManager()->sendMessageAddRequest(FriendEnum_FriendRequestType_ADD_FRIEND, partner,
                                                                     this);
}

void MessagePrivateDetailLayer::onDeletePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The delete request is built from message 0; an empty thread has none and sends nothing.
    const GameMessage* first = messageData->getPrivateMessageAt(0);
    if (!first) return;
    pendingRequest = kDelete;
    sendDelete(first);
}

void MessagePrivateDetailLayer::onMenuItemCloseClicked(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    leave();
}

void MessagePrivateDetailLayer::leave()
{
    // A friend card has no message tab to reload, so the pop-up goes at once; the other way out
    // waits for the next frame.
    if (eIsFromFriend) {
        ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
    } else {
        closeOnNextFrame();
    }
}

void MessagePrivateDetailLayer::handleReply(const ResponseHeader&, std::string content)
{
    // The response header is not consulted; the code set by the last request alone says how the
    // content is decoded.
    switch (pendingRequest) {
    case kSend:
        // The server answers a message with the whole conversation.
        if (!messageData->decodeMessageListPrivateProtoData(std::move(content))) return;
        // The decoder has changed the list that the table counts and measures, so the rows must be
        // asked for again.
        if (tableView) tableView->reloadData();
        // Emptied only after a good reply, so a failed send leaves the typed text for another try.
        if (editBox) editBox->setText("");
        // The first message in an empty thread makes the delete button appear here.
        if (m_Delete) m_Delete->setVisible(messageData->getPrivateMessageListSize() > 0);
        break;
    case kAddFriend: {
        std::vector<std::string> ids;
        FriendEnum_FriendResultTypeBuf result = FriendEnum_FriendResultTypeBuf_FAIL;
        std::string reason;
        // A refusal is shown by the decoder.
        if (!GameDataManager::shareManager()->decodeFriendAddData(std::move(content), ids, result, reason)) return;
        WindowsTips::showMessageBox(reason.c_str());
        // The pop-up stays open, so the button is hidden to keep the player from asking again.
        if (m_Add) m_Add->setVisible(false);
        break;
    }
    case kDelete:
        if (!takeDeleteReply(std::move(content))) return;
        // listOffset belongs to the message centre's list, which is not behind a pop-up opened
        // from a friend card.
        if (!eIsFromFriend) messageData->listOffset += MessageScene::kRowHeight;
        leave();
        break;
    default: break;
    }
}

unsigned int MessagePrivateDetailLayer::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(messageData->getPrivateMessageListSize());
}

engine::Size MessagePrivateDetailLayer::tableCellSizeForIndex(CUITableView*, unsigned int idx)
{
    // Heights differ from row to row, as each is measured from the text of its own message.
    return MessagePrivateDetailItem::rowSizeAtIndex(static_cast<int>(idx));
}

CUITableViewCell* MessagePrivateDetailLayer::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const auto make = [] {
        MessagePrivateDetailItem* row = MessagePrivateDetailItem::create();
        if (row) row->setPosition(engine::Point(0.0f, 0.0f));
        return row;
    };
    // The index is captured by value; the text itself is read from MessageData when the row is
    // filled.
    return table->dequeueRowCell(make, [idx](MessagePrivateDetailItem* row) {
        row->updateMessagePrivateDetailItemAtIndex(static_cast<int>(idx));
    });
}

void MessagePrivateDetailLayer::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    if (cell) engine::log("[MessagePrivateDetailLayer] tableCellTouched %u", cell->getIdx());
}

void MessagePrivateDetailLayer::onEnter()
{
    // Loaded ahead of showPartner, which makes sprites from picture ids.
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    MessageDetailLayer::onEnter();
    // The bound nodes exist by now, since the layout is read before the layer enters the stage.
    // Entering again refreshes them from the current data.
    showPartner();
    if (tableView) tableView->reloadData();
}

void MessagePrivateDetailLayer::showPartner()
{
    // Both buttons follow the data on each entry: add shows only for a partner who is no friend,
    // delete only for a thread with messages.
    if (m_Add) m_Add->setVisible(!messageData->getIsFriend());
    if (m_Delete) m_Delete->setVisible(messageData->getPrivateMessageListSize() > 0);
    showSpriteOf(m_UserHead, messageData->friendHeadSpriteId);
    // The VIP level is the picture's id.
    showSpriteOf(m_UserVipLevel, messageData->friendVipLevel);
    if (m_UserName) m_UserName->setString(messageData->friendNick.c_str());
    if (m_UserSignature) {
        m_UserSignature->setString(messageData->friendSignature.c_str());
        // The anchor is the middle of the left edge, so the 260 by 46 box reaches 260 to the right
        // of the node's position and 23 above and below it.
        m_UserSignature->setAnchorPoint(engine::Point(0.0f, 0.5f));
        m_UserSignature->setDimensions(kSignatureBox);
    }
}

void MessagePrivateDetailLayer::onSubItemsPriorityUpdate(float)
{
    // Lists the controls the player touches; a new one has to be added here to be lifted with
    // them.
    liftAbove({m_CloseMenu, m_Send, m_Add, m_Delete, editBox, tableView});
}

const engine::LayoutBindingTable& MessagePrivateDetailLayer::layoutBindings() const
{
    using T = MessagePrivateDetailLayer;
    // Built once and shared by all instances, since it holds member pointers and names but no
    // object.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_UserHead", &T::m_UserHead)
                                  .member("m_UserVipLevel", &T::m_UserVipLevel)
                                  .member("m_UserName", &T::m_UserName)
                                  .member("m_UserSignature", &T::m_UserSignature)
                                  .member("m_ContentBG", &T::m_ContentBG)
                                  .member("m_Send", &T::m_Send)
                                  .member("m_Add", &T::m_Add)
                                  .member("m_Delete", &T::m_Delete)
                                  .member("m_CloseMenu", &T::m_CloseMenu)
                                  .control("onSendPressed", &T::onSendPressed)
                                  .control("onAddPressed", &T::onAddPressed)
                                  .control("onDeletePressed", &T::onDeletePressed)
                                  .menu("onClosePressed", &T::onMenuItemCloseClicked);
    return table;
}

bool MessagePrivateDetailLayer::assignCustomProperty(engine::Ref*, const char* propertyName,
                                                     const engine::LayoutPropertyValue& value)
{
    // The values are only stored here, because the edit box that uses the corner and the hint is
    // not made until onNodeLoaded.
    if (std::strcmp(propertyName, "MsgX") == 0) {
        msgPosition.x = static_cast<float>(value.intValue());
    } else if (std::strcmp(propertyName, "MsgY") == 0) {
        msgPosition.y = static_cast<float>(value.intValue());
    } else if (std::strcmp(propertyName, "MsgHitText") == 0) {
        msgHitText = value.stringValue();
    } else if (std::strcmp(propertyName, "With") == 0) {
        withText = value.stringValue();
    } else if (std::strcmp(propertyName, "Talking") == 0) {
        talkingText = value.stringValue();
    } else {
        // False reports that the name is not one of this layer's own properties.
        return false;
    }
    return true;
}

void MessagePrivateDetailLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // The null checks on editBox and tableView keep a second call from adding either one twice.
    if (!editBox) {
        engine::Sprite* picture = engine::Sprite::create(kEditBoxImage);
        // The picture is needed only for its frame. Without it there is no background and no edit
        // box, and onSendPressed then finds an empty text.
        engine::NineSliceSprite* background =
            picture ? engine::NineSliceSprite::createWithSpriteFrame(picture->displayFrame()) : nullptr;
        editBox = background ? CUIEditBox::create(kEditBoxSize, background) : nullptr;
        if (editBox) {
            editBox->setAnchorPoint(engine::Point(0.0f, 0.0f));
            editBox->setMaxLength(kEditMaxLength);
            editBox->setFont(kEditFont, kEditFontSize);
            // The layout's corner is lowered by 5: an MsgY of 100 puts the box at 95.
            editBox->setPosition(engine::Point(msgPosition.x, msgPosition.y - kEditBoxDrop));
            editBox->setPlaceHolder(msgHitText.c_str());
            editBox->setInputMode(kEditBoxInputModeAny);
            // The child list keeps the box alive; editBox is a plain pointer, as is tableView
            // below.
            addChild(editBox);
        }
    }
    // The table takes its size and place from this frame, so without the frame there is no table
    // and its users test for null.
    if (!tableView && m_ContentBG) {
        const engine::Size frame = m_ContentBG->getContentSize();
        // A frame of 400 by 300 gives a table of 390 by 290, placed 2 right of and 2 above the
        // frame's position.
        tableView = CUITableView::create(this, engine::Size(frame.width - kThreadInset, frame.height - kThreadInset));
        tableView->setDelegate(this);
        tableView->setDirection(kCUIScrollViewDirectionVertical);
        tableView->setAnchorPoint(engine::Point(0.0f, 0.0f));
        const engine::Point corner = m_ContentBG->getPosition();
        tableView->setPosition(engine::Point(corner.x + kThreadShift, corner.y + kThreadShift));
        // Puts message 0 at the top, so the thread reads downward in MessageData's order.
        tableView->setVerticalFillOrder(kCUITableViewFillTopDown);
        addChild(tableView);
    }
}

MessagePrivateDetailLayerLoader* MessagePrivateDetailLayerLoader::loader()
{
    return engine::createAutoreleased<MessagePrivateDetailLayerLoader>();
}

MessagePrivateDetailLayer* MessagePrivateDetailLayerLoader::load()
{
    return LayoutLoader::load<MessagePrivateDetailLayer>(loader());
}
