/*
 * Builds friend service replies in layers: friendReply makes the request echo and result, and the
 * other functions add players, flower kinds, a giving target or ranking rows to the reply they are
 * handed. The pointers returned belong to that reply, so a test can change single fields through
 * them while the reply lives.
 */
#include "support/FriendReplies.h"

namespace friendtest {

FriendResponse friendReply(FriendEnum_FriendRequestType type, int pageNo, FriendEnum_FriendResultTypeBuf result)
{
    FriendResponse reply;
    reply.mutable_request()->set_requesttype(type);
    reply.mutable_request()->set_pageno(pageNo);
    reply.set_resulttype(result);
    return reply;
}

FriendInfoBuf* addPlayer(FriendResponse& reply, const std::string& name)
{
    FriendInfoBuf* player = reply.add_friendinfo();
    player->set_userid("u-" + name);
    player->set_nick(name);
    player->set_spriteid(1);
    player->set_headspriteid(1);
    player->set_highlightspriteid(1);
    player->set_level(30);
    player->set_lastlogintime(0);
    return player;
}

FriendResponse friendPage(FriendEnum_FriendRequestType type, int pageNo, const std::vector<std::string>& names,
                          FriendEnum_FriendResultTypeBuf result, int current, int max)
{
    FriendResponse reply = friendReply(type, pageNo, result);
    for (const std::string& name : names) addPlayer(reply, name);
    // Each count is tested by itself: 0 is sent as a real count, while a negative one leaves its
    // field absent, which a reader can tell from zero.
    if (current >= 0) reply.set_currentfriendcount(current);
    if (max >= 0) reply.set_maxfriendcount(max);
    return reply;
}

std::vector<std::string> names(const std::string& prefix, int count)
{
    std::vector<std::string> all;
    // Numbering starts at 0, so prefix "p" and count 3 give "p0", "p1" and "p2".
    for (int i = 0; i < count; ++i) all.push_back(prefix + std::to_string(i));
    return all;
}

FlowerCfgBuf* addFlowerKind(FriendResponse& reply, const std::string& id, const std::string& name, int coupon,
                            int purse)
{
    FlowerCfgBuf* kind = reply.add_flowercfgbuf();
    kind->set_flowerid("f" + id);
    kind->set_name(name);
    kind->set_count(9);
    kind->set_reputation(5);
    kind->set_coupon(coupon);
    kind->set_purse(purse);
    kind->set_spriteid(0);
    return kind;
}

GiveFlowerTargetBuf* setTarget(FriendResponse& reply, const std::string& receiver, int flowers,
                               const std::vector<std::string>& givers)
{
    // The reply holds a single target, so a second call overwrites the receiver and flower count
    // but appends its givers after the earlier ones.
    GiveFlowerTargetBuf* target = reply.mutable_giveflowertarget();
    target->set_friendnick(receiver);
    target->set_flowercount(flowers);
    target->set_friendheadspriteid(0);
    // Counts fall from 100 in the order of the nicks, so three givers get 100, 99 and 98 and the
    // list is already ranked.
    std::int64_t count = 100;
    for (const std::string& nick : givers) {
        Top3Buf* giver = target->add_top3();
        giver->set_nick(nick);
        giver->set_spriteid(0);
        giver->set_count(count--);
    }
    return target;
}

void addRank(FriendResponse& reply, int rank, const std::string& nick, int count)
{
    FlowerRankBuf* row = reply.add_flowerrankbuf();
    row->set_rank(rank);
    row->set_nick(nick);
    row->set_count(count);
}

std::vector<MissingPlayer> missingPlayerLookups()
{
    const struct {
        const char* what;
        FriendEnum_FriendResultTypeBuf result;
        const char* reason;
    } cases[] = {
        {"refused", FriendEnum_FriendResultTypeBuf_FAIL, "查无此人"},
        {"not there, with a reason", FriendEnum_FriendResultTypeBuf_NOT_EXIST, "该玩家不存在"},
        {"not there, without one", FriendEnum_FriendResultTypeBuf_NOT_EXIST, ""},
    };
    std::vector<MissingPlayer> lookups;
    for (const auto& c : cases) {
        FriendResponse reply = friendReply(FriendEnum_FriendRequestType_RANK_DETAIL_DATA, 1, c.result);
        // An empty reason is left unset rather than sent as an empty text, and that case expects
        // no toast. With a reason, the same text is both sent and expected as the one toast.
        if (*c.reason) reply.set_reason(c.reason);
        lookups.push_back({c.what, reply, *c.reason ? std::vector<std::string>{c.reason} : std::vector<std::string>{}});
    }
    return lookups;
}

} // namespace friendtest
