// The hub's decoders of the friend service: friends and blacklist, recommendations, the
// signature, the flower-giving options and the flower ranking.

#include "Data/GameDataManager.h"

#include "Data/FlowerGiveInfo.h"
#include "Data/FlowerStore.h"
#include "Data/FriendData.h"
#include "Data/PlayerNotices.h"
#include "Data/ServiceReply.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"

#include "FriendService.pb.h"

namespace {

// The page that starts the friend list over.
constexpr int kFirstPage = 1;

// The decoder name goes into both log texts: "decodeFriendAddData" gives "[GameDataManager]
// decodeFriendAddData = NULL" for an empty reply. The strings are kept in locals so that their
// c_str() pointers stay valid throughout the call.
bool parseFriendReply(const std::string& content, FriendResponse& reply, const char* decoder)
{
    const std::string empty = std::string("[GameDataManager] ") + decoder + " = NULL";
    const std::string unreadable = std::string("[GameDataManager] ") + decoder + " Parse friendResponse fail";
    return parseServiceReply(content, reply, empty.c_str(), unreadable.c_str());
}

// The flower decoders log nothing of their own.
bool parseFlowerReply(const std::string& content, FriendResponse& reply)
{
    // Empty bytes are tested first because protobuf can accept them as a message with no fields
    // set, which would pass for a real reply.
    return !content.empty() && reply.ParseFromString(content);
}

// NO_MORE is no error: it marks a last page, which may still bring players.
bool carriesPlayers(const FriendResponse& reply)
{
    return reply.resulttype() == FriendEnum_FriendResultTypeBuf_SUCCESS ||
           reply.resulttype() == FriendEnum_FriendResultTypeBuf_NO_MORE;
}

// A count the reply omits keeps its earlier value.
void takeCounts(const FriendResponse& reply, FriendData& friends)
{
    if (reply.has_currentfriendcount()) friends.currentFriendCount = reply.currentfriendcount();
    if (reply.has_maxfriendcount()) friends.maxFriendCount = reply.maxfriendcount();
}

// Serves both the player's own rank and the rows of the ranking. A missing field keeps the
// previous reply's value in the first case and the default of a new row in the second.
void takeRank(const FlowerRankBuf& source, Flower& row)
{
    if (source.has_rank()) row.rank = source.rank();
    if (source.has_count()) row.count = source.count();
    if (source.has_nick()) row.nick = source.nick();
}

} // namespace

// Copies only the fields that are present, so a partial source does not blank the rest. A null
// info is ignored.
void GameDataManager::decodeFriendInfo(FriendInfoBuf& source, FriendInfo* info)
{
    if (!info) return;
    if (source.has_userid()) info->userId = source.userid();
    if (source.has_careertype()) info->careerType = source.careertype();
    if (source.has_serialid()) info->serialId = source.serialid();
    if (source.has_nick()) info->nick = source.nick();
    if (source.has_online()) info->onLine = source.online();
    if (source.has_spriteid()) info->spriteId = source.spriteid();
    if (source.has_headspriteid()) info->headSpriteId = source.headspriteid();
    if (source.has_highlightspriteid()) info->highLightSpriteId = source.highlightspriteid();
    if (source.has_level()) info->level = source.level();
    if (source.has_lastlogintime()) info->lastLoginTime = source.lastlogintime();
    if (source.has_signature()) info->signature = source.signature();
    if (source.has_userreputation()) info->userReputation = source.userreputation();
    if (source.has_taskpross()) info->taskPross = source.taskpross();
    if (source.has_realm()) info->realm = source.realm();
    if (source.has_combatpower()) info->combatPower = source.combatpower();
    if (source.has_isinblack()) info->isInblack = source.isinblack();
    if (source.has_isfriend()) info->isFriend = source.isfriend();
}

// Takes just the five fields a recommendation holds out of the same message that decodeFriendInfo
// reads in full.
void GameDataManager::decodeFriendRecommendInfo(FriendInfoBuf& source, FriendRecommendInfo* info)
{
    if (!info) return;
    if (source.has_userid()) info->userId = source.userid();
    if (source.has_nick()) info->nick = source.nick();
    if (source.has_headspriteid()) info->headSpriteId = source.headspriteid();
    if (source.has_level()) info->level = source.level();
    if (source.has_combatpower()) info->combatPower = source.combatpower();
}

// Takes one page of friends or of another list of the same service, told apart by the request type
// in the reply. All of them share one list, so the type and page held in the friend data say what
// that list currently contains.
bool GameDataManager::decodeFriendProtoData(std::string content)
{
    FriendResponse reply;
    if (!parseFriendReply(content, reply, "decodeFriendProtoData")) return false;
    if (reply.resulttype() == FriendEnum_FriendResultTypeBuf_FAIL) return false;
    FriendData& friends = *friendData;
    const FriendRequest& request = reply.request();
    const int pageNo = request.pageno();
    // Only page 1 or the next page is accepted. With page 3 held, a second copy of page 3 is
    // dropped instead of being appended again.
    if (pageNo != kFirstPage && pageNo != friends.getPageNo() + 1) return false;
    // A different request type also empties the list, so that players of two kinds never mix in
    // it.
    if (request.requesttype() != friends.getRequestType() || pageNo == kFirstPage) {
        friends.cleanFriendInfoList();
        friends.setRequestType(request.requesttype());
        friends.setNoMore(false);
        friends.setPageNo(kFirstPage);
    }
    friends.setPageNo(pageNo);
    // A result other than FAIL, SUCCESS or NO_MORE still returns true. The page number and any
    // restart above stand, while the added count and the friend counts keep their earlier values.
    if (!carriesPlayers(reply)) return true;
    for (FriendInfoBuf& source : *reply.mutable_friendinfo()) {
        FriendInfo* info = FriendInfo::create();
        if (!info) continue;
        decodeFriendInfo(source, info);
        friends.getFriendInfoList()->addObject(info);
    }
    friends.setAddedCount(reply.friendinfo_size());
    // An empty page ends the paging as surely as NO_MORE does.
    if (reply.friendinfo_size() == 0 || reply.resulttype() == FriendEnum_FriendResultTypeBuf_NO_MORE) {
        friends.setNoMore(true);
    }
    takeCounts(reply, friends);
    return true;
}

// Replaces the friend list with the players looked up. The list is emptied before the result is
// judged, so a failed lookup leaves it empty, unlike a FAIL in decodeFriendProtoData. The reason
// is written whenever the reply has one, on success too.
bool GameDataManager::decodeFriendInfoAtIndex(std::string content, std::string& reason)
{
    FriendResponse reply;
    if (!parseFriendReply(content, reply, "decodeFriendProtoData")) return false;
    if (reply.has_reason()) reason = reply.reason();
    FriendData& friends = *friendData;
    friends.cleanFriendInfoList();
    // Not a page of friends: a later page must not append to it.
    friends.setRequestType(reply.request().requesttype());
    // With page 0 held, the next page expected is 0 + 1 = 1, which starts the list over. A late
    // page 2 or 3 is therefore dropped.
    friends.setPageNo(0);
    if (!carriesPlayers(reply)) return false;
    for (FriendInfoBuf& source : *reply.mutable_friendinfo()) {
        FriendInfo* info = FriendInfo::create();
        if (!info) continue;
        decodeFriendInfo(source, info);
        friends.getFriendInfoList()->addObject(info);
    }
    return true;
}

// Looks up one player and leaves that player alone in the friend list. It can return false with
// the list untouched (unreadable or FAIL) or emptied (the later exits), so callers cannot rely on
// the old contents after a failure.
bool GameDataManager::decodeRankUserInfoData(std::string content, std::string& reason)
{
    FriendResponse reply;
    if (!parseFriendReply(content, reply, "decodeFriendProtoData")) return false;
    if (reply.resulttype() == FriendEnum_FriendResultTypeBuf_FAIL) {
        reason = reply.reason();
        return false;
    }
    // An empty list rather than whoever the friend list held: the screens that act on the
    // looked-up player read position 0.
    FriendData& friends = *friendData;
    friends.cleanFriendInfoList();
    friends.setRequestType(reply.request().requesttype());
    friends.setPageNo(0);
    if (!carriesPlayers(reply)) {
        // The player is not there (NOT_EXIST): the screens toast the server's word for it.
        reason = reply.reason();
        return false;
    }
    // A success without players also fails, and here the reason is not written. The check also
    // keeps the index below from becoming -1.
    if (reply.friendinfo_size() == 0) return false;
    FriendInfo* info = FriendInfo::create();
    if (!info) return false;
    // Only the last entry is used: of three, the one at index 2 ends up at position 0 of the list.
    decodeFriendInfo(*reply.mutable_friendinfo(reply.friendinfo_size() - 1), info);
    friends.getFriendInfoList()->addObject(info);
    friends.setAddedCount(reply.friendinfo_size());
    friends.setNoMore(reply.resulttype() == FriendEnum_FriendResultTypeBuf_NO_MORE);
    takeCounts(reply, friends);
    return true;
}

// Returns true for every readable reply, refusals included, and leaves the list itself unchanged.
// The caller learns the outcome from result and reason.
bool GameDataManager::decodeBlackListAddProtoData(std::string content, FriendEnum_FriendResultTypeBuf& result,
                                                  std::string& reason)
{
    FriendResponse reply;
    if (!parseFriendReply(content, reply, "decodeBlackListAddProtoData")) return false;
    result = reply.resulttype();
    reason = reply.reason();
    if (result == FriendEnum_FriendResultTypeBuf_SUCCESS) {
        engine::log("[GameDataManager] decodeBlackListAddProtoData players : %d", reply.friendinfo_size());
    }
    return true;
}

// Appends the ids of the players in the reply without clearing the vector first, so ids already in
// it stay. A refusal is shown to the player here and also handed back through result and reason.
bool GameDataManager::decodeFriendAddData(std::string content, std::vector<std::string>& ids,
                                          FriendEnum_FriendResultTypeBuf& result, std::string& reason)
{
    FriendResponse reply;
    if (!parseFriendReply(content, reply, "decodeFriendAddData")) return false;
    result = reply.resulttype();
    reason = reply.reason();
    if (result != FriendEnum_FriendResultTypeBuf_SUCCESS) {
        PlayerNotices::messageBox(reason.c_str());
        return false;
    }
    for (const FriendInfoBuf& source : reply.friendinfo()) {
        // An entry without an id is left out, so fewer ids than entries may be added.
        if (source.has_userid()) ids.push_back(source.userid());
    }
    return true;
}

bool GameDataManager::decodeFriendAddResultData(std::string content)
{
    FriendResponse reply;
    if (!parseFriendReply(content, reply, "decodeFriendAddResultData")) return false;
    // A reply that names no result counts as success here, whereas decodeFriendAddData compares
    // the value without asking whether it was sent.
    if (reply.has_resulttype() && reply.resulttype() != FriendEnum_FriendResultTypeBuf_SUCCESS) {
        PlayerNotices::messageBox(reply.reason().c_str());
        return false;
    }
    return true;
}

bool GameDataManager::decodeSignatureChangeProtoData(std::string content)
{
    FriendResponse reply;
    if (!parseFriendReply(content, reply, "decodeSignatureChangeProtoData")) return false;
    // Every other result comes back as a plain false, and the server's reason is not passed on.
    return reply.resulttype() == FriendEnum_FriendResultTypeBuf_SUCCESS;
}

bool GameDataManager::decodeFriendRecommendListProtoData(std::string content)
{
    FriendResponse reply;
    if (!parseFriendReply(content, reply, "decodeFriendRecommendListProtoData")) return false;
    FriendData& friends = *friendData;
    // Emptied before the result is looked at: a readable reply without SUCCESS returns true and
    // leaves no recommendations, rather than the previous ones.
    friends.cleanFriendRecommendInfoList();
    if (reply.resulttype() != FriendEnum_FriendResultTypeBuf_SUCCESS) return true;
    for (FriendInfoBuf& source : *reply.mutable_friendinfo()) {
        FriendRecommendInfo* info = FriendRecommendInfo::create();
        if (!info) continue;
        decodeFriendRecommendInfo(source, info);
        friends.getFriendRecommendInfoList()->addObject(info);
    }
    return true;
}

// Merges the reply into the flower-giving data. The result and reason are stored there for its
// readers instead of being judged, so true does not mean that the server agreed.
bool GameDataManager::decodeFlowerGiveInfoData(std::string content)
{
    FriendResponse reply;
    if (!parseFlowerReply(content, reply)) return false;
    FlowerGiveInfo& give = *flowerGiveInfo;
    if (reply.has_resulttype()) give.resultType = reply.resulttype();
    if (reply.has_reason()) give.reason = reply.reason();
    if (reply.has_givecount()) give.giveCount = reply.givecount();
    if (reply.has_giveflowertarget()) {
        const GiveFlowerTargetBuf& target = reply.giveflowertarget();
        if (target.has_flowercount()) give.flowerCount = target.flowercount();
        if (target.has_friendheadspriteid()) give.friendHeadSpriteId = target.friendheadspriteid();
        if (target.has_friendnick()) give.friendNick = target.friendnick();
        // The members are references, so writing to a row of the array writes straight into the
        // give data. This lets one loop fill the three separately named places.
        struct Giver {
            std::string& nick;
            std::int32_t& spriteId;
            std::int64_t& count;
        };
        Giver givers[] = {{give.firstNick, give.firstSpriteId, give.firstCount},
                          {give.secondNick, give.secondSpriteId, give.secondCount},
                          {give.thirdNick, give.thirdSpriteId, give.thirdCount}};
        // Stops at the shorter of the two. With two givers sent, the third place keeps its earlier
        // values; with five, the last two are ignored.
        for (int place = 0; place < 3 && place < target.top3_size(); ++place) {
            const Top3Buf& source = target.top3(place);
            if (source.has_nick()) givers[place].nick = source.nick();
            if (source.has_spriteid()) givers[place].spriteId = source.spriteid();
            if (source.has_count()) givers[place].count = source.count();
        }
    }
    // The kinds of flower are replaced as a whole, but only if the reply brings some. A reply
    // without them keeps the kinds already held.
    if (reply.flowercfgbuf_size() > 0) {
        give.cleanFlowerInfo();
        for (const FlowerCfgBuf& source : reply.flowercfgbuf()) {
            FlowerInfo* kind = FlowerInfo::create();
            if (!kind) continue;
            if (source.has_count()) kind->count = source.count();
            if (source.has_coupon()) kind->coupon = source.coupon();
            if (source.has_flowerid()) kind->flowerId = source.flowerid();
            if (source.has_purse()) kind->purse = source.purse();
            if (source.has_reputation()) kind->reputation = source.reputation();
            if (source.has_spriteid()) kind->spriteId = source.spriteid();
            if (source.has_name()) kind->name = source.name();
            give.getFlowerList()->addObject(kind);
        }
    }
    return true;
}

// Adds ranking rows to the list selected by store.listType. Nothing in the reply is consulted for
// that choice, so listType must still be the one the request was made for.
bool GameDataManager::decodeFlowerProtoData(std::string content)
{
    FlowerStore& store = *flowerStore;
    // Reset before parsing, so all three flags are false even after a reply that cannot be read.
    store.allNoMore = false;
    store.maleNoMore = false;
    store.femaleNoMore = false;
    FriendResponse reply;
    if (!parseFlowerReply(content, reply)) return false;
    engine::log("decodeFriendProtoData result : %d", static_cast<int>(reply.resulttype()));
    if (reply.has_myflowerrank()) takeRank(reply.myflowerrank(), store.myFlower);
    if (reply.resulttype() == FriendEnum_FriendResultTypeBuf_NO_MORE) store.setNoMore(store.listType, true);
    engine::Array* rows = store.listOf(store.listType);
    // Having no list for the type is not a failure: the own rank and the end flag have been taken
    // by now.
    if (!rows) return true;
    // Walks backwards, so entries 0, 1, 2 are appended as 2, 1, 0. Rows already in the list are
    // not cleared here and stay in front.
    for (int entry = reply.flowerrankbuf_size() - 1; entry >= 0; --entry) {
        Flower* row = Flower::create();
        if (!row) continue;
        takeRank(reply.flowerrankbuf(entry), *row);
        rows->addObject(row);
    }
    return true;
}
