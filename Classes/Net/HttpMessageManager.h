/*
 * Turns typed arguments into HTTP messages, with an encode operation for each service request.
 * Data flows one way: an operation fills its service's request and hands it to the private send
 * template, which serialises and wraps it, and the finished message goes back to the caller, who
 * still has to transmit it. The user id and session token go in while the message is built, so a
 * message kept across a login or session change should be encoded again. Where a parameter list
 * has no needUserInfo or request type, the operation itself fixes that choice and callers cannot
 * alter it.
 */
#pragma once

#include "Net/RequestSchemaTypes.h"

#include <string>
#include <vector>

// Used here only through a pointer, so a forward declaration is enough; code that fills the record
// needs its full header. A null record yields a null message, so callers have to test the result
// before using it.
class CustomerSymReqData;
class HeroPracticeRequestData;
// Callers get an autoreleased pointer: they must not release it themselves, and have to retain it
// to keep it past the current autorelease pool.
class HttpMessage;

namespace engine {
// Two operations take an array, with different promises. The equipment sale drains the one it
// gets, so read anything still needed from it before the call, and refill it before using it for
// another sale. The formation request takes it as const and leaves its contents to the caller.
class Array;
}

// Fills one service request message per send operation of the request facade and wraps it into
// the request envelope with the player's user id and session token. Holds no state: every call
// builds fresh messages. The facade owns one. Main thread only.
class HttpMessageManager {
public:
    // content is the serialised service request (it may hold zero bytes). The message is
    // autoreleased.
    HttpMessage* encodeHttpRequestBySContent(RequestEnum_Command command, const std::string& content,
                                             bool needUserInfo, bool asynchronous);

    // Account, login and session. Device records are taken over and freed with the request.
    HttpMessage* encodeQuickLoginRequest();
    // A string parameter also accepts a char pointer, but building a std::string from a null
    // pointer is undefined behaviour. Pass an empty string when there is no value.
    HttpMessage* encodeAccountLoginRequest(const std::string& account, const std::string& password);
    HttpMessage* encodeRegisterRequest(const std::string& account, const std::string& password,
                                       const std::string& phoneNo);
    // Three strings in a row: swapping the current and the new password still compiles, so keep to
    // the order account, current, new.
    HttpMessage* encodePassChangeRequest(const std::string& account, const std::string& password,
                                         const std::string& newPassword);
    // oid and sid come from the player record at the moment of the call.
    HttpMessage* encodeBindingRequest(const std::string& channelId, const std::string& account,
                                      const std::string& newAccount, const std::string& newPassword,
                                      PlatformPhoneBuf* phoneBuf);
    HttpMessage* encodePlatformIsBindRequest(const std::string& account);
    // The channel id comes last among the six strings here but first in encodeBindingRequest, and
    // the compiler cannot notice a mix-up. The phone record belongs to the request after the call:
    // allocate a new one for each attempt. Two login attempts need two records, because a shared
    // one would be freed twice.
    HttpMessage* encodeOpenLoginRequest(const std::string& loginAccount, const std::string& userId,
                                        const std::string& token, const std::string& oid, const std::string& sid,
                                        const std::string& channelId, bool isIphone, LoginPhoneBuf* phoneBuf);
    // User id and token are arguments here, so the caller supplies the values that go into this
    // request.
    HttpMessage* encodeZoneListRequest(const std::string& userId, const std::string& token);
    HttpMessage* encodeZoneSelectRequest(const std::string& userId, const std::string& token, int zoneId,
                                         bool isIphone);
    HttpMessage* encodeInviteCodeVerificationRequest(const std::string& userId, const std::string& inviteCode);
#if GAME_DEVELOPER_TOOLS
    // Declared only when GAME_DEVELOPER_TOOLS is non-zero; an undefined macro counts as 0 in #if.
    // Callers need the same guard or they fail to compile in builds without the tools. The same
    // holds for encodeBattleDebugRequest.
    HttpMessage* encodeCSLoginProtoData(const std::string& userId, const std::string& csAccount,
                                        const std::string& csPassword);
#endif
    // Takes its own record type, PreLoginPhoneBuf, not the one used for login or binding.
    // Ownership passes to the request here too, so the caller must neither free nor reuse the
    // record.
    HttpMessage* encodeCheckUpdateRequest(int versionId, const std::string& channelId, bool isIphone,
                                          PreLoginPhoneBuf* phoneBuf);
    // Unlike encodeBindingRequest, which reads oid and sid from the player record, this one uses
    // the values the caller passes.
    HttpMessage* encodeSessionRequest(SessionEnum_SessionRequestType type, const std::string& pub,
                                      const std::string& oid, const std::string& sid);
    // The gender is a plain int, so the compiler accepts any number; the caller is responsible for
    // passing a valid one.
    HttpMessage* encodeCareerSelectRequest(int gender, const std::string& nick,
                                           SelectCareerEnum_SelectCareerTypeBuf career);
    HttpMessage* encodeLoginLuckDrawPartnerRequest();
#if GAME_DEVELOPER_TOOLS
    HttpMessage* encodeBattleDebugRequest(const std::string& userId);
#endif

    // Heroes, skills, god heads and realm
    HttpMessage* encodeMainScenePartnerRequest();
    HttpMessage* encodeMainDetailsRequest();
    HttpMessage* encodeGetHeroPartnerListRequest();
    // The other player is named in the request itself. encodeGetHeroPartnerListRequest has no such
    // argument, so there the only player a caller can mean is the one in the envelope.
    HttpMessage* encodeGetHeroPartnerByOtherListRequest(const std::string& otherUserId);
    HttpMessage* encodeHeroDropOutRequest(const std::string& heroId);
    HttpMessage* encodeHeroPartnerIndexRequest(HeroEnum_HeroRequestType type, const std::string& heroId);
    HttpMessage* encodeHeroSoulRequest(HeroEnum_HeroRequestType type, const std::string& id, int pageNo);
    HttpMessage* encodeHeroSoulGetSoulRequest(GodSoulEnum_RequestType type, GodSoulEnum_InvinationType invinationType,
                                              bool tenTimes);
    // Shares its request type enum with encodeHeroTrainRequest but has no place for a train type.
    // A request that must carry one has to go through the other operation.
    HttpMessage* encodeHeroTrainListRequest(HeroTrainEnum_HeroTrainRequestType type, const std::string& heroId);
    HttpMessage* encodeHeroTrainRequest(HeroTrainEnum_HeroTrainRequestType type, HeroTrainEnum_TrainType trainType,
                                        const std::string& heroId);
    HttpMessage* encodeHeroPartnerDrugListRequest(HeroDrugEnum_HeroDrugType drugType, const std::string& heroId);
    HttpMessage* encodeHeroDrugUseRequest(HeroDrugEnum_HeroDrugRequestType type, HeroDrugEnum_HeroDrugType drugType,
                                          HeroDrugEnum_QualityLevel qualityLevel, const std::string& heroId);
    // The hero ids are C strings, so each ends at its first zero byte and must stay valid during
    // the call. Callers holding a std::string pass c_str(). The two ids are told apart only by
    // position.
    HttpMessage* encodeHeroInheritanceProtoData(HeroInheritEnum_HeroInheritRequestType type,
                                                HeroInheritEnum_HeroInheritTyep inheritType, const char* heroIdA,
                                                const char* heroIdB, int pageNo);
    // Null for a null record.
    HttpMessage* encodeHeroPracticeRequest(HeroPracticeRequestData* record);
    HttpMessage* encodeStuntRequest(SkillEnum_SkillRequestType type, const std::string& skillId);
    // Several god head operations share this request type enum but accept different arguments. The
    // compiler allows any pairing, so choose the operation whose parameters match what the type
    // needs.
    HttpMessage* encodeGodHeadRequest(GodHeadEnum_GodHeadRequestType type, const std::string& id);
    // isOneKey is an int and needUserInfo a bool, and the two convert silently. Meant as 0 and
    // true but passed in reverse, they arrive as isOneKey 1 and needUserInfo false.
    HttpMessage* encodeGodHeadOneKeyRequest(GodHeadEnum_GodHeadRequestType type, int isOneKey, bool needUserInfo);
    HttpMessage* encodeHeroInfoGodHeadRequest(const std::string& targetUserId);
    // The last two arguments are both plain ints, so a swapped place index and package value
    // compiles without a warning.
    HttpMessage* encodeGodHeadMoveOrInOrOutlayRequest(GodHeadEnum_GodHeadRequestType type, const std::string& wearerId,
                                                      const std::string& sourceId, int placeIndex, int toPackage);
    HttpMessage* encodeGodHeadUpgradeRequest(GodHeadEnum_GodHeadRequestType type, const std::string& wearerId,
                                             const std::string& sourceId, const std::string& targetId);
    HttpMessage* encodeRealmRequest();
    HttpMessage* encodeRealmTypeRequest(RealmEnum_RealmRequestType type, const std::string& roleId,
                                        const std::string& helpRoleId);

    // Bag, equipment, shops and recharge
    HttpMessage* encodeStoreProtoListRequest(StoreEnum_StoreRequestType type, StoreEnum_StoreGoodsType goodsType,
                                             int pageNo);
    HttpMessage* encodeTempStoreRequest(int pageNo);
    HttpMessage* encodeStoreCleanRequest();
    HttpMessage* encodeStoreExtendRequest(StoreEnum_StoreRequestType type, int times);
    // The goods type here is StoreEnum_GoodsTypeBuf, while the list request takes
    // StoreEnum_StoreGoodsType. Check which of the two an operation expects before passing a value
    // on.
    HttpMessage* encodeStoreMsgRequest(StoreEnum_StoreRequestType type, StoreEnum_GoodsTypeBuf goodsType,
                                       const std::string& goodsId, int count);
    HttpMessage* encodeStoreWithIDRequest(StoreEnum_StoreRequestType type, const std::string& id, int count);
    HttpMessage* encodeHeroPartnerEquipIndexRequest(StoreEnum_StoreRequestType type, StoreEnum_GoodsTypeBuf goodsType,
                                                    const std::string& goodsId);
    HttpMessage* encodeHeroCardStoreRequest(const std::string& id, StoreEnum_StoreGoodsType goodsType,
                                            StoreEnum_StoreRequestType type);
    // Empties the array; a null array sells nothing.
    HttpMessage* encodeEquipmentSaleRequest(engine::Array* equipments);
    HttpMessage* encodeGetHeroPartnerEquitListRequest(EquipmentEnum_RequestType type,
                                                      EquipmentEnum_EquipmentTypeBuf equipmentType,
                                                      const std::string& equipmentId, const std::string& heroId,
                                                      int pageNo);
    // needUserInfo comes first here and in the inherit target list, but last in
    // encodeEquipmentEnhanceRequest.
    HttpMessage* encodeEquipmentListRequest(bool needUserInfo, EquipmentEnum_EquipmentListType listType, int pageNo);
    HttpMessage* encodeEquipmentInheriteTargetListRequest(bool needUserInfo, EquipmentEnum_EquipmentListType listType,
                                                          const std::string& equipmentId, int pageNo);
    HttpMessage* encodeEquipmentEnhanceListRequest(const std::string& equipmentId);
    // Count and flag convert into each other: passing true and 5 in the wrong order compiles and
    // enhances with count 1 and needUserInfo true.
    HttpMessage* encodeEquipmentEnhanceRequest(const std::string& equipmentId, int count, bool needUserInfo);
    HttpMessage* encodeEquipmentSynthetizeRequest(const std::string& equipmentId,
                                                  EquipmentSynthetizeEnum_RequestType type);
    HttpMessage* encodeEquipmentInheriteIndexRequest();
    HttpMessage* encodeEquipmentInheriteRequest(EquipmentInheriteEnum_RequestType type, const std::string& sourceId,
                                                const std::string& targetId);
    HttpMessage* encodeMaterialIndexRequest(const std::string& goodsModelId);
    HttpMessage* encodeSynthesisRequest(SythesisEnum_SythesisRequestType type,
                                        SythesisEnum_SynthetizeTypeBuf synthetizeType, const std::string& synthesisId,
                                        int pageNo);
    // Item type and page are both ints. Type 2, page 1 and type 1, page 2 are equally valid to the
    // compiler, so the order matters.
    HttpMessage* encodeShopListRequest(int shopItemType, int pageNo);
    HttpMessage* encodeShopBuyRequest(const std::string& salesItemId, int count, bool needUserInfo);
    HttpMessage* encodeShopBuyPowerRequest(ShopEnum_ShopRequestType type, int count, bool needUserInfo);
    HttpMessage* encodeShopGetPowerRequestAsyn();
    HttpMessage* encodeMysteryMallRequest(MysteriousShopEnum_MysteriousShopRequestType type,
                                          const std::string& salesItemId);
    HttpMessage* encodeChargeLitRequest();
    HttpMessage* encodeVipListRequest(VipEnum_VipRequestType type, const std::string& vipItemId);

    // Dungeons, formation, arena, boss, tower, duel and ranks
    HttpMessage* encodeCopyMapNormalRequest(MapEnum_MapRequestType type);
    HttpMessage* encodeCopyMapNormalIndexRequest(MapEnum_MapRequestType type, const std::string& first,
                                                 const std::string& second, int number);
    // The army id is an int here but a string in encodeCopyMapKickRequest, so a caller using both
    // has to convert it to text for the kick.
    HttpMessage* encodeCopyAutoBeginRequest(MapEnum_MapRequestType type, int armyId, bool autoBegin);
    HttpMessage* encodeCopyMapKickRequest(MapEnum_MapRequestType type, const std::string& armyId,
                                          const std::string& playerId);
    HttpMessage* encodeEmBattleIndexRequest();
    HttpMessage* encodeEmBattleRequest(const engine::Array* heroes);
    // The page travels only with a ranking request.
    HttpMessage* encodeArenaRequest(ArenaEnum_ArenaRequestType type, int pageNo);
    // The caller decides about the user info here; encodeMatchFightRequest also takes a rival id
    // but leaves no such choice.
    HttpMessage* encodeArenaFightRequest(const std::string& rivalId, bool needUserInfo);
    HttpMessage* encodeMatchRequest(MatchEnum_MatchRequestType type);
    HttpMessage* encodeMatchFightRequest(const std::string& rivalId);
    // The six boss operations take no arguments. What tells them apart is fixed inside each one,
    // so the caller selects by method and not by a type value.
    HttpMessage* encodeBossIndexDataRequest();
    HttpMessage* encodeBossFightRequest();
    HttpMessage* encodeBossRevivalRequest();
    HttpMessage* encodeBossRebirthRequest();
    HttpMessage* encodeBossHarmAwardDetailRequest();
    HttpMessage* encodeTakeBossHarmAwardRequest();
    HttpMessage* encodeClimbTowerRequest(ClimbTowerEnum_ClimbTowerRequestType type, const std::string& id, int pageNo);
    HttpMessage* encodeRankRequest(RankEnum_RankRequestType type, int pageNo);
    HttpMessage* encodeBattleMsgRequest();

    // Friends, mail, chat, announcements, guild and customer service
    HttpMessage* encodeFriendListRequest(int pageNo);
    HttpMessage* encodeFriendBlackListRequest(int pageNo);
    // The serial id is a number, whereas encodeFriendAddByUserIdRequest wants the user id string.
    // They are separate keys for a player, not two forms of one value.
    HttpMessage* encodeFriendAddByIDRequest(int serialId);
    HttpMessage* encodeFriendAddByUserIdRequest(const std::string& userId);
    // Puts all the listed users into one message, so adding several friends takes one call and not
    // one per user.
    HttpMessage* encodeFriendAddByListRequest(const std::vector<std::string>& userIds);
    HttpMessage* encodeFriendRecommendListRequest();
    HttpMessage* encodeFriendInfoByUserID(const std::string& userId);
    HttpMessage* encodeRankUserInfoRequest(const std::string& userId);
    HttpMessage* encodeBlackListByUserIdRequest(const std::string& userId);
    HttpMessage* encodeCancelBlackListByUserIdRequest(const std::string& userId);
    HttpMessage* encodeDeleteFriendByUserIdRequest(const std::string& userId);
    HttpMessage* encodeSignatureChangeRequest(const std::string& signature);
    HttpMessage* encodeFlowerRankRequest(FriendEnum_FriendRequestType type, int pageNo);
    HttpMessage* encodeFlowerSelectRoleRequest(const std::string& userId);
    HttpMessage* encodeFlowerGiveRequest(FriendEnum_FriendRequestType type, const std::string& userId,
                                         const std::string& flowerId);
    // Mail is identified by an int here, but by a string id in the encodeMessage operations that
    // take one.
    HttpMessage* encodeMessageHandleRequest(FriendEnum_FriendRequestType type, int mailId);
    HttpMessage* encodeMessageAddRequest(FriendEnum_FriendRequestType type, const std::string& userId);
    HttpMessage* encodeMessageListRequest(MessageEnum_RequestType type, MessageEnum_MessageType messageType,
                                          int pageNo);
    HttpMessage* encodeMessageListWithOneRequest(MessageEnum_RequestType type, MessageEnum_MessageType messageType,
                                                 const std::string& id);
    // Serves both the get and the read request: they differ only in the type the caller passes.
    HttpMessage* encodeMessageGetRequest(MessageEnum_RequestType type, MessageEnum_MessageType messageType,
                                         const std::string& id);
    HttpMessage* encodeMessageBattleRequest(MessageEnum_RequestType type, MessageEnum_MessageType messageType,
                                            const std::string& id);
    // Sender, receiver and content are three strings in a row, so a swap compiles and would put
    // the text in the wrong field.
    HttpMessage* encodeMessageSaveRequest(MessageEnum_RequestType type, MessageEnum_MessageType messageType,
                                          const std::string& senderId, const std::string& receiver,
                                          const std::string& content);
    HttpMessage* encodeMessageDeleteRequest(MessageEnum_RequestType type, MessageEnum_MessageType messageType,
                                            const std::string& id);
    // The time is a long long because int ends at 2147483647. Do not pass it through an int on the
    // way here, or larger values are cut.
    HttpMessage* encodeChatListRequest(ChatEnum_ChatType chatType, long long fromTime);
    HttpMessage* encodeChatSaveRequest(ChatEnum_ChatType chatType, const std::string& nickName,
                                       const std::string& content, long long time);
    HttpMessage* encodeAnnoucementRequest(const std::string& text, bool atLogin);
    HttpMessage* encodeAnnoucementDetailRequest(const std::string& announcementId);
    // None of the nine parameters has a default, so a caller has to supply values even for those
    // its request type has no use for. The last two are both ints: count first, then page.
    HttpMessage* encodeCliqueRequest(CliqueEnum_CliqueRequestType type, CliqueEnum_CliqueExploitType exploitType,
                                     CliqueEnum_CliqueMammonType mammonType, CliqueEnum_CliqueRankTypeBuf rankType,
                                     CliqueEnum_CliqueSoulBuildingBuf soulBuildingType, const std::string& id,
                                     const std::string& content, int count, int pageNo);
    HttpMessage* encodeCliqueUpgradeRequest(CliqueEnum_CliqueRequestType type);
    HttpMessage* encodeCliquePositionRequest(CliqueEnum_CliqueRequestType type,
                                             CliqueEnum_CliquePositionTypeBuf positionType,
                                             const std::string& memberId);
    // Null for a null record.
    HttpMessage* encodeCustomerSymRequest(CustomerSymReqData* record);

    // Activities, gifts and tasks
    HttpMessage* encodeActivityRequest(ActivityEnum_ActivityRequestType type);
    HttpMessage* encodeMoneyCharmRequest(MoneyCharmEnum_MoneyCharmRequestType type, bool needUserInfo);
    HttpMessage* encodeGiftListRequest();
    // The request type comes last here, whereas most operations with one take it first.
    HttpMessage* encodeGiftTakeRequest(const std::string& keyId, GiftEnum_GiftType giftType,
                                       GiftEnum_GiftRequestType type);
    HttpMessage* encodeRushLevelGiftDetailRequest(const std::string& giftCfgId);
    // Has the same parameter types as encodeActivityGiftRequest, so calling the wrong one of the
    // two still compiles.
    HttpMessage* encodeRushLevelGiftRequest(GeneralActivityEnum_GeneralActivityRequestType type,
                                            const std::string& activityCfgId);
    HttpMessage* encodeActivityGiftRequest(GeneralActivityEnum_GeneralActivityRequestType type,
                                           const std::string& activityCfgId);
    // The same request as encodeActivityGiftRequest in a background envelope.
    HttpMessage* encodeActivityGiftRequestAsyn(GeneralActivityEnum_GeneralActivityRequestType type,
                                               const std::string& activityCfgId, bool flag);
    HttpMessage* encodeReChargeActivityRequest(RechargeActivityEnum_RechargeActivityRequestType type, int giftId);
    HttpMessage* encodeConsumeActivityRequest(ConsumeActivityEnum_ConsumeActivityRequestType type, int consumeIndex);
    HttpMessage* encodeFirstChargeRequest(FirstRechargeGiftEnum_FirstRechargeGiftRequestType type);
    HttpMessage* encodeTreasureBowlRequest(RebateEnum_RebateRequestType type, const std::string& rebateId);
    // Like the other operations it ends in send, whose asynchronous argument defaults to false. An
    // operation gets a background envelope only by passing true explicitly.
    HttpMessage* encodeTaskRequest(TaskEnum_TaskRequestType type, TaskEnum_TaskTypeBuf taskType,
                                   const std::string& taskId, int pageNo);

private:
    // Serialises a filled request and wraps it under its service's command; every encode
    // operation ends here.
    template <class Request>
    HttpMessage* send(const Request& request, bool needUserInfo, bool asynchronous = false);
};
