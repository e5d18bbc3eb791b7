#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include <string>
#include <utility>

class CUITableView;
class CUITableViewCell;
class GameGoods;
class GoodsData;
class NewStoreLayer;

namespace engine {
class Array;
class Label;
} // namespace engine

// The bag screen's companion: keeps the capacity label, builds the extension tip row, maps a row
// of the bag table to the current tab's record, applies a confirmed use, sale or recruit to the
// local lists and opens the screens the bag leads to. Made by the bag screen, which holds its only
// reference; main thread only.
class StoreManager : public engine::Ref {
public:
    // For the bag screen that holds it; null without the hub's goods data.
    static StoreManager* create(NewStoreLayer* storeLayer);
    bool init(NewStoreLayer* storeLayer);

    // Capacity label: the layout's prefix, the used cells, "/", the maximum. The bag screen's
    // layout binds the label into the manager.
    void setCapacityPrefix(std::string prefix) { m_CapacityPrefix = std::move(prefix); }
    engine::Label* getCapacityLabel() const { return m_capacity; }
    void updateCapacity();

    // The 445 x 104 tip row showing the text of `key`, in a recycled or new cell of the table.
    CUITableViewCell* createExtendTipsCell(CUITableView* table, const char* key);
    // The record at `index` of the current tab's list; null outside it or for a tab outside 0..4.
    GameGoods* getGoodsAtTouchCellIndex(int index) const;
    // The list of the current tab; null for a tab outside 0..4.
    engine::Array* currentList() const;

    // The count dialog behind a goods row's button, for the record at `index` of the current tab:
    // a box opens, a power tool is used by its model id (at most what it may still eat, at least
    // one), anything else is recycled.
    void cellButtonTouched(GameGoods* goods, int index);
    // The details popup of the goods-detail record the last GetDetail reply brought, asked for
    // `goods` at the bag's touched row.
    void showGoodsDetails(GameGoods* goods);
    // The expansion dialog over the options an ExtendIndex reply brought; the host's own message
    // box when its file does not read.
    void showExpandSelector();
    // The temporary store as a sub-layer over the bag.
    void showTempStore();
    // The count dialog for the goods-detail record the last GetDetail reply brought, a child of
    // the bag screen; nothing when its file does not read.
    void showRecyclePage();
    // The one-button message box, popped in with the text when there is one.
    void showTips(const char* text);

    // A confirmed use or sale of `usedCount` of the `currentCount` held by the record at
    // `rowIndex` of the current tab: on All a used-up record goes and the used cells drop by one;
    // on Goods and Other the list changes alone; Equipment and Hero change nothing. A row index
    // outside the list changes no record.
    void useGoodsAtIndex(int currentCount, int usedCount, int rowIndex);
    // A confirmed sale or recruit from a detail pop-up: the first record with the id leaves the
    // tab's list (Equipment or Hero), then the first one leaves the All list; the bag redraws.
    void removeGoodsWithId(const std::string& id, int tab);
    // The record at `index` of the current tab's list leaves it (none outside the list); the bag
    // list reloads in every case.
    void removeCurrentItem(int index);

    // The enhance container over the item EquipmentData holds, returning to the bag; it replaces
    // the bag screen.
    void enterEquipmentAnhance();

    // Called by the bag screen as it leaves the stage; the manager holds no pictures of its own,
    // so there is nothing to give back yet.
    void releaseImageResources();

protected:
    StoreManager() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    friend class NewStoreLayer;

    std::string m_CapacityPrefix;
    NewStoreLayer* m_StoreLayer = nullptr;
    engine::Retained<engine::Label> m_capacity;
    GoodsData* m_GoodsData = nullptr;
};
