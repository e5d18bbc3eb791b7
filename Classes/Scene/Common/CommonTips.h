#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

class GameAOPTips;

// The shortage box the tip player opens when a reply says stamina, coupons or shenbi are short:
// one of its three sets of icon, button and text, chosen by the tip's type. Stamina leads to the
// buy-stamina box, coupons to the money-tree box, shenbi to the recharge list. Opened by the tips dialog manager; main thread
// only.
class CommonTips : public SubLayer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/TiShiKuang_01.ccbi";
    static constexpr const char* kLayoutClass = "CommonTips";
    // What the request out asks for.
    enum Request : int { kNoRequest = 0, kPowerOffer = 1, kMoneyCharmIndex = 2, kChargeList = 3 };

    static CommonTips* create();

    // The tip that opened the box, set before entering; the box keeps it, for the tip player
    // drops it from its queue once played.
    void setTips(GameAOPTips* tip);
    int getShownType() const { return m_ShownType; }
    Request getRequestInFlight() const { return m_RequestInFlight; }
    // Shows the set of the shown type (types 2, 3 and 4) and hides the others.
    void resetVisibleUI();

    // Handlers. Close plays the return sound and closes the box (freed at the end of the frame);
    // the buttons ask the server, silently, for what their road opens.
    void onClosePressed(engine::Ref* sender);
    void onPowerButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onCoinButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onGodsCoinButtonPressed(engine::Ref* sender, unsigned int controlEvent);

    // Replies by the request out: the buy-stamina box or the money-tree box in this box's place,
    // or the recharge list (replacing the scene). An error shows its text in a message box over this one.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: entering shows the tip's set and pops the box in; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CommonTips() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void send(Request request);

    engine::Retained<GameAOPTips> m_Tip;
    int m_ShownType = 0;
    Request m_RequestInFlight = kNoRequest;

    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::MenuItemImage> m_CloseMenuItem;
    engine::Retained<engine::ControlButton> m_powerIcon;
    engine::Retained<engine::ControlButton> m_coinsIcon;
    engine::Retained<engine::ControlButton> m_godsCoinIcon;
    engine::Retained<engine::ControlButton> m_powerButton;
    engine::Retained<engine::ControlButton> m_coinsButton;
    engine::Retained<engine::ControlButton> m_godsCoinButton;
    engine::Retained<engine::Label> m_powerTipsLable;
    engine::Retained<engine::Label> m_coinsTipsLable;
    engine::Retained<engine::Label> m_godsCoinTipsLable;
};

// Reads the shortage box with a fresh loader registered under its class name.
class CommonTipsLoader : public engine::CustomNodeLoader<CommonTips, engine::LayerLoader> {
public:
    static CommonTipsLoader* loader();
    // The box; null when the file does not read as one.
    static CommonTips* load();
};
