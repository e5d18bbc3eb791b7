// The hub's decoders of the login side: the login service, role creation, the pre-login version
// check and the announcement lists.

#include "Data/GameDataManager.h"

#include "AppShell/DataInfoFile.h"
#include "Data/AnnounceInfo.h"
#include "Data/CareerSelect.h"
#include "Data/LoginInfo.h"
#include "Data/PreLoginData.h"
#include "Data/ServiceReply.h"
#include "Data/UserInfo.h"

#include "engine/base/Array.h"
#include "engine/io/KeyValueStorage.h"

#include "AnnouncementService.pb.h"
#include "HeroService.pb.h"
#include "LoginService.pb.h"
#include "PreLoginService.pb.h"
#include "SelectCareerService.pb.h"

namespace {

// Shared by the login, invite code and binding decoders, so this line alone does not show which
// reply failed.
constexpr const char* kLoginUnreadable = "[GameDataManager] decode LoginResponse  fail!";
constexpr const char* kAnnouncementUnreadable = "[GameDataManager] decode Annoucement list fail!";

// Tells whether a reply lets the player in. Two results count, plain success and the lucky draw
// login. The has_result test is needed because protobuf returns the field's default value when it
// is unset, which could be mistaken for an answer.
bool answersLoggedIn(const LoginResponse& reply)
{
    return reply.has_result() && (reply.result() == LoginEnum_LoginResulttType_SUCCESS ||
                                  reply.result() == LoginEnum_LoginResulttType_LOGIN_LUCK_DRAW);
}

} // namespace

// Fills loginInfo from any readable reply, and playerInfo only when the reply lets the player in.
// True means that the reply was read, not that the login succeeded: a refused login also returns
// true, and the caller has to look at loginInfo->result.
bool GameDataManager::decodeLoginProtoData(std::string content)
{
    LoginResponse reply;
    if (!parseServiceReply(content, reply, "[GameDataManager] decodeLoginProtoData date = NULL", kLoginUnreadable)) {
        return false;
    }
    // Runs only after a successful parse, so an unreadable reply leaves the previous login data as
    // it was. It must also come before the fields and zones are filled in below.
    cleanLoginInfoData();
    if (reply.has_result()) {
        loginInfo->result = reply.result();
        // Kept for the rest of the process: the zone-list replies that follow the login come
        // through here with SUCCESS and must not cancel the lottery before Enter.
        if (reply.result() == LoginEnum_LoginResulttType_LOGIN_LUCK_DRAW) loginInfo->isLuckDraw = true;
    }
    // Fields missing from the reply are skipped. The reason, token and user id were just cleared
    // and so stay empty, while csQQ, the platform fields and the account keep their earlier
    // values.
    if (reply.has_csqq()) loginInfo->csQQ = reply.csqq();
    if (reply.has_resultreason()) loginInfo->reason = reply.resultreason();
    if (reply.has_token()) loginInfo->token = reply.token();
    if (reply.has_userid()) loginInfo->userId = reply.userid();
    if (reply.has_platformid()) loginInfo->platformId = reply.platformid();
    if (reply.has_platformtoken()) loginInfo->platformToken = reply.platformtoken();
    if (reply.has_account()) loginInfo->account = reply.account();
    // Replaces the whole list of suggested names, but only when the reply brings some; otherwise
    // the earlier ones remain.
    if (reply.randomnick_size() > 0) loginInfo->randomNick.assign(reply.randomnick().begin(), reply.randomnick().end());

    // Appends without clearing, which is why the clean-up above matters: a login with three zones
    // followed by a zone list of the same three leaves three entries, not six.
    const auto appendZones = [this](google::protobuf::RepeatedPtrField<ZoneCfgBuf>& sources, engine::Array* zones) {
        for (ZoneCfgBuf& source : sources) {
            Zone* zone = Zone::create();
            // A zone that could not be created is skipped, and the rest of the list is still read.
            if (!zone) continue;
            decodeZone(source, zone);
            zones->addObject(zone);
        }
    };
    appendZones(*reply.mutable_allzone(), loginInfo->allZone);
    appendZones(*reply.mutable_lastzone(), loginInfo->lastZone);

    if (answersLoggedIn(reply)) {
        // Token and user id are copied only as a pair, so playerInfo never gets a new token next
        // to an old id from this step.
        if (reply.has_token() && reply.has_userid()) {
            playerInfo->token = reply.token();
            playerInfo->userId = reply.userid();
        }
        // Comes after the pair above, so a user id inside the role replaces the one just stored.
        if (reply.has_role()) updateUserInfo(reply.role());
    }
    return true;
}

// Expects a freshly created zone. Statuses are appended, so filling the same zone twice from a
// source with statuses 1 and 2 would leave 1, 2, 1, 2.
void GameDataManager::decodeZone(ZoneCfgBuf& source, Zone* zone)
{
    if (source.has_zoneid()) zone->zoneId = source.zoneid();
    if (source.has_zonename()) zone->zoneName = source.zonename();
    for (int status : source.status()) zone->status.push_back(status);
}

// Merges a role into the shared player data field by field. Fields the reply does not carry keep
// their value: a role holding only level 12 changes the level and leaves name, coupon and the
// others alone. An explicit zero or empty string counts as sent and is stored. Both the login and
// the career selection come through here.
void GameDataManager::updateUserInfo(const RoleBuf& role)
{
    UserInfo& player = *playerInfo;
    if (role.has_isbindedaccount()) player.isBindedAccount = role.isbindedaccount();
    if (role.has_loginaccount()) player.account = role.loginaccount();
    if (role.has_careername()) player.careerName = role.careername();
    if (role.has_careertype()) player.careerType = role.careertype();
    if (role.has_coupon()) player.coupon = role.coupon();
    if (role.has_exp()) player.exp = role.exp();
    if (role.has_maxpower()) player.maxPower = role.maxpower();
    if (role.has_name()) player.name = role.name();
    if (role.has_power()) player.power = role.power();
    if (role.has_reputation()) player.reputation = role.reputation();
    if (role.has_shenbi()) player.shenbi = role.shenbi();
    if (role.has_upgradeexp()) player.upgradeExp = role.upgradeexp();
    if (role.has_userid()) player.userId = role.userid();
    if (role.has_spriteid()) player.spriteId = role.spriteid();
    if (role.has_headspriteid()) player.headSpriteId = role.headspriteid();
    if (role.has_highlightspriteid()) player.highLightSpriteId = role.highlightspriteid();
    if (role.has_level()) player.level = role.level();
    if (role.has_zoneid()) player.zoneId = role.zoneid();
    if (role.has_zonename()) player.zoneName = role.zonename();
    if (role.has_signature()) player.signature = role.signature();
    if (role.has_numid()) player.numId = role.numid();
    if (role.has_viplevel()) player.vipLevel = role.viplevel();
    if (role.has_totalcombatpower()) player.totalCombatPower = role.totalcombatpower();
    if (role.has_verified()) player.verified = role.verified();
}

// Unlike the login decoder it does not clean loginInfo first, so the token, user id and zone lists
// survive an invite code check. The outcome goes to the same result and reason fields that the
// login uses.
bool GameDataManager::decodeInviteCodeProtoData(std::string content)
{
    LoginResponse reply;
    if (!parseServiceReply(content, reply, "[GameDataManager] decodeInviteCodeProtoData = NULL", kLoginUnreadable)) {
        return false;
    }
    if (reply.has_result()) loginInfo->result = reply.result();
    if (reply.has_resultreason()) loginInfo->reason = reply.resultreason();
    // Only plain success marks the player as verified. Another result does not take the mark away
    // here.
    if (reply.has_result() && reply.result() == LoginEnum_LoginResulttType_SUCCESS) playerInfo->verified = true;
    return true;
}

bool GameDataManager::decodeSelectCareerProtoData(std::string content)
{
    SelectCareerResponse reply;
    if (!parseServiceReply(content, reply, "[GameDataManager] decodeSelectCareerProtoData date = NULL",
                           "[GameDataManager] decode Login PlayerModel fail!")) {
        return false;
    }
    // Result and reason are stored for a refusal too, and the method still returns true, so
    // callers read the outcome from careerSelect.
    if (reply.has_result()) careerSelect->result = reply.result();
    if (reply.has_resultreason()) careerSelect->reason = reply.resultreason();
    // The role is merged only on success, so a refused selection can't alter the player data.
    if (reply.has_result() && reply.result() == SelectCareerEnum_SelectCareerResulttType_SUCCESS && reply.has_role()) {
        updateUserInfo(reply.role());
    }
    return true;
}

// Gives the outcome to the caller through the reference and leaves loginInfo->result alone. The
// reference keeps its value when the reply has no result. The reason is assigned without a
// presence test, so a reply without one replaces the older text with the field's default.
bool GameDataManager::decodeBindingData(std::string content, LoginEnum_LoginResulttType& result)
{
    LoginResponse reply;
    if (!parseServiceReply(content, reply, "[GameDataManager] decodeLoginProtoData date = NULL", kLoginUnreadable)) {
        return false;
    }
    if (reply.has_result()) result = reply.result();
    // The binding reply words its outcome in `reason`, not in `resultReason`.
    loginInfo->reason = reply.reason();
    return true;
}

// Empties only what a new login reply must not inherit. The lucky draw flag, account, platform
// fields and suggested names stay, and so do the token and user id already copied to playerInfo.
void GameDataManager::cleanLoginInfoData()
{
    loginInfo->reason.clear();
    loginInfo->userId.clear();
    loginInfo->token.clear();
    loginInfo->allZone->removeAllObjects();
    loginInfo->lastZone->removeAllObjects();
}

bool GameDataManager::decodePreLoginProtoData(std::string content)
{
    PreLoginResponse reply;
    if (!parseServiceReply(content, reply, "[GameDataManager] decodePreLoginProtoData = NULL",
                           "[GameDataManager] decode PreLoginResponse  fail!")) {
        return false;
    }
    if (reply.has_resulttype()) preLoginData->result = reply.resulttype();
    if (reply.has_reason()) preLoginData->reason = reply.reason();
    // The version record is updated in place, so a field missing from this reply keeps what an
    // earlier reply put there.
    if (reply.has_versioncontrol()) {
        const VersionControlBuf& source = reply.versioncontrol();
        VersionControl& version = *preLoginData->versionControl;
        if (source.has_currentversionid()) version.currentVersionId = source.currentversionid();
        if (source.has_currentversionname()) version.currentVersionName = source.currentversionname();
        if (source.has_upgradetype()) version.upgradeType = source.upgradetype();
        if (source.has_targetversionid()) version.targetVersionId = source.targetversionid();
        if (source.has_targetversionname()) version.targetVersionName = source.targetversionname();
        if (source.has_downloadaddress()) version.downloadAddress = source.downloadaddress();
    }
    if (reply.has_minpackbuf()) {
        // Stored as sent; the host that downloads a pack is the one to judge its address and contents.
        const MinPackBuf& packs = reply.minpackbuf();
        // Each address is updated only when sent, so a reply naming just one pack leaves the other
        // entry as it was.
        if (packs.has_soundpackaddress()) dataInfo->updateResInfoItem("sound_donwload_url", packs.soundpackaddress());
        if (packs.has_sourcepackaddress()) {
            dataInfo->updateResInfoItem("level_res_download_url", packs.sourcepackaddress());
        }
        // One flush after both updates; it runs even when the block carries neither address.
        engine::KeyValueStorage::instance().flush();
    }
    return true;
}

// Reads announcements from one of two services: isLogin selects the pre-login reply, otherwise the
// announcement service's own. The two message types are not interchangeable, so the flag must
// match the request that was sent.
bool GameDataManager::decodeAnnoucementProtoData(std::string content, bool isLogin)
{
    static constexpr const char* kEmpty = "[GameDataManager] decodeAnnoucementProtoData date = NULL";
    // Cleans the old list before adding, so a valid reply without announcements leaves none
    // behind. Both branches call it only after their checks, so a rejected reply does not disturb
    // the current list.
    const auto replaceList = [this](const google::protobuf::RepeatedPtrField<AnnouncementBuf>& sources) {
        announceInfo->cleanAnnounceList();
        for (const AnnouncementBuf& source : sources) {
            Announce* announce = Announce::create();
            if (!announce) continue;
            decodeAnnounceBuf(source, announce);
            announceInfo->announceList->addObject(announce);
        }
    };

    if (isLogin) {
        PreLoginResponse reply;
        if (!parseServiceReply(content, reply, kEmpty, kAnnouncementUnreadable)) return false;
        // Stored before the request type is checked, so even a reply that is then turned down
        // updates this result.
        if (reply.has_resulttype()) announceInfo->loginAnnouncementResult = reply.resulttype();
        // The version check answers through the same service; its reply carries no list.
        if (reply.request().requesttype() != PreLoginEnum_PreLoginRequestType_GetAnnouncement) return false;
        if (reply.has_reason()) announceInfo->reason = reply.reason();
        replaceList(reply.announcementbuf());
        return true;
    }
    AnnouncementResponse reply;
    if (!parseServiceReply(content, reply, kEmpty, kAnnouncementUnreadable)) return false;
    // Each branch has its own result field, but the reason and the list are shared, so the latest
    // accepted reply decides both.
    if (reply.has_resulttype()) announceInfo->announcementResult = reply.resulttype();
    if (reply.has_reason()) announceInfo->reason = reply.reason();
    replaceList(reply.announcementbuf());
    return true;
}

// Copies the fields that were sent onto a new announcement; the others keep what create gave them.
void GameDataManager::decodeAnnounceBuf(const AnnouncementBuf& source, Announce* announce)
{
    if (source.has_id()) announce->id = source.id();
    if (source.has_imgurl()) announce->imgUrl = source.imgurl();
    if (source.has_title()) announce->title = source.title();
    if (source.has_content()) announce->content = source.content();
    if (source.has_isread()) announce->isRead = source.isread();
    // The nested jump block is flattened into two fields, and either may arrive without the other.
    if (source.has_jumpto()) {
        const AnnouncementBuf_Jumpto& jump = source.jumpto();
        if (jump.has_title()) announce->jumpTitle = jump.title();
        if (jump.has_target()) announce->jumpTarget = jump.target();
    }
}
