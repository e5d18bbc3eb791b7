/*
 * Lists the reply decoders as one table, where an entry joins a request command and a printable
 * name to a function taking the reply's raw bytes. Entries reach their decoders through the shared
 * game data manager, apart from the VIP screen, which gets its reply as from a connection, and the
 * battle entry, which builds an object and deletes it. The managers, the shared records and the
 * screen outlive a call, so what one reply leaves in them is there for the next. Verdicts and
 * reasons written to local variables are dropped.
 */
#include "ReplyDecoders.h"

#include "Data/ActivityGiftData.h"
#include "Data/BossDataManager.h"
#include "Data/ChargeActivityDataManager.h"
#include "Data/CliqueDataManager.h"
#include "Data/ClimbTowerDataManager.h"
#include "Data/ConsumeActivityDataManager.h"
#include "Data/CopyDataManager.h"
#include "Data/CustomerSymDataManager.h"
#include "Data/EmBattleDataManager.h"
#include "Data/Equipment.h"
#include "Data/EquipmentData.h"
#include "Data/FirstChargeDataManager.h"
#include "Data/GameBattle.h"
#include "Data/GameDataManager.h"
#include "Data/GiftDataManager.h"
#include "Data/GodHeadData.h"
#include "Data/HeroDrug.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/HeroPartnerEquipIndex.h"
#include "Data/HeroPracticeDataManager.h"
#include "Data/HeroSoulDataList.h"
#include "Data/HeroSoulDataManager.h"
#include "Data/HeroTrain.h"
#include "Data/MatchData.h"
#include "Data/MaterialData.h"
#include "Data/MessageData.h"
#include "Data/PlatformData.h"
#include "Data/RealmDataManager.h"
#include "Data/RealmMessage.h"
#include "Data/RushLevelGiftDataManager.h"
#include "Data/SessionData.h"
#include "Data/SynthesisDataManager.h"
#include "Data/TaskDataManager.h"
#include "Data/TreasureBowlData.h"
#include "Scene/GameMall/VIPLayer.h"

#include "ChargeService.pb.h"
#include "EquipmentService.pb.h"
#include "EquipmentSynthetizeService.pb.h"
#include "FriendService.pb.h"
#include "LoginService.pb.h"
#include "ShopService.pb.h"
#include "chatService.pb.h"
#include "responseheader.pb.h"
#include "storeService.pb.h"

#include <string>
#include <vector>

namespace {

// The root that the other shortcuts go through. It asks shareManager() on every call and keeps no
// pointer, so no manager is fetched before an entry is used. Its result is used without a null
// check, and so are the managers fetched from it: each getter has to return a live object.
GameDataManager* hub() { return GameDataManager::shareManager(); }
// Stands behind entries of seven commands, Hero, HeroPracticeService, HeroDrug, Equipment,
// ShopService, HeroTrain and Store, so the command of an entry does not tell which manager decodes
// it.
HeroPartnerDataManager* partners() { return hub()->getHeroPartnerDataManager(); }
// Every MapService entry ends here. Normal, elite and team maps share this one manager, so a list
// reply for one kind and an index reply for another work on the same object.
CopyDataManager* maps() { return hub()->getCopyDataManager(); }
// The guild entries all come under CliqueService and all decode on this one manager, so a hall,
// temple or member reply may follow any other on the same object.
CliqueDataManager* guild() { return hub()->getCliqueDataManager(); }
// Used for TaskService alone. The item list and the added items are separate entries on this same
// manager, so an add reply can come with or without a list before it.
TaskDataManager* tasks() { return hub()->getTaskDataManager(); }
// Shared by entries of three commands: Hero, GodSoulService and Store. Its card-message entry also
// needs a HeroSoulPartnerIndex to fill, which record() supplies.
HeroSoulDataManager* souls() { return hub()->getHeroSoulDataManager(); }
// Serves the HeroPracticeService entries but one: decodeGetHeroPartnerPracticeList comes under the
// same command and goes to partners().
HeroPracticeDataManager* practice() { return hub()->getHeroPracticeDataManager(); }
// Serves RealmService. Five of its six entries pass the bytes alone;
// decodeGetRealmBeforeselecthelperData also takes the shared RealmSelectHero.
RealmDataManager* realms() { return hub()->getRealmDataManager(); }
// Serves SynthesisService: the list, card list and add replies and the one that reports a reason
// all go to the same manager.
SynthesisDataManager* synthesis() { return hub()->getSynthesisDataManager(); }
// Serves CustomerService. Its check index and check description replies each have a second entry
// whose name ends in Add, decoded on the same manager as the first.
CustomerSymDataManager* service() { return hub()->getCustomerSymDataManager(); }
// Serves the Equipment entries that list and sell, and those of the enhance, inherit and
// synthetize commands. The rest under Equipment go elsewhere: partners() has the hero ones, and
// the hub itself has decodeEquipment.
EquipmentData* equipment() { return hub()->getEquipmentData(); }

// Keeps an engine object for the rest of the process: it is never released, since the engine's
// singletons it would unregister from may be gone when statics are destroyed.
template <class Object>
Object* keptForTheProcess(Object* object)
{
    // The extra reference outlasts other owners letting go, such as an autorelease pool being
    // drained. Null passes through untouched, which lets vipScreenReads() test the result for
    // itself.
    if (object) object->retain();
    return object;
}

// Records some decoders fill in.
template <class Record>
Record* record()
{
    // A static inside a template gives one object per record type, made on the first call for that
    // type. Entries that name the same type share it: decodeGetHeroTrainList and
    // decodeGetHeroTrain both get the one HeroTrain, so whichever runs second starts from what the
    // first left in it. Nothing here resets a record between calls.
    static Record* kept = keptForTheProcess(Record::create());
    return kept;
}

// The VIP screen reads its own reply: it is fed as its connection would feed it, off the stage.
void vipScreenReads(const std::string& content)
{
    // Loaded when the first VIP reply comes and kept for the later ones, so the cost of loading is
    // paid once. A failed load is remembered too: the null stays in the static, and later calls
    // return at once without trying again.
    static VIPLayer* screen = keptForTheProcess(VIPLayerLoader::load());
    if (!screen) return;
    // A new header for each reply, so no field carries over from the one before.
    ResponseHeader header;
    // The command is the only field set; the rest of the header stays at its defaults. The
    // enumerator is written in full because the C() shorthand is defined further down.
    header.set_command(RequestEnum_Command_VipService);
    // The content goes in unparsed, since reading it is the screen's own work. No result is looked
    // at, so a refused reply ends this function just as an accepted one does.
    screen->onExecuteHttpReceiveData(header, content);
}

// Pastes the name onto the prefix of the generated enumerators: C(Login) becomes
// RequestEnum_Command_Login, and a command the protocol does not have fails to compile. As a macro
// it ignores the namespace around it and stays defined to the end of the file. The lambdas'
// lower-case c is a different name and is left alone.
#define C(name) RequestEnum_Command_##name

} // namespace

// Returns the same table on every call, built on the first. The reference holds until statics are
// destroyed at exit, so a caller may keep it. Neither the command nor the name is a key by itself:
// Login heads three entries, and decodeGetRankList stands under both RechargeActivity and
// ConsumeActivityService. The two together tell the entries apart.
const std::vector<ReplyDecoder>& replyDecoders()
{
    // Building the table runs no decoder and fetches no manager, as those calls sit inside the
    // function bodies. The lambdas capture nothing, so what persists between replies is held by
    // the managers and records. Fixed arguments belong to the entry: decodeAnnoucementProtoData is
    // listed with true under PreLoginService and with false under GetAnnouncement, so both values
    // of the flag are used. The battle entry deletes what createBattleByProto() returns at once,
    // and delete accepts a null.
    static const std::vector<ReplyDecoder> table = {
        // Account, login, session and the pre-login road
        {C(Login), "decodeLoginProtoData", [](const std::string& c) { hub()->decodeLoginProtoData(c); }},
        {C(Login), "decodeInviteCodeProtoData", [](const std::string& c) { hub()->decodeInviteCodeProtoData(c); }},
        {C(SelectCareer), "decodeSelectCareerProtoData", [](const std::string& c) { hub()->decodeSelectCareerProtoData(c); }},
        {C(Login), "decodeBindingData", [](const std::string& c) {
             // The start value keeps the variable defined if the decoder gives up on a reply
             // before writing it. Nothing reads it after the call.
             LoginEnum_LoginResulttType result = LoginEnum_LoginResulttType_SUCCESS;
             // Binding shares the Login command with the login and invite-code replies, so the
             // command alone does not say which of the three decoders a reply is meant for.
             hub()->decodeBindingData(c, result);
         }},
        {C(PreLoginService), "decodePreLoginProtoData", [](const std::string& c) { hub()->decodePreLoginProtoData(c); }},
        {C(PreLoginService), "decodeAnnoucementProtoData", [](const std::string& c) { hub()->decodeAnnoucementProtoData(c, true); }},
        {C(GetAnnouncement), "decodeAnnoucementProtoData", [](const std::string& c) { hub()->decodeAnnoucementProtoData(c, false); }},
        {C(PlatformService), "decodePlatformProtoData", [](const std::string& c) { hub()->getPlatformData()->decodePlatformProtoData(c); }},
        {C(SessionService), "decodeSessionProtoData", [](const std::string& c) { hub()->getSessionData()->decodeSessionProtoData(c); }},
        // The hub and the heroes
        {C(Hero), "decodeMainScenePartnerData", [](const std::string& c) { hub()->decodeMainScenePartnerData(c); }},
        {C(Hero), "decodeMainDetailsData", [](const std::string& c) { hub()->decodeMainDetailsData(c); }},
        {C(Hero), "decodeGetHeroPartnerList", [](const std::string& c) { partners()->decodeGetHeroPartnerList(c); }},
        {C(HeroPracticeService), "decodeGetHeroPartnerPracticeList", [](const std::string& c) { partners()->decodeGetHeroPartnerPracticeList(c); }},
        {C(Hero), "decodeHeroPartnerDropOut", [](const std::string& c) { partners()->decodeHeroPartnerDropOut(c); }},
        {C(HeroDrug), "decodeGetHeroPartnerDrugList", [](const std::string& c) { partners()->decodeGetHeroPartnerDrugList(c, record<HeroDrug>()); }},
        {C(Equipment), "decodeGetHeroGetEquitList", [](const std::string& c) { partners()->decodeGetHeroGetEquitList(c); }},
        {C(ShopService), "decodeGetHeroAddEquitList", [](const std::string& c) { partners()->decodeGetHeroAddEquitList(c); }},
        {C(Equipment), "decodeGetHeroToEquit", [](const std::string& c) { partners()->decodeGetHeroToEquit(c); }},
        {C(Equipment), "decodeGetHeroStripEquit", [](const std::string& c) { partners()->decodeGetHeroStripEquit(c); }},
        {C(HeroTrain), "decodeGetHeroTrainList", [](const std::string& c) { partners()->decodeGetHeroTrainList(c, record<HeroTrain>()); }},
        {C(HeroTrain), "decodeGetHeroTrain", [](const std::string& c) {
             // New for each call, so a reason from one reply cannot show up in the next, unlike
             // the HeroTrain passed beside it, which is shared and keeps its contents.
             std::string reason;
             // Works on the same HeroTrain that decodeGetHeroTrainList is given. After a list
             // reply the decoder finds the record as that reply left it, and when run first it
             // finds it as create() made it, so it has to accept both states.
             partners()->decodeGetHeroTrain(c, record<HeroTrain>(), reason);
         }},
        {C(Store), "decodeGetHeroGetEquitIndex", [](const std::string& c) { partners()->decodeGetHeroGetEquitIndex(c, record<HeroPartnerEquipIndex>()); }},
        {C(Hero), "decodeGetHeroPartnerIndex", [](const std::string& c) { partners()->decodeGetHeroPartnerIndex(c); }},
        {C(HeroDrug), "decodeGetHeroDrugUse", [](const std::string& c) {
             // Empty at the start, so text found in it after the call can only come from this
             // reply.
             std::string reason;
             // Set to zero so that the decoder does not meet an indeterminate int, even if it
             // reads the number before writing it.
             int value = 0;
             // Unlike the drug list entry under the same command, this one is given no shared
             // HeroDrug: its extra arguments are a text and a number, both local, so calls do not
             // affect each other through them.
             partners()->decodeGetHeroDrugUse(c, reason, value);
         }},
        {C(ShopService), "decodeGetBuyEquipmentResult", [](const std::string& c) { partners()->decodeGetBuyEquipmentResult(c); }},
        {C(HeroInheritService), "decodeHeroInheritanceProtoData", [](const std::string& c) { hub()->decodeHeroInheritanceProtoData(c); }},
        {C(Hero), "decodeHeroSoulDataList", [](const std::string& c) { souls()->decodeHeroSoulDataList(c); }},
        {C(Hero), "decodeHeroAddHero", [](const std::string& c) { souls()->decodeHeroAddHero(c); }},
        {C(Hero), "decodeHeroGetHeroDataList", [](const std::string& c) { souls()->decodeHeroGetHeroDataList(c); }},
        {C(GodSoulService), "decodeHeroGetSoulDataList", [](const std::string& c) { souls()->decodeHeroGetSoulDataList(c); }},
        {C(GodSoulService), "decodeHeroGetOneSoulData", [](const std::string& c) { souls()->decodeHeroGetOneSoulData(c); }},
        {C(GodSoulService), "decodeHeroGetTenSoulData", [](const std::string& c) { souls()->decodeHeroGetTenSoulData(c); }},
        {C(Hero), "decodeHeroGetHeroCardMessage", [](const std::string& c) { souls()->decodeHeroGetHeroCardMessage(c, record<HeroSoulPartnerIndex>()); }},
        {C(Store), "decodeHeroCallHeroData", [](const std::string& c) { souls()->decodeHeroCallHeroData(c); }},
        {C(HeroPracticeService), "decodeGetHeroPracticeIndexList", [](const std::string& c) { practice()->decodeGetHeroPracticeIndexList(c); }},
        {C(HeroPracticeService), "decodeGetHeroPracticeCleanTime", [](const std::string& c) { practice()->decodeGetHeroPracticeCleanTime(c); }},
        {C(HeroPracticeService), "decodeGetHeroPracticeUnLock", [](const std::string& c) { practice()->decodeGetHeroPracticeUnLock(c); }},
        {C(HeroPracticeService), "decodeGetHeroPracticeCleanTimeResult", [](const std::string& c) { practice()->decodeGetHeroPracticeCleanTimeResult(c); }},
        {C(HeroPracticeService), "decodeGetHeroPracticeUnLockResult", [](const std::string& c) { practice()->decodeGetHeroPracticeUnLockResult(c); }},
        {C(HeroPracticeService), "decodeGetHeroPracticeResult", [](const std::string& c) { practice()->decodeGetHeroPracticeResult(c); }},
        {C(HeroPracticeService), "decodeGetHeroPracticeMode", [](const std::string& c) { practice()->decodeGetHeroPracticeMode(c); }},
        {C(SkillService), "decodeStuntProtoData", [](const std::string& c) { hub()->decodeStuntProtoData(c); }},
        {C(GodHead), "decodeGodHeadData", [](const std::string& c) { hub()->getGodHeadData()->decodeGodHeadData(c); }},
        {C(Embattle), "decodeGetEmBattleIndex", [](const std::string& c) { hub()->getEmBattleDataManager()->decodeGetEmBattleIndex(c); }},
        {C(Embattle), "decodeGetEmBattle", [](const std::string& c) { hub()->getEmBattleDataManager()->decodeGetEmBattle(c); }},
        {C(RealmService), "decodeGetRealmListData", [](const std::string& c) { realms()->decodeGetRealmListData(c); }},
        {C(RealmService), "decodeGetRealmUpgradeData", [](const std::string& c) { realms()->decodeGetRealmUpgradeData(c); }},
        {C(RealmService), "decodeGetRealmSelectHelperData", [](const std::string& c) { realms()->decodeGetRealmSelectHelperData(c); }},
        {C(RealmService), "decodeGetRealmBeforeselecthelperData", [](const std::string& c) { realms()->decodeGetRealmBeforeselecthelperData(c, record<RealmSelectHero>()); }},
        {C(RealmService), "decodeGetRealmHerolistData", [](const std::string& c) { realms()->decodeGetRealmHerolistData(c); }},
        {C(RealmService), "decodeGetRealmCrossingdisasterData", [](const std::string& c) { realms()->decodeGetRealmCrossingdisasterData(c); }},
        // Goods, equipment, shops and payment
        {C(Store), "decodeGoodsProtoData", [](const std::string& c) { hub()->decodeGoodsProtoData(c); }},
        {C(Store), "decodeGoodsGetDetailsProtoData", [](const std::string& c) { hub()->decodeGoodsGetDetailsProtoData(c); }},
        {C(Store), "decodeStoreExpandData", [](const std::string& c) { hub()->decodeStoreExpandData(c); }},
        {C(Store), "decodeStoreResultData", [](const std::string& c) { hub()->decodeStoreResultData(c); }},
        {C(MaterialService), "decodeMaterialProtoData", [](const std::string& c) {
             // Lives on the stack for the length of the call, which is long enough only while the
             // decoder does not keep the address passed below.
             std::string reason;
             // The reason goes by pointer here, where the hero and synthesis entries pass the
             // string itself. The pointer is never null from this entry, so a decoder branch for
             // callers who want no reason would not be reached through it.
             hub()->getMaterialData()->decodeMaterialProtoData(c, &reason);
         }},
        {C(Equipment), "decodeEquipmentListProtoData", [](const std::string& c) { equipment()->decodeEquipmentListProtoData(c); }},
        {C(EquipmentEnhance), "decodeEquipmentEnhanceListProtoData", [](const std::string& c) {
             // Only this text is fresh for each reply; the equipment data the decoder is called on
             // lives on from one reply to the next.
             std::string text;
             // Enhance replies have a command of their own but share their manager with the list,
             // sale, inherit and synthetize entries, so an enhance list may be decoded with or
             // without an equipment list before it.
             equipment()->decodeEquipmentEnhanceListProtoData(c, text);
         }},
        {C(Equipment), "decodeEquipmentSaleProtoData", [](const std::string& c) {
             // The sale verdict is of the store's result type, although the entry stands under the
             // Equipment command. It begins at Success so that an untouched variable still holds a
             // valid enumerator.
             StoreEnum_StoreResulttType result = StoreEnum_StoreResulttType_Success;
             std::string text;
             // The verdict goes before the text here, the other way round from
             // decodeEquipmentSynthetizeProtoData below. The two types do not convert into each
             // other, so a swapped pair does not compile.
             equipment()->decodeEquipmentSaleProtoData(c, result, text);
         }},
        {C(EquipmentInherite), "decodeEquipmentInheriteProtoData", [](const std::string& c) { equipment()->decodeEquipmentInheriteProtoData(c); }},
        {C(EquipmentSynthetize), "decodeEquipmentSynthetizeProtoData", [](const std::string& c) {
             std::string reason;
             // A local enum has no value until it is given one. Success is only a valid enumerator
             // to start from and says nothing about the reply until the decoder has written to it.
             EquipmentSynthetizeEnum_ResulttType result = EquipmentSynthetizeEnum_ResulttType_Success;
             // Both outputs are dropped on return, so a reply that is turned down ends the entry
             // in the same way as one that is accepted.
             equipment()->decodeEquipmentSynthetizeProtoData(c, reason, result);
         }},
        {C(Equipment), "decodeEquipment", [](const std::string& c) {
             // This decoder takes a parsed message where the other entries hand over the bytes, so
             // the parsing has to be done here. The message is new each time and holds no field of
             // an earlier reply.
             EquipmentBuf buf;
             // ParsePartialFromString accepts a message whose required fields are missing and
             // fails only on malformed bytes, so the decoder has to cope with absent fields. An
             // empty reply parses too and arrives as a message with nothing set.
             // Equipment::create() runs only after a good parse and gives each such reply an
             // object of its own, where other entries fill a shared record.
             if (buf.ParsePartialFromString(c)) hub()->decodeEquipment(buf, Equipment::create());
         }},
        {C(ShopService), "decodeShopListData", [](const std::string& c) { hub()->decodeShopListData(c); }},
        {C(ShopService), "decodeShopBuyData", [](const std::string& c) {
             // Set anew for each reply, so a failure noted for one purchase does not colour the
             // next.
             ShopEnum_ShopResultTypeBuf result = ShopEnum_ShopResultTypeBuf_SUCCESS;
             std::string reason;
             // The hub decodes this purchase itself, while decodeGetBuyEquipmentResult, also under
             // ShopService, goes to partners(). A change to how purchases are read may therefore
             // concern two classes.
             hub()->decodeShopBuyData(c, result, reason);
         }},
        {C(ShopService), "decodeShopBuyIndexData", [](const std::string& c) { hub()->decodeShopBuyIndexData(c); }},
        {C(GeneralActivityService), "decodeShopGetPowerData", [](const std::string& c) { hub()->decodeShopGetPowerData(c); }},
        {C(VipService), "decodeVipGetAwardData", [](const std::string& c) {
             std::string reason;
             // VipService has two entries: the hub decodes this award reply, and the VIP screen
             // reads the list reply through vipScreenReads(). The reason goes by address, as for
             // materials, so the local string must outlive the decoder's use of it.
             hub()->decodeVipGetAwardData(c, &reason);
         }},
        {C(VipService), "VIPLayer::onVipListReply", vipScreenReads},
        {C(ChargeService), "decodeChargeListData", [](const std::string& c) { hub()->decodeChargeListData(c); }},
        {C(ChargeService), "decodeChargeData", [](const std::string& c) {
             // Starting at SUCCESS means that an untouched verdict looks the same as a good one.
             // That makes no difference here, where it is not read, but it would to code that
             // copies this call and acts on the verdict.
             ChargeEnum_ChargeResultTypeBuf result = ChargeEnum_ChargeResultTypeBuf_SUCCESS;
             std::string reason;
             // The list reply under the same command takes the bytes alone; this one also needs a
             // verdict and a reason to fill, in that order.
             hub()->decodeChargeData(c, result, reason);
         }},
        {C(MysteriousShopService), "decodeMysteryMallProtoData", [](const std::string& c) { hub()->decodeMysteryMallProtoData(c); }},
        {C(SynthesisService), "decodeGetSynthesisListData", [](const std::string& c) { synthesis()->decodeGetSynthesisListData(c); }},
        {C(SynthesisService), "decodeGetSynthesisCardListData", [](const std::string& c) { synthesis()->decodeGetSynthesisCardListData(c); }},
        {C(SynthesisService), "decodeGetSynthesisAddData", [](const std::string& c) { synthesis()->decodeGetSynthesisAddData(c); }},
        {C(SynthesisService), "decodeGetSynthesisData", [](const std::string& c) {
             // The only extra argument among the four SynthesisService entries; the other three
             // take the bytes alone.
             std::string reason;
             // The list, card list and add replies decode on this same manager, so this reply can
             // meet what they left there or come before any of them.
             synthesis()->decodeGetSynthesisData(c, reason);
         }},
        // Maps, fights and tasks
        {C(MapService), "decodeGetCopyMapNormalList", [](const std::string& c) { maps()->decodeGetCopyMapNormalList(c); }},
        {C(MapService), "decodeGetCopyMapNormalIndex", [](const std::string& c) { maps()->decodeGetCopyMapNormalIndex(c); }},
        {C(MapService), "decodeGetCopyMapEliteList", [](const std::string& c) { maps()->decodeGetCopyMapEliteList(c); }},
        {C(MapService), "decodeGetCopyMapEliteIndex", [](const std::string& c) { maps()->decodeGetCopyMapEliteIndex(c); }},
        {C(MapService), "decodeGetCopyMapEliteIndexReSet", [](const std::string& c) { maps()->decodeGetCopyMapEliteIndexReSet(c); }},
        {C(MapService), "decodeGetCopyMapEliteToReSet", [](const std::string& c) {
             // The cost comes back as text and not as a number, so it starts empty where a number
             // would start at zero.
             std::string cost;
             // The near namesake decodeGetCopyMapEliteIndexReSet above is a separate decoder under
             // the same command and takes no cost argument, so the two entries cannot be folded
             // into one.
             maps()->decodeGetCopyMapEliteToReSet(c, cost);
         }},
        {C(MapService), "decodeGetCopyMapTeamList", [](const std::string& c) { maps()->decodeGetCopyMapTeamList(c); }},
        {C(MapService), "decodeGetCopyMapTeamIndex", [](const std::string& c) { maps()->decodeGetCopyMapTeamIndex(c); }},
        {C(MapService), "decodeGetCopyMapTeamAddIndex", [](const std::string& c) {
             // Starts as false so that the flag is defined even when the decoder leaves it alone.
             bool noMore = false;
             // Only the add-index reply has this flag; decodeGetCopyMapTeamIndex takes the bytes
             // alone. Both work on one manager, and the table does not tie them together, so the
             // decoder has to stand an add reply with no index reply before it.
             maps()->decodeGetCopyMapTeamAddIndex(c, noMore);
         }},
        {C(MapService), "decodeGetCopyMapTeamBuild", [](const std::string& c) { maps()->decodeGetCopyMapTeamBuild(c); }},
        {C(MapService), "decodeGetCopyMapTeamRefreshArmy", [](const std::string& c) { maps()->decodeGetCopyMapTeamRefreshArmy(c); }},
        {C(MapService), "decodeGetCopyMapTeamFastJoin", [](const std::string& c) { maps()->decodeGetCopyMapTeamFastJoin(c); }},
        {C(MapService), "decodeGetCopyMapTeamDismiss", [](const std::string& c) { maps()->decodeGetCopyMapTeamDismiss(c); }},
        {C(MapService), "decodeGetCopyMapFight", [](const std::string& c) { maps()->decodeGetCopyMapFight(c); }},
        {C(MapService), "decodeGetCopyMapOnHook", [](const std::string& c) { maps()->decodeGetCopyMapOnHook(c); }},
        {C(MapService), "decodeGetCopyMapAutoBegin", [](const std::string& c) { maps()->decodeGetCopyMapAutoBegin(c); }},
        {C(MapService), "decodeGetCopyMapOverOnHook", [](const std::string& c) { maps()->decodeGetCopyMapOverOnHook(c); }},
        {C(MapService), "decodeGetCopyMapBuyTeamTime", [](const std::string& c) { maps()->decodeGetCopyMapBuyTeamTime(c); }},
        {C(MapService), "decodeGetCopyMapSureBuyTeamTime", [](const std::string& c) { maps()->decodeGetCopyMapSureBuyTeamTime(c); }},
        {C(DebugService), "decodeBattleProtoData", [](const std::string& c) { delete GameBattle::createBattleByProto(c); }},
        {C(TaskService), "decodeTaskTypeListData", [](const std::string& c) { tasks()->decodeTaskTypeListData(c); }},
        {C(TaskService), "decodeTaskItemListData", [](const std::string& c) { tasks()->decodeTaskItemListData(c); }},
        {C(TaskService), "decodeTaskItemAddListData", [](const std::string& c) { tasks()->decodeTaskItemAddListData(c); }},
        {C(TaskService), "decodeTaskDescData", [](const std::string& c) { tasks()->decodeTaskDescData(c); }},
        {C(TaskService), "decodeTaskGetAwardData", [](const std::string& c) { tasks()->decodeTaskGetAwardData(c); }},
        {C(TaskService), "decodeTaskGetTaskdData", [](const std::string& c) { tasks()->decodeTaskGetTaskdData(c); }},
        {C(TaskService), "decodeTaskCompleteTask", [](const std::string& c) { tasks()->decodeTaskCompleteTask(c); }},
        {C(TaskService), "decodeTaskRefreshTask", [](const std::string& c) { tasks()->decodeTaskRefreshTask(c); }},
        {C(ClimbTowerService), "decodeTowerIndex", [](const std::string& c) { hub()->getClimbTowerDataManager()->decodeTowerIndex(c); }},
        {C(ClimbTowerService), "decodeTowerFight", [](const std::string& c) { hub()->getClimbTowerDataManager()->decodeTowerFight(c); }},
        {C(ClimbTowerService), "decodeTowerBox", [](const std::string& c) { hub()->getClimbTowerDataManager()->decodeTowerBox(c); }},
        {C(ClimbTowerService), "decodeTowerNode", [](const std::string& c) { hub()->getClimbTowerDataManager()->decodeTowerNode(c); }},
        {C(ClimbTowerService), "decodeTowerBuyToken", [](const std::string& c) { hub()->getClimbTowerDataManager()->decodeTowerBuyToken(c); }},
        // Arena, duel, world boss and rankings
        {C(ArenaService), "decodeArenaData", [](const std::string& c) { hub()->decodeArenaData(c); }},
        {C(ArenaService), "decodeArenaRankData", [](const std::string& c) { hub()->decodeArenaRankData(c); }},
        {C(ArenaService), "decodeArenaRankAwardsData", [](const std::string& c) { hub()->decodeArenaRankAwardsData(c); }},
        {C(ArenaService), "decodeArenaFightData", [](const std::string& c) { hub()->decodeArenaFightData(c); }},
        {C(ArenaService), "decodeArenaBuyFightCountData", [](const std::string& c) { hub()->decodeArenaBuyFightCountData(c); }},
        {C(ArenaService), "decodeArenaCoolTimeData", [](const std::string& c) { hub()->decodeArenaCoolTimeData(c); }},
        {C(MatchService), "decodeMatchProtoData", [](const std::string& c) { hub()->getMatchData()->decodeMatchProtoData(c); }},
        {C(BossService), "decodeGetBossIndexData", [](const std::string& c) { hub()->getBossDataManager()->decodeGetBossIndexData(c); }},
        {C(BossService), "decodeGetBossRankData", [](const std::string& c) { hub()->getBossDataManager()->decodeGetBossRankData(c); }},
        {C(BossService), "decodeGetBossFightResult", [](const std::string& c) { hub()->getBossDataManager()->decodeGetBossFightResult(c); }},
        {C(BossService), "decodeRevival", [](const std::string& c) { hub()->getBossDataManager()->decodeRevival(c); }},
        {C(BossService), "decodeRebirth", [](const std::string& c) { hub()->getBossDataManager()->decodeRebirth(c); }},
        {C(BossService), "decodeHarmAwardDetail", [](const std::string& c) { hub()->getBossDataManager()->decodeHarmAwardDetail(c); }},
        {C(BossService), "decodeGetHarmAward", [](const std::string& c) { hub()->getBossDataManager()->decodeGetHarmAward(c); }},
        {C(RankService), "decodeRankProtoData", [](const std::string& c) { hub()->decodeRankProtoData(c); }},
        // Friends, chat and mail
        {C(FriendSerivice), "decodeFriendProtoData", [](const std::string& c) { hub()->decodeFriendProtoData(c); }},
        {C(FriendSerivice), "decodeFriendInfoAtIndex", [](const std::string& c) {
             std::string reason;
             // The index in the name is not an argument: the decoder gets the bytes and a string
             // for the reason, and nothing that says which friend was asked for.
             hub()->decodeFriendInfoAtIndex(c, reason);
         }},
        {C(FriendSerivice), "decodeRankUserInfoData", [](const std::string& c) {
             std::string reason;
             // Stands under the friend command despite the rank in its name; RankService has only
             // decodeRankProtoData. The spelling FriendSerivice has to stay as it is, since C()
             // pastes it unchanged onto the enumerator's prefix.
             hub()->decodeRankUserInfoData(c, reason);
         }},
        {C(FriendSerivice), "decodeBlackListAddProtoData", [](const std::string& c) {
             // Adding to the black list reports with the same friend result type as
             // decodeFriendAddData below, so a change to those enumerators touches both entries.
             FriendEnum_FriendResultTypeBuf result = FriendEnum_FriendResultTypeBuf_SUCCESS;
             std::string reason;
             hub()->decodeBlackListAddProtoData(c, result, reason);
         }},
        {C(FriendSerivice), "decodeFriendAddData", [](const std::string& c) {
             // Empty at the start of every call, so ids gathered from one reply cannot pile up on
             // those of the one before. A list kept between calls could go on growing for as long
             // as the run lasts.
             std::vector<std::string> ids;
             FriendEnum_FriendResultTypeBuf result = FriendEnum_FriendResultTypeBuf_SUCCESS;
             std::string reason;
             // The longest argument list in the table: after the bytes come the ids, the verdict
             // and the reason, in that order. The entry that follows, decodeFriendAddResultData,
             // is a different decoder despite its name and takes the bytes alone.
             hub()->decodeFriendAddData(c, ids, result, reason);
         }},
        {C(FriendSerivice), "decodeFriendAddResultData", [](const std::string& c) { hub()->decodeFriendAddResultData(c); }},
        {C(FriendSerivice), "decodeSignatureChangeProtoData", [](const std::string& c) { hub()->decodeSignatureChangeProtoData(c); }},
        {C(FriendSerivice), "decodeFriendRecommendListProtoData", [](const std::string& c) { hub()->decodeFriendRecommendListProtoData(c); }},
        {C(FriendSerivice), "decodeFlowerGiveInfoData", [](const std::string& c) { hub()->decodeFlowerGiveInfoData(c); }},
        {C(FriendSerivice), "decodeFlowerProtoData", [](const std::string& c) { hub()->decodeFlowerProtoData(c); }},
        {C(Chat), "decodeChatListProtoData", [](const std::string& c) { hub()->decodeChatListProtoData(c); }},
        {C(Chat), "decodeChatSaveProtoData", [](const std::string& c) { hub()->decodeChatSaveProtoData(c); }},
        {C(Chat), "decodeChatProtoData", [](const std::string& c) {
             // Chat has a result type of its own. The friend, shop and store verdicts are distinct
             // enum types, so passing one of those here does not compile even though they too have
             // a success value.
             ChatEnum_ChatResulttType result = ChatEnum_ChatResulttType_Success;
             // The hub decodes all three Chat replies, and only this one is given a verdict to
             // fill; the list and save replies take the bytes alone.
             hub()->decodeChatProtoData(c, result);
         }},
        {C(Message), "decodeMessageListProtoData", [](const std::string& c) { hub()->getMessageData()->decodeMessageListProtoData(c); }},
        {C(Message), "decodeMessageListPrivateProtoData", [](const std::string& c) { hub()->getMessageData()->decodeMessageListPrivateProtoData(c); }},
        {C(Message), "decodeMessageDeleteProtoData", [](const std::string& c) { hub()->getMessageData()->decodeMessageDeleteProtoData(c); }},
        {C(MatchService), "decodeMessageBattleProtoData", [](const std::string& c) { hub()->getMessageData()->decodeMessageBattleProtoData(c); }},
        // Gifts and activities
        {C(Gift), "decodeGiftListProtoData", [](const std::string& c) { hub()->getGiftDataManager()->decodeGiftListProtoData(c); }},
        {C(Gift), "decodeGiftDescProtoData", [](const std::string& c) { hub()->getGiftDataManager()->decodeGiftDescProtoData(c); }},
        {C(Gift), "decodeGiftTakeProtoData", [](const std::string& c) { hub()->getGiftDataManager()->decodeGiftTakeProtoData(c); }},
        {C(Gift), "decodeGiftTakeCDKey", [](const std::string& c) { hub()->getGiftDataManager()->decodeGiftTakeCDKey(c); }},
        {C(ActivityService), "decodeActivityProtoData", [](const std::string& c) { hub()->decodeActivityProtoData(c); }},
        {C(GeneralActivityService), "decodeActivityGiftProtoData", [](const std::string& c) { hub()->getActivityGiftData()->decodeActivityGiftProtoData(c); }},
        {C(GeneralActivityService), "decodeWorshipGiftProtoData", [](const std::string& c) { hub()->getActivityGiftData()->decodeWorshipGiftProtoData(c); }},
        {C(GeneralActivityService), "decodeRushLevelGiftIndex", [](const std::string& c) { hub()->getRushLevelGiftDataManager()->decodeRushLevelGiftIndex(c); }},
        {C(GeneralActivityService), "decodeRushLevelGiftTake", [](const std::string& c) { hub()->getRushLevelGiftDataManager()->decodeRushLevelGiftTake(c); }},
        {C(Gift), "decodeRushLevelGiftDetail", [](const std::string& c) { hub()->getRushLevelGiftDataManager()->decodeRushLevelGiftDetail(c); }},
        {C(RebateService), "decodeTreasureBowlData", [](const std::string& c) { hub()->getTreasureBowlData()->decodeTreasureBowlData(c); }},
        {C(FirstRechargeGiftService), "decodeFirstChargeIndex", [](const std::string& c) { hub()->getFirstChargeDataManager()->decodeFirstChargeIndex(c); }},
        {C(FirstRechargeGiftService), "decodeFirstChargeGetGift", [](const std::string& c) { hub()->getFirstChargeDataManager()->decodeFirstChargeGetGift(c); }},
        {C(MoneyCharmService), "decodeMoneyCharmData", [](const std::string& c) { hub()->decodeMoneyCharmData(c); }},
        {C(RechargeActivity), "decodeGetReChargeIndex", [](const std::string& c) { hub()->getChargeActivityDataManager()->decodeGetReChargeIndex(c); }},
        {C(RechargeActivity), "decodeGetRankList", [](const std::string& c) { hub()->getChargeActivityDataManager()->decodeGetRankList(c); }},
        {C(RechargeActivity), "decodeGetGiftDetail", [](const std::string& c) { hub()->getChargeActivityDataManager()->decodeGetGiftDetail(c); }},
        {C(RechargeActivity), "decodeGetGiftAward", [](const std::string& c) { hub()->getChargeActivityDataManager()->decodeGetGiftAward(c); }},
        {C(ConsumeActivityService), "decodeGetConsumeIndex", [](const std::string& c) { hub()->getConsumeActivityDataManager()->decodeGetConsumeIndex(c); }},
        {C(ConsumeActivityService), "decodeGetRankList", [](const std::string& c) { hub()->getConsumeActivityDataManager()->decodeGetRankList(c); }},
        {C(ConsumeActivityService), "decodeGetRankGiftAward", [](const std::string& c) { hub()->getConsumeActivityDataManager()->decodeGetRankGiftAward(c); }},
        {C(ConsumeActivityService), "decodeGetGiftAward", [](const std::string& c) { hub()->getConsumeActivityDataManager()->decodeGetGiftAward(c); }},
        // The guild
        {C(CliqueService), "decodeGetCliqueHallIndex", [](const std::string& c) { guild()->decodeGetCliqueHallIndex(c); }},
        {C(CliqueService), "decodeGetCliqueHallIndexInClique", [](const std::string& c) { guild()->decodeGetCliqueHallIndexInClique(c); }},
        {C(CliqueService), "decodeGetCliqueHallMoreIndex", [](const std::string& c) { guild()->decodeGetCliqueHallMoreIndex(c); }},
        {C(CliqueService), "decodeGetCliqueHallFind", [](const std::string& c) { guild()->decodeGetCliqueHallFind(c); }},
        {C(CliqueService), "decodeGetCliqueHallCreateIndex", [](const std::string& c) { guild()->decodeGetCliqueHallCreateIndex(c); }},
        {C(CliqueService), "decodeGetCliqueHallCreateResult", [](const std::string& c) { guild()->decodeGetCliqueHallCreateResult(c); }},
        {C(CliqueService), "decodeGetCliqueHallApplication", [](const std::string& c) { guild()->decodeGetCliqueHallApplication(c); }},
        {C(CliqueService), "decodeGetCliqueHallCancel", [](const std::string& c) { guild()->decodeGetCliqueHallCancel(c); }},
        {C(CliqueService), "decodeGetCliqueMountainIndex", [](const std::string& c) { guild()->decodeGetCliqueMountainIndex(c); }},
        {C(CliqueService), "decodeGetCliqueMountainNormalOre", [](const std::string& c) { guild()->decodeGetCliqueMountainNormalOre(c); }},
        {C(CliqueService), "decodeGetCliqueMountainSuperOre", [](const std::string& c) { guild()->decodeGetCliqueMountainSuperOre(c); }},
        {C(CliqueService), "decodeGetCliqueMountainAddOre", [](const std::string& c) { guild()->decodeGetCliqueMountainAddOre(c); }},
        {C(CliqueService), "decodeGetCliqueTempleIndexData", [](const std::string& c) { guild()->decodeGetCliqueTempleIndexData(c); }},
        {C(CliqueService), "decodeGetCliqueTempleMammonincense", [](const std::string& c) { guild()->decodeGetCliqueTempleMammonincense(c); }},
        {C(CliqueService), "decodeGetCliqueSoulMagicData", [](const std::string& c) { guild()->decodeGetCliqueSoulMagicData(c); }},
        {C(CliqueService), "decodeGetCliqueSoulKnackData", [](const std::string& c) { guild()->decodeGetCliqueSoulKnackData(c); }},
        {C(CliqueService), "decodeGetCliqueSoulPRAResult", [](const std::string& c) { guild()->decodeGetCliqueSoulPRAResult(c); }},
        {C(CliqueService), "decodeCliqueIndex", [](const std::string& c) { guild()->decodeCliqueIndex(c); }},
        {C(CliqueService), "decodeCliqueBuildIndex", [](const std::string& c) { guild()->decodeCliqueBuildIndex(c); }},
        {C(CliqueService), "decodeCliqueAnnouncementChange", [](const std::string& c) { guild()->decodeCliqueAnnouncementChange(c); }},
        {C(CliqueService), "decodeCliqueDeclarationChange", [](const std::string& c) { guild()->decodeCliqueDeclarationChange(c); }},
        {C(CliqueService), "decodeCliqueContribute", [](const std::string& c) { guild()->decodeCliqueContribute(c); }},
        {C(CliqueService), "decodeCliqueExitResult", [](const std::string& c) { guild()->decodeCliqueExitResult(c); }},
        {C(CliqueService), "decodeCliqueMemberList", [](const std::string& c) { guild()->decodeCliqueMemberList(c); }},
        {C(CliqueService), "decodeCliqueMemberFirstPage", [](const std::string& c) { guild()->decodeCliqueMemberFirstPage(c); }},
        {C(CliqueService), "decodeCliqueMemberApplyList", [](const std::string& c) { guild()->decodeCliqueMemberApplyList(c); }},
        {C(CliqueService), "decodeCliqueMemberApplyFirstPage", [](const std::string& c) { guild()->decodeCliqueMemberApplyFirstPage(c); }},
        {C(CliqueService), "decodeCliqueMemberApproval", [](const std::string& c) { guild()->decodeCliqueMemberApproval(c); }},
        {C(CliqueService), "decodeCliqueMemberFire", [](const std::string& c) { guild()->decodeCliqueMemberFire(c); }},
        {C(CliqueService), "decodeCliquePosition", [](const std::string& c) { guild()->decodeCliquePosition(c); }},
        {C(CliqueService), "decodeCliqueUpgradeProtoData", [](const std::string& c) { guild()->decodeCliqueUpgradeProtoData(c); }},
        // Customer service
        {C(CustomerService), "decodeGetCustomerSymSubmitResult", [](const std::string& c) { service()->decodeGetCustomerSymSubmitResult(c); }},
        {C(CustomerService), "decodeGetCustomerSymAddAskResult", [](const std::string& c) { service()->decodeGetCustomerSymAddAskResult(c); }},
        {C(CustomerService), "decodeGetCustomerSymHowResult", [](const std::string& c) { service()->decodeGetCustomerSymHowResult(c); }},
        {C(CustomerService), "decodeGetCustomerSymCheckIndex", [](const std::string& c) { service()->decodeGetCustomerSymCheckIndex(c); }},
        {C(CustomerService), "decodeGetCustomerSymCheckIndexAdd", [](const std::string& c) { service()->decodeGetCustomerSymCheckIndexAdd(c); }},
        {C(CustomerService), "decodeGetCustomerSymCheckDesc", [](const std::string& c) { service()->decodeGetCustomerSymCheckDesc(c); }},
        {C(CustomerService), "decodeGetCustomerSymCheckDescAdd", [](const std::string& c) { service()->decodeGetCustomerSymCheckDescAdd(c); }},
    };
    // Handed out by reference, so the entries are not copied, and const, so a caller cannot change
    // them. A new decoder is added as one more entry above, along with the include that declares
    // its manager.
    return table;
}
