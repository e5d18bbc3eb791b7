#pragma once

#include "Data/AbstractData.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Array;
}

// One bowl of the treasure bowl; a field its reply lacks keeps the value of a new record.
class TreasureBowlUnit : public engine::Ref {
public:
    static TreasureBowlUnit* create();
    bool init() { return true; }

    // Sent with the description and take requests.
    std::string rebateId;
    std::string rebateName;
    std::int32_t totalRecharge = 0;
    std::int32_t totalRebateCount = 0;
    std::int32_t todayCanTakeCount = 0;

protected:
    TreasureBowlUnit() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// What the server said of the treasure bowl: the bowls of the last index, the previous day's
// recharge, the description, the time left, the last reply's result and reason, and the bowl the
// screen shows. Owned by the game-data hub; the activity bar and the bowl screen decode into it.
// Main thread only.
class TreasureBowlData : public AbstractData {
public:
    static TreasureBowlData* create();
    bool init();
    ~TreasureBowlData() override;

    // A rebate reply of any of the three request types. False for empty or unreadable content
    // and for a success echoing another type; true for a failure (callers read `result`) and for
    // a success, which brings its figures and bowls (an index replaces the bowls, a description
    // or take appends those it carries). The reason is emptied first, so a reply that does not
    // read leaves no older text to show.
    bool decodeTreasureBowlData(std::string content);
    // The bowl at the current index after clamping (and storing) it into the list; null, with the
    // index left alone, when there is no bowl.
    TreasureBowlUnit* getCurrentBowl();
    void clearData();
    int getBowlCount() const;

    // RebateResultType of the last reply that read: SUCCESS 0, FAIL 1.
    std::int32_t result = 0;
    std::string reason;
    std::string description;
    std::int32_t yesterdayRecharge = 0;
    // Whole seconds; counted down by the bowl screen.
    std::int64_t remainingSeconds = 0;
    // Set to -1 by the activity bar before it asks for the bowls.
    std::int32_t currentBowl = -1;
    // Retained TreasureBowlUnit records in reply order.
    engine::Array* bowlList = nullptr;

protected:
    TreasureBowlData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
