/*
 * Builds god-head replies: godHeadReply makes the base, and the add functions each append one
 * entry and return it for further changes. The reply owns the entries, so the pointers must not be
 * used after it is destroyed. Ids double as names, which lets a test recognise an entry by either.
 */
#include "support/GodHeadReplies.h"

namespace godheadtest {

GodHeadResponse godHeadReply(GodHeadEnum_GodHeadRequestType type, GodHeadEnum_GodHeadResultTypeBuf result)
{
    GodHeadResponse reply;
    reply.mutable_request()->set_requesttype(type);
    reply.set_result(result);
    return reply;
}

GodHeadBuf* addStone(GodHeadResponse& reply, const std::string& uuid)
{
    GodHeadBuf* stone = reply.add_godheadbuf();
    stone->set_uuid(uuid);
    stone->set_name(uuid);
    stone->set_quality(1);
    stone->set_level(1);
    return stone;
}

// Repeated calls append in order and don't merge equal ids, so the same id twice gives two places.
FairylandCfgWrapperBuf* addPlace(GodHeadResponse& reply, const std::string& id, int count)
{
    FairylandCfgWrapperBuf* place = reply.add_fairylandcfgwrapperbuf();
    place->set_id(id);
    place->set_count(count);
    return place;
}

GodHeadCfgBuf* addCfg(GodHeadResponse& reply, const std::string& id, int value)
{
    GodHeadCfgBuf* cfg = reply.add_godheadcfgbuf();
    cfg->set_id(id);
    cfg->set_name(id);
    cfg->set_quality(1);
    cfg->set_basepower(1);
    cfg->set_showlevel(1);
    cfg->set_exchangefragment(10);
    cfg->set_exchangelevel(1);
    cfg->set_propertyname("Attack");
    // The value is the one stat the caller picks; the fields around it are fixed, so two offers
    // differ by id, name and value.
    cfg->set_propertyvalue(value);
    cfg->set_increasevalue(1);
    cfg->set_isshow(1);
    cfg->set_canshell(0);
    cfg->set_price(1);
    cfg->set_des("des");
    cfg->set_spriteid(1);
    return cfg;
}

RoleGodheadBuf* addHero(GodHeadResponse& reply, const std::string& heroId)
{
    RoleGodheadBuf* hero = reply.add_rolegodhead();
    hero->set_heroid(heroId);
    hero->set_heroname(heroId);
    hero->set_herospirite(1);
    hero->set_layinused(0);
    return hero;
}

} // namespace godheadtest
