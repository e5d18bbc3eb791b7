#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <string>

enum CliqueEnum_CliqueRequestType : int;

// The row of four tabs the guild's member-management screens share on one layout: current
// members, applicants, appointments and the declaration. Each tab screen derives from it and names
// its own tab, which shows disabled; a press on another tab asks for that tab's first page or the
// position chart and opens the tab once the reply is accepted, replacing this screen. Main thread
// only.
class CliqueMemberTabScreen : public engine::Layer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/BangPai_06";
    static constexpr const char* kLayoutClass = "CliqueMemberScene";
    enum Tab : int { kMembersTab, kApplicantsTab, kAppointmentsTab, kDeclarationTab };
    // What the screen asked last: a tab's data, or a further page of its own list.
    enum PendingRequest : int { kApplicantList = 0, kMemberList = 1, kNextPage = 2, kPositionList = 3, kNoRequest = 4 };

    // The guild data's reason for the last refusal, as a toast over the node; nothing when the
    // server gave none.
    static void toastReason(engine::Node* over);

    Tab getOwnTab() const { return m_OwnTab; }
    PendingRequest getPendingRequest() const { return m_Pending; }

    // Tab handlers. Members, applicants and appointments play the touch sound and ask the guild
    // service under the loading overlay, the paging started afresh; the declaration opens at once
    // and silently (this screen is replaced).
    void onCurrentMemberPressed(engine::Ref* sender);
    void onApprovalMemberPressed(engine::Ref* sender);
    virtual void onAppointMemberPressed(engine::Ref* sender);
    void onModifyDeclarationPressed(engine::Ref* sender);

    // Replies other than the guild service's are ignored. An accepted tab reply opens its tab
    // (this screen is replaced); a refused one toasts its reason and the rows shown stay.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    // A message box with the failure; the screen stays.
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the text and image tables are held while shown; entering marks the own tab, adds the
    // guild tab bar marked on members and lifts the screen to z-order 99.
    void onEnter() override;
    void onExit() override;

protected:
    explicit CliqueMemberTabScreen(Tab ownTab) : m_OwnTab(ownTab) {}

    // A reply to a request of the screen's own (not a tab's), after the command check.
    virtual void onOwnReply(PendingRequest pending, const std::string& content);
    // A request of any kind failed on the way.
    virtual void onRequestFailed();
    void setPendingRequest(PendingRequest pending) { m_Pending = pending; }
    // The tab widgets and handlers, for the table of each tab screen.
    template <class T>
    static engine::LayoutBindings<T> tabBindings();

    engine::Retained<engine::Layer> mListBg;
    engine::Retained<engine::Menu> m_SelectMenu;
    engine::Retained<engine::MenuItemImage> m_CurrentMember;
    engine::Retained<engine::MenuItemImage> m_ApprovalMember;
    engine::Retained<engine::MenuItemImage> m_AppointMember;
    engine::Retained<engine::MenuItemImage> m_ModifyDeclaration;
    engine::Retained<engine::Label> m_MemberCount;
    engine::Retained<engine::Label> m_CurrentMemberLabel;
    engine::Retained<engine::Label> m_ApprovalMemberLabel;
    engine::Retained<engine::Label> m_AppointMemberLabel;
    engine::Retained<engine::Label> m_ModifyDeclarationLabel;

private:
    void sendTabRequest(PendingRequest pending, CliqueEnum_CliqueRequestType type, int count);
    void handleTabReply(PendingRequest pending, const std::string& content);
    engine::MenuItemImage* tabItem(Tab tab) const;

    Tab m_OwnTab;
    PendingRequest m_Pending = kNoRequest;
    bool m_LoadedTexts = false;
    bool m_LoadedImages = false;
};

template <class T>
engine::LayoutBindings<T> CliqueMemberTabScreen::tabBindings()
{
    using engine::Label;
    using engine::MenuItemImage;
    engine::LayoutBindings<T> table;
    table.template member<engine::Layer>("mListBg", &T::mListBg)
        .template member<engine::Menu>("m_SelectMenu", &T::m_SelectMenu)
        .template member<MenuItemImage>("m_CurrentMember", &T::m_CurrentMember)
        .template member<MenuItemImage>("m_ApprovalMember", &T::m_ApprovalMember)
        .template member<MenuItemImage>("m_AppointMember", &T::m_AppointMember)
        .template member<MenuItemImage>("m_ModifyDeclaration", &T::m_ModifyDeclaration)
        .template member<Label>("m_MemberCount", &T::m_MemberCount)
        .template member<Label>("m_CurrentMemberLabel", &T::m_CurrentMemberLabel)
        .template member<Label>("m_ApprovalMemberLabel", &T::m_ApprovalMemberLabel)
        .template member<Label>("m_AppointMemberLabel", &T::m_AppointMemberLabel)
        .template member<Label>("m_ModifyDeclarationLabel", &T::m_ModifyDeclarationLabel)
        .menu("onCurrentMemberPressed", &T::onCurrentMemberPressed)
        .menu("onApprovalMemberPressed", &T::onApprovalMemberPressed)
        .menu("onAppointMemberPressed", &T::onAppointMemberPressed)
        .menu("onModifyDeclarationPressed", &T::onModifyDeclarationPressed);
    return table;
}
