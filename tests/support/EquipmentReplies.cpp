/*
 * Builds equipment, inheritance and sale replies as protobuf messages with fixed values, so a test
 * names just the parts it cares about. Pages are made by listPage, which has fillItem complete
 * each entry, and listReply turns the same page into bytes. The setters are called even for zeros
 * and empty texts, because a required field counts as present once it has been set, whatever its
 * value.
 */
#include "support/EquipmentReplies.h"

#include "support/GameReplies.h"

namespace equipmenttest {

// Model and name are derived from the id, so items on a page can be told apart: "id3" gives model
// "mid3" and name "name id3".
void fillItem(EquipmentBuf* buf, const std::string& id)
{
    buf->set_id(id);
    buf->set_modelid("m" + id);
    buf->set_name("name " + id);
    buf->set_quality(3);
    buf->set_level(1);
    buf->set_life(100);
    buf->set_normalattack(0);
    buf->set_normaldefense(0);
    buf->set_trickattack(0);
    buf->set_trickdefense(0);
    buf->set_spellattack(0);
    buf->set_spelldefense(0);
    buf->set_bindingtype(0);
    buf->set_exchange4sm(0);
    buf->set_minexchangeprice4sm(0);
    buf->set_maxexchangeprice4sm(0);
    buf->set_exchange4jm(0);
    buf->set_minexchangeprice4jm(0);
    buf->set_maxexchangeprice4jm(0);
    buf->set_recyclable(1);
    buf->set_recycleprice(10);
    buf->set_enhance(0);
    buf->set_enhancename("+0");
    buf->set_unbindcount(0);
    buf->set_inherit(0);
    buf->set_exchangestate(0);
    buf->set_spriteid(1);
}

// Money and life grow with the level, so neighbouring steps differ: level 3 gives "+3", money 300
// and life 30. Level 0 gives "+0", the enhance name fillItem writes.
void fillStep(EquipmentEnhanceBuf* step, const std::string& id, int level)
{
    step->set_id(id);
    step->set_type(0);
    step->set_quality(0);
    step->set_enhancename("+" + std::to_string(level));
    step->set_enhancestone(0);
    step->set_normalattack(0);
    step->set_normaldefense(0);
    step->set_trickattack(0);
    step->set_trickdefense(0);
    step->set_spellattack(0);
    step->set_spelldefense(0);
    step->set_enhancelevel(level);
    step->set_money(level * 100);
    step->set_life(level * 10);
}

EquipmentResponse listPage(int page, EquipmentEnum_EquipmentListType type, const std::vector<std::string>& ids,
                           EquipmentEnum_ResulttType result)
{
    EquipmentResponse reply;
    reply.mutable_request()->set_requesttype(EquipmentEnum_RequestType_List);
    reply.mutable_request()->set_pageno(page);
    reply.mutable_request()->set_listtype(type);
    reply.set_result(result);
    // The reply owns each added entry and fillItem writes into it in place. With no ids the page
    // still carries its request echo and result, which makes an empty page.
    for (const std::string& id : ids) fillItem(reply.add_equipmentbuf(), id);
    return reply;
}

std::string listReply(int page, EquipmentEnum_EquipmentListType type, const std::vector<std::string>& ids,
                      EquipmentEnum_ResulttType result)
{
    return testsupport::contentOf(listPage(page, type, ids, result));
}

std::vector<std::string> ids(int first, int count)
{
    std::vector<std::string> made;
    // The end is exclusive: first 10 and count 3 give "id10", "id11" and "id12". A count of zero
    // or less gives an empty list.
    for (int i = first; i < first + count; ++i) made.push_back("id" + std::to_string(i));
    return made;
}

EquipmentInheriteResponse inheriteReply(EquipmentInheriteEnum_RequestType type, EquipmentInheriteEnum_ResultType result,
                                        const std::string& text, int jmCost, int smCost)
{
    EquipmentInheriteResponse reply;
    reply.mutable_request()->set_requesttype(type);
    reply.set_resulttype(result);
    reply.set_result(text);
    reply.set_inheritbyjmcost(jmCost);
    reply.set_inheritbysmcost(smCost);
    return reply;
}

StoreResponse saleReply(StoreEnum_StoreResulttType result, const std::string& text)
{
    StoreResponse reply;
    reply.mutable_request()->set_requesttype(StoreEnum_StoreRequestType_Recycle);
    reply.set_result(result);
    reply.set_resultcontent(text);
    return reply;
}

} // namespace equipmenttest
