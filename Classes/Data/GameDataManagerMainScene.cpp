// The hub's decoders of the main screen's hero replies: the line-up partners with the unread
// counters, and the role details.

#include "Data/GameDataManager.h"

#include "Data/HeroPartner.h"
#include "Data/MainData.h"
#include "Data/ServiceReply.h"
#include "Data/UserInfo.h"

#include "engine/base/Array.h"

#include "HeroService.pb.h"

namespace {

// Both decoders below pass these two texts, the first for an empty reply and the second for one
// that does not parse.
constexpr const char* kHeroEmpty = "[GameDataManager] decodeGetHeroPartnerList date = NULL";
constexpr const char* kHeroUnreadable = "[GameDataManager] decodeHeroPartnerDropOut Parse HeroResponse fail";

// Copies only the counters the reply carries. A reply with just a task count of 3 sets taskCount
// to 3 and leaves the other six as they were.
void updateIndexCounts(const IndexCountBuf& source, IndexCountList& counts)
{
    if (source.has_taskcount()) counts.taskCount = source.taskcount();
    if (source.has_morecount()) counts.moreCount = source.morecount();
    if (source.has_giftcount()) counts.giftCount = source.giftcount();
    if (source.has_messagecount()) counts.messageCount = source.messagecount();
    if (source.has_announcementcount()) counts.announcementCount = source.announcementcount();
    if (source.has_chatcount()) counts.chatCount = source.chatcount();
    if (source.has_activitycount()) counts.activityCount = source.activitycount();
}

} // namespace

bool GameDataManager::decodeMainScenePartnerData(std::string content)
{
    HeroResponse reply;
    if (!parseServiceReply(content, reply, kHeroEmpty, kHeroUnreadable)) return false;
    if (reply.result() == HeroEnum_HeroResulttType_FAIL) return false;
    if (reply.has_rolebuf() && reply.rolebuf().has_isbindedaccount()) {
        playerInfo->isBindedAccount = reply.rolebuf().isbindedaccount();
    }
    // Comes after both early returns, so an unreadable or refused reply leaves the partners alone.
    mainData->cleanMainScenePartner();
    for (const BattleForceBuf& source : reply.battleforcebuf()) {
        // An entry that yields no partner is skipped without failing the decode, so the list can
        // be shorter than the reply.
        if (HeroPartner* partner = HeroPartner::createFromLineUp(source)) mainData->partners->addObject(partner);
    }
    if (reply.has_indexcount()) updateIndexCounts(reply.indexcount(), *mainData->indexCounts);
    return true;
}

bool GameDataManager::decodeMainDetailsData(std::string content)
{
    HeroResponse reply;
    if (!parseServiceReply(content, reply, kHeroEmpty, kHeroUnreadable)) return false;
    // The result is not checked here: a parsed reply goes on whole, and the verdict is whatever
    // the main data returns.
    return mainData->bindingMainDetailsProtoData(reply);
}
