#pragma once

#include "Scene/Message/MessageNoticeLayer.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

#include <string>

namespace engine {
class Sprite;
}

// The pop-up of one friend request over the message centre: its texts, agree and reject while
// it is unanswered (else the answered mark), delete and close. An accepted answer, a good delete
// and close reload the Req tab (or All) one frame later; a refused answer shows the server's
// reason and stays. Main thread only.
class MessageRequestDetailLayer : public MessageNoticeLayer {
public:
    static constexpr const char* kLayoutPath = "Part/XinXiPart02.ccbi";
    static constexpr const char* kLayoutClass = "MessageRequestDetailLayer";
    // What the reply out answers.
    enum PendingRequest : int { kNothing = 0, kAnswer = 1, kDelete = 2 };

    static MessageRequestDetailLayer* create();

    void setMessageId(const std::string& id) { messageId = id; }
    // Also the answered mark or the two buttons.
    void updateDetailInfoAtIndex(int index) override;

    // Agree and reject send the answer with the message id as a number; an id that is not a
    // whole number within range sends nothing.
    void onControlButtonAgreeClicked(engine::Ref* sender, unsigned int controlEvent);
    void onControlButtonRejectClicked(engine::Ref* sender, unsigned int controlEvent);

    void onSubItemsPriorityUpdate(float dt) override;
    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    MessageRequestDetailLayer() : MessageNoticeLayer(kDelete) {}
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    int ownTab() const override;
    void handleReply(const ResponseHeader& header, std::string content) override;

private:
    void sendAnswer(int requestType);

    std::string messageId;
    engine::Retained<engine::Sprite> m_Agreed;
    engine::Retained<engine::ControlButton> m_Agree;
    engine::Retained<engine::ControlButton> m_Reject;
};

class MessageRequestDetailLayerLoader : public engine::CustomNodeLoader<MessageRequestDetailLayer, engine::LayerLoader> {
public:
    static MessageRequestDetailLayerLoader* loader();
    // The pop-up; null when the file does not read as one.
    static MessageRequestDetailLayer* load();
};
