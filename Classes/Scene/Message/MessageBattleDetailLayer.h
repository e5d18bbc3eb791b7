#pragma once

#include "Scene/Message/MessageNoticeLayer.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

// The pop-up of one battle report over the message centre: its texts, whether it was a duel or
// the arena, replay (the fight plays and ends on the fight result pop-up), fight back for a lost
// fight not yet answered (the arena opens, or a duel against the sender plays), delete and close.
// A good delete and close reload the Battle tab (or All) one frame later. Main thread only.
class MessageBattleDetailLayer : public MessageNoticeLayer {
public:
    static constexpr const char* kLayoutPath = "Part/XinXiPart04.ccbi";
    static constexpr const char* kLayoutClass = "MessageBattleDetailLayer";
    // What the reply out answers.
    enum PendingRequest : int { kNothing = 0, kReplay = 1, kArenaIndex = 2, kDuelFight = 3, kDelete = 4 };

    static MessageBattleDetailLayer* create();

    void setMessageIndex(int index) { messageIndex = index; }
    // Also remembers the row for the fight result, and shows the buttons the message allows.
    void updateDetailInfoAtIndex(int index) override;
    int getBattleMessageType() const { return battleMessageType; }

    // Each plays the touch sound; a successful reply replaces the running screen.
    void onControlButtonReplayClicked(engine::Ref* sender, unsigned int controlEvent);
    void onControlButtonFightClicked(engine::Ref* sender, unsigned int controlEvent);

    void onSubItemsPriorityUpdate(float dt) override;
    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    MessageBattleDetailLayer() : MessageNoticeLayer(kDelete) {}
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    int ownTab() const override;
    void handleReply(const ResponseHeader& header, std::string content) override;

private:
    int battleMessageType = 0;
    engine::Retained<engine::Label> m_LayerTitle;
    engine::Retained<engine::ControlButton> m_Replay;
    engine::Retained<engine::ControlButton> m_Fight;
};

class MessageBattleDetailLayerLoader : public engine::CustomNodeLoader<MessageBattleDetailLayer, engine::LayerLoader> {
public:
    static MessageBattleDetailLayerLoader* loader();
    // The pop-up; null when the file does not read as one.
    static MessageBattleDetailLayer* load();
};
