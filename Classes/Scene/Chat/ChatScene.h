#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

class ChatData;
class ChatListItem;
class CUIEditBox;
class CUITableView;
class GameChat;
enum ChatEnum_ChatType : int;

// The chat screen, the game main scene's content: one channel at a time (guild, public or top)
// as the chat holder's messages, the bottom row the first, with the newest top message over the
// public channel, the horns the channel needs, and an input box to send a message. Its opener
// decoded the first channel; a tab asks for its channel on the next frame, and a touched message
// of another player looks him up for the action box. Main thread only.
class ChatScene : public engine::Layer,
                  public engine::LayoutBound,
                  public engine::LayoutMemberAssigner,
                  public engine::LayoutNodeLoadedListener,
                  public CUITableViewDataSource,
                  public CUITableViewDelegate,
                  public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/LiaoTian";
    static constexpr const char* kLayoutClass = "ChatScene";
    static constexpr float kRowHeight = 85.0f;
    // Which reply the screen waits for.
    enum RequestKind : int { kChatRequest = 0, kUserLookup = 1 };

    static ChatScene* create();
    bool init() override;

    CUITableView* getTableView() const { return m_TableView; }
    CUIEditBox* getEditBox() const { return m_EditBox; }
    ChatListItem* getTopChat() const { return m_TopChat; }
    ChatEnum_ChatType getCurrentChannel() const { return m_CurrentChannel; }
    RequestKind getRequestKind() const { return m_RequestKind; }

    // Tabs, each with the touch sound: the shown channel's tab does nothing more; another's marks
    // its tab and asks for its channel on the next frame.
    void onAllMenuItemPressed(engine::Ref* sender);
    void onTopMenuItemPressed(engine::Ref* sender);
    void onPartMenuItemPressed(engine::Ref* sender);
    // Brings the hub back in this screen's place (this may be freed at the end of the frame).
    void onReturnPressed(engine::Ref* sender);
    // Sends the typed text on the shown channel: an empty text, or the public or top channel
    // without its horn, shows the layout's message instead; the input is cleared either way.
    void onSendPressed(engine::Ref* sender, unsigned int controlEvent);

    // The channel requests: the holder empties both lists on their reply, the public one hides
    // the list until then, and the channel becomes the shown one as it is sent.
    void sendAllRecordsRequest(float dt);
    void sendTopRecordsRequest(float dt);
    void sendPartRecordsRequest(float dt);
    // Looks up the sender of the message touched last.
    void sendGetUserInfoRequest(float dt);
    // The shown channel asked for again, its reply showing the horns anew.
    void askShownChannelAgain() { sendChannelRequest(m_CurrentChannel); }

    // The list: one row of 85 per message (long ones too, since their label is cut at 80 high),
    // filled from the bottom. A touched message of another player looks him up on the next
    // frame; one's own does nothing.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Replies. A lookup that decodes opens the action box on the player, else its reason is
    // toasted. A chat reply shows its channel; one that binds refreshes the horns, the top message
    // and the list; a refused message toasts its reason and keeps the list; another failure
    // toasts the reason and asks for the public channel, unless the failed request was the public
    // one's. Replies of another command are ignored.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Every touch that begins is claimed, without swallowing it; one that ends on the channel's
    // horns opens the horn dialog.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // Stage: entering shows the holder's channel; leaving empties the holder's lists and gives
    // back the reply slot.
    void onEnter() override;
    void onExit() override;

    // Layout: the input box's place and texts; the input box and the list are made once the
    // layout is read.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ChatScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void createEditBox();
    void createTableView();
    // The selected tab and the widgets of the channel.
    void initView(ChatEnum_ChatType type);
    // Every tab enabled but the channel's.
    void setMenuItemStatus(ChatEnum_ChatType type);
    // The list under the top message (public channel), or taller without it (the others).
    void moveTableViewDown();
    void moveTableViewUp();
    // The top message's bubble, while the holder has one.
    void showTopChat();
    void placeTableForChannel(ChatEnum_ChatType type);
    // The unread chat count on the badge; the top channel clears it.
    void setIndexCountTips();
    // The horns of the shown channel, as "X<count>".
    void setHorns();
    // True when the touch lies on the horns the channel shows.
    bool isOnShownHorns(const engine::Touch* touch) const;
    void showHornCount(int count);
    // The newest top message in the bubble, which shows over the public channel only.
    void loadTopChatList();
    void reloadChatListView();
    void sendChannelRequest(ChatEnum_ChatType type);
    void scheduleChannelRequest(ChatEnum_ChatType type);
    void onChatReply(const ResponseHeader& header, const std::string& content);
    void onLookupReply(const ResponseHeader& header, const std::string& content);
    // The layout's text in a message box.
    void showTips(const std::string& text);
    std::string typedText() const;

    ChatData* m_ChatData = nullptr;
    // Kept while its lookup is out: the lists may be emptied meanwhile.
    engine::Retained<GameChat> m_TouchedChat;
    // Children of the screen, made once the layout is read.
    CUIEditBox* m_EditBox = nullptr;
    CUITableView* m_TableView = nullptr;
    ChatListItem* m_TopChat = nullptr;
    ChatEnum_ChatType m_CurrentChannel{};
    RequestKind m_RequestKind = kChatRequest;
    // The next reload keeps the list where it was scrolled.
    bool m_KeepScroll = false;

    int m_InputX = 0;
    int m_InputY = 0;
    std::string m_InputHitText;
    std::string m_InputEmptyTips;
    std::string m_JinLabaNotEnough;
    std::string m_XiaoLabaNotEnough;

    engine::Retained<engine::Menu> m_SelectMenu;
    engine::Retained<engine::MenuItemImage> m_All;
    engine::Retained<engine::MenuItemImage> m_Top;
    engine::Retained<engine::MenuItemImage> m_Part;
    engine::Retained<engine::MenuItemImage> m_Return;
    engine::Retained<engine::ControlButton> m_SendButton;
    engine::Retained<engine::Label> m_Horn;
    engine::Retained<engine::Sprite> m_BigHorn;
    engine::Retained<engine::Sprite> m_SmallHorn;
    engine::Retained<engine::Sprite> m_WorldTip;
    engine::Retained<engine::Sprite> m_TopTip;
    engine::Retained<engine::Sprite> m_PartTip;
    engine::Retained<engine::ColorLayer> m_Separate;
    engine::Retained<engine::Label> m_ChatCount;
    engine::Retained<engine::Sprite> m_ChatCountBG;
    engine::Retained<engine::Label> m_Area1;
};

class ChatLayerLoader : public engine::CustomNodeLoader<ChatScene, engine::LayerLoader> {
public:
    static ChatLayerLoader* loader();
    // The chat screen; null when the file does not read as one.
    static ChatScene* load();
};
