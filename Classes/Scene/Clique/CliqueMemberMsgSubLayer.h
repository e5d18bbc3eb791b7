#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"

#include <string>

class CliqueMember;
class CliqueMemberScene;

namespace engine {
class ControlButton;
class Label;
} // namespace engine

// The action dialog over the guild's member list for one other member: his nick, numeric id and
// combat power, and the buttons to fire him (leader and vice leader only, after a confirmation),
// view his heroes, ask him as a friend and close; appoint is never offered here. It reads the
// member from the guild data's member list by row index. Main thread only.
class CliqueMemberMsgSubLayer : public SubLayer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/BangPaiPart_07";
    static constexpr const char* kLayoutClass = "CliqueMemberMsgSubLayer";
    // What the dialog asked last.
    enum PendingRequest : int { kAppoint, kFire, kHeroes, kAddFriend, kConversation, kClose };

    static CliqueMemberMsgSubLayer* create();

    // Binds the dialog to the tab (kept until the dialog goes) and the member's row, and fills
    // it; an index past the list leaves the dialog as laid out.
    void updateInfo(CliqueMemberScene* tab, int index);
    // The player leads the guild or is its vice leader.
    static bool hasFireLimit();
    int getSelectedIndex() const { return m_SelectedIndex; }
    PendingRequest getPendingRequest() const { return m_Pending; }

    // Buttons, each with the touch sound. Fire asks first in the confirm box; the box's confirm
    // sends FIRE under the loading overlay. Heroes, add friend and message send for the member at
    // once; sure closes the dialog (this is freed at the end of the frame).
    void onAppointPressed(engine::Ref* sender, unsigned int controlEvent);
    void onFirePressed(engine::Ref* sender, unsigned int controlEvent);
    void sendFireMemberRequest();
    void onUserInfoPressed(engine::Ref* sender, unsigned int controlEvent);
    void onAddFriendPressed(engine::Ref* sender, unsigned int controlEvent);
    void onSendMsgPressed(engine::Ref* sender, unsigned int controlEvent);
    void onSurePressed(engine::Ref* sender, unsigned int controlEvent);

    // Each reply is read only when it answers the service last asked. A fire taken removes the
    // member and closes the dialog; the member's heroes open the hero viewer (both free this at
    // the end of the frame); a friend request taken toasts the server's words; the conversation
    // opens over the dialog, which stays beneath. A refused fire toasts its reason over the dialog.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the dialog pops up over a half-dark backdrop; leaving gives the reply slot back.
    void onEnter() override;
    void onExit() override;
    // The six buttons go one priority ahead of the dialog.
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueMemberMsgSubLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The member the dialog is for; null once the index lies past the list.
    CliqueMember* member() const;
    void handleFire(const std::string& content);
    void handleHeroes(const std::string& content);
    void handleFriend(const std::string& content);
    void close();

    engine::Retained<CliqueMemberScene> m_Tab;
    int m_SelectedIndex = -1;
    PendingRequest m_Pending = kClose;

    engine::Retained<engine::Label> m_Nick;
    engine::Retained<engine::Label> m_ID;
    engine::Retained<engine::Label> m_Power;
    engine::Retained<engine::ControlButton> m_Appoint;
    engine::Retained<engine::ControlButton> m_Fire;
    engine::Retained<engine::ControlButton> m_UserInfo;
    engine::Retained<engine::ControlButton> m_AddFriend;
    engine::Retained<engine::ControlButton> m_SendMsg;
    engine::Retained<engine::ControlButton> m_Sure;
};

class CliqueMemberMsgSubLayerLoader : public engine::CustomNodeLoader<CliqueMemberMsgSubLayer, engine::LayerLoader> {
public:
    static CliqueMemberMsgSubLayerLoader* loader();
    // A new dialog; null when the file does not read as one.
    static CliqueMemberMsgSubLayer* load();
};
