#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <array>
#include <string>

class CUITableView;
class EquipmentData;
class GameGoods;
class GoodsData;
class HeroPartnerEquitment;
class StoreManager;

namespace engine {
class Array;
class Node;
class Touch;
} // namespace engine

enum StoreEnum_StoreRequestType : int;

// The bag, the game main scene's content: what the player holds in five paged tabs (All,
// Equipment, Hero, Goods, Other) read from GoodsData, the capacity, and the expand, temporary
// store and sort buttons. A touch on a row opens what belongs to it; a pull past the last row asks
// for the next page. Its opener has decoded page 1 of the tab it set. Main thread only.
class NewStoreLayer : public engine::Layer,
                      public engine::LayoutBound,
                      public engine::LayoutMemberAssigner,
                      public engine::LayoutNodeLoadedListener,
                      public CUITableViewDataSource,
                      public CUITableViewDelegate,
                      public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/CangKu";
    static constexpr const char* kLayoutClass = "NewStoreLayer";
    static constexpr int kTabCount = 5;
    static constexpr int kSortSeconds = 10;
    // How reloadStoreListView moves the offset after its refresh.
    enum ReloadScrollMode : int { kRowRemoved = 0, kKeepOffset = 1, kPageAdded = 2, kAsRefreshed = 3 };
    // What a GetDetail reply is for.
    enum DetailKind : int { kHeroCard = 0, kEquipmentDetail = 1, kGoodsDetail = 2 };

    static NewStoreLayer* create();
    bool init() override;

    // Read and written by the bag manager and the dialogs the bag opens.
    StoreManager* getStoreManager() const { return m_StoreManager; }
    int getTouchedCellIndex() const { return m_TouchedCellIndex; }
    void setReloadScrollMode(ReloadScrollMode mode) { m_ReloadScrollMode = mode; }
    ReloadScrollMode getReloadScrollMode() const { return m_ReloadScrollMode; }
    CUITableView* getTable() const { return m_Table; }
    int getPageCount(int tab) const { return m_PageCounts.at(static_cast<std::size_t>(tab)); }
    bool isPagingArmed() const { return m_PagingArmed; }
    int getSortCountdown() const { return m_SortCountdown; }

    // Set on a bag that a new bag replaces: the lists it would empty on leaving hold the new
    // bag's page.
    void keepListsOnLeaving() { m_KeepListsOnLeaving = true; }

    // Refreshes. A plain one; one that moves the offset by the reload scroll mode; and the re-list
    // of the current tab from page 1 on the next frame, all lists emptied first.
    void reloadListData();
    void reloadStoreListView();
    void sendStoreSortRequest();
    void kipCleanStep(float dt);
    // The sort button's countdown tick.
    void recoverCleanButton(float dt);

    // Tab items: channel 1 All, 2 Equipment, 3 Hero, 4 Goods, 5 Other.
    void setChanel(int channel);
    void initMenuItems();

    // Handlers. Return runs the main scene's home action, which replaces this screen.
    void onReturnItemPressed(engine::Ref* sender);
    void onAllPressed(engine::Ref* sender);
    void onEquipmentPressed(engine::Ref* sender);
    void onHeroPressed(engine::Ref* sender);
    void onGoodsPressed(engine::Ref* sender);
    void onOtherPressed(engine::Ref* sender);
    void onCleanPressed(engine::Ref* sender, unsigned int controlEvent);
    // The temporary store's first page, which opens the store in this screen's place.
    void onTempStorePressed(engine::Ref* sender, unsigned int controlEvent);
    // Asks for the expansion options; their reply opens the expansion dialog.
    void onExpandPressed(engine::Ref* sender, unsigned int controlEvent);

    // Table: the current tab's records, with the extension tip row once the tab is complete.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    void scrollViewDidScroll(CUIScrollView* view) override;

    // The touch is kept for the row's button test and never claimed.
    bool touchBegan(engine::Touch* touch) override;

    // Replies, by the request in flight and only for it (the Store command and the echoed request
    // type, or the enhance steps); the enhance steps open the enhance container, which replaces
    // this screen, and so does the temporary store's first page.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: entering arms paging on page 1 of every tab; leaving empties the goods lists, marks
    // them for emptying and gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    // Layout binding: "Capacity", "maxCellWidth" and "maxCellHeight"; other properties are refused.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    NewStoreLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void selectTab(int tab, int channel);
    void sendListRequestByTypeAndPage(int tab, int page);
    void makeTable();
    // The current tab's list; null for a tab outside 0..4.
    engine::Array* currentList() const;
    // The record of a cell, its index kept as the touched row; null for the extension row.
    GameGoods* getGoodsbyTableCell(CUITableViewCell* cell);
    CUITableViewCell* getCurrentCellCreated(CUITableView* table, int recordIndex);
    // Whether the touch kept at its start lands on the row's button.
    bool touchIsOn(engine::ControlButton* button) const;
    void openEquipmentDetail(GameGoods* goods);
    void requestDetail(DetailKind kind, const char* loadingText, int goodsType, const std::string& goodsId);
    // Reply steps by the request in flight.
    void handleEnhanceList(const ResponseHeader& header, const std::string& content);
    void handleDetail(const std::string& content);
    void handleSort(const std::string& content);
    void handleList(const std::string& content);
    void handleTempStore(const std::string& content);
    void startSortCountdown();

    StoreEnum_StoreRequestType m_PendingRequest{};
    CUITableView* m_Table = nullptr;
    engine::Retained<StoreManager> m_StoreManager;
    std::array<int, kTabCount> m_PageCounts{1, 1, 1, 1, 1};
    int m_TouchedCellIndex = -1;
    GoodsData* m_GoodsData = nullptr;
    ReloadScrollMode m_ReloadScrollMode = kAsRefreshed;
    float m_CellWidth = 0.0f;
    float m_CellHeight = 0.0f;
    EquipmentData* m_EquipmentData = nullptr;

    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::MenuItemImage> m_ReturnItem;
    engine::Retained<engine::Sprite> m_ReturnSprite;
    engine::Retained<engine::Menu> m_SelectMenu;
    engine::Retained<engine::MenuItemImage> m_All;
    engine::Retained<engine::MenuItemImage> m_Equipment;
    engine::Retained<engine::MenuItemImage> m_Hero;
    engine::Retained<engine::MenuItemImage> m_Goods;
    engine::Retained<engine::MenuItemImage> m_Other;
    engine::Retained<engine::ControlButton> m_Expand;
    engine::Retained<engine::ControlButton> m_TempStore;
    engine::Retained<engine::ControlButton> m_Clean;
    engine::Retained<engine::Sprite> m_capacityBG;
    engine::Retained<engine::Sprite> m_ContentBG;

    engine::Retained<engine::Touch> m_Touch;
    engine::Point m_TouchLocation;
    bool m_PagingArmed = false;
    engine::Retained<HeroPartnerEquitment> m_EquipmentDetail;
    DetailKind m_DetailKind = kGoodsDetail;
    engine::Retained<engine::Label> m_CleanTitle;
    bool m_EnhanceListPending = false;
    int m_SortCountdown = 0;
    bool m_KeepListsOnLeaving = false;
};

class NewStoreLayerLoader : public engine::CustomNodeLoader<NewStoreLayer, engine::LayerLoader> {
public:
    static NewStoreLayerLoader* loader();
    // The bag; null when the file does not read as one.
    static NewStoreLayer* load();
};
