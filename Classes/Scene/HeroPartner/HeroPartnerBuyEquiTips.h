#pragma once

#include "Scene/CommonItem/SubLayer.h"

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/ui/WidgetKinds.h"

// The prompt over the partner screen that offers an item for an empty equipment place: the
// partner holder's sales item with its price in coupons. Buying purchases it for the partner
// screen's selection, then reloads the partner list and reopens the partner screen on the same
// partner. Opened by the partner screen's logic on a BUY answer. Main thread only.
class HeroPartnerBuyEquiTips : public SubLayer,
                               public engine::LayoutBound,
                               public engine::LayoutMemberAssigner,
                               public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ZhuangBeiXinXi_02";
    static constexpr const char* kLayoutClass = "HeroPartnerBuyEquiTips";
    static constexpr const char* kPurchased = "购买成功";

    // Which request is in flight: the purchase, then the partner list.
    enum BuyRequestKind : int { kPurchase = 0, kPartnerList = 1 };

    static HeroPartnerBuyEquiTips* create();

    // Fills picture, name, description and coupon price from the sales item.
    void updateMessage();

    // Handlers. Buy purchases, or after a purchase only asks for the list again; cancel and close
    // remove the prompt (this is freed at the end of the frame).
    void onBuyButton(engine::Ref* sender, unsigned int controlEvent);
    void onCancelButton(engine::Ref* sender, unsigned int controlEvent);
    void onCloseMenu(engine::Ref* sender);
    // Asks for the partner list; scheduled for the frame after an accepted purchase.
    void sendHeroPartnerIndexRequest(float dt);

    // Replies. An accepted list reopens the partner screen, which removes this prompt.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;
    BuyRequestKind getBuyRequestKind() const { return buyRequestKind; }

    // Stage: filled and popped in on entering; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    // Layout binding; custom properties are accepted and ignored.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;

protected:
    HeroPartnerBuyEquiTips() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void sendPurchase();

    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Label> m_Desc;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Coupion;
    engine::Retained<engine::Menu> m_OnCloseMenu;
    engine::Retained<engine::ControlButton> m_OnBuyButton;
    engine::Retained<engine::ControlButton> m_OnCancelButton;
    BuyRequestKind buyRequestKind = kPurchase;
    // The purchase went through: buy then retries only the partner list.
    bool m_Purchased = false;
};

// Reads the buy prompt with a fresh loader registered under its class name.
class HeroPartnerBuyEquiTipsLoader : public engine::CustomNodeLoader<HeroPartnerBuyEquiTips, engine::LayerLoader> {
public:
    static HeroPartnerBuyEquiTipsLoader* loader();
    // The prompt; null when the file does not read as one.
    static HeroPartnerBuyEquiTips* load();
};
