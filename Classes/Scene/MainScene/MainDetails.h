#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

class RoleDetails;

// The player's detail panel, shown in the hub centre layer's place: identity, level, power,
// experience, reputation, line-up, currencies and stamina with its two recovery countdowns,
// which it lowers once a second in the hub's shared role details and refreshes from the server
// when one runs out below full stamina. Buys stamina through the buy-stamina box. Guide type 4.
// Main thread only.
class MainDetails : public engine::Layer, public engine::LayoutBound, public HttpDelegate, public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ShouYeXinXi.ccbi";
    static constexpr const char* kLayoutClass = "MainDetails";
    static constexpr float kCountdownSeconds = 1.0f;

    static MainDetails* create();
    bool init() override;

    // Content: every label from the role details, and the stamina line with the currencies.
    void setMessage();
    void updateStrength();

    // Server: the details refresh on the next frame (the buy-stamina box asks for it after a
    // purchase), the refresh itself, and the stamina offer.
    void sendUpdateRequest();
    void kipUpdateStep(float dt);
    void buyPower(float dt);
    // The 1 s tick of both countdowns.
    void updateTime(float dt);

    // Handlers: each plays the touch sound.
    void onBuyPressed(engine::Ref* sender, unsigned int controlEvent);
    // The recharge list once the charge list arrives.
    void onChargePressed(engine::Ref* sender, unsigned int controlEvent);
    // Back to the hub once the line-up reply arrives.
    void onReturnItemPressed(engine::Ref* sender);

    // Replies by the kind last sent; the line-up and charge-list replies replace this panel (this
    // may be freed at the end of the frame).
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide: touches off until the check on the next frame.
    void checkPlayerGuideInTheFuture() override;
    void checkPlayerGuide(float dt);

    // Touches: every one is taken and none swallowed.
    bool touchBegan(engine::Touch* touch) override;

    // Stage: entering fills the labels and starts the countdown; leaving stops everything and
    // gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    MainDetails() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // What the reply in the slot answers, set just before each send.
    enum Request : int { kBuyPowerRequest = 0, kChargeListRequest = 1, kDetailsRequest = 2, kReturnRequest = 3 };

    void onBuyPowerReply(const std::string& content);
    void onDetailsReply(const std::string& content);
    // One countdown label of the tick; false when the tick must end here (a refresh is due).
    bool showCountdown(engine::Label* label, long long remaining);
    void startCountdown();

    RoleDetails* m_Details = nullptr;
    Request m_Request = kDetailsRequest;
    // A details refresh waits for its reply or error: a tick that finds a countdown run out asks
    // only once, not once a second until the reply lands.
    bool m_RefreshInFlight = false;

    engine::Retained<engine::ControlButton> m_Buy;
    engine::Retained<engine::ControlButton> m_Charge;
    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::MenuItemImage> m_ReturnItem;
    engine::Retained<engine::Sprite> m_VIP;
    engine::Retained<engine::Sprite> m_BodyTar;
    engine::Retained<engine::NineSliceSprite> m_BodySlider;
    engine::Retained<engine::Label> m_ID;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_Power;
    engine::Retained<engine::Label> m_Experience;
    engine::Retained<engine::Label> m_ReputationLevel;
    engine::Retained<engine::Label> m_Reputation;
    engine::Retained<engine::Label> m_PartnerCount;
    engine::Retained<engine::Label> m_StarSoul;
    engine::Retained<engine::Label> m_GodSoul;
    engine::Retained<engine::Label> m_Purse;
    engine::Retained<engine::Label> m_Coupon;
    engine::Retained<engine::Label> m_Strength;
    engine::Retained<engine::Label> m_NextRestore;
    engine::Retained<engine::Label> m_AllRestore;
};

// Reads the detail panel with a fresh loader registered under its class name.
class MainDetailsLoader : public engine::CustomNodeLoader<MainDetails, engine::LayerLoader> {
public:
    static MainDetailsLoader* loader();
    // The panel; null when the file does not read as one.
    static MainDetails* load();
};
