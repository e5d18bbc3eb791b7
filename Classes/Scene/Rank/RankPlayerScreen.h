#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/Rank/RankReturn.h"

#include "engine/base/Retained.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

class FriendInfo;
class HttpConnectManager;

// What the screens of a player tapped in a ranking share: the player looked up (FriendData's
// first record when the screen is made, kept for the screen's life, so every action addresses
// him), his card, the request for his heroes and the return to the list that opened the screen.
// The game main scene's content; main thread only.
class RankPlayerScreen : public engine::Layer, public engine::LayoutBound, public HttpDelegate, public RankReturn {
public:
    bool init() override;

    void setReturnTo(RETURN_TO target) { returnTo = target; }
    RETURN_TO getReturnTo() const { return returnTo; }
    // The player shown, or null when the screen was made without one.
    FriendInfo* getPlayer() const { return m_Player; }

    // The card: figure 300 points high in its career's frame, level, name, realm, reputation,
    // combat power and the signature wrapped at the screen's width less 80; nothing without a
    // player.
    void updatePage();

    // The ranking screen on its kept list and place, or the arena ranking on its kept list.
    void onReturnPressed(engine::Ref* sender);
    // The private conversation with him, opened over this screen once its reply decodes.
    void onSendMsgPressed(engine::Ref* sender, unsigned int controlEvent);

    // Every touch is claimed.
    bool touchBegan(engine::Touch* touch) override;
    // Entering fills the card and takes the reply slot; leaving gives it back.
    void onEnter() override;
    void onExit() override;

protected:
    // The codes each screen awaits its hero list and the conversation under.
    RankPlayerScreen(int heroListCode, int conversationCode)
        : heroListCode(heroListCode), conversationCode(conversationCode)
    {
    }

    // Asks for the player's heroes, whose list opens the hero viewer, and awaits them.
    void requestHeroes(const char* loadingText);
    // Reads the reply awaited as the hero list or the conversation: the hero viewer or the
    // conversation opens once decoded. False, with nothing read, when another reply is awaited.
    bool takeSharedReply(const ResponseHeader& header, const std::string& content);

    // The bindings the two screens share, added to a screen's table.
    template <class T>
    static engine::LayoutBindings<T>& bindShared(engine::LayoutBindings<T>& table)
    {
        return table.template member<engine::Menu>("m_ReturnMenu", &T::m_ReturnMenu)
            .template member<engine::MenuItemImage>("m_ReturnItem", &T::m_ReturnItem)
            .template member<engine::Sprite>("m_Image", &T::m_Image)
            .template member<engine::Sprite>("m_Site", &T::m_Site)
            .template member<engine::Label>("m_Nick", &T::m_Nick)
            .template member<engine::Label>("m_Level", &T::m_Level)
            .template member<engine::Label>("m_Realm", &T::m_Realm)
            .template member<engine::Label>("m_Reputation", &T::m_Reputation)
            .template member<engine::Label>("m_CombatPower", &T::m_CombatPower)
            .template member<engine::Label>("m_Signature", &T::m_Signature)
            .template member<engine::ControlButton>("m_SendMsg", &T::m_SendMsg)
            .template member<engine::ControlButton>("m_UserInfo", &T::m_UserInfo)
            .menu("onReturnPressed", &T::onReturnPressed)
            .control("onSendMsgPressed", &T::onSendMsgPressed);
    }

    RETURN_TO returnTo = TO_RANK;
    // The reply awaited, in the screen's own codes.
    int pending = 0;
    const int heroListCode;
    const int conversationCode;
    engine::Retained<FriendInfo> m_Player;

    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::MenuItemImage> m_ReturnItem;
    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Sprite> m_Site;
    engine::Retained<engine::Label> m_Nick;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_Realm;
    engine::Retained<engine::Label> m_Reputation;
    engine::Retained<engine::Label> m_CombatPower;
    engine::Retained<engine::Label> m_Signature;
    engine::Retained<engine::ControlButton> m_SendMsg;
    engine::Retained<engine::ControlButton> m_UserInfo;
};
