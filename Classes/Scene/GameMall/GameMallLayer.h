#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUIScrollView.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

class CUITableView;
class MallData;

namespace engine {
class Layer;
} // namespace engine

// The mall, a whole scene of its own: the shop categories as a horizontal strip of tabs, the
// chosen category's items on sale as a list paged from the server, the player's shenbi, coupon,
// VIP badge and first-recharge mark. It reads MallData, which its opener filled with the
// categories and page 1; a tab asks for its category's page 1, a pull past the list's end for the
// next page. Return asks for the player's role and goes back to the hub. Main thread only.
class GameMallLayer : public engine::Layer,
                      public engine::LayoutBound,
                      public CUITableViewDataSource,
                      public CUITableViewDelegate,
                      public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ShangCheng_01";
    static constexpr const char* kLayoutClass = "GameMallLayer";
    // What the request out asks for.
    enum PendingRequest : int { kNoRequest = 0, kShopList = 1, kChargeList = 2, kRoleInfo = 3 };

    static GameMallLayer* create();
    bool init() override;

    // The position in the strip of the tab shown chosen; its opener sets it before it enters.
    void setHightLightIndex(int index) { m_HightLightIndex = index; }
    int getHightLightIndex() const { return m_HightLightIndex; }

    // After a purchase: the coupon in units, the shenbi in plain digits.
    void showCurrenciesAfterPurchase();

    CUITableView* getShopTable() const { return m_ShopTable; }
    CUITableView* getSalesTable() const { return m_SalesTable; }
    PendingRequest getPendingRequest() const { return m_PendingRequest; }
    bool isBusy() const { return m_Busy; }
    bool isAppending() const { return m_Append; }

    // Handlers. Return asks for the player's role; its reply replaces this scene with the hub.
    void onReturnPressed(engine::Ref* sender);
    // Recharge asks for the charge list, whose reply opens the recharge list in this scene's
    // place; the VIP button opens the VIP screen at once (this scene is replaced).
    void onChargePressed(engine::Ref* sender, unsigned int controlEvent);
    void onVipPressed(engine::Ref* sender, unsigned int controlEvent);

    // Tables: the strip holds one tab per category, the list one cell per item on sale.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size cellSizeForTable(CUITableView* table) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    // A tab other than the chosen one asks for its category's page 1.
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    // Either table pulled more than 10 points past its end asks for the chosen category's next
    // page, unless a page is out or the category is known to be complete.
    void scrollViewDidScroll(CUIScrollView* view) override;

    // Replies by the request out. A shop-list request, answered or failed in any way, lets the
    // list ask again. The role and charge-list replies replace this scene.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the first entering builds both tables; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    GameMallLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A table over its frame, not yet shown; it is held in its member before its first reload,
    // which tells the data source which table asks.
    CUITableView* makeTable(engine::Node* frame, CUIScrollViewDirection direction, const engine::Point& anchor);
    void showTable(CUITableView* table);
    CUITableViewCell* shopCellAtIndex(CUITableView* table, unsigned int idx);
    CUITableViewCell* salesCellAtIndex(CUITableView* table, unsigned int idx);
    void sendShopListRequest(int shopItemType, int pageNo, bool append, const char* loadingText);
    void handleShopList(const ResponseHeader& header, const std::string& content);
    // The reloads a decoded page asks for: a further page updates the list in place.
    void showDecodedPage();
    void showPlayer();

    MallData* m_Mall = nullptr;
    CUITableView* m_SalesTable = nullptr;
    CUITableView* m_ShopTable = nullptr;
    int m_HightLightIndex = 0;
    PendingRequest m_PendingRequest = kNoRequest;
    // Set from construction until the tables are built, and while a shop-list request is out.
    bool m_Busy = true;
    // The shop-list request out asks for a further page.
    bool m_Append = false;

    engine::Retained<engine::Label> m_ShenBi;
    engine::Retained<engine::Label> m_Coupon;
    engine::Retained<engine::Sprite> m_IsFirstCharge;
    engine::Retained<engine::Layer> m_SalesItemBG;
    engine::Retained<engine::Layer> m_ShopItemBG;
    engine::Retained<engine::Sprite> m_VIP;
    engine::Retained<engine::MenuItemImage> m_Return;
    engine::Retained<engine::Menu> m_ReturnMenu;
};

class GameMallLayerLoader : public engine::CustomNodeLoader<GameMallLayer, engine::LayerLoader> {
public:
    static GameMallLayerLoader* loader();
    // The mall; null when the file does not read as one.
    static GameMallLayer* load();
};
