#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/Common/FightResultFighters.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"

#include <memory>

class MessageData;

namespace engine {
class ControlButton;
class Sprite;
} // namespace engine

// The pop-up that ends a battle message's replay, over the battle scene: both fighters with their
// heads, names, levels and VIP pictures, the outcome and up to three stars, from the player
// record and MessageData's battle. Continue fights back (the arena, or a duel against the
// message's sender), replay plays the battle again, confirm reloads the message centre's Battle
// or All tab and opens the centre at its top. Shown by the navigator when the replay ends. Main
// thread only.
class MessageBattleResult : public SubLayer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ZhanDouJieSu_ZB.ccbi";
    static constexpr const char* kLayoutClass = "MessageBattleResult";
    static constexpr const char* kLoseFrame = FightResultFighters::kDefeatTitleFrame;
    static constexpr const char* kLoseBackFrame = FightResultFighters::kDefeatBackgroundFrame;
    // What the reply out answers.
    enum PendingRequest : int { kNothing = 0, kArenaIndex = 1, kDuelFight = 2, kMessageList = 3 };

    static MessageBattleResult* create();
    bool init() override;

    // Content
    void updateResult();
    // The picture of a VIP level from 0 to 10; an empty sprite for any other level.
    static engine::Sprite* getVIPSpriteFromLevel(int level);
    int getPendingRequest() const { return pendingRequest; }

    // Handlers, each with the touch sound; replay replaces the scene (and this pop-up).
    void onContinueButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onReplayButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onConfirmButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    // The confirm step, on the next frame: page 1 of the Battle or All tab; nothing on another.
    void requestMain(float dt);

    // Replies under the command last sent; a good one replaces the running screen.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the image table is held while shown; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    MessageBattleResult() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void expectReply(int request, int command, const char* loadingText);

    MessageData* messageData = nullptr;
    // Both fighters, the outcome (the loss pictures taken on entering) and the stars.
    std::unique_ptr<FightResultFighters> fighters = std::make_unique<FightResultFighters>();
    engine::Retained<engine::ControlButton> m_ContinueButton;
    engine::Retained<engine::ControlButton> m_ReplayButton;
    engine::Retained<engine::ControlButton> m_ConfirmButton;
    int pendingRequest = kNothing;
    int expectedCommand = 0;
};

class MessageBattleResultLayerLoader : public engine::CustomNodeLoader<MessageBattleResult, engine::LayerLoader> {
public:
    static MessageBattleResultLayerLoader* loader();
    // The pop-up; null when the file does not read as one.
    static MessageBattleResult* load();
};
