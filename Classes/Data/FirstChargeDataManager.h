#pragma once

#include "Data/AbstractData.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

class FirstRechargeGiftResponse;

namespace engine {
class Array;
}

// One award of the first-recharge gift; a field its reply lacks keeps the value of a new record.
class FirstChargeGiftData : public engine::Ref {
public:
    static FirstChargeGiftData* create();
    bool init() { return true; }

    std::string description;
    std::string name;
    std::int32_t spriteId = 0;
    std::int32_t count = 0;

protected:
    FirstChargeGiftData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// What the server said of the first-recharge gift: its awards, whether the player took it, and
// the reason of the last refusal. Owned by the game-data hub; the activity bar and the worship
// screen decode the index into it, the first-recharge screen the take. Main thread only.
class FirstChargeDataManager : public AbstractData {
public:
    static FirstChargeDataManager* create();
    bool init();
    ~FirstChargeDataManager() override;

    // Replies: true for a success. The error text is emptied first, so a reply that does not
    // read leaves no older text to show; a refusal stores its reason. An accepted index refills
    // the awards and takes the drawn flag when it carries one; an accepted take changes nothing.
    bool decodeFirstChargeIndex(std::string content);
    bool decodeFirstChargeGetGift(std::string content);

    // Empties the awards before a refill, noting whether it held any (the refilled flag).
    void cleanGiftItemListData();
    // The screen's leaving: empties the awards unless a decode has just refilled them.
    void releaseGiftItemListData();
    // Null outside the list.
    FirstChargeGiftData* getGiftItemAt(int index) const;
    int getGiftItemListSize() const;
    std::string getErrorMessage() const { return m_ErrorMessage; }
    void setIsDraw(bool drawn) { m_IsDraw = drawn; }
    bool getIsDraw() const { return m_IsDraw; }

protected:
    FirstChargeDataManager() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // True when the content reads and its result is SUCCESS; a refusal keeps its reason.
    bool readReply(const std::string& content, FirstRechargeGiftResponse& reply, const char* emptyLine);

    // Retained FirstChargeGiftData records in reply order.
    engine::Array* m_GiftItemList = nullptr;
    std::string m_ErrorMessage;
    bool m_Refilled = false;
    bool m_IsDraw = false;
};
