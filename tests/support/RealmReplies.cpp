/*
 * Fills a realm index reply from fixed values, with only the result and its reason varying by the
 * argument.
 */
#include "support/RealmReplies.h"

namespace realmtest {

RealmResponse realmIndex(RealmEnum_RealmResulttType result)
{
    RealmResponse reply;
    reply.mutable_request()->set_requesttype(RealmEnum_RealmRequestType_REALMINDEX);
    reply.set_result(result);
    // Only a refusal gets a reason, yet the role and realm entries below are filled in for every
    // result.
    if (result != RealmEnum_RealmResulttType_SUCCESS) reply.set_resultreason("the realm is closed");
    RealmRoleRealmBuf* hero = reply.add_rolerealm();
    hero->set_roleid("h0");
    hero->set_exp(321);
    hero->set_currentrealmlevel(1);
    RealmCfgBuf* realm = reply.add_realmcfgbuf();
    realm->set_name("first realm");
    realm->set_realmlevel(1);
    for (const char* gain : {"life", "force"}) {
        AddProperty* property = realm->add_addproperty();
        property->set_name(gain);
        property->set_addcount(5);
    }
    return reply;
}

} // namespace realmtest
