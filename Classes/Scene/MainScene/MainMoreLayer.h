#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <array>
#include <string>
#include <vector>

// The hub's slide-in "more" menu, shown in the hub centre layer's place: the player's name,
// level, head and VIP badge, the count badges, and the buttons of the features the hub has no
// room for, which slide in from both sides and out again on close. Guide types 0 and 1. Main
// thread only.
class MainMoreLayer : public engine::Layer, public engine::LayoutBound, public HttpDelegate, public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/ZhuYePart.ccbi";
    static constexpr const char* kLayoutClass = "MainMoreLayer";
    // The hub comes back this long after the close press, while the last buttons still slide.
    static constexpr float kCloseSeconds = 0.4f;

    static MainMoreLayer* create();
    bool init() override;

    // The slides in and out, and the count badges from the hub's index counts.
    void playEnterAction();
    void playExitAction();
    void setIndexCountTips();
    // The end of closing: the hub takes this menu's place (this may be freed at the end of the
    // frame).
    void waitingActionOver(float dt);

    // Handlers. The formation button asks for the line-up and opens the formation screen on the
    // reply; close slides out and goes back to the hub.
    void onEmBattleButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    // The realm button asks for the realm list and opens the realm screen on the reply.
    void onRealmButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    // Settings replace this menu (this may be freed at the end of the frame); they offer binding
    // while the player's account is not bound.
    void onSetPressed(engine::Ref* sender, unsigned int controlEvent);
    // The synthesis button asks for the force drugs' recipes and opens the synthesis screen on
    // the reply.
    void onSynthesisPressed(engine::Ref* sender, unsigned int controlEvent);
    // The gift button asks for the gift list and opens the gift screen on the reply.
    void onGiftPressed(engine::Ref* sender, unsigned int controlEvent);
    // The friends button asks for friend list page 1 and opens the friend hub on the reply.
    void onFriendsPressed(engine::Ref* sender, unsigned int controlEvent);
    // The tower button asks for the first page of floors afresh and opens the tower map on the
    // reply; a refusal is toasted.
    void onTowerButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    // The rankings start afresh on the level list's page 1, whatever a player's screen kept.
    void onRankPressed(engine::Ref* sender, unsigned int controlEvent);
    // The message button asks for page 1 of all mail and opens the message centre on the reply;
    // the announcement button asks for the announcement list and opens the board on the reply.
    void onMsgPressed(engine::Ref* sender, unsigned int controlEvent);
    void onAnnPressed(engine::Ref* sender, unsigned int controlEvent);
    void onClosePressed(engine::Ref* sender);

    // Replies of the command last sent; a good formation, realm, synthesis, gift, friend-list or tower
    // reply replaces this menu (this may be freed at the end of the frame). Failures show the message box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide: touches off until the check on the next frame; the check advances the step when the
    // next step is the menu's, else shows the current one again.
    void checkPlayerGuideInTheFuture() override;
    void checkPlayerGuide(float dt);
    bool checkPlayerGuideStep(int step);

    // Touches: every one is taken and none swallowed.
    bool touchBegan(engine::Touch* touch) override;

    // Stage
    void onEnter() override;
    void onExit() override;

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    MainMoreLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A node that slides in from one side after a delay, and out to it again.
    struct Slide {
        engine::Node* node;
        float delay;
        int side;
    };

    void showPlayer();
    // The sliding nodes the layout bound, in the order of their delays.
    std::vector<Slide> buttonSlides() const;

    // The command of the request last sent by a button; the reply is read by it.
    int m_Command = 0;

    engine::Retained<engine::ControlButton> m_Set;
    engine::Retained<engine::ControlButton> m_Ann;
    engine::Retained<engine::ControlButton> m_Msg;
    engine::Retained<engine::ControlButton> m_Rank;
    engine::Retained<engine::ControlButton> m_Gift;
    engine::Retained<engine::ControlButton> m_EmBattleButton;
    engine::Retained<engine::ControlButton> m_RealmButton;
    engine::Retained<engine::ControlButton> m_Friends;
    engine::Retained<engine::ControlButton> m_OnSynthesisPressed;
    engine::Retained<engine::ControlButton> m_TowerButton;
    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::MenuItemImage> m_CloseItem;
    engine::Retained<engine::Label> m_PlayerNick;
    engine::Retained<engine::Label> m_PlayerLevel;
    engine::Retained<engine::Sprite> m_PlayerImage;
    engine::Retained<engine::Sprite> m_VIPLevel;
    engine::Retained<engine::Label> m_GiftCount;
    engine::Retained<engine::Label> m_MessageCount;
    engine::Retained<engine::Label> m_FriendCount;
    engine::Retained<engine::Label> m_AnnouncementCount;
    engine::Retained<engine::Sprite> m_GiftCountBG;
    engine::Retained<engine::Sprite> m_MessageCountBG;
    engine::Retained<engine::Sprite> m_FriendCountBG;
    engine::Retained<engine::Sprite> m_AnnouncementCountBG;
    // m_BG1 and m_BG2.
    std::array<engine::Retained<engine::Sprite>, 2> m_Backgrounds;
    engine::Retained<engine::NineSliceSprite> m_BG;
};

// Reads the more menu with a fresh loader registered under its class name.
class MainMoreLayerLoader : public engine::CustomNodeLoader<MainMoreLayer, engine::LayerLoader> {
public:
    static MainMoreLayerLoader* loader();
    // The menu; null when the file does not read as one.
    static MainMoreLayer* load();
};
