#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <string>

class CUITableView;
class MessageData;

namespace engine {
class Menu;
class MenuItem;
class MenuItemImage;
} // namespace engine

// The message centre, the game main scene's content: the player's mail in five tabs (all,
// system notices, friend requests, private messages, battle reports), paged in as the list is
// pulled past its end, each row opening the detail pop-up of its kind. Its opener decoded page 1
// into MessageData and chose the tab; the detail pop-ups reload a tab through the tab handlers.
// Close asks for the player's role and opens the more menu. Main thread only.
class MessageScene : public engine::Layer,
                     public engine::LayoutBound,
                     public CUITableViewDataSource,
                     public CUITableViewDelegate,
                     public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/YouXiXinXi.ccbi";
    static constexpr const char* kLayoutClass = "MessageScene";
    // One row's height, which a detail's good delete adds to the saved offset.
    static constexpr int kRowHeight = 100;
    // What the next reply answers.
    enum PendingRequest : int {
        kNothing = 0,
        kPrivateGet = 1,
        kTabList = 2,
        kNextPage = 3,
        kRoleInfo = 4,
        kReadMark = 5,
    };

    static MessageScene* create();
    bool init() override;

    // Shows the tab of the type (MessageEnum.MessageType 1 to 5) selected, the others not.
    void onMenuSelected(int type);
    // What a detail pop-up does when it closes: reloads its own tab, or All when it was opened
    // from All; any other tab is left as it is.
    void reloadTabAfterDetail(int returnTab, int ownTab);

    // Tab handlers: each asks for page 1 of its type (also with no sender, from a detail).
    void onMenuItemAllClicked(engine::Ref* sender);
    void onMenuItemSystemClicked(engine::Ref* sender);
    void onMenuItemRequestClicked(engine::Ref* sender);
    void onMenuItemPrivateClicked(engine::Ref* sender);
    void onMenuItemBattleClicked(engine::Ref* sender);
    void onCloseMenu(engine::Ref* sender);

    // The list: rows of 436 x 100 from the top. A touched row saves the offset and opens its
    // detail (a private message asks for the conversation first); an unread notice, request or
    // battle report is marked read at once with one read request. A pull more than 10 points past
    // the end asks for the next page unless the tab's pages ended.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    void scrollViewDidScroll(CUIScrollView* view) override;

    // Replies by the pending request, under the command it was sent to; a good conversation
    // opens the conversation pop-up, a good role reply opens the more menu (replacing this
    // centre). Failures show the message box and let the list page again.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    CUITableView* getTableView() const { return tableView; }
    int getPendingRequest() const { return pendingRequest; }
    bool getPagingBusy() const { return pagingBusy; }

    // Stage: the list made once, the chosen tab shown, the saved offset restored once; leaving
    // gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    MessageScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void selectTab(int type);
    void sendPage(int type, int page);
    void openDetail(int index);
    void handlePageReply(std::string content);

    CUITableView* tableView = nullptr;
    MessageData* messageData = nullptr;
    int pendingRequest = kNothing;
    // A tab or page request is under way; set until the screen first enters.
    bool pagingBusy = true;

    engine::Retained<engine::Layer> m_ContentBG;
    engine::Retained<engine::MenuItemImage> m_All;
    engine::Retained<engine::MenuItemImage> m_System;
    engine::Retained<engine::MenuItemImage> m_Request;
    engine::Retained<engine::MenuItemImage> m_Private;
    engine::Retained<engine::MenuItemImage> m_Battle;
    engine::Retained<engine::Menu> m_TabMenu;
    engine::Retained<engine::MenuItem> m_OnCloseMenu;
    engine::Retained<engine::Menu> m_CloseMenu;
};

class MessageLayerLoader : public engine::CustomNodeLoader<MessageScene, engine::LayerLoader> {
public:
    static MessageLayerLoader* loader();
    // The centre; null when the file does not read as one.
    static MessageScene* load();
};
