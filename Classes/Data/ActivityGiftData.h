#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

class GeneralActivityBuf;
class GiftGoodsBuf;

namespace engine {
class Array;
}

// One goods line of an activity gift; the sprite id names its picture.
class ActivityGiftItemGoods : public engine::Ref {
public:
    static ActivityGiftItemGoods* create();
    bool init() { return true; }

    std::string goodsName;
    std::int32_t spriteId = 0;
    std::int32_t count = 0;

protected:
    ActivityGiftItemGoods() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One gift of the online, seven-day or worship activity; a field its reply lacks keeps the value
// of a new record.
class ActivityGiftItem : public engine::Ref {
public:
    static ActivityGiftItem* create();
    bool init();
    ~ActivityGiftItem() override;

    // Empties the goods.
    void clearData();

    // Sent back with a take request.
    std::string generalActivityCfgId;
    std::string giftId;
    std::string giftName;
    std::int32_t giftSpriteId = 0;
    bool giftTaken = false;
    // Milliseconds left (the online gift: until it can be taken); the countdowns lower it in place.
    std::int64_t deadLine = 0;
    // GeneralActivityStatusBuf: NOT_START 0, ONGOING 1, FINISH 2.
    std::int32_t status = 0;
    // The gift's condition is met (the online gift: it can be taken now).
    bool completed = false;
    // Retained ActivityGiftItemGoods of the worship gift.
    engine::Array* goods = nullptr;
    // Worship visits made and needed.
    std::int32_t count = 0;
    std::int32_t condition = 0;

protected:
    ActivityGiftItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// What the general activity service said of the online-time gift, the seven-day login gifts and
// the worship gift, with the goods of the last online or seven-day reply. One instance, owned by
// the game-data hub; the gift screens, the main screen, the activity tab bar and the background
// replies decode into it and read its fields. Main thread only.
class ActivityGiftData : public engine::Ref {
public:
    static ActivityGiftData* create();
    bool init();
    ~ActivityGiftData() override;

    // An online or seven-day reply; a worship reply. Both are true once the content reads, whatever
    // its result: callers read `result`; a failed reply changes no gift list. False for empty or
    // unreadable content, with nothing changed but the reason, which every reply first empties
    // (a reply without a result is a success).
    bool decodeActivityGiftProtoData(std::string content);
    bool decodeWorshipGiftProtoData(std::string content);

    // Records by index: null outside the list.
    ActivityGiftItem* getOnlineGiftAt(int index) const;
    int getOnlineGiftListSize() const;
    engine::Array* getOnlineGiftList() const { return onlineGiftList; }
    ActivityGiftItem* getSevenDayGiftAt(int index) const;
    int getSevenDayGiftListSize() const;
    engine::Array* getSevenDayGiftList() const { return sevenDayGiftList; }
    ActivityGiftItemGoods* getGoodsAt(int index) const;
    int getGoodsListSize() const;
    engine::Array* getGoodsList() const { return goodsList; }

    void cleanOnlineGiftList();
    void cleanSevenDayGiftList();
    void cleanGoodsList();
    // The online, seven-day and goods lists, in that order.
    void cleanActivityGiftData();

    // One record's online or seven-day fields, appended to the list.
    void decodeGiftItem(GeneralActivityBuf& source, engine::Array* list);
    void decodeGoods(GiftGoodsBuf& source, engine::Array* list);

    // Retained records; the screens take record 0 of the online list as the current online gift.
    engine::Array* onlineGiftList = nullptr;
    // One record per day, in reply order.
    engine::Array* sevenDayGiftList = nullptr;
    // The goods of the last online or seven-day reply.
    engine::Array* goodsList = nullptr;
    // Consecutive login days, read by the seven-day board.
    std::int32_t continueLoginDay = 0;
    // The single worship gift, kept for the holder's whole life.
    ActivityGiftItem* worshipGift = nullptr;
    // Written and read by the worship screens only: 1 after their visit button, 0 after a tap.
    std::int32_t worshipVisited = 0;
    // GeneralActivityResultType of the last reply that carried one: SUCCESS 0, FAIL 1.
    std::int32_t result = 0;
    // GeneralActivityRequestType echoed by the last online or seven-day reply.
    std::int32_t requestType = 0;
    // Of the last reply decoded, empty when it carried none.
    std::string reason;
    // Of the last successful worship reply that carried one.
    std::string tips;
    bool hasCountToday = false;
    bool isLevelRushOver = false;
    bool canTakeLevelRushGift = false;

protected:
    ActivityGiftData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
