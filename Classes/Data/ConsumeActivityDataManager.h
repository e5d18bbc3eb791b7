#pragma once

#include "Data/AbstractData.h"
#include "Data/ChargeActivityGiftData.h"
#include "Data/ConsumeActivityIndexData.h"

#include "engine/base/Array.h"
#include "engine/base/Retained.h"

#include <cstdint>
#include <string>

class ConsumeActivityResponse;

// What the client knows of the consume activity: the index of the last INDEX reply (at most one
// record), the ranking, the goods of the last rank award, the reason of the last refusal and the
// tier cursor the consume screens pass a tier through. Owned by the game-data hub; the activity
// bar and the consume screens decode into it. Main thread only.
class ConsumeActivityDataManager : public AbstractData {
public:
    static ConsumeActivityDataManager* create();
    bool init();

    // Replies. Each is true only for a readable reply whose result is SUCCESS (a reply without a
    // result counts as one), which refills its list; a refusal stores its reason and changes no
    // list. Each first empties the error text. The tier award's reply changes no list: its caller
    // marks the tier.
    bool decodeGetConsumeIndex(std::string content);
    bool decodeGetRankList(std::string content);
    bool decodeGetRankGiftAward(std::string content);
    bool decodeGetGiftAward(std::string content);

    // The three lists share one refilled flag, as the recharge activity's do.
    void cleanConsumeIndexList();
    void cleanRankIndexList();
    void cleanGiftIndexList();
    void releaseConsumeIndexList();
    void releaseRankIndexList();
    void releaseGiftIndexList();

    // Records by position: null outside the list.
    ConsumeActivityIndexData* getConsumeIndexAt(int position) const;
    ChargeActivityUserMsgData* getRankIndexAt(int position) const;
    ChargeActivityGiftItemData* getGiftIndexAt(int position) const;
    int getConsumeIndexListSize() const;
    int getRankIndexListSize() const;
    int getGiftIndexListSize() const;

    const std::string& getErrorMessage() const { return m_ErrorMessage; }
    // The tier a row or goods cell is built for.
    void setSelectItem(int position) { m_SelectItem = position; }
    int getSelectItem() const { return m_SelectItem; }

protected:
    ConsumeActivityDataManager() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    bool readReply(const std::string& content, ConsumeActivityResponse& reply, const char* emptyLine);

    engine::Retained<engine::Array> m_IndexList;
    engine::Retained<engine::Array> m_RankList;
    engine::Retained<engine::Array> m_GiftList;
    std::string m_ErrorMessage;
    std::int32_t m_SelectItem = 0;
    bool m_Refilled = false;
};
