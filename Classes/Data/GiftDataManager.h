#pragma once

#include "Data/AbstractData.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

class GameGift;
class PlayerGuideDelegate;

namespace engine {
class Array;
}

// One goods line a gift gives.
class GiftGoodItem : public engine::Ref {
public:
    static GiftGoodItem* create();
    bool init() { return true; }

    std::string goodsName;
    // Selects the goods picture through the sprite-id image table.
    std::int32_t spriteId = 0;
    std::int32_t count = 0;

protected:
    GiftGoodItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The description of the last gift taken or looked at: its titles, progress text and goods.
class GiftDescData : public engine::Ref {
public:
    static GiftDescData* create();
    bool init();
    ~GiftDescData() override;

    // Empties the four texts and the goods.
    void clearData();

    // Retained GiftGoodItem records, in reply order.
    engine::Array* goods = nullptr;
    std::string title;
    std::string resultTitle;
    std::string nextTips;
    std::string progress;

protected:
    GiftDescData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// What the gift service said of the player's gifts: the list, the description of the last gift
// taken or looked at, and the last failure reason; it also lets the goods-received box reach the
// open gift screen for the guide. Owned by the game-data hub; the gift screens, the more menu and
// the login road decode into it. Main thread only.
class GiftDataManager : public AbstractData {
public:
    static GiftDataManager* create();
    bool init();
    ~GiftDataManager() override;

    // Replies of the gift service; empty or unreadable content gives false (or "") and changes
    // nothing.
    // The gift list, and the lottery's login days and draws into the hub. False for a failure
    // (its reason kept) and for a reply without gifts; the list then stays.
    bool decodeGiftListProtoData(std::string content);
    // The description; false for a failure, whose reason is kept. True also without a detail,
    // which leaves the description empty.
    bool decodeGiftDescProtoData(std::string content);
    // The reply to a take, read as a description.
    bool decodeGiftTakeProtoData(std::string content);
    // The text to show after a gift code: the server words acceptance and refusal alike in the
    // reason; "" for a reply without a result.
    std::string decodeGiftTakeCDKey(std::string content);

    // The gift list
    engine::Array* getGiftData() const { return m_giftList; }
    unsigned int getGiftListSize() const;
    // Null outside the list.
    GameGift* getGiftAt(int index) const;
    // Created empty when missing.
    GiftDescData* getGiftDescData();
    std::string getErrorMessage() const { return m_errorMessage; }

    // Emptying. A clean that found something to remove marks the data refilled, and a release
    // then keeps it once: the gift screen releases on leaving, so a list refilled while it was
    // open stays in memory, and a list decoded once goes.
    void cleanGiftData();
    void releaseGiftData();
    void cleanGiftDescData();
    void releaseGiftDescData();

    // The gift screen on the stage, or null; not owned, so the screen clears it on leaving.
    void setGiftScene(PlayerGuideDelegate* giftScene) { m_giftScene = giftScene; }
    // Has the registered gift screen look at the guide again on the next frame.
    void GiftSceneCheckPlayerGuide();

protected:
    GiftDataManager() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Retained GameGift records of the last accepted list, in reply order.
    engine::Array* m_giftList = nullptr;
    GiftDescData* m_giftDescData = nullptr;
    // The failReason of the last reply that reported a failure.
    std::string m_errorMessage;
    PlayerGuideDelegate* m_giftScene = nullptr;
    bool m_refilled = false;
};
