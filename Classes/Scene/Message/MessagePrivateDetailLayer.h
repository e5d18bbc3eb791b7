#pragma once

#include "Scene/Message/MessageDetailLayer.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

class CUIEditBox;
class CUITableView;

// The private conversation over the screen that opened it: the partner's head, VIP picture, name
// and signature, the thread of messages that MessageData holds (its opener fetched it), an edit
// box to write the partner, the add-friend button while he is none, and delete. The partner is
// FriendData's record at friendIndex when eIsFromFriend, else eMessageUserID. Opened from a friend
// card, close and a good delete remove it at once; else one frame later, after the message
// centre (when it opened it) reloads its tab. Main thread only.
class MessagePrivateDetailLayer : public MessageDetailLayer,
                                  public engine::LayoutMemberAssigner,
                                  public engine::LayoutNodeLoadedListener,
                                  public CUITableViewDelegate,
                                  public CUITableViewDataSource {
public:
    static constexpr const char* kLayoutPath = "Part/XinXiPart03.ccbi";
    static constexpr const char* kLayoutClass = "MessagePrivateDetailLayer";
    // What the reply out answers.
    enum PendingRequest : int { kSend = 0, kAddFriend = 1, kDelete = 2 };

    static MessagePrivateDetailLayer* create();

    // The partner's user id; empty when a friend record is meant and friendIndex names none.
    static std::string partnerUserId();

    // Send writes the partner the edit box's text (nothing for an empty text); add asks to make
    // him a friend; delete removes the conversation's first message; close leaves. Nothing is
    // sent without a partner.
    void onSendPressed(engine::Ref* sender, unsigned int controlEvent);
    void onAddPressed(engine::Ref* sender, unsigned int controlEvent);
    void onDeletePressed(engine::Ref* sender, unsigned int controlEvent);
    void onMenuItemCloseClicked(engine::Ref* sender);

    // The thread: one row per message, in MessageData's order.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    CUITableView* getTableView() const { return tableView; }
    CUIEditBox* getEditBox() const { return editBox; }
    int getPendingRequest() const { return pendingRequest; }

    // Stage: the partner and the thread shown from MessageData; the buttons, box and thread
    // lifted above the pop-up one frame later.
    void onEnter() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // "MsgX", "MsgY" (the edit box's corner), "MsgHitText" (its hint), "With" and "Talking".
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;
    // Makes the edit box and the thread once the layout is read.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    MessagePrivateDetailLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    int ownTab() const override;
    void handleReply(const ResponseHeader& header, std::string content) override;

private:
    // Removes the pop-up now when a friend card opened it, else after the centre's reload.
    void leave();
    void showPartner();

    CUITableView* tableView = nullptr;
    engine::Retained<engine::Sprite> m_UserHead;
    engine::Retained<engine::Sprite> m_UserVipLevel;
    engine::Retained<engine::Label> m_UserName;
    engine::Retained<engine::Label> m_UserSignature;
    engine::Retained<engine::ControlButton> m_Send;
    engine::Retained<engine::ControlButton> m_Add;
    engine::Retained<engine::Menu> m_CloseMenu;
    CUIEditBox* editBox = nullptr;
    engine::Point msgPosition;
    std::string msgHitText;
    engine::Retained<engine::NineSliceSprite> m_ContentBG;
    engine::Retained<engine::ControlButton> m_Delete;
    std::string withText;
    std::string talkingText;
    int pendingRequest = kSend;
};

class MessagePrivateDetailLayerLoader : public engine::CustomNodeLoader<MessagePrivateDetailLayer, engine::LayerLoader> {
public:
    static MessagePrivateDetailLayerLoader* loader();
    // The pop-up; null when the file does not read as one.
    static MessagePrivateDetailLayer* load();
};
