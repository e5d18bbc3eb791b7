#pragma once

#include "Scene/CommonItem/SubLayer.h"

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/WidgetKinds.h"

#include <array>
#include <string>

class HeroSoulPartnerIndex;

// The hero card pop-up: a recruitable hero's picture, name, level, career, quality as stars and
// an icon, life, force, trick, spell and skill, with the call button that recruits it, the exit
// button and the close item. Filled by its opener through `cardIndex` before it enters the
// stage. Main thread only.
class HeroCardScene : public SubLayer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/HuoBanXinXi.ccbi";
    static constexpr const char* kLayoutClass = "HeroCardScene";
    static constexpr const char* kLoadingText = "Loading......";
    static constexpr const char* kExitDone = "离队成功!";
    static constexpr const char* kCallDone = "召唤成功!";
    static constexpr float kPictureHeight = 250.0f;
    // What the last button asked, read by the reply.
    enum PendingAction : int { kExit = 0, kCall = 1, kNothing = 2 };

    static HeroCardScene* create();
    bool init() override;

    // The card shown, filled by the opener.
    HeroSoulPartnerIndex* getCardIndex() const { return cardIndex; }
    // The screen that opened the card (not owned); a recruit from the bag takes the card out of
    // the bag's lists.
    void setNewStoreLayer(engine::Layer* layer) { storeLayer = layer; }
    // Every widget from the card; the stars hidden first, then quality + 1 of them shown.
    void initMessage();
    void cleanStar();
    PendingAction getPendingAction() const { return pendingAction; }

    // Handlers. Close removes the card (this is freed at the end of the frame).
    void onExitButton(engine::Ref* sender, unsigned int controlEvent);
    void onCallButton(engine::Ref* sender, unsigned int controlEvent);
    void onCloseMenu(engine::Ref* sender);

    // Read by the last button pressed: an accepted exit or call closes the card, a refusal
    // leaves it open. An error toasts its text.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: filled and popped in on entering; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    HeroCardScene() = default;
    ~HeroCardScene() override;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void readExit(const ResponseHeader& header, const std::string& content);
    void readCall(const ResponseHeader& header, const std::string& content);
    engine::Sprite* star(int index) const;

    engine::Retained<HeroSoulPartnerIndex> cardIndex;
    engine::Layer* storeLayer = nullptr;
    engine::Retained<engine::Sprite> m_HeroImage;
    engine::Retained<engine::Sprite> m_QualityIcon;
    std::array<engine::Retained<engine::Sprite>, 5> m_Star;
    // Bound for the layout; the card carries no skill picture.
    engine::Retained<engine::Sprite> m_SkillImage;
    engine::Retained<engine::Label> m_HeroName;
    engine::Retained<engine::Label> m_HeroLevel;
    // Bound for the layout; the card writes no text of its own there.
    engine::Retained<engine::Label> m_HeroMessage;
    engine::Retained<engine::Label> m_HeroCareer;
    engine::Retained<engine::Label> m_HeroLife;
    engine::Retained<engine::Label> m_HeroSkill;
    engine::Retained<engine::Label> m_HeroForce;
    engine::Retained<engine::Label> m_HeroTrick;
    engine::Retained<engine::Label> m_HeroSpell;
    engine::Retained<engine::Label> m_SkillMessage;
    engine::Retained<engine::Menu> m_OnCloseMenu;
    engine::Retained<engine::ControlButton> m_OnExitButton;
    engine::Retained<engine::ControlButton> m_OnCallButton;
    PendingAction pendingAction = kNothing;
};

// Reads the hero card with a fresh loader registered under its class name.
class HeroCardSceneLoader : public engine::CustomNodeLoader<HeroCardScene, engine::LayerLoader> {
public:
    static HeroCardSceneLoader* loader();
    // The card; null when the file does not read as one.
    static HeroCardScene* load();
};
