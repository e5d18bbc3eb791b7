/*
 * Shows a friend request and sends the player's answer to it. The notice base fills the labels and
 * remembers the row; this layer adds the choice between the answer buttons and the answered mark.
 * Both answer buttons go through sendAnswer, and pendingRequest then tells handleReply whether the
 * reply belongs to an answer or to a delete.
 */
#include "Scene/Message/MessageRequestDetailLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/MessageData.h"
#include "Net/HttpConnectManager.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"

#include "FriendService.pb.h"
#include "messageService.pb.h"
#include "requestheader.pb.h"

namespace {

const engine::Size kContentBox(300.0f, 0.0f);

} // namespace

MessageRequestDetailLayer* MessageRequestDetailLayer::create()
{
    return engine::createAutoreleased<MessageRequestDetailLayer>();
}

int MessageRequestDetailLayer::ownTab() const
{
    return MessageEnum_MessageType_Req;
}

void MessageRequestDetailLayer::updateDetailInfoAtIndex(int index)
{
    // Must run first: it stores the row index that shownMessage reads on the next line.
    MessageNoticeLayer::updateDetailInfoAtIndex(index);
    const GameMessage* message = shownMessage();
    if (!message) return;
    if (m_Content) m_Content->setDimensions(kContentBox);
    // One flag drives all three nodes, so either the mark or the pair of buttons shows, never
    // both.
    const bool answered = message->status == MessageEnum_MessageStatus_Status_Handled;
    if (m_Agreed) m_Agreed->setVisible(answered);
    if (m_Agree) m_Agree->setVisible(!answered);
    if (m_Reject) m_Reject->setVisible(!answered);
}

void MessageRequestDetailLayer::onControlButtonAgreeClicked(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    sendAnswer(FriendEnum_FriendRequestType_AGREE_ADD);
}

void MessageRequestDetailLayer::onControlButtonRejectClicked(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    sendAnswer(FriendEnum_FriendRequestType_REJECT_ADD);
}

void MessageRequestDetailLayer::sendAnswer(int requestType)
{
    // The server numbers requests; a text that is not such a number names no request.
    const int mailId = ToolsUtil::checkStringToInt(messageId);
    // Zero passes, a negative number does not. Leaving here keeps the old pendingRequest, so a
    // delete still awaiting its reply is not mistaken for an answer.
    if (mailId < 0) return;
    // Set before the request goes out, because handleReply chooses the decoder by it.
    pendingRequest = kAnswer;
    expectReply(RequestEnum_Command_FriendSerivice, "...");
    HttpConnectManager::shareConnectManager()->sendMessageHandleRequest(
        static_cast<FriendEnum_FriendRequestType>(requestType), mailId, this);
}

void MessageRequestDetailLayer::handleReply(const ResponseHeader&, std::string content)
{
    // A reply under any other code is ignored.
    if (pendingRequest == kAnswer) {
        // A refusal is shown by the decoder; the pop-up stays.
        if (GameDataManager::shareManager()->decodeFriendAddResultData(std::move(content))) closeOnNextFrame();
    } else if (pendingRequest == kDelete) {
        handleDeleteReply(std::move(content));
    }
}

void MessageRequestDetailLayer::onSubItemsPriorityUpdate(float)
{
    // The answer buttons are listed even while hidden, so their visibility does not matter here.
    liftAbove({m_CloseMenu, m_Agree, m_Reject, m_Delete});
}

const engine::LayoutBindingTable& MessageRequestDetailLayer::layoutBindings() const
{
    using T = MessageRequestDetailLayer;
    // The lambda runs once, on the first call. It needs the named table because bindShared takes a
    // non-const reference, which cannot bind to a temporary.
    static const auto table = [] {
        engine::LayoutBindings<T> own;
        // Returns the same table, so the chain goes on adding to it. The close handler is not
        // among the shared bindings and is added here.
        bindShared(own)
            .member("Agreed", &T::m_Agreed)
            .member("Agree", &T::m_Agree)
            .member("Reject", &T::m_Reject)
            .control("clickAgree", &T::onControlButtonAgreeClicked)
            .control("clickReject", &T::onControlButtonRejectClicked)
            .menu("onMenuItemCloseClicked", &T::onMenuItemCloseClicked);
        return own;
    }();
    return table;
}

MessageRequestDetailLayerLoader* MessageRequestDetailLayerLoader::loader()
{
    return engine::createAutoreleased<MessageRequestDetailLayerLoader>();
}

MessageRequestDetailLayer* MessageRequestDetailLayerLoader::load()
{
    return LayoutLoader::load<MessageRequestDetailLayer>(loader());
}
