#pragma once

#include "Scene/HeroPartner/CareerCaptions.h"

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/scene/Layer.h"

#include <string>

class EquipmentData;
class HeroPartnerEquitment;

namespace engine {
class ControlButton;
class Label;
} // namespace engine

// The action panel under the equipment detail pop-up: the item's wearing condition and its
// strip, enhance, sell and show buttons (strip for a worn item, sell for one of the bag, none for
// another player's). It sends the strip, the enhance index and the sale; the strip's reply and
// every transport error go to the pop-up. Loaded and added by the pop-up. Main thread only.
class HeroPartnerEquitmentPart : public engine::Layer,
                                 public engine::LayoutBound,
                                 public engine::LayoutMemberAssigner,
                                 public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ZhuangBeiXinXiPart.ccbi";
    static constexpr const char* kLayoutClass = "HeroPartnerEquitmentPart";
    static constexpr const char* kSellSureKey = "HeroPartnerEquitmentPart_Sell_Sure_Tips";
    static constexpr const char* kLoadingText = "loading...";

    // The reply awaited.
    enum RequestKind : int { kNone = 0, kStrip = 1, kEnhance = 2, kSell = 3 };

    static HeroPartnerEquitmentPart* create();
    bool init() override;

    // Set by the pop-up: false hides every button.
    void setShowWho(int who) { m_ShowWho = who != 0; }
    // The condition line: "needName" :, the careers, five blanks, the level and "levelName".
    // Without a pop-up or its record the partner screen is shown instead.
    void setMessage();
    // The four buttons one priority ahead of the pop-up's.
    void onSubItemsPriorityUpdate(float priority);
    RequestKind getRequestType() const { return m_RequestType; }

    // Handlers; each plays the touch sound. Strip sends nothing during the guide's step 13. The
    // show button has no handler: it does nothing.
    void onStripButton(engine::Ref* sender, unsigned int controlEvent);
    void onInheritanceButton(engine::Ref* sender, unsigned int controlEvent);
    // Asks for confirmation; the confirm box's code 16 sends the sale.
    void onSellButton(engine::Ref* sender, unsigned int controlEvent);
    void sendSellRequest();

    // Replies. An accepted enhance index opens the enhance screen and an accepted sale closes
    // the pop-up (either deletes this panel); a refused one shows its reason.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide: touch off until the check on the next frame turns it back on.
    void checkPlayerGuideInTheFuture();
    void checkPlayerGuide(float dt);

    // Stage: the buttons follow the pop-up's mode; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    // Layout binding: the condition's captions; other properties are refused.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;

protected:
    HeroPartnerEquitmentPart() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    HeroPartnerEquitment* popup() const;
    void handleEnhanceReply(const std::string& content);
    void handleSaleReply(const std::string& content);

    engine::Retained<engine::ControlButton> m_onInheritanceButton;
    engine::Retained<engine::ControlButton> m_OnShowButton;
    engine::Retained<engine::ControlButton> m_OnStripButton;
    engine::Retained<engine::ControlButton> m_OnSellButton;
    engine::Retained<engine::Label> m_EquipCondition;
    std::string m_NeedCaption;
    CareerCaptions m_Careers;
    std::string m_LevelCaption;
    EquipmentData* m_EquipmentData = nullptr;
    bool m_ShowWho = true;
    RequestKind m_RequestType = kNone;
};

// Reads the action panel with a fresh loader registered under its class name.
class HeroPartnerEquitmentPartLoader : public engine::CustomNodeLoader<HeroPartnerEquitmentPart, engine::LayerLoader> {
public:
    static HeroPartnerEquitmentPartLoader* loader();
    // The panel; null when the file does not read as one.
    static HeroPartnerEquitmentPart* load();
};
