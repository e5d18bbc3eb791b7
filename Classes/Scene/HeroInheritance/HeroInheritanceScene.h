#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

class HeroInheritanceData;
class InheritanceDetails;
class InheritanceInfo;
class InheritancerInfo;

namespace engine {
class Touch;
} // namespace engine

// The hero inheritance screen, the game main scene's content: the giver's and the receiver's
// cards, the receiver's values with the changes the inheritance brings, the perfect toggle, the
// cost and the inherit button. Everything it shows is the inheritance data's; the server decides.
// A touch on the receiver's head opens the receiver picker; inherit opens the confirm pop-up,
// whose confirmation comes back to sendInheritanceRequest. Main thread only.
class HeroInheritanceScene : public engine::Layer,
                             public engine::LayoutBound,
                             public engine::LayoutMemberAssigner,
                             public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/HuoBan_07.ccbi";
    static constexpr const char* kLayoutClass = "HeroInheritanceScene";
    // The server sends no cost; normal and perfect inheritance alike show this one.
    static constexpr const char* kCost = "500";
    static constexpr const char* kChooseReceiverKey = "Choose_Inheritancer";
    static constexpr const char* kTimeOutKey = "NetWork_TimeOut";

    // The awaited reply.
    enum Pending : int { kPartnerList = 0, kHeroList = 1, kInherit = 2, kPreview = 3 };

    static HeroInheritanceScene* create();
    bool init() override;

    // The cards and the panel from the current giver and receiver, and placing them as children.
    void updateInheritanceInfo();
    void updateInheritancedInfo();
    void updateInheritanceDetails();
    void addInheritanceInfo();
    void addInheritancedInfo();
    void addInheritanceDetails();
    // The inheritance itself, of the kind the toggle shows; nothing without a giver and receiver.
    void sendInheritanceRequest();

    // Reading, for the manager and tests.
    bool isPerfect() const { return m_Perfect == 1; }
    InheritanceInfo* getReceiver() const { return m_Receiver; }
    InheritancerInfo* getGiverCard() const { return m_GiverCard; }
    InheritancerInfo* getReceiverCard() const { return m_ReceiverCard; }
    InheritanceDetails* getDetailPanel() const { return m_Details; }

    // Handlers. Return asks for the partner list and may replace this screen with its reply.
    void onReturnMenuItemPressed(engine::Ref* sender);
    void onInheritancePressed(engine::Ref* sender, unsigned int controlEvent);
    // One preview at a time, without the loading overlay.
    void onAllPressed(engine::Ref* sender, unsigned int controlEvent);

    // Touches: every touch is claimed, none swallowed; one on the receiver's head asks for the
    // picker's rows.
    bool touchBegan(engine::Touch* touch) override;

    // Replies by the awaited code, each for its own command only; the list replies replace this
    // screen. Errors show their text, or the time-out text, as a toast.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: entering starts with perfect off and the button enabled, and shows the cards;
    // leaving gives back the reply slot and is forgotten by the manager.
    void onEnter() override;
    void onExit() override;

    // Layout binding: the three card and panel positions; any other property is refused.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;

protected:
    HeroInheritanceScene() = default;
    ~HeroInheritanceScene() override;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void send(Pending pending, const char* loading);
    void handleInheritanceReply(const std::string& content);
    void handlePartnerListReply(const std::string& content);
    void showToast(const std::string& text);
    InheritanceInfo* receiverOfData() const;

    engine::Retained<engine::ControlButton> m_InheritanceButton;
    engine::Retained<engine::ControlButton> m_AllButton;
    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::MenuItemImage> m_ReturnMenuItem;
    engine::Retained<engine::Sprite> m_SelectAll;
    engine::Retained<engine::Sprite> m_Purse;
    engine::Retained<engine::Label> m_Cost;
    engine::Retained<engine::Label> m_PerfectInheritance;
    engine::Retained<engine::NineSliceSprite> m_SecondBG;
    engine::Retained<engine::Sprite> m_MainBG;

    Pending m_Pending = kPartnerList;
    int m_Perfect = 0;
    bool m_Busy = false;
    HeroInheritanceData* m_Data = nullptr;
    InheritanceInfo* m_Giver = nullptr;
    // Held, so that a reply replacing the detail list cannot free the receiver still shown.
    engine::Retained<InheritanceInfo> m_Receiver;
    engine::Retained<InheritancerInfo> m_GiverCard;
    engine::Retained<InheritancerInfo> m_ReceiverCard;
    engine::Retained<InheritanceDetails> m_Details;
    engine::Point m_GiverCardPosition;
    engine::Point m_ReceiverCardPosition;
    engine::Point m_DetailsPosition;
};

class HeroInheritanceSceneLoader : public engine::CustomNodeLoader<HeroInheritanceScene, engine::LayerLoader> {
public:
    static HeroInheritanceSceneLoader* loader();
    // The screen; null when the file does not read as one.
    static HeroInheritanceScene* load();
};
