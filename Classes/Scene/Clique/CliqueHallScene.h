#pragma once

#include "Business/CliqueBLL/CliqueHallRequestType.h"
#include "Net/HttpDelegate.h"
#include "Scene/UI/CUIScrollView.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <string>

class CUITableView;
struct CliqueHallSceneButtonObj;

namespace engine {
class ColorLayer;
}

// The guild hall: the paged list of guilds a player without a guild applies to, with the create,
// search and refresh buttons; for a member, opened from the guild's more menu, the guild ranking
// without row buttons. A pull past the list's end asks for the next page. Its logic lives in the
// hall logic object of CliqueSceneManager. Main thread only.
class CliqueHallScene : public engine::Layer,
                        public engine::LayoutBound,
                        public CUITableViewDataSource,
                        public CUITableViewDelegate,
                        public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/BangPai_01";
    static constexpr const char* kLayoutClass = "CliqueHallScene";

    static CliqueHallScene* create();
    bool init() override;

    // Refreshes the rows in place after a row's applying flag changed.
    void updateTableView();
    // Shows the page just appended to the hall list (`oldCount` guilds before it), keeping the
    // rows seen before in place, and counts the page.
    void updateMoreTableView(int oldCount);

    CUITableView* getTableView() const { return m_TableView; }
    int getLoadedPages() const { return m_LoadedPages; }
    bool isBusy() const { return m_Busy; }
    Clique_Hall_Request_Type getPendingRequest() const { return m_Pending; }

    // Handlers. Back goes home, or for the ranking the more menu opened asks for that menu again;
    // either replaces this screen. Create asks for the founding conditions; search opens the
    // search, replacing this screen; refresh only sounds.
    void onReturnMenu(engine::Ref* sender);
    void onCreateButton(engine::Ref* sender, unsigned int controlEvent);
    void onFindButton(engine::Ref* sender, unsigned int controlEvent);
    void onRefreshButton(engine::Ref* sender, unsigned int controlEvent);

    // The table: one 456 x 105 row per guild of the hall list.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    // A pull past the list's end, while no page is out and more may come, asks for the next page.
    void scrollViewDidScroll(CUIScrollView* view) override;

    // Replies go to the hall logic; the creation detail's and the more menu's replace this screen. A page answered or
    // failed in any way lets the list ask again.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the first entering builds the table; leaving lets the hall logic and the hall list go.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueHallScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void sendNextPage();

    engine::Retained<engine::ColorLayer> m_ContentBG;
    engine::Retained<CliqueHallSceneButtonObj> m_Buttons;
    CUITableView* m_TableView = nullptr;
    // The page that opened the screen counts.
    int m_LoadedPages = 1;
    // Set while the table is rebuilt and while a page is out.
    bool m_Busy = false;
    Clique_Hall_Request_Type m_Pending = Clique_Hall_Request_NextPage;
};

class CliqueHallSceneLoader : public engine::CustomNodeLoader<CliqueHallScene, engine::LayerLoader> {
public:
    static CliqueHallSceneLoader* loader();
    // The hall; null when the file does not read as one.
    static CliqueHallScene* load();
};
