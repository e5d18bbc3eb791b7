#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

class CUITableView;

namespace engine {
class Layer;
} // namespace engine

// The friend hub, the game main scene's content: the player's head, name, numeric id, signature
// and friend count, and one list with the friends, guild-members and blacklist tabs. It shows
// what FriendData holds (its opener decoded page 1), asks for the guild's members when their tab
// is pressed, asks for further pages as the list is pulled past its end,
// opens the friend and blacklist cards, the add-friend and signature boxes and the
// recommendations, and returns to the more menu. Main thread only.
class FriendScene : public engine::Layer,
                    public engine::LayoutBound,
                    public CUITableViewDataSource,
                    public CUITableViewDelegate,
                    public HttpDelegate,
                    public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/Haoyou_01";
    static constexpr const char* kLayoutClass = "FriendScene";
    // Which list is shown or which reply is awaited.
    enum TabState : int {
        kNoTab = 0,
        kFriendsTab = 1,
        kGuildTab = 2,
        kBlackListTab = 3,
        kAwaitRecommend = 5,
        kAwaitReturn = 6,
    };

    static FriendScene* create();

    // The upper part from the player record and the count bar from FriendData; the signature box
    // calls it after a change.
    void showPlayerInfo();
    // Creates the list once.
    void showFriendList();
    // The blacklist tab's look and state, without a request.
    void showBlackListButton();

    CUITableView* getTableView() const { return tableView; }
    int getTabState() const { return tabState; }
    bool getIsRequesting() const { return isRequesting; }

    // Handlers. A tab asks for its page 1 (even when shown); return asks for the player's role and
    // its reply opens the more menu, fast add the recommendations and their reply opens them.
    void onFriendPressed(engine::Ref* sender);
    // Empties the guild's member list and its paging first.
    void onAllianPressed(engine::Ref* sender);
    void onBlackListPressed(engine::Ref* sender);
    void onReturnPressed(engine::Ref* sender);
    void onSignatureButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onAddButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onFastAddButtonPressed(engine::Ref* sender, unsigned int controlEvent);

    // The list: rows of 460 x 100 from the top; a touched friend or blacklist row opens its card
    // (the card screen replaces this hub), a touched guild member other than the player is copied
    // into FriendData and the action box opens on him; a pull more than 10 points past the end
    // asks for the next page.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size cellSizeForTable(CUITableView* table) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    void scrollViewDidScroll(CUIScrollView* view) override;

    // Replies by the tab state. A list reply under its service (the friend service's for the
    // friends and blacklist, the guild service's for the members; a refused member page shows its
    // reason), decoded or not, lets the list page again and restores the tab look, the count bar
    // and friendIndex 0; a failure lets it page again. A good recommendation or return reply replaces this hub.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide: step 26 points at the fast-add button.
    void checkPlayerGuideInTheFuture() override;
    void checkPlayerGuide(float dt);
    bool checkPlayerGuideStep(int step);

    // Stage: entering shows the player and the friends tab; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    FriendScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void requestTab(TabState state);
    // The guild's member page after those it holds.
    void requestGuildPage();
    void handleListReply(const ResponseHeader& header, const std::string& content);
    void handleGuildReply(const ResponseHeader& header, const std::string& content);
    void showTabLook(engine::MenuItemImage* chosen);
    void showCountBar();
    // Paging re-armed, the tab look, the count bar and the first record chosen.
    void endListRequest();

    CUITableView* tableView = nullptr;
    int tabState = kNoTab;
    // Set from construction until the hub has entered, and while a list request is out.
    bool isRequesting = true;
    // The list request out asks for a further page.
    bool isAppending = false;

    engine::Retained<engine::Sprite> m_PlayerImage;
    engine::Retained<engine::Label> m_PlayerNick;
    engine::Retained<engine::Label> m_PlayerId;
    engine::Retained<engine::Label> m_Signature;
    engine::Retained<engine::Label> m_CountBar;
    engine::Retained<engine::ControlButton> m_Add;
    engine::Retained<engine::ControlButton> m_FastAdd;
    engine::Retained<engine::MenuItemImage> m_Friend;
    engine::Retained<engine::MenuItemImage> m_Allian;
    engine::Retained<engine::MenuItemImage> m_BlackList;
    engine::Retained<engine::Layer> m_ContentBG;
    engine::Retained<engine::Sprite> m_FloatBG;
};

class FriendSceneLoader : public engine::CustomNodeLoader<FriendScene, engine::LayerLoader> {
public:
    static FriendSceneLoader* loader();
    // The hub; null when the file does not read as one.
    static FriendScene* load();
};
