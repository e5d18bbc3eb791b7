/*
 * Fills the pop-up with one battle message and turns its buttons into requests. A button handler
 * notes in pendingRequest what it asks for, expectReply stores the command and puts up the
 * overlay, and the request then goes out with this object as its delegate. The reply returns
 * through the base class, which checks the command before handleReply picks the step that fits
 * pendingRequest. MessageData is the shared store: the decoded battle is replayed from there.
 */
#include "Scene/Message/MessageBattleDetailLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "Data/MessageData.h"
#include "Net/HttpConnectManager.h"
#include "Scene/Message/MessageFightBack.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"

#include "messageService.pb.h"
#include "requestheader.pb.h"

namespace {

const engine::Size kContentBox(300.0f, 0.0f);

} // namespace

MessageBattleDetailLayer* MessageBattleDetailLayer::create()
{
    return engine::createAutoreleased<MessageBattleDetailLayer>();
}

int MessageBattleDetailLayer::ownTab() const
{
    return MessageEnum_MessageType_Battle;
}

void MessageBattleDetailLayer::updateDetailInfoAtIndex(int index)
{
    MessageNoticeLayer::updateDetailInfoAtIndex(index);
    // Written before the message is looked up, so the index is stored even when no message is
    // found. MessageBattleResult reads it back once the battle scene has replaced this pop-up.
    messageData->battleMessageIndex = index;
    const GameMessage* message = shownMessage();
    if (!message) return;
    if (m_Content) m_Content->setDimensions(kContentBox);
    const bool answered = message->status == MessageEnum_MessageStatus_Status_Handled;
    if (m_Replay) m_Replay->setVisible(!answered);
    // Kept because the fight handler branches on the type without looking the message up again. A
    // type that is neither match nor arena leaves the title text untouched.
    battleMessageType = message->battleMessageType;
    if (m_LayerTitle && battleMessageType == MessageEnum_BattleMessageTypeBuf_match) m_LayerTitle->setString("斗法");
    if (m_LayerTitle && battleMessageType == MessageEnum_BattleMessageTypeBuf_arena) m_LayerTitle->setString("竞技");
    // Fighting back is offered only for a fight the player lost.
    if (m_Fight) m_Fight->setVisible(!message->battleResult);
}

void MessageBattleDetailLayer::onControlButtonReplayClicked(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    const GameMessage* message = shownMessage();
    if (!message) return;
    // Replay and delete both go out under Command_Message, so the command check cannot tell their
    // replies apart; pendingRequest does.
    pendingRequest = kReplay;
    expectReply(RequestEnum_Command_Message, "...");
    HttpConnectManager::shareConnectManager()->sendMessageBattleRequest(
        MessageEnum_RequestType_GetBattleProcess, MessageEnum_MessageType_Battle, message->id, this);
}

void MessageBattleDetailLayer::onControlButtonFightClicked(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The arena branch needs nothing from the message and leaves before the lookup. Every other
    // type goes on to the duel, which needs the sender's id and so stops when there is no message.
    if (battleMessageType == MessageEnum_BattleMessageTypeBuf_arena) {
        pendingRequest = kArenaIndex;
        expectReply(RequestEnum_Command_ArenaService, "...");
        MessageFightBack::sendArenaIndex(this);
        return;
    }
    const GameMessage* message = shownMessage();
    if (!message) return;
    pendingRequest = kDuelFight;
    expectReply(RequestEnum_Command_MatchService, "...");
    MessageFightBack::sendDuel(message->senderId, this);
}

void MessageBattleDetailLayer::handleReply(const ResponseHeader& header, std::string content)
{
    switch (pendingRequest) {
    case kReplay:
        // replayBattle takes its battles from MessageData, not from an argument, so it must not
        // run until the decode and the result have both succeeded. On failure the pop-up stays
        // open.
        if (!messageData->decodeMessageBattleProtoData(std::move(content))) return;
        if (messageData->lastResult != MessageEnum_ResultType_Success) return;
        MusicUtil::shareManager()->playTouchEffect();
        MessageFightBack::replayBattle(); // replaces the scene, and this pop-up with it
        break;
    case kArenaIndex: MessageFightBack::takeArenaReply(header, std::move(content), this); break;
    case kDuelFight: MessageFightBack::takeDuelReply(header, std::move(content), this); break;
    case kDelete: handleDeleteReply(std::move(content)); break;
    default: break;
    }
}

void MessageBattleDetailLayer::onSubItemsPriorityUpdate(float)
{
    liftAbove({m_CloseMenu, m_Replay, m_Fight, m_Delete});
}

const engine::LayoutBindingTable& MessageBattleDetailLayer::layoutBindings() const
{
    using T = MessageBattleDetailLayer;
    // Built on the first call and shared by every instance, as it holds member pointers and no
    // objects. The strings are lookup names and may differ from the methods: "onReplayPressed"
    // leads to onControlButtonReplayClicked.
    static const auto table = [] {
        engine::LayoutBindings<T> own;
        bindShared(own)
            .member("m_LayerTitle", &T::m_LayerTitle)
            .member("m_Replay", &T::m_Replay)
            .member("m_Fight", &T::m_Fight)
            .control("onReplayPressed", &T::onControlButtonReplayClicked)
            .control("onFightPressed", &T::onControlButtonFightClicked)
            .menu("onMenuItemCloseClicked", &T::onMenuItemCloseClicked);
        return own;
    }();
    return table;
}

MessageBattleDetailLayerLoader* MessageBattleDetailLayerLoader::loader()
{
    return engine::createAutoreleased<MessageBattleDetailLayerLoader>();
}

MessageBattleDetailLayer* MessageBattleDetailLayerLoader::load()
{
    return LayoutLoader::load<MessageBattleDetailLayer>(loader());
}
