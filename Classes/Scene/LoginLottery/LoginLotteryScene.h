#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/scene/Layer.h"

#include <array>
#include <string>

namespace engine {
class Array;
class ControlButton;
class Label;
class MenuItemImage;
} // namespace engine

// The login lottery: nine face-down cards, of which the player turns as many as the server
// granted draws (0 to 9 are counted); each card shows the next prize of the server's list at
// the midpoint of its turn. When no card can turn any more the rest turn by themselves and
// close appears; close asks for the main screen's partners (once until the reply or a failure)
// and opens the main screen. Shown by the navigator on a login background where its file places
// it; read from its layout file (kLayoutPath). Main thread only.
class LoginLotteryScene : public engine::Layer, public engine::LayoutBound, public engine::LayoutMemberAssigner, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/YouXiChouJiang.ccbi";
    static constexpr const char* kLayoutClass = "LoginLotteryScene";
    static constexpr int kCardCount = 9;
    // Each half of a card's turn, and the pause before the rest turn.
    static constexpr float kHalfTurn = 0.3f;
    static constexpr float kRevealPause = 0.8f;

    static LoginLotteryScene* create();

    // A card: the next draw turns it; a turned one keeps its selected look.
    void onMenuItemPressed(engine::Ref* sender);
    // The midpoint of a card's turn: the next prize goes on it; a card past the list stays blank.
    void dealWithMenu(int index, engine::MenuItemImage* card);
    // Turns every card not turned, after a pause, disables them and shows close.
    void flopOther();
    void closeItemPressed(engine::Ref* sender, unsigned int controlEvent);

    // Replies: only the partners' service is read; decoded, they open the main screen. A failure
    // shows its text and lets close send again.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the image table, the draws and the prize list are taken on entering.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // Every property is taken and ignored.
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;

    int getUsedDraws() const { return m_usedDraws; }
    int getRemainingDraws() const { return m_remainingDraws; }
    engine::MenuItemImage* getCard(int index) const { return cards().at(static_cast<std::size_t>(index)); }

protected:
    LoginLotteryScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    std::array<engine::MenuItemImage*, kCardCount> cards() const;
    // The card's turn, with its prize at the midpoint, after the delay.
    void turnCard(int index, float delay);
    void showRemaining();

    std::array<engine::Retained<engine::MenuItemImage>, 9> m_GoodsItem;
    engine::Retained<engine::ControlButton> closeItem;
    engine::Retained<engine::Label> m_RemainCount;
    engine::Retained<engine::Label> m_LoginDay;

    std::array<bool, kCardCount> m_turned{};
    int m_usedDraws = 0;
    int m_remainingDraws = 0;
    int m_revealCounter = 0;
    engine::Retained<engine::Array> m_prizes;
    bool m_imagesLoaded = false;
    // Close sent and not yet answered.
    bool m_closing = false;
};

// Reads the login lottery with a fresh loader registered under its class name.
class LoginLotterySceneLoader : public engine::CustomNodeLoader<LoginLotteryScene, engine::LayerLoader> {
public:
    static LoginLotterySceneLoader* loader();
    // The lottery; null when the file does not read as one.
    static LoginLotteryScene* load();
};
