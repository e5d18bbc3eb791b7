#pragma once

#include "Scene/CommonItem/SubLayer.h"

#include "Net/HttpDelegate.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/WidgetKinds.h"

#include <functional>
#include <string>

class MallData;

// The buy-stamina box: two offers (one or two purchases), the day's purchases allowed and left,
// the shenbi price of the chosen offer and the VIP picture, all as the server reports them; the
// server is asked for an offer's price when it is pressed and buys on confirmation. Hosts steps 4
// to 7 of the buy-stamina guide. Opened by the tips dialog manager or the detail panel; read from
// its layout file (kLayoutPath). Main thread only.
class PowerBuy : public SubLayer, public engine::LayoutBound, public HttpDelegate, public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/ShouYeXinXiPart.ccbi";
    static constexpr const char* kLayoutClass = "PowerBuy";

    // The offers, and the purchases each buys.
    enum Offer : int { kOfferOne = 0, kOfferTwo = 1 };

    static PowerBuy* create();
    bool init() override;

    // Who opened the box: 1 the tips, 0 the detail panel, which hands the refresh it wants after
    // a successful purchase (the box holds it no longer than it lives).
    void setOpenedFromTips(int flag) { m_openedFromTips = flag; }
    int getOpenedFromTips() const { return m_openedFromTips; }
    void setDetailsRefresh(std::function<void()> refresh) { m_detailsRefresh = std::move(refresh); }
    Offer getChosenOffer() const { return m_chosenOffer; }
    bool isBusy() const { return m_busy; }

    // Handlers. The offers ask for their price; confirm buys on the next frame.
    void onBuyOnePressed(engine::Ref* sender, unsigned int controlEvent);
    void onBuyTwoPressed(engine::Ref* sender, unsigned int controlEvent);
    void onConfirmPressed(engine::Ref* sender, unsigned int controlEvent);
    void comfirmPressed(float dt);
    // Closes the box (this is freed at the end of the frame).
    void onClosePressed(engine::Ref* sender);
    // One second after a purchase reply: closes the box (this is freed at the end of the frame).
    void exitFromParent(float dt);
    // The detail panel's refresh, when it opened the box.
    void updateMainDetails();

    // Replies of the offer and purchase requests.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide: touches off until the step check on the next frame. Step 7 closes every pop-up.
    void checkPlayerGuideInTheFuture() override;
    void checkPlayerGuide(float dt);

    // Stage: leaving drops every schedule and the reply slot.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    PowerBuy() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    enum Request : int { kNoRequest = 0, kPurchaseRequest = 2, kOfferRequest = 3 };

    void requestOffer(Offer offer);
    void onOfferReply(std::string content);
    void onPurchaseReply(std::string content);
    void showChosenOffer();

    int m_openedFromTips = 0;
    std::function<void()> m_detailsRefresh;
    MallData* m_mallData = nullptr;
    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::MenuItemImage> m_CloseMenuItem;
    engine::Retained<engine::Sprite> m_VIP;
    engine::Retained<engine::Label> m_TotalBuyCount;
    engine::Retained<engine::Label> m_CurrentBuyCount;
    engine::Retained<engine::Label> m_ShenBiCount;
    engine::Retained<engine::Label> m_GetPower;
    engine::Retained<engine::ControlButton> m_BuyOne;
    engine::Retained<engine::ControlButton> m_BuyTwo;
    engine::Retained<engine::ControlButton> m_Confirm;
    engine::Retained<engine::Sprite> m_ChooseOne;
    engine::Retained<engine::Sprite> m_ChooseTwo;
    // The offer shown and bought; it changes only when the pressed offer's reply decodes, so a
    // failed offer request never makes a confirmation buy a count the player was not shown.
    Offer m_chosenOffer = kOfferOne;
    Offer m_pressedOffer = kOfferOne;
    Request m_requestInFlight = kNoRequest;
    bool m_busy = false;
};

// Reads the buy-stamina box with a fresh loader registered under its class name.
class PowerBuyLoader : public engine::CustomNodeLoader<PowerBuy, engine::LayerLoader> {
public:
    static PowerBuyLoader* loader();
    // The box; null when the file does not read as one.
    static PowerBuy* load();
};
