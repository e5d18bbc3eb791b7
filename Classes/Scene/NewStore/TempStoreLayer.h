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

#include <string>

class CUITableView;
class GoodsData;
class StoreManager;

namespace engine {
class Array;
class Menu;
class MenuItemImage;
class Sprite;
} // namespace engine

enum StoreEnum_StoreRequestType : int;

// The temporary store, the game main scene's content: the goods that wait outside the bag, ten to
// a server page, each row with its add button and time left. It shows the page its opener decoded
// into the goods data's All list and keeps no copy; a pull past the list's end asks for the next
// page, a successful add reads page 1 again, and the return item reopens the bag on its All tab.
// Shown by the navigator; main thread only.
class TempStoreLayer : public engine::Layer,
                       public engine::LayoutBound,
                       public engine::LayoutMemberAssigner,
                       public engine::LayoutNodeLoadedListener,
                       public CUITableViewDataSource,
                       public CUITableViewDelegate,
                       public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/CangKu_02";
    static constexpr const char* kLayoutClass = "TempStoreLayer";
    static constexpr const char* kLoadingText = "...";
    static constexpr const char* kTipsKey = "Store_AddToStore_Tips";

    static TempStoreLayer* create();
    bool init() override;

    // Requests, each behind the loading overlay: the expansion options (the bag-full notice's
    // Sure), moving one record into the bag (a row's add button), and page 1 again on the frame
    // after a successful add.
    void sendExpandRequest();
    void sendAddToPakageRequest(const std::string& goodsId);
    void kipStep(float dt);
    // The bag expansion dialog with the options just decoded, as a child of this screen; it only
    // closes when done.
    void showExpandSelector();
    // The one-button message box with the text when there is one; nothing on this screen opens it.
    void showTips(const char* text);

    // Return: back to the bag on its All tab, keeping the image caches (may replace this screen
    // once the reply comes).
    void onReturnItemPressed(engine::Ref* sender);

    // List: the tip row at the bottom while the store is complete or holds fewer than ten
    // records, else the records only, bottom-up so that they read in the server's order from the
    // top; a pull past the bottom asks for the next page unless one is out or the store is
    // complete.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    void scrollViewDidScroll(CUIScrollView* view) override;
    CUITableView* getList() const { return m_List; }
    bool isPagingArmed() const { return m_PagingArmed; }
    int getPageCounter() const { return m_PageCounter; }

    // Replies by the request out, each taken only when it is the Store answer to that very
    // request; every reply and error lets the list ask again.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Touch: every touch is claimed at priority 0, without swallowing, and does nothing.
    bool touchBegan(engine::Touch* touch) override;

    // Stage: entering arms paging on page 1; leaving has the next list decode empty the lists and
    // gives back the reply slot and the timer.
    void onEnter() override;
    void onExit() override;

    // Layout binding: the row size from the file; the list is made once the file is read.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    TempStoreLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The tip row is shown.
    bool showsTipRow() const;
    CUITableViewCell* tableGoodsCellAtIndex(CUITableView* table, unsigned int index, engine::Array* list);
    void sendPageRequest(int pageNo);
    void handlePageReply(const std::string& content);
    void handleAddReply(const std::string& content);
    // A toast of the goods data's result text, when the reply just decoded brought one.
    void toastResult();

    GoodsData* m_GoodsData = nullptr;
    StoreEnum_StoreRequestType m_PendingType{};
    int m_PageCounter = 1;
    bool m_PagingArmed = false;
    float m_CellWidth = 0.0f;
    float m_CellHeight = 0.0f;
    // Builds the tip row.
    engine::Retained<StoreManager> m_Manager;
    CUITableView* m_List = nullptr;
    engine::Retained<engine::Sprite> m_ReturnBG;
    engine::Retained<engine::Sprite> m_TContentBG;
    engine::Retained<engine::Menu> m_TReturnMenu;
    engine::Retained<engine::MenuItemImage> m_TReturnItem;
};

class TempStoreLayerLoader : public engine::CustomNodeLoader<TempStoreLayer, engine::LayerLoader> {
public:
    static TempStoreLayerLoader* loader();
    // The screen; null when the file does not read as one.
    static TempStoreLayer* load();
};
