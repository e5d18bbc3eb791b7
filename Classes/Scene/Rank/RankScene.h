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

class CUITableView;
class RankData;

// The ranking screen, the game main scene's content: one of the level, combat power, guild and
// tower rankings of the ranking data (its opener decoded page 1), with headings for the list, the
// player's own place and value and the time the server computed the rankings. The list pages as
// it is pulled past its end, at most once per touch; a tapped player opens his action screen or,
// for a friend, the friend detail, both of which come back to the same list and place. Main
// thread only.
class RankScene : public engine::Layer,
                  public engine::LayoutBound,
                  public engine::LayoutMemberAssigner,
                  public engine::LayoutNodeLoadedListener,
                  public CUITableViewDelegate,
                  public CUITableViewDataSource,
                  public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/PaiHangBang";
    static constexpr const char* kLayoutClass = "RankScene";
    static constexpr float kRowHeight = 80.0f;
    // What the reply awaited is read as.
    enum Pending : int { kFriendDetail = 0, kPlayerInfo = 1, kRankPage = 2 };

    static RankScene* create();
    bool init() override;

    // Handlers. Return opens the more menu; a tab of another list empties that list and asks for
    // its page 1, the shown tab only lights again; the tower tab is not open here.
    void onReturnPressed(engine::Ref* sender);
    void onLevelPressed(engine::Ref* sender);
    void onPowerPressed(engine::Ref* sender);
    void onLeaguePressed(engine::Ref* sender);
    void onTransmigratePressed(engine::Ref* sender);

    // Tab 1 to 4 lit above the others.
    void lightOnMenuItemAt(int tab);
    // After a later page: the view kept where the new rows come in below the old ones.
    void reloadStoreListView();
    // The headings, the update time and the own line for the current list.
    void updateTitles();
    void updateLastTime();
    void updateOwnRank();

    // The table: rows of 370 x 80, index 0 at the bottom, so the list reads from the top.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    // Another player of a player list is looked up; the guild list and the own row do nothing.
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    void scrollViewDidScroll(CUIScrollView* view) override;

    // Pages under the ranking service, lookups under the friend service; a failed lookup
    // toasts its reason, a failure the error text.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // A touch lets the list page once more.
    bool touchBegan(engine::Touch* touch) override;
    // Entering restores the kept list and place or starts on the level list; leaving empties the
    // lists unless a player's screen is to come back.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // The six caption texts of the own line.
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;
    // The table over the list background.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Reading, for the tests.
    CUITableView* getTableView() const { return m_TableView; }
    int getPending() const { return m_Pending; }

protected:
    RankScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void switchTab(int tab);
    void handlePage(const std::string& content);
    void handleLookup(const ResponseHeader& header, const std::string& content);

    RankData* m_RankData = nullptr;
    engine::Retained<CUITableView> m_TableView;
    int m_Pending = kRankPage;
    int m_TappedIndex = 0;
    // The list's size when its last page was asked for.
    int m_SizeAtRequest = 0;
    bool m_ScrollArmed = false;
    bool m_RequestInFlight = false;
    // One page request per touch.
    bool m_PageGuard = false;
    // The own line's captions, from the layout.
    std::string m_LevelTip;
    std::string m_PowerTip;
    std::string m_PartTip;
    std::string m_TransmigrateTip;
    std::string m_PlayerListTip;
    std::string m_GuildListTip;

    engine::Retained<engine::Sprite> m_contentBG;
    engine::Retained<engine::Menu> m_MainMenu;
    engine::Retained<engine::MenuItemImage> m_LevelMenuItem;
    engine::Retained<engine::MenuItemImage> m_PowerMenuItem;
    engine::Retained<engine::MenuItemImage> m_LeagueMenuItem;
    engine::Retained<engine::MenuItemImage> m_TransmigrateMenuItem;
    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::MenuItemImage> m_ReturnMenuItem;
    engine::Retained<engine::Label> m_FirstTitle;
    engine::Retained<engine::Label> m_SecondTitle;
    engine::Retained<engine::Label> m_ThirdTitle;
    engine::Retained<engine::Label> m_FourthTitle;
    engine::Retained<engine::Label> m_Rank;
    engine::Retained<engine::Label> m_RankTips;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_RankTips1;
    engine::Retained<engine::Label> m_LastTime;
};

class RankSceneLoader : public engine::CustomNodeLoader<RankScene, engine::LayerLoader> {
public:
    static RankSceneLoader* loader();
    // The screen; null when the file does not read as one.
    static RankScene* load();
};
