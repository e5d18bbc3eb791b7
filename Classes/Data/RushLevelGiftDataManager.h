#pragma once

#include "Data/AbstractData.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

class CopyGetGoods;

namespace engine {
class Array;
}

// One gift of the level-rush list; a field its reply lacks keeps the value of a new record.
class RushLevelGiftUnit : public engine::Ref {
public:
    static RushLevelGiftUnit* create();
    bool init() { return true; }

    // Sent back with a take.
    std::string activityCfgId;
    // Sent with a contents query.
    std::string giftId;
    std::string giftName;
    std::string deadLineDesc;
    // GeneralActivityStatusBuf: NOT_START 0, ONGOING 1, FINISH 2.
    std::int32_t status = 1;
    bool taken = false;
    bool completed = false;
    std::int32_t giftSpriteId = 0;
    std::int32_t count = 0;

protected:
    RushLevelGiftUnit() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// What the server said of the level-rush gifts: the list of the last index, the goods of the last
// take or contents query, their results and reason, and the gift and dialog mode the level-rush
// screens share. Owned by the game-data hub; the activity bar, the hub, the worship screen and the
// level-rush screens decode into it. Main thread only.
class RushLevelGiftDataManager : public AbstractData {
public:
    static RushLevelGiftDataManager* create();
    bool init();
    ~RushLevelGiftDataManager() override;

    // Replies. Each is true once its content reads (the index also needs its own echoed request
    // type), whatever the server answered: callers read the results. Every call first empties the
    // reason, so a reply that does not read leaves no older text to show. A success refills its
    // list; a failure keeps it.
    bool decodeRushLevelGiftIndex(std::string content);
    bool decodeRushLevelGiftTake(std::string content);
    bool decodeRushLevelGiftDetail(std::string content);

    void clearGiftListData();
    void clearGiftDetailData();

    // Records by index: null outside the list.
    RushLevelGiftUnit* getGiftAt(int index) const;
    int getGiftListSize() const;
    CopyGetGoods* getGoodsAt(int index) const;
    int getGoodsListSize() const;

    // Retained RushLevelGiftUnit records of the last successful index, in reply order.
    engine::Array* giftList = nullptr;
    // Retained CopyGetGoods (name, count and sprite id) of the last successful take or contents.
    engine::Array* goodsList = nullptr;
    // GeneralActivityResultType of the last index or take: SUCCESS 0, FAIL 1.
    std::int32_t listResult = 0;
    // GiftResulttType of the last contents reply: Success 0, Fail 1.
    std::int32_t detailResult = 0;
    std::string reason;
    // The gift whose take or contents was asked last; the contents dialog shows it.
    std::int32_t selectedIndex = 0;
    // Set only while the contents dialog opens after a successful take: it then shows the goods
    // received.
    bool takenDialog = false;

protected:
    RushLevelGiftDataManager() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
