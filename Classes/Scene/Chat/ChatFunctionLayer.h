#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/Chat/ChatReturn.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"

#include <string>

class CliqueMember;
class FriendInfo;

namespace engine {
class ControlButton;
class Label;
} // namespace engine

// The action box on another player, a pop-up over the chat screen or the friend hub's guild tab:
// his nickname, numeric id and combat power, with his heroes, add as friend, the blacklist
// ("ignore") and close. The player is the first record of the friend list, which the opener has
// just filled; over an empty list every action is off and nothing is sent. Main thread only.
class ChatFunctionLayer : public SubLayer,
                          public ChatReturn,
                          public engine::LayoutBound,
                          public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/LiaoTianPart_02";
    static constexpr const char* kLayoutClass = "ChatFunctionLayer";
    // The action whose reply is awaited.
    enum Awaited : int { kNothing = 0, kAddFriend = 1, kHeroView = 2, kConversation = 3, kBlackList = 4 };

    static ChatFunctionLayer* create();

    void setReturnTo(RETURN_TO returnTo) { m_ReturnTo = returnTo; }
    RETURN_TO getReturnTo() const { return m_ReturnTo; }
    Awaited getAwaited() const { return m_Awaited; }
    // The player the box acts on; null over an empty list.
    FriendInfo* getShownPlayer() const { return m_Player; }

    // Handlers, each with the touch sound (close with the return sound). Message asks for the
    // private conversation with him, heroes for his partner list, whose replies open the
    // conversation and the hero viewer; add asks to befriend him; neither message nor add shows
    // the loading overlay; ignore asks first in the confirm box (code 13); close removes the box.
    void onSendMsgPressed(engine::Ref* sender, unsigned int controlEvent);
    void onUserInfoPressed(engine::Ref* sender, unsigned int controlEvent);
    void onAddFriendPressed(engine::Ref* sender, unsigned int controlEvent);
    void onIgnorePressed(engine::Ref* sender, unsigned int controlEvent);
    void onSurePressed(engine::Ref* sender, unsigned int controlEvent);
    // The confirmed blacklist request, run by the confirm box.
    void sendIgnoreRequest();

    // Replies by the awaited action and its command. An accepted friend toasts the server's words
    // and turns add off; an accepted blacklist turns ignore off, a refused one shows the reason in
    // a message box; from the guild tab the member is marked too. Good heroes replace the screen
    // beneath with the hero viewer.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: entering shows the player (a friend's box closes up over the hidden add button, a
    // blacklisted player's has ignore off) and pops up over its backdrop; leaving gives back the
    // reply slot. The buttons go one priority ahead of the box.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    ChatFunctionLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void showPlayer();
    // The guild member the box was opened on, when it was opened from the guild tab and he is
    // still listed; else null.
    CliqueMember* guildMember() const;
    void onAddFriendReply(const std::string& content);
    void onBlackListReply(const std::string& content);

    RETURN_TO m_ReturnTo = TO_CHAT;
    Awaited m_Awaited = kNothing;
    engine::Retained<FriendInfo> m_Player;

    engine::Retained<engine::ControlButton> m_SendMsg;
    engine::Retained<engine::ControlButton> m_UserInfo;
    engine::Retained<engine::ControlButton> m_AddFriend;
    engine::Retained<engine::ControlButton> m_Ignore;
    engine::Retained<engine::ControlButton> m_Sure;
    engine::Retained<engine::Label> m_Nick;
    engine::Retained<engine::Label> m_ID;
    engine::Retained<engine::Label> m_Power;
};

class ChatFunctionLayerLoader : public engine::CustomNodeLoader<ChatFunctionLayer, engine::LayerLoader> {
public:
    static ChatFunctionLayerLoader* loader();
    // The action box; null when the file does not read as one.
    static ChatFunctionLayer* load();
};
