#pragma once

#include "Data/UserInfo.h"

#include <cstdint>
#include <string>
#include <vector>

class ActivityData;
class ActivityGiftData;
class Announce;
class AnnounceInfo;
class AnnouncementBuf;
class ArenaData;
class BossDataManager;
class BattleField;
class CareerSelect;
class ChargeActivityDataManager;
class ChatData;
class CliqueDataManager;
class ClimbTowerDataManager;
class ConsumeActivityDataManager;
class CopyDataManager;
class CustomerSymDataManager;
class EmBattleDataManager;
class DataInfoFile;
class Equipment;
class EquipmentBuf;
class EquipmentData;
class FirstChargeDataManager;
class FlowerGiveInfo;
class FlowerStore;
class FriendData;
class FriendInfo;
class FriendInfoBuf;
class FriendRecommendInfo;
class MaterialData;
class GameBattle;
class GameSalesItem;
class GameShopItem;
class GiftDataManager;
class GodHeadData;
class GoodsData;
class HeaderData;
class HeroInheritanceData;
class HeroPartnerDataManager;
class HeroPracticeDataManager;
class HeroSoulDataManager;
class LoginInfo;
class MainData;
class MessageData;
class MoneyCharmData;
class MallData;
class MatchData;
class MysteryMallData;
class RankData;
class PlatformData;
class PreLoginData;
class RealmDataManager;
class RoleBuf;
class RushLevelGiftDataManager;
class SalesItem;
class SessionData;
class ShopItem;
class StuntData;
class SynthesisDataManager;
class TaskDataManager;
class TreasureBowlData;
class Zone;
class ZoneCfgBuf;
enum ChargeEnum_ChargeResultTypeBuf : int;
enum ChatEnum_ChatResulttType : int;
enum FriendEnum_FriendResultTypeBuf : int;
enum LoginEnum_LoginResulttType : int;
enum ShopEnum_ShopResultTypeBuf : int;

// The game-data hub: owns the player record and one holder per kind of server data, creates
// them in a fixed order on first use and keeps them for the whole process. Screens and the
// server connection reach every holder through its getter. Main thread only.
class GameDataManager {
public:
    static GameDataManager* shareManager();
    // Tests only, between tests: frees the hub with every holder, so the next use makes a fresh
    // one. The game never calls it; nothing may hold a holder across it.
    static void resetForTests();

    // The player record and the package tables with the resource flags and endpoint setting.
    // The setters only swap the pointer: the hub then owns the given object and the replaced one
    // stays with whoever holds it.
    virtual UserInfo* getPlayerInfo() const;
    virtual void setPlayerInfo(UserInfo* info);
    virtual DataInfoFile* getDataInfo() const;
    virtual void setDataInfo(DataInfoFile* info);

    // Holders
    HeroInheritanceData* getHeroInheritData();
    ActivityData* getActivityData();
    ArenaData* getArenaData();
    AnnounceInfo* getAnnounceInfo();
    MainData* getMainData();
    RankData* getRankData();
    GoodsData* getGoodsData();
    EquipmentData* getEquipmentData();
    MallData* getMallData();
    MysteryMallData* getMysteryMallData();
    PreLoginData* getPreLoginData();
    MatchData* getMatchData();
    // One holder under two names.
    GodHeadData* getGodHeadData();
    GodHeadData* getGodHeadInfo();
    HeaderData* getHeaderData();
    // Re-created should its slot ever be empty.
    TaskDataManager* getTaskDataManager();
    // Re-created should its slot ever be empty.
    CopyDataManager* getCopyDataManager();
    HeroPartnerDataManager* getHeroPartnerDataManager();
    // Re-created should its slot ever be empty.
    HeroSoulDataManager* getHeroSoulDataManager();
    // Re-created should its slot ever be empty.
    SynthesisDataManager* getSynthesisDataManager();
    // Re-created should its slot ever be empty.
    GiftDataManager* getGiftDataManager();
    // Re-created should its slot ever be empty.
    EmBattleDataManager* getEmBattleDataManager();
    // Re-created should its slot ever be empty.
    RealmDataManager* getRealmDataManager();
    // Re-created should its slot ever be empty.
    MaterialData* getMaterialData();
    PlatformData* getPlatformData();
    SessionData* getSessionData();
    ActivityGiftData* getActivityGiftData();
    // Re-created should its slot ever be empty.
    CliqueDataManager* getCliqueDataManager();
    // Re-created should its slot ever be empty.
    HeroPracticeDataManager* getHeroPracticeDataManager();
    StuntData* getStuntData();
    // Re-created should its slot ever be empty.
    ClimbTowerDataManager* getClimbTowerDataManager();
    // Re-created should its slot ever be empty.
    CustomerSymDataManager* getCustomerSymDataManager();
    FlowerStore* getFlowerStore();
    FriendData* getFriendData();
    // Re-created should its slot ever be empty.
    RushLevelGiftDataManager* getRushLevelGiftDataManager();
    // Re-created should its slot ever be empty.
    BossDataManager* getBossDataManager();
    // Re-created should its slot ever be empty.
    ChargeActivityDataManager* getChargeActivityDataManager();
    // Re-created should its slot ever be empty.
    ConsumeActivityDataManager* getConsumeActivityDataManager();
    MessageData* getMessageData();
    MoneyCharmData* getMoneyCharmData();
    // Re-created should its slot ever be empty.
    FirstChargeDataManager* getFirstChargeDataManager();
    TreasureBowlData* getTreasureBowlData();

    // Login service and role creation. Each decoder takes a reply's content and gives false, with
    // its log line, when the content is empty or unreadable; a field the reply lacks keeps its
    // value. No token, id or device value reaches the log.
    // The login results and, for SUCCESS or LOGIN_LUCK_DRAW, the player's identity and role. True
    // also for a refused login: the caller reads loginInfo->result.
    bool decodeLoginProtoData(std::string content);
    void decodeZone(ZoneCfgBuf& source, Zone* zone);
    // The role record into the player record; the souls, reputation level and binding currency
    // are not kept.
    void updateUserInfo(const RoleBuf& role);
    // The result and reason; an accepted code marks the player verified.
    bool decodeInviteCodeProtoData(std::string content);
    // The result and reason into careerSelect; the new role into the player record on SUCCESS.
    bool decodeSelectCareerProtoData(std::string content);
    // The result into the out-argument, the reply's reason (or "") into loginInfo->reason.
    bool decodeBindingData(std::string content, LoginEnum_LoginResulttType& result);
    // Empties the reason, user id and token of the login results and both zone lists.
    void cleanLoginInfoData();

    // Pre-login service
    // The version check, and the resource-pack addresses into the key-value storage.
    bool decodePreLoginProtoData(std::string content);
    // A login (pre-login) or in-game announcement reply into the announcement list; true when the
    // list was replaced.
    bool decodeAnnoucementProtoData(std::string content, bool isLogin);
    void decodeAnnounceBuf(const AnnouncementBuf& source, Announce* announce);

    // Main screen
    // The line-up partners, the unread counters and the bound-account flag of a partner-list
    // reply; false and nothing changed for FAIL.
    bool decodeMainScenePartnerData(std::string content);
    // The role details of a hero reply, through MainData::bindingMainDetailsProtoData.
    bool decodeMainDetailsData(std::string content);

    // Shop, VIP and recharge services, into the mall data and the player record
    // A page of a shop category. False for FAIL and for a page that is neither the first nor the
    // next one; the player's VIP picture is taken even from such a page.
    bool decodeShopListData(std::string content);
    // Hands a purchase's result and reason out.
    bool decodeShopBuyData(std::string content, ShopEnum_ShopResultTypeBuf& result, std::string& reason);
    // The stamina-purchase offer.
    bool decodeShopBuyIndexData(std::string content);
    // Current stamina and its cap, as the background stamina notice brings them; false for FAIL,
    // which changes nothing.
    bool decodeShopGetPowerData(std::string content);
    // False for any result but Success, with the server's reason copied into `reason`.
    bool decodeVipGetAwardData(std::string content, std::string* reason);
    // The recharge offers of a SUCCESS reply; any other result is false and keeps the old offers.
    bool decodeChargeListData(std::string content);
    // Hands a recharge's result and reason out.
    bool decodeChargeData(std::string content, ChargeEnum_ChargeResultTypeBuf& result, std::string& reason);
    void decodeShopItem(ShopItem& source, GameShopItem* item);
    void decodeSalesItem(SalesItem& source, GameSalesItem* item);

    // Friend service: friends, blacklist, recommendations, signature and flowers. Each decoder
    // gives false for empty or unreadable content and then changes nothing.
    // A friend or blacklist page merged into the friend data: false, with nothing changed, for
    // FAIL and for a page neither 1 nor the next one; another list or page 1 starts the list
    // again. True also for NOT_EXIST, which appends nothing.
    bool decodeFriendProtoData(std::string content);
    // The players of a SUCCESS or NO_MORE reply replace the list (marked as no page of friends,
    // so no later page appends to it); any other result gives false with the list emptied. The
    // reply's reason, when it has one, goes into `reason`.
    bool decodeFriendInfoAtIndex(std::string content, std::string& reason);
    // A looked-up player: the list is emptied and holds the reply's last player; true only with
    // a player (SUCCESS or NO_MORE). The counts change only by the fields the reply carries. The
    // reason of a reply without a player (FAIL, NOT_EXIST) goes into `reason`.
    bool decodeRankUserInfoData(std::string content, std::string& reason);
    // Hands a blacklist, unblock or delete result and its reason out.
    bool decodeBlackListAddProtoData(std::string content, FriendEnum_FriendResultTypeBuf& result, std::string& reason);
    // Hands an add's result and reason out; a refusal shows the reason in a message box and gives
    // false; SUCCESS appends the added players' user ids to `ids`.
    bool decodeFriendAddData(std::string content, std::vector<std::string>& ids, FriendEnum_FriendResultTypeBuf& result,
                             std::string& reason);
    // An answer to a friend request: false, with the reason in a message box, for a result other
    // than SUCCESS.
    bool decodeFriendAddResultData(std::string content);
    // True exactly for SUCCESS.
    bool decodeSignatureChangeProtoData(std::string content);
    // Empties the recommendations and refills them from a SUCCESS reply.
    bool decodeFriendRecommendListProtoData(std::string content);
    // The giving options of one receiver: every field the reply carries; kinds only when it
    // carries some. True whatever the result.
    bool decodeFlowerGiveInfoData(std::string content);
    // A ranking page appended, last entry first, to the flower store's current list; the three
    // no-more marks are cleared first, also when the content is empty.
    bool decodeFlowerProtoData(std::string content);
    void decodeFriendInfo(FriendInfoBuf& source, FriendInfo* info);
    void decodeFriendRecommendInfo(FriendInfoBuf& source, FriendRecommendInfo* info);

    // Chat service: the chat holder and the replies bound into it. Each decoder gives false for
    // empty or unreadable content, which binds nothing.
    ChatData* getChatData();
    // A chat reply bound into the chat holder: what its binding gives.
    bool decodeChatListProtoData(std::string content);
    // A reply to a message: false for Fail, else bound into the chat holder and true.
    bool decodeChatSaveProtoData(std::string content);
    // A whole reply envelope whose content is a chat reply: its result into `result` and its items
    // appended to the held messages. True when it carried an item or a result.
    bool decodeChatProtoData(std::string content, ChatEnum_ChatResulttType& result);

    // Replies parsed here and bound by their holder: false, with the log line, for empty or
    // unreadable content, which leaves the holder as it was; else what the holder's binding gives.
    // A skill reply into the skill data; false for Fail.
    bool decodeStuntProtoData(std::string content);
    // A mystery-shop reply into the mystery-shop data; false for a refusal.
    bool decodeMysteryMallProtoData(std::string content);
    // A ranking page into the ranking data; true for every readable reply.
    bool decodeRankProtoData(std::string content);
    // An inheritance reply into the inheritance data: 0 for empty or unreadable content, else 1,
    // whatever its result.
    int decodeHeroInheritanceProtoData(std::string content);
    // Store replies into the bag data: a goods page, a GetDetail reply (false for Fail), an
    // expansion reply and the result of any other bag request.
    bool decodeGoodsProtoData(std::string content);
    bool decodeGoodsGetDetailsProtoData(std::string content);
    bool decodeStoreExpandData(std::string content);
    bool decodeStoreResultData(std::string content);
    // Arena replies into the arena data, by the request type they answer; the cool-time decoder
    // serves both the fee and the purchase. An index refused with Fail or No_more is false.
    bool decodeArenaData(std::string content);
    bool decodeArenaRankData(std::string content);
    bool decodeArenaRankAwardsData(std::string content);
    bool decodeArenaFightData(std::string content);
    bool decodeArenaBuyFightCountData(std::string content);
    bool decodeArenaCoolTimeData(std::string content);
    // A money-tree reply into the money-tree data, whose result text is emptied first; false for
    // empty or unreadable content and for a refusal.
    bool decodeMoneyCharmData(std::string content);

    // Replies with no holder of their own
    // The stamina-meal activity; false for FAIL, whose reason is still kept.
    bool decodeActivityProtoData(std::string content);
    // Every field the buffer carries into the record, through the equipment holder's filler.
    void decodeEquipment(EquipmentBuf& source, Equipment* equipment);
    // Splits a whole reply envelope into its command and its content bytes.
    bool decodeResponse(int& command, std::string data, std::string& content);
    // The serialised bytes of a fixed battle of three units a side that the player wins.
    std::string mockBattle();

    // The battle being played, owned by the hub; null outside a fight.
    GameBattle* getBattle() const;
    // Releases the held battle as releaseBattle does, then owns the given one (null allowed).
    // Handing over the battle already held keeps it.
    void setBattle(GameBattle* battle);
    // Empties and deletes the held battle; nothing when none is held.
    void releaseBattle();
    // The fight's queue and values, created zeroed when missing; never null.
    BattleField* getBattleField();
    // Deletes the field with the battles still queued in it; the next get makes a fresh one.
    void releaseBattleField();

private:
    GameDataManager();
    // Runs only through resetForTests: in the game the hub lives until the process ends.
    virtual ~GameDataManager();
    GameDataManager(const GameDataManager&) = delete;
    GameDataManager& operator=(const GameDataManager&) = delete;

    UserInfo* playerInfo = nullptr;
    DataInfoFile* dataInfo = nullptr;

public:
    // Read directly by the login screens.
    LoginInfo* loginInfo = nullptr;

private:
    AnnounceInfo* announceInfo = nullptr;

public:
    // Read directly by the role-creation screen.
    CareerSelect* careerSelect = nullptr;
    // Consecutive login days and draws left of the login lottery; 0 until the gift list arrives.
    std::int32_t continueLoginDay = 0;
    std::int32_t remainDrawCount = 0;

    // The flower-giving options; read directly.
    FlowerGiveInfo* flowerGiveInfo = nullptr;

private:
    MysteryMallData* mysteryMallData = nullptr;
    ActivityData* activityData = nullptr;
    ArenaData* arenaData = nullptr;
    FlowerStore* flowerStore = nullptr;
    FriendData* friendData = nullptr;
    MessageData* messageData = nullptr;
    StuntData* stuntData = nullptr;
    MainData* mainData = nullptr;
    RankData* rankData = nullptr;
    GameBattle* battle = nullptr;
    BattleField* battleField = nullptr;
    GoodsData* goodsData = nullptr;
    HeroInheritanceData* heroInheritData = nullptr;
    EquipmentData* equipmentData = nullptr;
    MallData* mallData = nullptr;
    PreLoginData* preLoginData = nullptr;
    MatchData* matchData = nullptr;
    GodHeadData* godHeadData = nullptr;
    HeaderData* headerData = nullptr;
    TaskDataManager* taskDataManager = nullptr;
    CopyDataManager* copyDataManager = nullptr;
    HeroPartnerDataManager* heroPartnerDataManager = nullptr;
    HeroSoulDataManager* heroSoulDataManager = nullptr;
    SynthesisDataManager* synthesisDataManager = nullptr;
    GiftDataManager* giftDataManager = nullptr;
    EmBattleDataManager* emBattleDataManager = nullptr;
    RealmDataManager* realmDataManager = nullptr;
    MaterialData* materialData = nullptr;
    PlatformData* platformData = nullptr;
    SessionData* sessionData = nullptr;
    ActivityGiftData* activityGiftData = nullptr;
    CliqueDataManager* cliqueDataManager = nullptr;
    HeroPracticeDataManager* heroPracticeDataManager = nullptr;
    ClimbTowerDataManager* climbTowerDataManager = nullptr;
    CustomerSymDataManager* customerSymDataManager = nullptr;
    RushLevelGiftDataManager* rushLevelGiftDataManager = nullptr;
    BossDataManager* bossDataManager = nullptr;
    ChargeActivityDataManager* chargeActivityDataManager = nullptr;
    ConsumeActivityDataManager* consumeActivityDataManager = nullptr;
    MoneyCharmData* moneyCharmData = nullptr;
    FirstChargeDataManager* firstChargeDataManager = nullptr;
    TreasureBowlData* treasureBowlData = nullptr;
    ChatData* chatData = nullptr;
};
