#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Array;
}

// One shop category: the caption of its tab and the shop item type its page requests name.
class GameShopItem : public engine::Ref {
public:
    static GameShopItem* create();
    bool init() { return true; }

    std::string id;
    std::string title;
    std::int32_t spriteId = 0;
    std::int32_t type = 0;

protected:
    GameShopItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One item on sale with its list price and the price charged in each currency; a price counts
// only above 0.
class GameSalesItem : public engine::Ref {
public:
    static GameSalesItem* create();
    bool init() { return true; }

    // Sent back in buy requests.
    std::string id;
    // The description line.
    std::string title;
    std::int32_t spriteId = 0;
    std::string name;
    // Units per purchase.
    std::int32_t count = 0;
    std::int32_t originalCoupon = 0;
    std::int32_t currentCoupon = 0;
    std::int32_t originalShenbi = 0;
    std::int32_t currentShenbi = 0;

protected:
    GameSalesItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One recharge offer of the recharge list.
class GameChargeInfo : public engine::Ref {
public:
    static GameChargeInfo* create();
    bool init() { return true; }

    std::string id;
    // The price text shown on the offer.
    std::string price;
    std::string title;
    std::string description;
    // The offer's title text.
    std::string oldValue;
    // The title text of a promotional offer.
    std::string activityValue;
    std::int32_t spriteId = 0;
    // The amount handed to the host's payment screen.
    std::int32_t value = 0;
    // The picture of a promotional offer's tip image.
    std::int32_t activitySpriteId = 0;
    bool isActivity = false;

protected:
    GameChargeInfo() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The shop data: the categories, the items on sale of the category being browsed with its paging
// state, the recharge offers, and the stamina-purchase figures. One instance, owned by the
// game-data hub, which decodes the shop and recharge replies into it; the mall, recharge and
// stamina screens read it. Main thread only.
class MallData : public engine::Ref {
public:
    static MallData* create();
    bool init();
    ~MallData() override;

    // Emptying the lists frees their records.
    void cleanMallData();
    void cleanShopItemList();
    void cleanSalesItemList();
    void cleanChargeInfoList();

    // Records by index: null outside the list.
    GameShopItem* getShopItemAt(int index) const;
    GameSalesItem* getSalesItemAt(int index) const;
    GameChargeInfo* getChargeInfoAt(int index) const;
    int getShopItemListSize() const;
    int getSalesItemListSize() const;
    int getChargeInfoListSize() const;
    // The lists themselves, which the decoders fill.
    engine::Array* getShopItemList() const { return m_shopItemList; }
    engine::Array* getSalesItemList() const { return m_salesItemList; }
    engine::Array* getChargeInfoList() const { return m_chargeInfoList; }

    // Paging of the category whose items the sales list holds.
    int getPageNo() const { return m_pageNo; }
    void setPageNo(int pageNo) { m_pageNo = pageNo; }
    bool getNoMore() const { return m_noMore; }
    void setNoMore(bool noMore) { m_noMore = noMore; }
    int getAddedCount() const { return m_addedCount; }
    void setAddedCount(int addedCount) { m_addedCount = addedCount; }
    int getShopItemType() const { return m_shopItemType; }
    void setShopItemType(int shopItemType) { m_shopItemType = shopItemType; }
    // The first-recharge flag of the last recharge list.
    bool getIsFirstCharge() const { return m_isFirstCharge; }
    void setIsFirstCharge(bool isFirstCharge) { m_isFirstCharge = isFirstCharge; }

    // Stamina purchases allowed per day and left, and the fee of the next one.
    std::int32_t maxPerday = 0;
    std::int32_t canBuyTimes = 0;
    std::int32_t needFee = 0;
    // ShopResultTypeBuf and reason of the last stamina-purchase offer.
    std::int32_t buyPowerResult = 0;
    std::string buyPowerReason;
    // The player's VIP badge picture as the shop reports it.
    std::int32_t userVipSpriteId = 0;
    // Stamina and its cap from the last current-stamina reply.
    std::int32_t currentPower = 0;
    std::int32_t maxPower = 0;

protected:
    MallData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    std::int32_t m_shopItemType = 0;
    // The last page of that category merged into the sales list.
    std::int32_t m_pageNo = 0;
    bool m_noMore = false;
    // Items the last accepted page added.
    std::int32_t m_addedCount = 0;
    // Retained records: the categories, replaced by every accepted page; the items of one
    // category, pages appended in order; the recharge offers, in server order.
    engine::Array* m_shopItemList = nullptr;
    engine::Array* m_salesItemList = nullptr;
    engine::Array* m_chargeInfoList = nullptr;
    bool m_isFirstCharge = false;
};
