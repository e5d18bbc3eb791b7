/*
 * Shows the outcome of a replayed battle message and offers the ways on from it. Entering loads
 * the image data, prepares the fighters and fills them from MessageData; after that the buttons
 * either play the stored battle again or send a request. expectReply records each request, and
 * onExecuteHttpReceiveData uses that record to route the reply to MessageFightBack or to the list
 * decoder. The pop-up keeps no message of its own but finds it through battleMessageIndex in
 * MessageData.
 */
#include "Scene/Message/MessageBattleResult.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/MessageData.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Message/MessageFightBack.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Sprite.h"

#include "battleService.pb.h"
#include "messageService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

constexpr int kFirstPage = 1;

} // namespace

MessageBattleResult* MessageBattleResult::create()
{
    return engine::createAutoreleased<MessageBattleResult>();
}

bool MessageBattleResult::init()
{
    if (!SubLayer::init()) return false;
    // Borrowed from GameDataManager. updateResult and the handlers use it without a null check, so
    // init has to succeed before the pop-up is entered.
    messageData = GameDataManager::shareManager()->getMessageData();
    return true;
}

// The last battle alone decides the outcome: of three battles, only the third one's result type
// counts. The empty test comes first because back() must not be called on an empty list.
void MessageBattleResult::updateResult()
{
    // Without a battle the layout's pictures stay.
    const bool lost = !messageData->battles.empty()
                      && messageData->battles.back().result().resulttype() == BattleEnum_BattleResultType_LOSS;
    fighters->show({messageData->rivalNick, messageData->rivalLevel, messageData->rivalHeadSpriteId,
                    messageData->rivalVipLevel},
                   messageData->starLevel, lost);
}

engine::Sprite* MessageBattleResult::getVIPSpriteFromLevel(int level)
{
    return FightResultFighters::vipSpriteOfLevel(level);
}

// A null loadingText records the request without putting up an overlay, as the confirm step does.
// The reply handler calls dimissLoading either way.
void MessageBattleResult::expectReply(int request, int command, const char* loadingText)
{
    pendingRequest = request;
    expectedCommand = command;
    if (loadingText) ScenesManager::shareManage()->showLoading(loadingText);
}

void MessageBattleResult::onContinueButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The message is looked up afresh at each press; an index that yields none ends the press with
    // no request sent.
    const GameMessage* message = messageData->getMessageAt(messageData->battleMessageIndex);
    if (!message) return;
    // Only a match message leads to a duel, which needs the sender's id. Every other type takes
    // the arena branch.
    if (message->battleMessageType == MessageEnum_BattleMessageTypeBuf_match) {
        expectReply(kDuelFight, RequestEnum_Command_MatchService, "loading...");
        MessageFightBack::sendDuel(message->senderId, this);
    } else {
        expectReply(kArenaIndex, RequestEnum_Command_ArenaService, "...");
        MessageFightBack::sendArenaIndex(this);
    }
}

void MessageBattleResult::onReplayButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    MessageFightBack::replayBattle(); // replaces the scene, and this pop-up with it
}

void MessageBattleResult::onConfirmButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // onExit unschedules this step, so a pop-up that leaves before the next frame sends no list
    // request.
    scheduleOnce(engine::scheduleSelector(&MessageBattleResult::requestMain), 0.0f);
}

void MessageBattleResult::requestMain(float)
{
    // The tab is read when the frame comes, not when the button is pressed. On any tab but Battle
    // or All no request goes out and the pop-up stays open.
    const int tab = messageData->currentTab;
    if (tab != MessageEnum_MessageType_Battle && tab != MessageEnum_MessageType_All) return;
    expectReply(kMessageList, RequestEnum_Command_Message, nullptr);
    HttpConnectManager::shareConnectManager()->sendMessageListRequest(
        MessageEnum_RequestType_Get, static_cast<MessageEnum_MessageType>(tab), kFirstPage, this);
}

void MessageBattleResult::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    switch (pendingRequest) {
    case kArenaIndex: MessageFightBack::takeArenaReply(header, std::move(content), this); break;
    case kDuelFight: MessageFightBack::takeDuelReply(header, std::move(content), this); break;
    case kMessageList:
        // The two fight-back replies are checked inside MessageFightBack, each against its own
        // service. The list reply has no such helper, so it is compared here with expectedCommand.
        if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(
                static_cast<RequestEnum_Command>(expectedCommand), header)) {
            return;
        }
        if (!messageData->decodeMessageListProtoData(std::move(content))) return;
        // Both are reset before the scene is shown, so that the centre starts at the top of the
        // new page and not at an earlier scroll position.
        messageData->restoreListOffset = false;
        messageData->listOffset = 0;
        ScenesManager::shareManage()->showMessageScene(); // closes this pop-up
        break;
    default: break;
    }
}

void MessageBattleResult::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void MessageBattleResult::onEnter()
{
    // The order matters: image data is loaded before prepare and updateResult set up the pictures,
    // and updateResult comes last, when the layer is on stage. The release in onExit balances this
    // load.
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    fighters->prepare();
    SubLayer::onEnter();
    updateResult();
}

void MessageBattleResult::onExit()
{
    GameDataManager::shareManager()->getDataInfo()->releaseImageInfoData();
    unschedule(engine::scheduleSelector(&MessageBattleResult::requestMain));
    // Requests were sent with this object as delegate; withdrawing it keeps a late reply from
    // calling into a pop-up that has left.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void MessageBattleResult::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    for (engine::ControlButton* button : {m_ContinueButton.get(), m_ReplayButton.get(), m_ConfirmButton.get()}) {
        // One below the pop-up's own priority puts the buttons ahead of it: if the layer had -128,
        // they would get -129. Buttons the layout did not bind are null and skipped.
        if (button) dispatcher.setPriority(getTouchPriority() - 1, button);
    }
}

const engine::LayoutBindingTable& MessageBattleResult::layoutBindings() const
{
    using T = MessageBattleResult;
    static const auto table = [] {
        engine::LayoutBindings<T> own;
        // bind receives a pointer to the fighters member, not an object, so the one static table
        // serves every instance. It also starts the chain that the buttons are added to.
        FightResultFighters::bind(own, &T::fighters)
            .member("m_ContinueButton", &T::m_ContinueButton)
            .member("m_ReplayButton", &T::m_ReplayButton)
            .member("m_ConfirmButton", &T::m_ConfirmButton)
            .control("onContinueButtonPressed", &T::onContinueButtonPressed)
            .control("onReplayButtonPressed", &T::onReplayButtonPressed)
            .control("onConfirmButtonPressed", &T::onConfirmButtonPressed);
        return own;
    }();
    return table;
}

MessageBattleResultLayerLoader* MessageBattleResultLayerLoader::loader()
{
    return engine::createAutoreleased<MessageBattleResultLayerLoader>();
}

MessageBattleResult* MessageBattleResultLayerLoader::load()
{
    return LayoutLoader::load<MessageBattleResult>(loader());
}
