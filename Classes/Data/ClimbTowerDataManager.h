#pragma once

#include "Data/AbstractData.h"

#include "engine/base/Array.h"
#include "engine/base/Retained.h"

#include <cstdint>
#include <string>

class ClimbTowerResponse;
class TowerFightResult;
class TowerUnit;

// The climb tower as the server last described it: the floors loaded page by page, the player's
// tokens, the latest fight with its battles, gains and goods, the goods of the latest box and the
// result and reason of the latest reply. Owned by the game-data hub; the tower screens decode
// their replies here and read and write the members directly. Main thread only.
class ClimbTowerDataManager : public AbstractData {
public:
    static ClimbTowerDataManager* create();
    bool init();
    ~ClimbTowerDataManager() override;

    // Replies of the tower service; each gives false for empty or unreadable content, which
    // changes nothing, and otherwise stores the result and empties the reason first.
    // One page of floors, appended: true for SUCCESS. The page number goes up only for a page
    // that brought floors, and paging ends only once a real total (above 0) is reached.
    bool decodeTowerIndex(std::string content);
    // A fight: true for any refusal (its reason and purchase figures kept) and for SUCCESS with
    // battles, which replace the fight result; SUCCESS without a battle empties it and is false.
    bool decodeTowerFight(std::string content);
    // A box draw: true for SUCCESS, whose goods replace the box goods.
    bool decodeTowerBox(std::string content);
    // A reply of which only the result counts: true for SUCCESS.
    bool decodeTowerNode(std::string content);
    // A token purchase: true for SUCCESS; the fight result stays as it is.
    bool decodeTowerBuyToken(std::string content);

    // Paging back to its start with no floors.
    void clearNodeListData();
    // Empties the fight result's lists.
    void clearTowerFightResultData();

    // The floor at a position of the floor list, or null outside it.
    TowerUnit* getTowerUnitAt(int index) const;
    int getTowerUnitCount() const;
    // The floor chosen for a fight, or null when the list no longer holds it.
    TowerUnit* getChosenTowerUnit() const { return getTowerUnitAt(currentNodeIndex); }

    // Made with the holder.
    engine::Retained<TowerFightResult> fightResult;
    // TowerUnit, page after page in reply order.
    engine::Retained<engine::Array> nodeList;
    // GiftGoodItem of the latest box draw.
    engine::Retained<engine::Array> boxGoodsList;
    std::int32_t totalRecord = 0;
    std::int32_t tokenCount = 0;
    // A ClimbTowerEnum.ClimbTowerResultType value: 0 SUCCESS, 1 FAIL, 2 NO_MORE, 3 NEED_BUY_TOKEN,
    // 4 GO_TO_RECHARGE.
    std::int32_t resultType = 0;
    std::string failReason;
    // The page number of the next INDEX request.
    std::int32_t pageNo = 1;
    bool noMore = false;
    // The position in the floor list of the floor being fought; set by the floor detail.
    std::int32_t currentNodeIndex = 0;
    // Set when a fight reply is accepted and cleared by a replay: the get-stronger advice follows
    // a lost fight only once.
    bool isFreshFight = false;

protected:
    ClimbTowerDataManager() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Parses the reply, logs its result, stores it and empties the reason.
    bool readReply(const std::string& content, ClimbTowerResponse& reply, const char* operation);
};
