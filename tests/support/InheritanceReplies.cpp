/*
 * Fills inheritance replies in memory with fixed values that tests can compare against.
 * inheritReply returns a new message by value, while addHeroRow and addDetail append to a reply
 * the caller already holds and return the new record for further changes. indexReply combines
 * inheritReply and addDetail.
 */
#include "support/InheritanceReplies.h"

namespace inheritancetest {

HeroInheritResponse inheritReply(HeroInheritEnum_HeroInheritRequestType type,
                                 HeroInheritEnum_HeroInheritResultType result, const char* reason)
{
    HeroInheritResponse reply;
    reply.mutable_request()->set_requesttype(type);
    reply.set_resulttype(result);
    // A null reason leaves the field untouched, as a string cannot be built from a null pointer.
    if (reason) reply.set_reason(reason);
    return reply;
}

HeroInfoBuf* addHeroRow(HeroInheritResponse& reply, const std::string& heroId, HeroInheritEnum_HeroInheritStatus status)
{
    // The reply owns the row, so callers may edit it through the pointer but must not delete it or
    // outlive the reply with it.
    HeroInfoBuf* row = reply.add_heroinfo();
    row->set_heroid(heroId);
    row->set_name("name " + heroId);
    row->set_career("career " + heroId);
    row->set_herospriteid(7);
    row->set_level(10);
    row->set_growquality(2);
    row->set_combatpower(300);
    row->set_inheritstatus(status);
    return row;
}

InheritDetailBuf* addDetail(HeroInheritResponse& reply, const std::string& heroId, int change)
{
    InheritDetailBuf* detail = reply.add_inheritdetailbuf();
    detail->set_heroid(heroId);
    detail->set_heroname("name " + heroId);
    detail->set_careertype(1);
    detail->set_herospriteid(5);
    detail->set_level(20);
    detail->set_baseforce(100);
    detail->set_basetrick(101);
    detail->set_basespell(102);
    detail->set_herotrainofforce(10);
    detail->set_herotrainoftrick(11);
    detail->set_herotrainofspell(12);
    detail->set_herodrugofforce(20);
    detail->set_herodrugoftrick(21);
    detail->set_herodrugofspell(22);
    detail->set_changetrainofforce(change);
    detail->set_changetrainoftrick(change + 1);
    detail->set_changetrainofspell(change + 2);
    detail->set_changedrugofforce(change + 3);
    detail->set_changedrugoftrick(change + 4);
    detail->set_changedrugofspell(change + 5);
    // The sums are constants, not totals: base 100, train 10 and drug 20 make 130, yet the force
    // sum is 200 whatever `change` is.
    detail->set_sumforce(200);
    detail->set_sumtrick(201);
    detail->set_sumspell(202);
    return detail;
}

HeroInheritResponse indexReply(const std::string& giverId, const std::string& receiverId)
{
    HeroInheritResponse reply = inheritReply(HeroInheritEnum_HeroInheritRequestType_INHERIT_INDEX);
    // The giver is added first, so it is record 0 and the receiver, if there is one, record 1.
    addDetail(reply, giverId);
    if (!receiverId.empty()) addDetail(reply, receiverId);
    return reply;
}

} // namespace inheritancetest
