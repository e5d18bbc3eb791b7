#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Array.h"
#include "engine/base/Point.h"
#include "engine/base/Retained.h"

#include <cstdint>
#include <string>
#include <vector>

class Battle;
class GoodsBuf;

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

// The records the dungeon data holder decodes the dungeon service's replies into. Each is a plain
// reference-counted holder with public fields that the dungeon screens read; the record arrays own
// their elements. Created only by decoders. Main thread only.

// One reward goods entry; the result decoders of other features build it too.
class CopyGetGoods : public engine::Ref {
public:
    static CopyGetGoods* create();
    bool init() { return true; }

    std::string id;
    std::string modelId;
    std::int32_t count = 0;
    std::int32_t state = 0;
    std::int32_t equipmentType = 0;
    std::string name;
    // A StoreEnum.GoodsTypeBuf value.
    std::int32_t goodsType = 0;
    std::string description;
    std::int32_t spriteId = 0;

protected:
    CopyGetGoods() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The goods copy: one CopyGetGoods per buffer, with each field the buffer carries, appended to
// the list, which then holds the only reference.
void addCopyGoods(engine::Array* list, const google::protobuf::RepeatedPtrField<GoodsBuf>& goods);

// One hero's row of a fight or auto-raid result.
class CopyHeroIndex : public engine::Ref {
public:
    static CopyHeroIndex* create();
    bool init() { return true; }

    std::string userId;
    std::string name;
    std::int64_t expBefore = 0;
    std::int64_t expAfter = 0;
    std::int32_t levelBefore = 0;
    std::int32_t levelAfter = 0;
    std::int32_t headSpriteId = 0;
    std::int64_t expUpgradeBefore = 0;
    std::int64_t expUpgradeAfter = 0;

protected:
    CopyHeroIndex() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One line of the dialogue before or after a fight; speaker 0 is the narrator.
class CopyDramaMessage : public engine::Ref {
public:
    static CopyDramaMessage* create();
    bool init() { return true; }

    std::int32_t spriteId = 0;
    std::string dramaDesc;

protected:
    CopyDramaMessage() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One map entry: a world-map pass, a normal or elite checkpoint, an elite map or a team dungeon.
class CopyMapNormal : public engine::Ref {
public:
    static CopyMapNormal* create();
    bool init();

    // CopyGetGoods: the first-clear awards, then the normal awards.
    engine::Retained<engine::Array> goodsList;
    // Set by the map screens when they lay the nodes out.
    engine::Point position;
    std::string id;
    std::string nodeId;
    std::string name;
    std::string desc;
    std::int32_t practicePointAdd = 0;
    std::int32_t spriteId = 0;
    std::int32_t minLevel = 0;
    std::int32_t maxLevel = 0;
    std::int32_t power = 0;
    std::int32_t combatPower = 0;
    std::int32_t couponAdd = 0;
    std::int32_t expAdd = 0;
    std::int32_t starLevel = 0;
    bool canOnHook = false;
    bool isOpen = false;
    bool isComplete = false;
    // Cleared by the enter dialog after a successful reset.
    bool isAttackLimit = false;
    bool isTask = false;
    bool isOnHooking = false;
    bool isCurrentPoint = false;

protected:
    CopyMapNormal() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The outcome of one dungeon fight: every battle report of the reply, and the single values of
// the last one.
class CopyFightResult : public engine::Ref {
public:
    static CopyFightResult* create();
    bool init();
    ~CopyFightResult() override;

    engine::Retained<engine::Array> goodsList;
    engine::Retained<engine::Array> dramaBeforeList;
    engine::Retained<engine::Array> dramaAfterList;
    engine::Retained<engine::Array> heroList;
    std::vector<Battle> battles;
    std::string mapId;
    std::string mapNodeId;
    std::string rivalId;
    std::string checkPointName;
    std::int64_t exp = 0;
    std::int64_t upgradeExp = 0;
    std::int32_t expAdd = 0;
    std::int32_t couponAdd = 0;
    std::int32_t spritAdd = 0;
    std::int32_t practicePointAdd = 0;
    std::int32_t shenBiAdd = 0;
    std::int32_t reputationAdd = 0;
    std::int32_t level = 0;
    std::int32_t starLevel = 0;
    std::int32_t scenesId = 0;
    // WIN 1, LOSS 2, TIE 3; 0 when the report carries none.
    std::int32_t resultType = 0;
    // 0 normal, 1 elite, 2 team.
    std::int32_t fightType = 0;

protected:
    CopyFightResult() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One entry of an auto-raid result: one per raided battle, then one for the total.
class CopyHookResult : public engine::Ref {
public:
    static CopyHookResult* create();
    bool init();

    std::int32_t expAdd = 0;
    std::int32_t couponAdd = 0;
    std::int32_t practicePointAdd = 0;
    // The total's hero rows, in every entry.
    engine::Retained<engine::Array> heroList;
    // The normal awards only.
    engine::Retained<engine::Array> goodsList;

protected:
    CopyHookResult() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One member of a team.
class CopyPlayer : public engine::Ref {
public:
    static CopyPlayer* create();
    bool init() { return true; }

    std::string userId;
    std::string nick;
    std::int32_t level = 0;
    std::int32_t id = 0;
    std::int32_t headSpriteId = 0;
    std::int32_t forcePower = 0;
    std::string careerName;

protected:
    CopyPlayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One team (army) of a team dungeon.
class CopyTeam : public engine::Ref {
public:
    static CopyTeam* create();
    bool init();

    // CopyPlayer, in reverse wire order.
    engine::Retained<engine::Array> playerList;
    std::string id;
    std::string mapId;
    std::string headerUserId;
    std::string headerName;
    std::int64_t createTime = 0;
    std::int32_t playerMaxCount = 0;
    std::int32_t headerId = 0;
    std::int32_t status = 0;
    std::int32_t nodeIndex = 0;
    // NOT_START 0, FIGHTING 1, FINISH 2: the whole reply's battle state.
    std::int32_t battleStatus = 0;

protected:
    CopyTeam() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The checkpoint another feature asks the player to clear; an empty id means no target.
struct ListenCheckParameter {
    std::string checkPointId;
    std::int32_t completeProgress = 0;
    std::int32_t attackNumber = 0;
};

// The offer to buy more team-dungeon award times.
struct BuyTeamData {
    std::int32_t buyEnterCountFee = 0;
    std::int32_t canBuyTimes = 0;
};
