/*
 * Carries the request and closing logic beneath the mail pop-ups. A subclass announces a request
 * through expectReply, which stores the awaited command; the reply handler drops the overlay,
 * compares the header with that command and passes a match to the subclass's handleReply. Deletes
 * take the same path, with takeDeleteReply judging the answer. Closing is put off by a frame
 * through closeOnNextFrame, so requestMain does not run inside the callback that asked for it.
 */
#include "Scene/Message/MessageDetailLayer.h"

#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/MessageData.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Message/MessageScene.h"

#include "engine/touch/TouchDispatcher.h"

#include "messageService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

MessageDetailLayer::MessageDetailLayer()
    : messageData(GameDataManager::shareManager()->getMessageData())
{
}

void MessageDetailLayer::requestMain(float)
{
    if (messageScene) messageScene->reloadTabAfterDetail(returnTab, ownTab());
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void MessageDetailLayer::liftAbove(std::initializer_list<engine::Layer*> items) const
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    for (engine::Layer* item : items) {
        if (item) dispatcher.setPriority(getTouchPriority() - 1, item);
    }
}

void MessageDetailLayer::closeOnNextFrame()
{
    scheduleOnce(engine::scheduleSelector(&MessageDetailLayer::requestMain), 0.0f);
}

// Only one command is remembered. A second request overwrites it, and a reply to the first then
// passes the check only if both share a command.
void MessageDetailLayer::expectReply(int command, const char* loadingText)
{
    expectedCommand = command;
    ScenesManager::shareManage()->showLoading(loadingText);
}

void MessageDetailLayer::sendDelete(const GameMessage* message)
{
    if (!message) return;
    expectReply(RequestEnum_Command_Message, "Loading...");
    HttpConnectManager::shareConnectManager()->sendMessageDeleteRequest(
        MessageEnum_RequestType_Delete, static_cast<MessageEnum_MessageType>(ownTab()), message->id, this);
}

bool MessageDetailLayer::takeDeleteReply(std::string content)
{
    // The && keeps lastResult from being read after a failed decode, when it could still hold the
    // result of an earlier reply.
    return messageData->decodeMessageDeleteProtoData(std::move(content))
           && messageData->lastResult == MessageEnum_ResultType_Success;
}

void MessageDetailLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    // Zero is the starting value: no request has been announced yet, so there is nothing to
    // compare the header with.
    if (expectedCommand == 0) return;
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(
            static_cast<RequestEnum_Command>(expectedCommand), header)) {
        return;
    }
    handleReply(header, std::move(content));
}

void MessageDetailLayer::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void MessageDetailLayer::onEnter()
{
    SubLayer::onEnter();
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void MessageDetailLayer::onExit()
{
    SubLayer::onExit();
    // This also cancels a requestMain still waiting for its frame, so a pop-up that has already
    // left does not reload the tab.
    unscheduleAllSelectors();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}
