#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

namespace engine {
class Touch;
} // namespace engine

// The enter-game layer a logged-in player sees: the account, the zone last played with its
// status badge, the client version and the Enter button. Its zone area asks for the zone list,
// its account area opens the host's login view to change accounts, and Enter asks for the main
// screen's partners. Shown by the navigator on a login background, which remembers it while it
// is on stage. Read from its layout file (kLayoutPath); main thread only.
class AutoLoginLayer : public engine::Layer, public engine::LayoutBound, public HttpDelegate {
public:
    // The file it is read from, and the class name that file records.
    static constexpr const char* kLayoutPath = "Layer/LoginScene_04.ccbi";
    static constexpr const char* kLayoutClass = "AutoLoginLayer";

    // What the reply slot waits for.
    enum Pending : int {
        kPendingNone = 0,
        kPendingZoneList = 1,
        kPendingEnterGame = 2,
        kPendingLottery = 3,
    };

    static AutoLoginLayer* create();
    bool init() override;

    // Enter: the touch sound, then the first that applies: without a token a toast and nothing
    // sent; an unverified account the invite code dialog; no role yet role creation; a login
    // answered with the lottery the lottery list; else the main screen's partner request.
    void onEnterButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    // The main screen's partner request.
    void sendMainRequest(float dt);

    // Touch: a touch inside the layer is claimed; the zone area, else the account area, acts.
    bool touchBegan(engine::Touch* touch) override;

    // Replies, each taken only from the service it asked: the zone list opens over this layer on
    // SUCCESS or tells a refusal in a message box; the partners, once decoded, open the main
    // screen (this goes with the replaced scene); a lottery list that reads opens the lottery, one
    // that does not lets the player enter the game the next frame.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;
    // A message box with the text.
    void showTips(const char* text);

    // Stage: every entering shows the account, version and last zone afresh; leaving makes the
    // navigator forget this layer and gives the reply slot back.
    void onEnter() override;
    void onExit() override;

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;

    Pending getPending() const { return m_pending; }

protected:
    AutoLoginLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void requestZoneList();
    void refreshLabels();
    void onZoneListReply(const std::string& content);

    Pending m_pending = kPendingNone;
    engine::Retained<engine::ControlButton> m_Enter;
    engine::Retained<engine::Label> m_Account;
    engine::Retained<engine::Label> m_AreaName;
    engine::Retained<engine::Label> m_VersionName;
    engine::Retained<engine::NineSliceSprite> m_AccountSprite;
    engine::Retained<engine::Sprite> m_ZoneSprite;
    engine::Retained<engine::Sprite> m_StatusSprite;
};

// Reads the enter-game layer with a fresh loader registered under its class name.
class AutoLoginLayerLoader : public engine::CustomNodeLoader<AutoLoginLayer, engine::LayerLoader> {
public:
    static AutoLoginLayerLoader* loader();
    // The layer; null when the file does not read as one.
    static AutoLoginLayer* load();
};
