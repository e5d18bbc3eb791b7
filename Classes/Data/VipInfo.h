#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Array;
}

class VipGift;
class VipItem;

// One gift of a VIP level, as a VIP list reply gives it. The first gift of a level drives the
// row's gift button and gift box. Owned by its level's VipInfo; main thread only.
class VipExitInfo : public engine::Ref {
public:
    static VipExitInfo* create(const VipGift& source);
    bool init(const VipGift& source);

    // When not empty, the gift button shows it instead of asking the server.
    std::string canNotGetReason;
    std::int32_t spriteId = 0;
    std::int32_t count = 0;
    // VipEnum_IsCanDraw: CANNOT 0, CAN 1, HASDRAW 2.
    std::int32_t isCanDraw = 0;

protected:
    VipExitInfo() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One VIP level of the VIP screen's list with its gifts in reply order. The VIP screen decodes
// its own replies into these and owns them; no holder of the hub keeps VIP data. Main thread only.
class VipInfo : public engine::Ref {
public:
    static VipInfo* create(const VipItem& source);
    bool init(const VipItem& source);
    ~VipInfo() override;

    // The gifts (VipExitInfo), retained.
    engine::Array* getGifts() const { return m_gifts; }
    // The gift at the index, or null.
    VipExitInfo* getGiftAt(int index) const;
    int getGiftCount() const;

    // Sent as vipItemId with the level's gift requests.
    std::string id;
    std::string title;
    // The benefit text of the expanded row.
    std::string description;
    // When not empty, the row button shows it instead of asking the server.
    std::string canNotGetReason;
    std::int32_t vipLevel = 0;
    std::int32_t spriteId = 0;
    // VipEnum_IsCanDraw of the row button.
    std::int32_t isCanDraw = 0;

protected:
    VipInfo() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Array* m_gifts = nullptr;
};
