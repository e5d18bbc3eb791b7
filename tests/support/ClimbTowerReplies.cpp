/*
 * Builds tower replies for tests, each starting from towerReply, which sets the echoed request
 * type and the result. Floors, hero rows and goods are numbered from the loop index, so a test can
 * work out the expected values. Fights are based on a shared playable battle report, whose outcome
 * and gains are then overwritten.
 */
#include "support/ClimbTowerReplies.h"

#include "support/BattleReports.h"

#include "giftService.pb.h"
#include "storeService.pb.h"

#include <string>

namespace climbtowertest {

ClimbTowerResponse towerReply(ClimbTowerEnum_ClimbTowerRequestType type, ClimbTowerEnum_ClimbTowerResultType result)
{
    ClimbTowerResponse reply;
    reply.mutable_request()->set_requesttype(type);
    reply.set_result(result);
    return reply;
}

ClimbTowerResponse refusal(ClimbTowerEnum_ClimbTowerRequestType type, ClimbTowerEnum_ClimbTowerResultType result,
                           const char* reason)
{
    ClimbTowerResponse reply = towerReply(type, result);
    reply.set_reason(reason);
    return reply;
}

ClimbTowerResponse towerPage(int first, int count, int total, int passedBelow)
{
    ClimbTowerResponse reply = towerReply(ClimbTowerEnum_ClimbTowerRequestType_INDEX);
    if (total >= 0) reply.set_totalrecord(total);
    reply.set_tokencount(3);
    // The index is the floor's number in the whole tower and not its position on the page, so
    // consecutive pages continue the ids: first 6 and count 3 give f6, f7 and f8.
    for (int i = first; i < first + count; ++i) {
        ClimbTowerCfgBuf* floor = reply.add_climbtowercfg();
        // Floors 2, 5, 8 and so on are boxes, which need no fight and have their own name and
        // unreached picture.
        const bool box = i % 3 == 2;
        floor->set_id("f" + std::to_string(i));
        floor->set_isneedfight(box ? 0 : 1);
        floor->set_monstername(box ? "box " + std::to_string(i) : "monster " + std::to_string(i));
        floor->set_detail("detail " + std::to_string(i));
        floor->set_basespriteid(27204);
        floor->set_unreachspriteid(box ? 27202 : 27201);
        floor->set_needtokencount(1);
        // Compares the absolute floor number: with passedBelow 4, a page starting at 3 has only
        // its first floor passed.
        floor->set_ispass(i < passedBelow ? 1 : 0);
        for (int award : {23001, 23002}) floor->add_award()->set_awardspriteid(award);
    }
    return reply;
}

ClimbTowerResponse fightWon(BattleEnum_BattleResultType outcome, int stars, int expAdd, int heroes, int goods)
{
    ClimbTowerResponse reply = towerReply(ClimbTowerEnum_ClimbTowerRequestType_FIGHT);
    Battle* battle = reply.add_battle();
    *battle = battletest::playableReport();
    // Edits the result inside the copied report, so this has to come after the copy. Fields not
    // set here keep the report's values, and the rows below are appended to whatever the report
    // already holds.
    BattleResult* result = battle->mutable_result();
    result->set_resulttype(outcome);
    result->set_starlevel(stars);
    result->mutable_attributegain()->set_expadd(expAdd);
    for (int i = 0; i < heroes; ++i) {
        BattleHeroDataBuf* hero = result->add_herodata();
        hero->set_userid("u" + std::to_string(i));
        hero->set_name("hero " + std::to_string(i));
        hero->set_headspriteid(11001 + i);
    }
    for (int i = 0; i < goods; ++i) {
        GoodsBuf* item = result->add_firstawards();
        item->set_id("g" + std::to_string(i));
        item->set_spriteid(23001 + i);
        item->set_count(i + 1);
    }
    return reply;
}

// These are gift goods, a different message from the fight's awards, and they carry a name but no
// id. Zero goods gives a successful reply with an empty list.
ClimbTowerResponse boxOpened(int goods)
{
    ClimbTowerResponse reply = towerReply(ClimbTowerEnum_ClimbTowerRequestType_DRAW_GIFT);
    for (int i = 0; i < goods; ++i) {
        GiftGoodsBuf* item = reply.add_giftgoodsbuf();
        item->set_goodsname("gift " + std::to_string(i));
        item->set_spriteid(23001 + i);
        item->set_count(i + 1);
    }
    return reply;
}

} // namespace climbtowertest
