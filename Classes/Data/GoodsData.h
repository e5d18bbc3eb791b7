#pragma once

#include "engine/base/Array.h"
#include "engine/base/Retained.h"

#include <array>
#include <cstdint>
#include <string>

class GameGoods;
class StoreResponse;
enum StoreEnum_GoodsTypeBuf : int;
enum StoreEnum_StoreResulttType : int;

// While set, the next list decode empties all five tab lists before it inserts; every list decode
// that takes its records clears it. True at start.
extern bool eCleanStoresEmpty;

// The detail of the item the goods detail dialog shows.
struct GoodsDetailList {
    StoreEnum_GoodsTypeBuf goodsTypeBuf{};
    std::string name;
    std::string description;
    // Sent back by the split dialog.
    std::string id;
    // The level needed to use the item.
    std::int32_t useLevel = 0;
    std::int32_t count = 0;
    std::int32_t recyclePrice = 0;
    std::int32_t spriteId = 20001;
};

// One bag expansion option: the amount sent back as extendTimes when it is chosen, and its text.
class ExtendDes : public engine::Ref {
public:
    static ExtendDes* create();
    bool init() { return true; }

    std::int32_t count = 0;
    std::string des;

protected:
    ExtendDes() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The player's bag as far as the screens have paged through it: one goods list per tab (All,
// Equipment, Hero, Goods, Other: the StoreGoodsType values 0 to 4), the capacity, the last Store
// result and text, the goods detail and the expansion options, with the tab and paging flags the
// bag screens set and read directly. Owned by the game-data hub; its decoders never send and never
// touch a screen. Main thread only.
class GoodsData {
public:
    static constexpr int kTabCount = 5;
    // A page of fewer records than this is the last one.
    static constexpr int kPageSize = 10;

    GoodsData();
    GoodsData(const GoodsData&) = delete;
    GoodsData& operator=(const GoodsData&) = delete;

    // The All list: the record at the index (null past either end) and the count.
    GameGoods* getGoodsAtIndex(int index) const;
    int getGoodsSize() const;
    GoodsDetailList* getGoodsDetailList();
    // The list of a tab 0 to 4; null for any other tab.
    engine::Array* getStoreBuf(int tab) const;

    // Emptying, releasing the records.
    void cleanGoodsBuf();
    void cleanEquipmentsBuf();
    void cleanHerosBuf();
    void cleanSpiritsBuf();
    void cleanOtherBuf();
    // All five lists; the expansion options stay.
    void releaseStoreBuf();
    // The keep-caches flag, cleared as it is read, so that only the one bag opening it was set for
    // keeps the caches.
    bool takeBackFromTempStore();

    // Decoders of parsed Store replies (command 10); the hub's wrappers parse them first.
    // A goods page (List, and the temporary store's TempStoreIndex and Sort) into the lists, each
    // record in front of its list. A Fail reply takes only its result, text and counts: it changes
    // no list, ends no paging and leaves the clean flags for the next page. Always true.
    bool decodeGameGoodsdata(const StoreResponse& response);
    // The result and text of Recycle, Sort, AddToStore, OpenBox and UsePowerTool. Always true.
    bool decodeStoreResultData(const StoreResponse& response);
    // A GetDetail reply into the goods detail; false for Fail, which leaves it.
    bool decodeGetGoodsDetaildata(const StoreResponse& response);
    // An ExtendIndex or Extend reply into the expansion options, in wire order. Always true.
    bool decodeStoreExpandData(const StoreResponse& response);

    // Read and written directly by the bag screens.
    // The tab lists; index 0 holds the record inserted last.
    engine::Retained<engine::Array> goodsBuf;
    engine::Retained<engine::Array> equipmentsBuf;
    engine::Retained<engine::Array> herosBuf;
    engine::Retained<engine::Array> spiritsBuf;
    engine::Retained<engine::Array> otherBuf;
    // ExtendDes, in wire order.
    engine::Retained<engine::Array> extendDesBuf;
    std::int32_t maxCount = 0;
    std::int32_t currentCount = 0;
    std::string resultContent;
    StoreEnum_StoreResulttType result{};
    // The tab the next List reply fills.
    std::int32_t storeGoodsType = 0;
    // Empty that tab's list before the next list reply is inserted.
    std::array<bool, kTabCount> cleanFlags{};
    // Set when the player returns from the temporary store to the bag.
    bool backFromTempStore = false;
    // The last list reply was the last page of its list, of that tab, of the temporary store.
    bool noMore = false;
    std::array<bool, kTabCount> noMoreByType{};
    bool tempNoMore = false;

private:
    void clearNoMoreFlags();
    void emptyCleanedLists();
    // Each record of the reply in front of the list; none when the list is null.
    void takeGoods(const StoreResponse& response, engine::Array* list);

    GoodsDetailList goodsDetailList;
};
