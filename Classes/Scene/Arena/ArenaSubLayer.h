#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

class ArenaData;
class CUITableView;

// The arena ranking: rows of 80 points read from the top of the arena data's ranking list, a
// further page asked when the list is pulled past its last row, the player's own rank and level.
// Its return asks for the arena index and goes back to the arena. Opened once page 1 is decoded;
// the game main scene's content layer. Main thread only.
class ArenaSubLayer : public engine::Layer,
                      public engine::LayoutBound,
                      public engine::LayoutNodeLoadedListener,
                      public CUITableViewDelegate,
                      public CUITableViewDataSource,
                      public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/JingJiChang_02";
    static constexpr const char* kLayoutClass = "ArenaSubLayer";
    static constexpr float kRowHeight = 80.0f;

    static ArenaSubLayer* create();
    bool init() override;

    // After a page was added: the rows refreshed in place and the first new row brought up to
    // the bottom edge.
    void reloadRankList();

    // Empties the ranking and asks for the arena index, whose reply reopens the arena (this goes).
    void onReturnMenuItemPressed(engine::Ref* sender);

    // The table: one row per ranking entry, the top of the ranking at the top.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    // Another player is looked up: a friend's detail or the ranked player's screen replaces this
    // list, which comes back at the same place.
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    // A pull past the last row asks for the next page once, unless the ranking is complete.
    void scrollViewDidScroll(CUIScrollView* view) override;

    // Replies by the request out (a lookup under the friend service, a refused one toasting its
    // reason); every outcome lets the list page again.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Every touch is claimed.
    bool touchBegan(engine::Touch* touch) override;
    // Entering shows the own rank and level and, coming back from a row's details, the list's
    // saved place; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // The ranking table over the layout's frame.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Reading, for the tests.
    CUITableView* getRankTable() const { return m_RankTable; }
    bool isPagingArmed() const { return m_PagingArmed; }
    bool isRequestInFlight() const { return m_RequestInFlight; }

protected:
    ArenaSubLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void handlePage(const std::string& content);
    void handleLookup(const std::string& content);

    ArenaData* m_ArenaData = nullptr;
    engine::Retained<CUITableView> m_RankTable;
    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::MenuItemImage> m_ReturnMenuItem;
    engine::Retained<engine::Label> m_Rank;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Sprite> m_contentBG;
    // ArenaEnum.ArenaRequestType of the request out: INDEX after the return, RANK after a pull.
    int m_PendingArenaRequestType = 0;
    // What a friend-service reply is: a friend's detail or another player's.
    enum class Lookup { kNone, kFriendDetail, kPlayerDetail };
    Lookup m_PendingLookup = Lookup::kNone;
    int m_TouchedIndex = 0;
    bool m_PagingArmed = false;
    bool m_RequestInFlight = false;
};

class ArenaSubLayerLoader : public engine::CustomNodeLoader<ArenaSubLayer, engine::LayerLoader> {
public:
    static ArenaSubLayerLoader* loader();
    // The list; null when the file does not read as one.
    static ArenaSubLayer* load();
};
