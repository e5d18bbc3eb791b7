#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Array.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/ui/WidgetKinds.h"

#include <cstdint>
#include <string>

class CUITableView;
class EquipmentData;

// The sale pop-up: the holder's list of sellable items (the ONSOLD list, page 1 loaded by its
// opener), of which the player picks several, their total price and one request that sells them.
// The selection decides what is sold and what the total is; it is kept until the server confirms
// the sale. Shown by the navigator over the equipment list; main thread only.
class EquipmentSaleLayer : public SubLayer,
                           public engine::LayoutBound,
                           public engine::LayoutMemberAssigner,
                           public CUITableViewDataSource,
                           public CUITableViewDelegate,
                           public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ZhuangBei_09";
    static constexpr const char* kLayoutClass = "EquipmentSaleLayer";
    static constexpr float kRowWidth = 436.0f;
    static constexpr float kRowHeight = 84.0f;

    // The awaited reply.
    enum PendingKind : int { kSale = 0, kReturn = 1, kOnSoldList = 2 };

    static EquipmentSaleLayer* create();
    bool init() override;

    CUITableView* getList() const { return m_List; }
    // The picked records, in the order picked, and the sum of their prices.
    engine::Array* getSelection() const { return m_Selection; }
    std::int64_t getTotal() const { return m_Total; }

    // Handlers. Sale needs a selection; return asks for the equipment list and shows it.
    void onSalePressed(engine::Ref* sender, unsigned int controlEvent);
    void onReturnPressed(engine::Ref* sender);
    // The ONSOLD list again, on the frame after a sale went through.
    void requestMain(float dt);

    // List: one 436 x 84 row per record; a touch picks or unpicks its record (an item with a
    // reason is only explained); a pull past the end asks for the next ONSOLD page.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    void scrollViewDidScroll(CUIScrollView* view) override;

    // Replies by the awaited kind, each for its own command only; the return's reply replaces
    // the content and closes this pop-up. A failed page, another command's reply or a transport
    // error lets the list ask again.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the list is made on the first entering; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // "NotSelected", the toast for a sale with nothing picked; any other property is refused.
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;

protected:
    EquipmentSaleLayer() = default;
    template <class T, class... Args> friend T* engine::createAutoreleased(Args&&... args);

private:
    void makeList();
    void showTotal();
    void sendOnSoldList(int page);
    void handleSaleReply(const std::string& content);
    void handleOnSoldListReply(const std::string& content);

    engine::Retained<engine::NineSliceSprite> m_ContentBG;
    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::MenuItemImage> m_Return;
    engine::Retained<engine::ControlButton> m_Sale;
    engine::Retained<engine::Label> m_Money;
    engine::Retained<engine::Array> m_Selection;
    CUITableView* m_List = nullptr;
    EquipmentData* m_Data = nullptr;
    std::int64_t m_Total = 0;
    PendingKind m_Pending = kSale;
    bool m_PageLoading = true;
    bool m_NextPage = false;
    std::string m_ResultText;
    std::string m_NotSelected;
};

class EquipmentSaleLayerLoader : public engine::CustomNodeLoader<EquipmentSaleLayer, engine::LayerLoader> {
public:
    static EquipmentSaleLayerLoader* loader();
    // The pop-up; null when the file does not read as one.
    static EquipmentSaleLayer* load();
};
