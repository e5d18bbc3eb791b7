#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/layout/LayoutBindings.h"

#include <initializer_list>
#include <string>

class GameMessage;
class MessageData;
class MessageScene;

// What every mail pop-up shares: the message centre that opened it (borrowed: every content
// change removes the pop-ups first) and the tab it was opened from, the close that reloads that
// tab one frame later, the delete of one message and its reply, and replies read only under the
// command of the request sent last. Main thread only.
class MessageDetailLayer : public SubLayer, public engine::LayoutBound, public HttpDelegate {
public:
    void setMessageScene(MessageScene* scene) { messageScene = scene; }
    MessageScene* getMessageScene() const { return messageScene; }
    void setReturnTab(int tab) { returnTab = tab; }
    int getReturnTab() const { return returnTab; }

    // The close step, run once on the next frame: the centre reloads the pop-up's own tab or All
    // (no centre: nothing), then the pop-up is removed (this may be freed at the end of the frame).
    void requestMain(float dt);

    // Replies under the command last sent go to the pop-up's handler; others are ignored.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the pop-up scales in over a dark backdrop; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

protected:
    MessageDetailLayer();

    // The tab of the pop-up's own kind (MessageEnum.MessageType).
    virtual int ownTab() const = 0;
    virtual void handleReply(const ResponseHeader& header, std::string content) = 0;

    // The pop-up's buttons, menus and lists take touches before it (null entries skipped).
    void liftAbove(std::initializer_list<engine::Layer*> items) const;
    // requestMain on the next frame.
    void closeOnNextFrame();
    // The overlay, then the request of the command whose reply is awaited.
    void expectReply(int command, const char* loadingText);
    // Deletes the message from the server; nothing for a missing one.
    void sendDelete(const GameMessage* message);
    // A delete reply: true when the server removed the message.
    bool takeDeleteReply(std::string content);

    MessageScene* messageScene = nullptr;
    int returnTab = 0;
    MessageData* messageData = nullptr;

private:
    int expectedCommand = 0;
};
