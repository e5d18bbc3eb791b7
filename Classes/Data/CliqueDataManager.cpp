/*
 * Decodes the guild service's replies into records and lists that the guild screens read. A
 * decoder parses the content, applies one of two refusal rules, and only then cleans its target
 * and fills it, so a refused reply leaves the earlier data in place. Five records are made in init
 * and stay; those of the hall condition, mountain, temple and soul pages are made on demand and
 * dropped by their release methods. The clean and release methods work in pairs through the shared
 * flag refreshedInPlace, which lets a page's data survive one release after a refresh. lastResult
 * and errorMessage carry the outcome to the screens for the decoders that set them.
 */
#include "Data/CliqueDataManager.h"

#include "Data/CliqueGiftData.h"
#include "Data/CliqueHallItemData.h"
#include "Data/CliquePositionData.h"
#include "Data/CliqueSoulIndexData.h"
#include "Data/CliqueTempleIndexData.h"
#include "Data/CliqueUpgradeData.h"
#include "Data/CliqueUserData.h"
#include "Data/FriendData.h"
#include "Data/GameChat.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"
#include "Data/ServiceReply.h"
#include "Data/UserInfo.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"

#include "chatService.pb.h"
#include "CliqueService.pb.h"

namespace {

// A record owned by the slot alone.
template <class Record>
Record* adopt(engine::Retained<Record>& slot)
{
    auto* record = new Record();
    // The slot takes its own reference, so the one from new is given back below and the slot alone
    // keeps the record alive. The returned pointer is good only as long as the slot holds that
    // record.
    slot = record;
    record->release();
    return record;
}

// A new record at the end of the list, which then holds its only reference.
template <class Record>
Record* appendNew(engine::Array* list)
{
    auto* record = new Record();
    list->addObject(record);
    record->release();
    return record;
}

engine::Array* newList()
{
    return engine::Array::create();
}

// A list's clean: true when it held entries, which are gone.
bool emptied(engine::Array* list)
{
    if (list->count() == 0) return false;
    list->removeAllObjects();
    return true;
}

// Leaves the slot filled either way, so a decoder can write through it without a null check. True
// means a record was already there and was emptied in place, so pointers to it stay valid; false
// means a new one was made. The clearing method is passed in because the record types name theirs
// differently.
template <class Record>
bool cleanRecord(engine::Retained<Record>& slot, void (Record::*clear)())
{
    if (!slot) {
        adopt(slot);
        return false;
    }
    (slot.get()->*clear)();
    return true;
}

} // namespace

CliqueDataManager* CliqueDataManager::create()
{
    return engine::createAutoreleased<CliqueDataManager>();
}

// The decoders use these five records and five lists without a null check, so they must exist
// before the first reply. The hall condition, mountain, temple and soul records are not made here:
// their clean methods and getters make them when first needed.
bool CliqueDataManager::init()
{
    adopt(cliqueInfo);
    adopt(cliqueUser);
    adopt(buildingLevel);
    adopt(upgradeData);
    adopt(functionCount);
    chatList = newList();
    memberList = newList();
    positionList = newList();
    hallItemList = newList();
    giftItemList = newList();
    return chatList && memberList && positionList && hallItemList && giftItemList;
}

CliqueDataManager::~CliqueDataManager() = default;

// Parses and logs only. It stores neither result nor reason, so a decoder that wants lastResult or
// errorMessage updated must do it itself.
bool CliqueDataManager::readReply(const std::string& content, CliqueResponse& reply, const char* operation)
{
    const std::string emptyLine = std::string("[CliqueDataManager] ") + operation + " content is empty";
    const std::string unreadableLine = std::string("[CliqueDataManager] ") + operation + " Parse CliqueResponse fail";
    if (!parseServiceReply(content, reply, emptyLine.c_str(), unreadableLine.c_str())) return false;
    engine::log("[CliqueDataManager] %s result = %d", operation, static_cast<int>(reply.result()));
    return true;
}

// UnlessSuccess turns down everything but SUCCESS. OnlyOnFail lets other results through, such as
// NO_MORE, which still brings the last page of a list. errorMessage is replaced only by a refusal
// that names a reason; otherwise the earlier text stays.
bool CliqueDataManager::refuses(const CliqueResponse& reply, Refusal rule)
{
    const bool refused = rule == Refusal::UnlessSuccess ? reply.result() != CliqueEnum_CliqueResulttType_SUCCESS
                                                        : reply.result() == CliqueEnum_CliqueResulttType_FAIL;
    if (refused && reply.has_reason()) errorMessage = reply.reason();
    return refused;
}

// False stands for unreadable content as well as for a refusal, and callers cannot tell the two
// apart. Unreadable content never reaches refuses, so it leaves errorMessage alone.
bool CliqueDataManager::readAccepted(const std::string& content, CliqueResponse& reply, const char* operation,
                                     Refusal rule)
{
    return readReply(content, reply, operation) && !refuses(reply, rule);
}

// For replies whose result and message are all that counts. Unlike refuses, it takes the message
// on success too, and overwrites the earlier one even when the reply names no reason.
bool CliqueDataManager::decodeOutcome(const std::string& content, const char* operation)
{
    CliqueResponse reply;
    if (!readReply(content, reply, operation)) return false;
    errorMessage = reply.reason();
    return reply.result() == CliqueEnum_CliqueResulttType_SUCCESS;
}

bool CliqueDataManager::decodeGetCliqueHallIndex(std::string content)
{
    return decodeHallPage(content, "decodeGetCliqueHallIndex", HallPage::First);
}

bool CliqueDataManager::decodeGetCliqueHallIndexInClique(std::string content)
{
    return decodeHallPage(content, "decodeGetCliqueHallIndexInClique", HallPage::InClique);
}

bool CliqueDataManager::decodeGetCliqueHallMoreIndex(std::string content)
{
    return decodeHallPage(content, "decodeGetCliqueHallMoreIndex", HallPage::More);
}

bool CliqueDataManager::decodeGetCliqueHallFind(std::string content)
{
    return decodeHallPage(content, "decodeGetCliqueHallFind", HallPage::First);
}

// One reader for the first page, a search, a further page and the list seen from inside a guild.
// First may turn out to be a member's guild index instead of a hall list; InClique replaces the
// list without looking at the player's status; More appends.
bool CliqueDataManager::decodeHallPage(const std::string& content, const char* operation, HallPage page)
{
    CliqueResponse reply;
    if (!readAccepted(content, reply, operation, Refusal::OnlyOnFail)) return false;
    // Either sign ends the paging: a SUCCESS without guilds, or NO_MORE. A NO_MORE page with 5
    // guilds still gets its 5 appended below.
    hallNoMore = reply.clique_size() == 0 || reply.result() == CliqueEnum_CliqueResulttType_NO_MORE;
    // A reply without a player or a status leaves inClique as it was and is read as a hall list.
    if (page == HallPage::First && reply.cliqueuser_size() > 0 && reply.cliqueuser(0).has_status()) {
        inClique = reply.cliqueuser(0).status() == CliqueEnum_CliqueUserCliqueStatusBuf_FULL_MEMBER;
        if (inClique) {
            // A member's reply is his guild index; the hall list stays as it was.
            if (refuses(reply, Refusal::UnlessSuccess)) return false;
            fillIndex(reply, IndexKind::Guild);
            return true;
        }
    }
    if (page != HallPage::More) cleanHallItemList();
    for (const CliqueBuf& source : reply.clique()) {
        appendNew<CliqueHallItemData>(hallItemList)->copyFrom(source, CliqueHallItemData::ShortAnnouncement::Skip);
    }
    return true;
}

bool CliqueDataManager::decodeGetCliqueHallCreateIndex(std::string content)
{
    CliqueResponse reply;
    if (!readAccepted(content, reply, "decodeGetCliqueHallCreateIndex", Refusal::UnlessSuccess)) return false;
    // Makes or resets the record, so hallCondition is not null below and fields missing from the
    // reply hold their reset values instead of those of an earlier visit.
    cleanHallCondition();
    if (reply.has_cliquecreatedetail()) {
        const CliqueCreateDetailBuf& detail = reply.cliquecreatedetail();
        if (detail.has_money()) hallCondition->money = detail.money();
        if (detail.has_token()) hallCondition->token = detail.token();
        if (detail.has_userlevel()) hallCondition->userLevel = detail.userlevel();
    }
    if (reply.cliqueuser_size() > 0 && reply.cliqueuser(0).has_status()) {
        hallCondition->status = reply.cliqueuser(0).status();
    }
    return true;
}

bool CliqueDataManager::decodeGetCliqueHallCreateResult(std::string content)
{
    return decodeOutcome(content, "decodeGetCliqueHallCreateResult");
}

bool CliqueDataManager::decodeGetCliqueHallApplication(std::string content)
{
    return decodeOutcome(content, "decodeGetCliqueHallApplication");
}

bool CliqueDataManager::decodeGetCliqueHallCancel(std::string content)
{
    return decodeOutcome(content, "decodeGetCliqueHallCancel");
}

bool CliqueDataManager::decodeGetCliqueMountainIndex(std::string content)
{
    CliqueResponse reply;
    if (!readAccepted(content, reply, "decodeGetCliqueMountainIndex", Refusal::UnlessSuccess)) return false;
    // Comes before the check for a player: a SUCCESS without one leaves an emptied record and
    // still counts as accepted.
    cleanMountainData();
    if (reply.cliqueuser_size() == 0) return true;
    const CliqueUserBuf& source = reply.cliqueuser(0);
    if (source.has_stonecount()) mountainData->stoneCount = source.stonecount();
    if (source.has_exploitcouont()) mountainData->exploitCouont = source.exploitcouont();
    if (source.has_maxexploitcouont()) mountainData->maxExploitCouont = source.maxexploitcouont();
    if (source.has_nextexploittime()) mountainData->nextExploitTime = source.nextexploittime();
    return true;
}

bool CliqueDataManager::decodeGetCliqueMountainNormalOre(std::string content)
{
    return decodeOre(content, "decodeGetCliqueMountainNormalOre");
}

bool CliqueDataManager::decodeGetCliqueMountainSuperOre(std::string content)
{
    return decodeOre(content, "decodeGetCliqueMountainSuperOre");
}

// Shared by normal and super ore. The goods won replace the gift list, and of the mountain record
// only the stone count is updated, so the exploit figures and the next exploit time stay as the
// index reply set them.
bool CliqueDataManager::decodeOre(const std::string& content, const char* operation)
{
    CliqueResponse reply;
    if (!readAccepted(content, reply, operation, Refusal::UnlessSuccess)) return false;
    fillGiftItemList(reply);
    // The mountain record may not have been made yet or may have been released. The gifts are
    // still taken then, and the stone count is left out.
    if (mountainData && reply.cliqueuser_size() > 0 && reply.cliqueuser(0).has_stonecount()) {
        mountainData->stoneCount = reply.cliqueuser(0).stonecount();
    }
    return true;
}

// Nothing but the result is read: a success changes no stored figure, so the mountain record keeps
// its old numbers until another reply updates it.
bool CliqueDataManager::decodeGetCliqueMountainAddOre(std::string content)
{
    CliqueResponse reply;
    return readAccepted(content, reply, "decodeGetCliqueMountainAddOre", Refusal::UnlessSuccess);
}

bool CliqueDataManager::decodeGetCliqueTempleIndexData(std::string content)
{
    CliqueResponse reply;
    if (!readAccepted(content, reply, "decodeGetCliqueTempleIndexData", Refusal::UnlessSuccess)) return false;
    // Makes or empties the temple record, so the chat and incense lists below start without the
    // entries of an earlier reply.
    cleanTempleData();
    if (reply.clique_size() > 0 && reply.clique(0).has_prosperity()) templeData->prosperity = reply.clique(0).prosperity();
    for (const ChatBuf& source : reply.chatitem()) {
        auto* chat = new GameChat();
        chat->copyFrom(source);
        // Newest first.
        templeData->chatList->insertObject(chat, 0);
        chat->release();
    }
    for (const CliqueIncenseCfgBuf& source : reply.cliqueincensecfg()) placeIncense(templeData->incenseList, source);
    return true;
}

// Adds one incense kind to a list kept in ascending order of cliqueMammonType. An entry without a
// type, or with one other than the three named below, is dropped, so the list can be shorter than
// the reply.
void CliqueDataManager::placeIncense(engine::Array* kinds, const CliqueIncenseCfgBuf& source)
{
    if (!source.has_cliquemammontype()) return;
    const int type = source.cliquemammontype();
    if (type != CliqueEnum_CliqueMammonType_LOWER && type != CliqueEnum_CliqueMammonType_MIN &&
        type != CliqueEnum_CliqueMammonType_HIGHER) {
        return;
    }
    auto* kind = new CliqueIncenseItem();
    if (source.has_id()) kind->id = source.id();
    if (source.has_name()) kind->name = source.name();
    if (source.has_money()) kind->money = source.money();
    if (source.has_moneyspriteid()) kind->moneySpriteId = source.moneyspriteid();
    kind->cliqueMammonType = type;
    if (source.has_issatisfyviplevel()) kind->isSatisfyVipLevel = source.issatisfyviplevel();
    // The temple's buttons burn by place, so the places follow the kinds' order, not the reply's.
    std::size_t place = 0;
    // Stops at the first kind with a greater type. With types 1 and 3 in the list, a 2 passes the
    // 1, stops at the 3 and goes in at place 1. The <= puts an equal type after those already
    // there, and a greatest type ends up at the end.
    while (place < kinds->count() &&
           static_cast<CliqueIncenseItem*>(kinds->objectAtIndex(place))->cliqueMammonType <= type) {
        ++place;
    }
    kinds->insertObject(kind, place);
    kind->release();
}

// Burning incense answers with goods and the guild's new prosperity. The goods replace the gift
// list; the prosperity is kept only while a temple record exists to hold it.
bool CliqueDataManager::decodeGetCliqueTempleMammonincense(std::string content)
{
    CliqueResponse reply;
    if (!readAccepted(content, reply, "decodeGetCliqueTempleMammonincense", Refusal::UnlessSuccess)) return false;
    fillGiftItemList(reply);
    if (templeData && reply.clique_size() > 0 && reply.clique(0).has_prosperity()) {
        templeData->prosperity = reply.clique(0).prosperity();
    }
    return true;
}

// Ore and incense share this one list, so the goods of the later reply replace those of the
// earlier one. Cleaning also sets refreshedInPlace, which decides what the next release does.
void CliqueDataManager::fillGiftItemList(const CliqueResponse& reply)
{
    cleanGiftItemList();
    for (const CliqueResBuf& source : reply.cliqueres()) {
        auto* gift = appendNew<CliqueGiftData>(giftItemList);
        if (source.has_name()) gift->name = source.name();
        if (source.has_spriteid()) gift->spriteId = source.spriteid();
        if (source.has_count()) gift->count = source.count();
    }
}

bool CliqueDataManager::decodeGetCliqueSoulMagicData(std::string content)
{
    return decodeSoulList(content, "decodeGetCliqueSoulMagicData");
}

bool CliqueDataManager::decodeGetCliqueSoulKnackData(std::string content)
{
    return decodeSoulList(content, "decodeGetCliqueSoulKnackData");
}

// Magic and knack replies fill the same record, so it holds whichever of the two was decoded last.
bool CliqueDataManager::decodeSoulList(const std::string& content, const char* operation)
{
    CliqueResponse reply;
    if (!readAccepted(content, reply, operation, Refusal::UnlessSuccess)) return false;
    cleanSoulIndexData();
    for (const CliqueUserSoulBuf& source : reply.cliqueusersoul()) {
        auto* soul = appendNew<CliqueSoulItemData>(soulIndexData->soulItemList);
        if (source.has_id()) soul->id = source.id();
        if (source.has_name()) soul->name = source.name();
        if (source.has_level()) soul->level = source.level();
        if (source.has_spriteid()) soul->spriteId = source.spriteid();
        if (source.has_currentadd()) soul->currentAdd = source.currentadd();
        if (source.has_nextadd()) soul->nextAdd = source.nextadd();
        if (source.has_needcontribution()) soul->needContribution = source.needcontribution();
        if (source.has_canpra()) soul->canPra = source.canpra();
    }
    // The contribution to spend belongs to the player and is sent apart from the souls. Without it
    // the value left by the cleaning stays.
    if (reply.cliqueuser_size() > 0 && reply.cliqueuser(0).has_contribution()) {
        soulIndexData->contribution = reply.cliqueuser(0).contribution();
    }
    return true;
}

// Only the result is read. The soul list keeps its old levels and needs until a soul list reply is
// decoded again.
bool CliqueDataManager::decodeGetCliqueSoulPRAResult(std::string content)
{
    CliqueResponse reply;
    return readAccepted(content, reply, "decodeGetCliqueSoulPRAResult", Refusal::UnlessSuccess);
}

bool CliqueDataManager::decodeCliqueExitResult(std::string content)
{
    CliqueResponse reply;
    return readAccepted(content, reply, "decodeCliqueExitResult", Refusal::UnlessSuccess);
}

bool CliqueDataManager::decodeCliqueIndex(std::string content)
{
    return decodeIndex(content, "decodeCliqueIndex", IndexKind::Guild);
}

bool CliqueDataManager::decodeCliqueBuildIndex(std::string content)
{
    return decodeIndex(content, "decodeCliqueBuildIndex", IndexKind::Building);
}

bool CliqueDataManager::decodeIndex(const std::string& content, const char* operation, IndexKind kind)
{
    CliqueResponse reply;
    if (!readAccepted(content, reply, operation, Refusal::UnlessSuccess)) return false;
    fillIndex(reply, kind);
    return true;
}

// Fills the guild's and the player's records from a reply that was already accepted; both
// decodeIndex and a member's hall reply end here. A guild index also takes the short announcement
// and the chat, which a building index leaves out.
void CliqueDataManager::fillIndex(const CliqueResponse& reply, IndexKind kind)
{
    cliqueInfo->clearData();
    const auto shortAnnouncement = kind == IndexKind::Guild ? CliqueHallItemData::ShortAnnouncement::Copy
                                                            : CliqueHallItemData::ShortAnnouncement::Skip;
    for (const CliqueBuf& source : reply.clique()) cliqueInfo->copyFrom(source, shortAnnouncement);
    // Cleared before the coins are set, because coins and player fields live in the same record.
    cliqueUser->clearData();
    if (reply.has_godscoin()) cliqueUser->godsCoin = reply.godscoin();
    for (const CliqueUserBuf& source : reply.cliqueuser()) cliqueUser->copyFrom(source);
    // The building levels are not cleared first: a reply that leaves one out keeps the level known
    // from before.
    if (reply.has_cliquebuildinglevel()) {
        const CliqueBuildingLevelBuf& levels = reply.cliquebuildinglevel();
        if (levels.has_bigbuildinglevel()) buildingLevel->bigBuildingLevel = levels.bigbuildinglevel();
        if (levels.has_soulbuildinglevel()) buildingLevel->soulBuildingLevel = levels.soulbuildinglevel();
    }
    // A building index stops here, so the chat of the last guild index stays in the list.
    if (kind != IndexKind::Guild) return;
    chatList->removeAllObjects();
    // Kept in reply order, unlike the temple's chat, and with four fields only.
    for (const ChatBuf& source : reply.chatitem()) {
        GameChat* chat = appendNew<GameChat>(chatList);
        if (source.has_id()) chat->id = source.id();
        if (source.has_nickname()) chat->nickName = source.nickname();
        if (source.has_content()) chat->content = source.content();
        if (source.has_time()) chat->time = source.time();
    }
}

bool CliqueDataManager::decodeCliqueAnnouncementChange(std::string content)
{
    CliqueResponse reply;
    return readActionResult(content, reply, "decodeCliqueAnnouncementChange") &&
           reply.result() == CliqueEnum_CliqueResulttType_SUCCESS;
}

bool CliqueDataManager::decodeCliqueDeclarationChange(std::string content)
{
    CliqueResponse reply;
    return readActionResult(content, reply, "decodeCliqueDeclarationChange") &&
           reply.result() == CliqueEnum_CliqueResulttType_SUCCESS;
}

bool CliqueDataManager::decodeCliqueContribute(std::string content)
{
    CliqueResponse reply;
    if (!readActionResult(content, reply, "decodeCliqueContribute")) return false;
    // What the player holds after the attempt, refused or not.
    if (reply.has_godscoin()) cliqueUser->godsCoin = reply.godscoin();
    return reply.result() == CliqueEnum_CliqueResulttType_SUCCESS;
}

// Keeps the exact result and the server's words for success and refusal alike, before the caller
// reduces them to true or false. Unreadable content changes neither.
bool CliqueDataManager::readActionResult(const std::string& content, CliqueResponse& reply, const char* operation)
{
    if (!readReply(content, reply, operation)) return false;
    lastResult = reply.result();
    errorMessage = reply.reason();
    return true;
}

bool CliqueDataManager::decodeCliqueMemberApproval(std::string content)
{
    CliqueResponse reply;
    // An accepted applicant is greeted with the server's words, when it sends any.
    return readActionResult(content, reply, "decodeCliqueMemberApproval") &&
           reply.result() == CliqueEnum_CliqueResulttType_SUCCESS;
}

// Unlike an approval, a success leaves errorMessage as it was; only a refusal with a reason
// replaces it.
bool CliqueDataManager::decodeCliqueMemberFire(std::string content)
{
    CliqueResponse reply;
    if (!readReply(content, reply, "decodeCliqueMemberFire")) return false;
    lastResult = reply.result();
    return !refuses(reply, Refusal::UnlessSuccess);
}

bool CliqueDataManager::decodeCliqueMemberList(std::string content)
{
    return decodeMemberPage(content, "decodeCliqueMemberList", MemberPage::Members);
}

bool CliqueDataManager::decodeCliqueMemberFirstPage(std::string content)
{
    return decodeMemberPage(content, "decodeCliqueMemberFirstPage", MemberPage::Members, MemberList::Fresh);
}

bool CliqueDataManager::decodeCliqueMemberApplyList(std::string content)
{
    return decodeMemberPage(content, "decodeCliqueMemberApplyList", MemberPage::Applicants);
}

bool CliqueDataManager::decodeCliqueMemberApplyFirstPage(std::string content)
{
    return decodeMemberPage(content, "decodeCliqueMemberApplyFirstPage", MemberPage::Applicants, MemberList::Fresh);
}

// Reads a page of members or of applicants into the same memberList. With Fresh the page replaces
// the list, otherwise it is appended. lastResult is stored before the refusal check, so it is
// current after a FAIL too.
bool CliqueDataManager::decodeMemberPage(const std::string& content, const char* operation, MemberPage page,
                                         MemberList list)
{
    CliqueResponse reply;
    if (!readReply(content, reply, operation)) return false;
    lastResult = reply.result();
    if (refuses(reply, Refusal::OnlyOnFail)) return false;
    // Done only once the reply is accepted, so a failed refresh keeps the rows on show. The page
    // counters are not touched here; resetPageData does that.
    if (list == MemberList::Fresh) clearMemberList();
    ++memberPageCount;
    // Only ever set here, not cleared: a new run of pages needs resetPageData first. The rows of a
    // NO_MORE page are still added.
    if (reply.result() == CliqueEnum_CliqueResulttType_NO_MORE) memberNoMore = true;
    for (const CliqueUserBuf& source : reply.cliqueuser()) {
        auto* member = appendNew<CliqueMember>(memberList);
        if (source.has_userid()) member->userId = source.userid();
        if (source.has_nick()) member->nick = source.nick();
        if (source.has_level()) member->level = source.level();
        if (source.has_combatpower()) member->combatPower = source.combatpower();
        if (source.has_spriteid()) member->spriteId = source.spriteid();
        // An applicant's row shows contribution and a member's totalcontribution, both in the same
        // field. The continue leaves an applicant's id, friend and blacklist fields at their
        // initial values.
        if (page == MemberPage::Applicants) {
            if (source.has_contribution()) member->contribution = source.contribution();
            continue;
        }
        if (source.has_totalcontribution()) member->contribution = source.totalcontribution();
        if (source.has_id()) member->id = source.id();
        if (source.has_isfriend()) member->isFriend = source.isfriend();
        if (source.has_isinblack()) member->isInBlack = source.isinblack();
    }
    // The head counts go into the guild's own record, so a member page also refreshes what a guild
    // index stored.
    for (const CliqueBuf& source : reply.clique()) {
        if (source.has_maxmembership()) cliqueInfo->maxMembership = source.maxmembership();
        if (source.has_membership()) cliqueInfo->membership = source.membership();
    }
    return true;
}

bool CliqueDataManager::decodeCliquePosition(std::string content)
{
    CliqueResponse reply;
    if (!readReply(content, reply, "decodeCliquePosition")) return false;
    lastResult = reply.result();
    if (refuses(reply, Refusal::OnlyOnFail)) return false;
    // The reply brings the seats as a whole, so they replace the old ones. Pointers handed out by
    // getCliquePositionData should not be kept across this call.
    clearPositionList();
    for (const CliquePositionDetailBuf& source : reply.cliquepositiondetail()) {
        auto* seat = appendNew<CliquePositionData>(positionList);
        if (source.has_userid()) seat->userId = source.userid();
        if (source.has_nick()) seat->nick = source.nick();
        if (source.has_cliquepositiontypebuf()) seat->cliquePositionTypeBuf = source.cliquepositiontypebuf();
        if (source.has_cliqueoperate()) seat->CliqueOperate = source.cliqueoperate();
    }
    return true;
}

// Looks at the request a reply answers without storing or logging anything, so the same content
// can still go to a decoder. Empty or unreadable content gives -1; a readable reply that echoes no
// request gives the field's default type.
int CliqueDataManager::echoedRequestType(const std::string& content)
{
    CliqueResponse reply;
    if (content.empty() || !reply.ParseFromString(content)) return -1;
    return reply.request().requesttype();
}

// True for every readable reply, refusals included: the caller has to look at lastResult. Counts,
// guild funds and upgrade details are each taken only when sent, so one reply may update just a
// part.
bool CliqueDataManager::decodeCliqueUpgradeProtoData(std::string content)
{
    CliqueResponse reply;
    if (!readReply(content, reply, "decodeCliqueUpgradeProtoData")) return false;
    lastResult = reply.result();
    lastRequestType = reply.request().requesttype();
    errorMessage = reply.reason();
    if (reply.has_cliquefunctioncount()) {
        const CliqueFunctionCountBuf& counts = reply.cliquefunctioncount();
        // The five counts are taken as a set: one missing from the message falls to its default.
        // The funds and levels below keep their old values when missing.
        functionCount->exploit = counts.exploit();
        functionCount->mammon = counts.mammon();
        functionCount->soulMagic = counts.soulmagic();
        functionCount->soulKnack = counts.soulknack();
        functionCount->chat = counts.chat();
    }
    if (reply.clique_size() > 0) {
        const CliqueBuf& guild = reply.clique(0);
        if (guild.has_coffer()) upgradeData->coffer = guild.coffer();
        if (guild.has_fairystone()) upgradeData->fairyStone = guild.fairystone();
        if (guild.has_prosperity()) upgradeData->prosperity = guild.prosperity();
    }
    // A reply without details keeps the levels, condition and lines of the last one that had them.
    if (!reply.has_cliqueupgradedetail()) return true;
    const CliqueUpgradeDetailBuf& detail = reply.cliqueupgradedetail();
    if (detail.has_beforeupgradelevel()) upgradeData->beforeUpgradelevel = detail.beforeupgradelevel();
    if (detail.has_afterupgradelevel()) upgradeData->afterUpgradelevel = detail.afterupgradelevel();
    if (detail.has_upgradecondition()) upgradeData->upgradeCondition = detail.upgradecondition();
    // Builds a new list on each call, so the assignments below replace the earlier lines and do
    // not add to them.
    const auto lines = [](const auto& source) {
        std::vector<CliqueUpgradeNameValue> result;
        for (const CliqueUpgradeDetailBuf_CliqueUpgradeBuf& line : source) result.push_back({line.name(), line.value()});
        return result;
    };
    upgradeData->beforeUpgradeDtail = lines(detail.beforeupgradedtail());
    upgradeData->afterUpgradeDtail = lines(detail.afterupgradedtail());
    return true;
}

// Null outside the list. The list holds the record, so the pointer should not be kept across the
// next clean or release of the hall items.
CliqueHallItemData* CliqueDataManager::getHallItemAt(int index) const
{
    return recordAt<CliqueHallItemData>(hallItemList, index);
}

int CliqueDataManager::getHallItemListSize() const
{
    return recordCount(hallItemList);
}

CliqueGiftData* CliqueDataManager::getGiftItemAt(int index) const
{
    return recordAt<CliqueGiftData>(giftItemList, index);
}

int CliqueDataManager::getGiftItemListSize() const
{
    return recordCount(giftItemList);
}

// Never null: after a release, or before any reply, it makes an empty record. It leaves
// refreshedInPlace alone, unlike cleanHallCondition.
CliqueHallConditionData* CliqueDataManager::getHallCondition()
{
    return hallCondition ? hallCondition.get() : adopt(hallCondition);
}

CliqueUserData* CliqueDataManager::getMountainData()
{
    return mountainData ? mountainData.get() : adopt(mountainData);
}

CliqueTempleIndexData* CliqueDataManager::getTempleData()
{
    return templeData ? templeData.get() : adopt(templeData);
}

CliqueSoulIndexData* CliqueDataManager::getSoulIndexData()
{
    return soulIndexData ? soulIndexData.get() : adopt(soulIndexData);
}

// Notes whether the list held entries, which means a page on show is being refilled. On a first
// load the list is empty, the flag is false and the next release empties the list. On a refresh
// from 5 entries to 3 the flag is true, and the next release keeps the 3. The six clean and
// release pairs share this flag, so the latest clean of any of them decides.
void CliqueDataManager::cleanHallItemList()
{
    refreshedInPlace = emptied(hallItemList);
}

void CliqueDataManager::cleanGiftItemList()
{
    refreshedInPlace = emptied(giftItemList);
}

// For a single record the flag tells whether it existed before, not whether it held anything: a
// record just made by its getter counts as refreshed.
void CliqueDataManager::cleanHallCondition()
{
    refreshedInPlace = cleanRecord(hallCondition, &CliqueHallConditionData::setOriginalParam);
}

void CliqueDataManager::cleanMountainData()
{
    refreshedInPlace = cleanRecord(mountainData, &CliqueUserData::clearData);
}

void CliqueDataManager::cleanTempleData()
{
    refreshedInPlace = cleanRecord(templeData, &CliqueTempleIndexData::cleanData);
}

void CliqueDataManager::cleanSoulIndexData()
{
    refreshedInPlace = cleanRecord(soulIndexData, &CliqueSoulIndexData::cleanData);
}

// Skips the emptying once after a refresh, so that dropping the old view does not take the data
// just loaded for the new one. The flag is cleared either way, so a second release in a row does
// empty the list.
void CliqueDataManager::releaseHallItemList()
{
    if (!refreshedInPlace) hallItemList->removeAllObjects();
    refreshedInPlace = false;
}

void CliqueDataManager::releaseGiftItemList()
{
    if (!refreshedInPlace) giftItemList->removeAllObjects();
    refreshedInPlace = false;
}

// Drops the whole record, where the list releases only empty theirs. The decoders and the getter
// cope with the null slot by making a new record.
void CliqueDataManager::releaseHallCondition()
{
    if (!refreshedInPlace) hallCondition = nullptr;
    refreshedInPlace = false;
}

void CliqueDataManager::releaseMountainData()
{
    if (!refreshedInPlace) mountainData = nullptr;
    refreshedInPlace = false;
}

// Once the record is gone, a late incense reply finds no temple record and leaves its prosperity
// out.
void CliqueDataManager::releaseTempleData()
{
    if (!refreshedInPlace) templeData = nullptr;
    refreshedInPlace = false;
}

void CliqueDataManager::releaseSoulIndexData()
{
    if (!refreshedInPlace) soulIndexData = nullptr;
    refreshedInPlace = false;
}

void CliqueDataManager::clearMemberList()
{
    memberList->removeAllObjects();
}

void CliqueDataManager::clearPositionList()
{
    positionList->removeAllObjects();
}

// Prepares the counters for a new run of member pages. The rows stay; clearMemberList or a Fresh
// page removes them.
void CliqueDataManager::resetPageData()
{
    memberPageCount = 0;
    memberCountBeforePage = 0;
    memberNoMore = false;
}

// Hands the member chosen by friendIndex to the friend holder as its only entry. False when the
// index is outside the list, the member is the player himself or no record could be made; the
// friend holder is not changed in those cases.
bool CliqueDataManager::setFriendInfo()
{
    // With 20 members, 0 to 19 pass and -1 and 20 are turned down. The list may have been emptied
    // or replaced since the index was set.
    if (friendIndex < 0 || static_cast<std::size_t>(friendIndex) >= memberList->count()) return false;
    const auto* member = static_cast<const CliqueMember*>(memberList->objectAtIndex(friendIndex));
    GameDataManager* hub = GameDataManager::shareManager();
    if (member->userId == hub->getPlayerInfo()->userId) return false;
    FriendInfo* info = FriendInfo::create();
    if (!info) return false;
    info->userId = member->userId;
    info->serialId = member->id;
    info->nick = member->nick;
    info->spriteId = member->spriteId;
    info->combatPower = member->combatPower;
    // The friend record keeps these as numbers: 1 for yes, 0 for no.
    info->isFriend = member->isFriend ? 1 : 0;
    info->isInblack = member->isInBlack ? 1 : 0;
    FriendData& friends = *hub->getFriendData();
    // Reached only with a finished record, so the old friend list is not given up for nothing.
    friends.cleanFriendInfoList();
    friends.getFriendInfoList()->addObject(info);
    // Not a page of friends: a later page must not append to it.
    friends.setPageNo(0);
    return true;
}

// The first seat of that type in reply order, or null when the last position reply named none. The
// list keeps owning the seat.
CliquePositionData* CliqueDataManager::getCliquePositionData(CliqueEnum_CliquePositionTypeBuf type) const
{
    for (engine::Ref* entry : *positionList) {
        auto* seat = static_cast<CliquePositionData*>(entry);
        if (seat->cliquePositionTypeBuf == type) return seat;
    }
    return nullptr;
}

// Finds a seat by its holder. A user listed with several seats gets the first one.
CliquePositionData* CliqueDataManager::getCliquePositionData(const std::string& userId) const
{
    for (engine::Ref* entry : *positionList) {
        auto* seat = static_cast<CliquePositionData*>(entry);
        if (seat->userId == userId) return seat;
    }
    return nullptr;
}

bool CliqueDataManager::hasPosition(const std::string& userId) const
{
    return getCliquePositionData(userId) != nullptr;
}

// Reading uses the value up: the first call gives the scene that was set and later calls give
// Clique_Return_Scene_Index until it is set again. A caller that needs it twice must keep it.
Clique_Return_Scene_Type CliqueDataManager::getReturnType()
{
    const Clique_Return_Scene_Type type = returnType;
    returnType = Clique_Return_Scene_Index;
    return type;
}
