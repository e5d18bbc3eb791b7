/*
 * Decodes the tower service's replies into the members that the tower screens read. Each decoder
 * goes through readReply, which parses the content, stores the result and empties the reason; the
 * decoder then judges the result and fills its own part. Floors pile up page by page until the
 * total is reached, while box goods and fight results are replaced. clearNodeListData has to run
 * before the paging starts over, since decodeTowerIndex only appends.
 */
#include "Data/ClimbTowerDataManager.h"

#include "Data/BattleAwards.h"
#include "Data/CopyMapNormal.h"
#include "Data/GiftDataManager.h"
#include "Data/RecordList.h"
#include "Data/ServiceReply.h"
#include "Data/TowerUnit.h"

#include "engine/base/Log.h"

#include "battleService.pb.h"
#include "ClimbTowerService.pb.h"
#include "giftService.pb.h"

namespace {

bool succeeded(const ClimbTowerResponse& reply)
{
    return reply.result() == ClimbTowerEnum_ClimbTowerResultType_SUCCESS;
}

// Copies only the fields the reply carries, so an absent one keeps the value TowerUnit starts
// with. Null when no record could be made.
TowerUnit* floorFrom(const ClimbTowerCfgBuf& source)
{
    TowerUnit* floor = TowerUnit::create();
    if (!floor) return nullptr;
    if (source.has_id()) floor->id = source.id();
    if (source.has_spriteid()) floor->spriteId = source.spriteid();
    if (source.has_monsterspriteid()) floor->monsterSpriteId = source.monsterspriteid();
    if (source.has_monstername()) floor->monsterName = source.monstername();
    if (source.has_detail()) floor->detail = source.detail();
    if (source.has_basespriteid()) floor->baseSpriteId = source.basespriteid();
    if (source.has_unreachspriteid()) floor->unreachSpriteId = source.unreachspriteid();
    if (source.has_needtokencount()) floor->needTokenCount = source.needtokencount();
    if (source.has_ispass()) floor->isPass = source.ispass();
    if (source.has_isneedfight()) floor->isNeedFight = source.isneedfight();
    // Maps the award's place in the reply to its field. With two awards the third field keeps its
    // initial value; a fourth award is ignored.
    std::int32_t* const awards[] = {&floor->awardSpriteId1, &floor->awardSpriteId2, &floor->awardSpriteId3};
    for (int i = 0; i < 3 && i < source.award_size(); ++i) {
        const ClimbTowerCfgBuf_AwardBuf& award = source.award(i);
        if (award.has_awardspriteid()) *awards[i] = award.awardspriteid();
    }
    return floor;
}

} // namespace

ClimbTowerDataManager* ClimbTowerDataManager::create()
{
    return engine::createAutoreleased<ClimbTowerDataManager>();
}

bool ClimbTowerDataManager::init()
{
    fightResult = TowerFightResult::create();
    nodeList = engine::Array::create();
    boxGoodsList = engine::Array::create();
    return fightResult && nodeList && boxGoodsList;
}

// Here, where the records are complete types.
ClimbTowerDataManager::~ClimbTowerDataManager() = default;

bool ClimbTowerDataManager::readReply(const std::string& content, ClimbTowerResponse& reply, const char* operation)
{
    const std::string emptyLine = std::string("[ClimbTowerDataManager] ") + operation + " content = NULL";
    const std::string unreadableLine = std::string("[ClimbTowerDataManager] ") + operation + " Parse Response fail";
    if (!parseServiceReply(content, reply, emptyLine.c_str(), unreadableLine.c_str())) return false;
    engine::log("[ClimbTowerDataManager] %s result = %d", operation, static_cast<int>(reply.result()));
    resultType = reply.result();
    // Emptied for refusals too: each decoder sets the reason itself once it has judged the result.
    failReason.clear();
    return true;
}

bool ClimbTowerDataManager::decodeTowerIndex(std::string content)
{
    ClimbTowerResponse reply;
    if (!readReply(content, reply, "decodeTowerIndex")) return false;
    if (!succeeded(reply)) {
        failReason = reply.reason();
        return false;
    }
    // Stored before the floors are counted, because the end of paging is judged against this
    // total.
    if (reply.has_totalrecord()) totalRecord = reply.totalrecord();
    if (reply.has_tokencount()) tokenCount = reply.tokencount();
    for (const ClimbTowerCfgBuf& source : reply.climbtowercfg()) {
        if (TowerUnit* floor = floorFrom(source)) nodeList->addObject(floor);
    }
    // An empty page is asked again; a tower without a total never counts as complete.
    if (reply.climbtowercfg_size() > 0) ++pageNo;
    // With a total of 25 and pages of 10, 10 and 5 floors, the count reaches 25 on the third page
    // and paging ends with pageNo at 4.
    if (totalRecord > 0 && getTowerUnitCount() >= totalRecord) noMore = true;
    return true;
}

bool ClimbTowerDataManager::decodeTowerFight(std::string content)
{
    ClimbTowerResponse reply;
    if (!readReply(content, reply, "decodeTowerFight")) return false;
    if (!succeeded(reply)) {
        failReason = reply.reason();
        // The earlier battles and awards are not cleared on a refusal; only the purchase figures
        // the reply carries are overwritten.
        if (reply.has_needfee()) fightResult->needFee = reply.needfee();
        if (reply.has_remainbuytimes()) fightResult->remainBuyTimes = reply.remainbuytimes();
        if (reply.has_todaybuytimes()) fightResult->todayBuyTimes = reply.todaybuytimes();
        return true;
    }
    // Emptied before the battles are looked at, so a SUCCESS without battles cannot leave the
    // previous fight on show.
    fightResult->clear();
    if (reply.battle_size() == 0) return false;
    fightResult->battles.assign(reply.battle().begin(), reply.battle().end());
    // The last battle decides the outcome: of three battles, battle(2) gives the result type,
    // stars, experience and awards.
    const BattleResult& result = reply.battle(reply.battle_size() - 1).result();
    if (result.has_resulttype()) fightResult->battleResultType = result.resulttype();
    if (result.has_starlevel()) fightResult->starLevel = result.starlevel();
    if (result.has_attributegain() && result.attributegain().has_expadd()) {
        fightResult->expAdd = result.attributegain().expadd();
    }
    // Hero rows are added only for a fight that brought experience.
    if (fightResult->expAdd > 0) appendHeroRows(fightResult->heroList, result);
    addCopyGoods(fightResult->awardList, result.firstawards());
    return true;
}

bool ClimbTowerDataManager::decodeTowerBox(std::string content)
{
    ClimbTowerResponse reply;
    if (!readReply(content, reply, "decodeTowerBox")) return false;
    if (!succeeded(reply)) {
        failReason = reply.reason();
        return false;
    }
    // Emptied only after SUCCESS, so a refused draw keeps the goods of the one before.
    boxGoodsList->removeAllObjects();
    for (const GiftGoodsBuf& source : reply.giftgoodsbuf()) {
        GiftGoodItem* goods = GiftGoodItem::create();
        if (!goods) continue;
        if (source.has_goodsname()) goods->goodsName = source.goodsname();
        if (source.has_spriteid()) goods->spriteId = source.spriteid();
        if (source.has_count()) goods->count = source.count();
        boxGoodsList->addObject(goods);
    }
    return true;
}

bool ClimbTowerDataManager::decodeTowerNode(std::string content)
{
    ClimbTowerResponse reply;
    if (!readReply(content, reply, "decodeTowerNode")) return false;
    if (succeeded(reply)) return true;
    failReason = reply.reason();
    return false;
}

bool ClimbTowerDataManager::decodeTowerBuyToken(std::string content)
{
    ClimbTowerResponse reply;
    if (!readReply(content, reply, "decodeTowerBuyToken")) return false;
    // Taken whatever the result, so a successful purchase can carry a message too.
    failReason = reply.reason();
    return succeeded(reply);
}

// Call before asking for the first page again. With the total back at 0, noMore cannot be set
// until a reply brings a new one. The token count and currentNodeIndex stay, so getChosenTowerUnit
// gives null until the list again reaches that position.
void ClimbTowerDataManager::clearNodeListData()
{
    pageNo = 1;
    noMore = false;
    totalRecord = 0;
    nodeList->removeAllObjects();
}

void ClimbTowerDataManager::clearTowerFightResultData()
{
    fightResult->clear();
}

TowerUnit* ClimbTowerDataManager::getTowerUnitAt(int index) const
{
    return recordAt<TowerUnit>(nodeList, index);
}

int ClimbTowerDataManager::getTowerUnitCount() const
{
    return recordCount(nodeList);
}
