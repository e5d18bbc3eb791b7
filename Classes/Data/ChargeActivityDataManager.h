#pragma once

#include "Data/AbstractData.h"
#include "Data/ChargeActivityGiftData.h"
#include "Data/ChargeActivityIndexData.h"

#include "engine/base/Array.h"
#include "engine/base/Retained.h"

#include <string>

class RechargeActivityResponse;

// What the client knows of the recharge activity: the index of the last INDEX reply (at most one
// record), the gift items of the last contents or draw, the ranking, the activity's description
// and the reason of the last refusal. Owned by the game-data hub; the activity bar, the recharge
// screen, its tier rows and dialogs decode into it. Main thread only.
class ChargeActivityDataManager : public AbstractData {
public:
    static ChargeActivityDataManager* create();
    bool init();

    // Replies. Each is true only for a readable reply of result SUCCESS, which refills its list;
    // a refusal stores its reason and changes no list. Each first empties the error text, so a
    // reply that does not read leaves no older reason to show.
    bool decodeGetReChargeIndex(std::string content);
    bool decodeGetRankList(std::string content);
    bool decodeGetGiftDetail(std::string content);
    bool decodeGetGiftAward(std::string content);

    // The three lists share one refilled flag: a clean empties its list before a refill and
    // records whether it held anything; a release (its screen or dialog leaving) empties its list
    // only while the flag is clear, and clears it.
    void cleanReChargeIndexList();
    void cleanGiftIndexList();
    void cleanRankIndexList();
    void releaseReChargeIndexList();
    void releaseGiftIndexList();
    void releaseRankIndexList();

    // Records by position: null outside the list. The screens read the index at 0.
    ChargeActivityIndexData* getReChargeIndexAt(int position) const;
    ChargeActivityGiftItemData* getGiftIndexAt(int position) const;
    ChargeActivityUserMsgData* getRankIndexAt(int position) const;
    int getReChargeIndexListSize() const;
    int getGiftIndexListSize() const;
    int getRankIndexListSize() const;

    const std::string& getErrorMessage() const { return m_ErrorMessage; }
    const std::string& getActivityDesc() const { return m_ActivityDesc; }

protected:
    ChargeActivityDataManager() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The common start of every decoder: true for a readable SUCCESS reply.
    bool readReply(const std::string& content, RechargeActivityResponse& reply, const char* emptyLine);
    bool decodeGiftItems(const std::string& content, const char* emptyLine);

    engine::Retained<engine::Array> m_IndexList;
    engine::Retained<engine::Array> m_GiftList;
    engine::Retained<engine::Array> m_RankList;
    std::string m_ErrorMessage;
    std::string m_ActivityDesc;
    bool m_Refilled = false;
};
