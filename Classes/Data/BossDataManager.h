#pragma once

#include "Data/AbstractData.h"

#include "engine/base/Array.h"
#include "engine/base/Retained.h"

#include <cstdint>
#include <string>

class BossData;
class BossFightResult;
class BossHarmAward;
class BossResponse;
class BossUserData;

// The world boss as the server last described it: the boss and the activity's phase, the
// player's standing, the damage ranking, the latest fight and the damage award, with the result
// and reason of the latest reply. Owned by the game-data hub; the boss screens decode their
// replies here and read the records directly (the boss screen counts the two countdowns down in
// place). Main thread only.
class BossDataManager : public AbstractData {
public:
    static BossDataManager* create();
    bool init();
    ~BossDataManager() override;

    // Replies of the boss service. Each gives false for empty or unreadable content, which
    // changes nothing; otherwise it stores the result, empties the reason and gives true. A
    // refusal keeps every record and stores the server's reason.
    // The index: the boss, the phase and its countdown, the player's standing and the ranking.
    bool decodeGetBossIndexData(std::string content);
    // The ranking alone, with the player's place and damage.
    bool decodeGetBossRankData(std::string content);
    // A fight: its battles, the last one's gains and goods, the damage summary. An accepted fight
    // without a battle empties the fight result and gives false.
    bool decodeGetBossFightResult(std::string content);
    // The two boosts, of which only the result counts.
    bool decodeRevival(std::string content);
    bool decodeRebirth(std::string content);
    // The damage award with the damage summary.
    bool decodeHarmAwardDetail(std::string content);
    // A taken award: the server's words are kept whatever the result.
    bool decodeGetHarmAward(std::string content);

    void clearBossFightResultData();
    void clearBossHarmAwardData();
    void clearBossHarmRankData();

    // Made with the holder.
    engine::Retained<BossFightResult> fightResult;
    engine::Retained<BossHarmAward> harmAward;
    engine::Retained<BossUserData> userData;
    engine::Retained<BossData> bossData;
    // BossRankUnit in reply order.
    engine::Retained<engine::Array> harmRankList;
    std::string failReason;
    // A BossEnum.BossResultType value: 0 Success, 1 Fail.
    std::int32_t resultType = 0;

protected:
    BossDataManager() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Parses the reply, logs and stores its result and empties the reason; false when unreadable.
    bool readReply(const std::string& content, BossResponse& reply, const char* operation);
    // readReply, then a refusal's reason: true when the reply was accepted.
    bool readAccepted(const std::string& content, BossResponse& reply, const char* operation, bool& parsed);
    void addRankUnits(const BossResponse& reply);
    void takeFightSummary(const BossResponse& reply);
};
