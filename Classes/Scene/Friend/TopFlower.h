#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/Friend/FlowerReturn.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

class CUITableView;

// The flower ranking, the game main scene's content: the total, male and female rankings of
// FlowerStore in three tabs, each a list drawn from the bottom that grows by a page when pulled
// past its top row. Opened by the giving screen once page 1 of the total ranking is filed; return
// asks for the giving screen's receiver again and its reply reopens that screen. Leaving empties
// the lists. Main thread only.
class TopFlower : public engine::Layer,
                  public engine::LayoutBound,
                  public engine::LayoutNodeLoadedListener,
                  public CUITableViewDataSource,
                  public CUITableViewDelegate,
                  public HttpDelegate,
                  public FlowerReturn {
public:
    static constexpr const char* kLayoutPath = "Layer/XianHuaBang";
    static constexpr const char* kLayoutClass = "TopFlower";
    enum PendingRequest : int { REQUEST_SELECT_TARGET = 0, REQUEST_RANK_PAGE = 1 };

    static TopFlower* create();

    void setReturnTo(RETURN_TO target) { returnTo = target; }
    RETURN_TO getReturnTo() const { return returnTo; }
    CUITableView* getTableView() const { return m_Table; }
    bool isLoadingPage() const { return loadingPage; }

    // Tab 1 all, 2 male, 3 female shown chosen, the others not.
    void setChannel(int tab);

    // Tabs: the current one does nothing; another empties its list and asks for its page 1.
    void onAllPressed(engine::Ref* sender);
    void onMalePressed(engine::Ref* sender);
    void onFemalePressed(engine::Ref* sender);
    void onReturnPressed(engine::Ref* sender);

    // The list: rows of 370 x 25; a pull past the top row asks for the next page.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size cellSizeForTable(CUITableView* table) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void scrollViewDidScroll(CUIScrollView* view) override;

    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    bool touchBegan(engine::Touch* touch) override;
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // Builds the list once the layout is read.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    TopFlower() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void initMenus();
    void chooseList(int tab, int list);
    int& pageNoOf(int list);
    void sendPage(int list, int pageNo);

    CUITableView* m_Table = nullptr;
    RETURN_TO returnTo = TO_FRIEND_DETAIL;
    PendingRequest pendingRequest = REQUEST_RANK_PAGE;
    bool pagingEnabled = false;
    bool loadingPage = false;
    int allPageNo = 1;
    int malePageNo = 0;
    int femalePageNo = 0;

    engine::Retained<engine::MenuItemImage> m_Return;
    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::Menu> m_MainMenu;
    engine::Retained<engine::MenuItemImage> m_All;
    engine::Retained<engine::MenuItemImage> m_Male;
    engine::Retained<engine::MenuItemImage> m_Female;
    engine::Retained<engine::Sprite> m_BG;
};

class TopFlowerLoader : public engine::CustomNodeLoader<TopFlower, engine::LayerLoader> {
public:
    static TopFlowerLoader* loader();
    static TopFlower* load();
};

// One ranking row: rank, nickname and flowers over a 370 x 25 background, the count right of it.
class FlowerItem : public engine::Node {
public:
    static FlowerItem* create();
    bool init() override;

    // The row at the index of FlowerStore's current list; an index without one empties the row.
    void updateFlowerItemAtIndex(int index);
    void clearFlowerItem();

    engine::Label* getRankLabel() const { return m_Rank; }
    engine::Label* getNickLabel() const { return m_Nick; }
    engine::Label* getCountLabel() const { return m_Count; }

protected:
    FlowerItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Children of the background.
    engine::Label* m_Rank = nullptr;
    engine::Label* m_Nick = nullptr;
    engine::Label* m_Count = nullptr;
};
