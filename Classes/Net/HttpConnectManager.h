#pragma once

#include "Net/RequestSchemaTypes.h"

#include <memory>
#include <string>
#include <vector>

class CustomerSymReqData;
class HeroPracticeRequestData;
class HttpConnector;
class HttpDelegate;
class HttpMessage;
class HttpMessageManager;
class ResponseHeader;

namespace engine {
class Array;
}

// The one door through which screens talk to the game server: one send operation per server
// operation, each encoding its request, naming the asking screen as the reply's receiver and
// posting it. Owns the process's connector and the encoder; lives for the whole process.
// Main thread only.
class HttpConnectManager {
public:
    static HttpConnectManager* shareConnectManager();

    // Screens clear the reply slot through it when they leave the stage.
    HttpConnector* getHttpConnector() const { return m_connector; }
    // True when the reply answers the request the screen waits for; the only filter of replies.
    bool checkCommandForHeader(RequestEnum_Command expected, ResponseHeader header);

    // Account, login and session. A device record passed here is taken over: the request frees
    // it, and the caller neither uses nor frees it afterwards.
    void sendQuickLoginRequest(HttpDelegate* delegate);
    void sendAccountLoginRequest(const std::string& account, const std::string& password, HttpDelegate* delegate);
    void sendRegisterRequest(const std::string& account, const std::string& password, const std::string& phoneNo,
                             HttpDelegate* delegate);
    void sendPassChangeRequest(const std::string& account, const std::string& password,
                               const std::string& newPassword, HttpDelegate* delegate);
    void sendBindingRequest(const std::string& channelId, const std::string& account, const std::string& newAccount,
                            const std::string& newPassword, PlatformPhoneBuf* phoneBuf, HttpDelegate* delegate);
    void sendPlatformIsBindRequest(const std::string& account, HttpDelegate* delegate);
    void sendOpenLoginRequest(const std::string& loginAccount, const std::string& userId, const std::string& token,
                              const std::string& oid, const std::string& sid, const std::string& channelId,
                              bool isIphone, LoginPhoneBuf* phoneBuf, HttpDelegate* delegate);
    void sendZoneListRequest(const std::string& userId, const std::string& token, HttpDelegate* delegate);
    void sendZoneSelectRequest(const std::string& userId, const std::string& token, int zoneId, bool isIphone,
                               HttpDelegate* delegate);
    void sendInviteCodeVerificationRequest(const std::string& userId, const std::string& inviteCode,
                                           HttpDelegate* delegate);
#if GAME_DEVELOPER_TOOLS
    // The support agent's login as another player: developer builds only.
    void sendCSLoginRequest(const std::string& userId, const std::string& csAccount, const std::string& csPassword,
                            HttpDelegate* delegate);
#endif
    // isIphone is accepted and not sent.
    void sendCheckUpdateRequest(int versionId, const std::string& channelId, bool isIphone,
                                PreLoginPhoneBuf* phoneBuf, HttpDelegate* delegate);
    // pub is the package id.
    void sendSessionRequest(SessionEnum_SessionRequestType type, const std::string& pub, const std::string& oid,
                            const std::string& sid, HttpDelegate* delegate);
    void sendCareerSelectRequest(int gender, const std::string& nick, SelectCareerEnum_SelectCareerTypeBuf career,
                                 HttpDelegate* delegate);
    void sendLoginLuckRequest(HttpDelegate* delegate);
#if GAME_DEVELOPER_TOOLS
    // Any player's last battle from the debug service: developer builds only.
    void sendBattleDebugRequest(const std::string& userId, HttpDelegate* delegate);
#endif

    // Heroes, skills, god heads and realm
    void sendMainScenePartnerRequest(HttpDelegate* delegate);
    void sendMainDetailsRequest(HttpDelegate* delegate);
    void sendHeroPartnerListRequest(HttpDelegate* delegate);
    void sendHeroPartnerListByOtherRequest(HttpDelegate* delegate, const std::string& otherUserId);
    void sendHeroDropOutRequest(const std::string& heroId, HttpDelegate* delegate);
    // The type is accepted and not used: the request always asks for the role's information.
    void sendHeroPartnerIndexRequest(HttpDelegate* delegate, HeroEnum_HeroRequestType type, const std::string& heroId);
    void sendHeroSoulRequest(HttpDelegate* delegate, HeroEnum_HeroRequestType type, const std::string& id, int pageNo);
    void sendHeroSoulGetSoulRequest(HttpDelegate* delegate, GodSoulEnum_RequestType type,
                                    GodSoulEnum_InvinationType invinationType, bool tenTimes);
    void sendHeroTrainListRequest(HttpDelegate* delegate, HeroTrainEnum_HeroTrainRequestType type,
                                  const std::string& heroId);
    void sendHeroTrainRequest(HttpDelegate* delegate, HeroTrainEnum_HeroTrainRequestType type,
                              HeroTrainEnum_TrainType trainType, const std::string& heroId);
    void sendHeroPartnerDrugListRequest(HttpDelegate* delegate, HeroDrugEnum_HeroDrugType drugType,
                                        const std::string& heroId);
    void sendHeroDrugUseRequest(HttpDelegate* delegate, HeroDrugEnum_HeroDrugRequestType type,
                                HeroDrugEnum_HeroDrugType drugType, HeroDrugEnum_QualityLevel qualityLevel,
                                const std::string& heroId);
    // A negative inherit type, a null hero id and a page of 0 or less are left out.
    void sendHeroInheritanceRequest(HttpDelegate* delegate, HeroInheritEnum_HeroInheritRequestType type,
                                    HeroInheritEnum_HeroInheritTyep inheritType, const char* heroIdA,
                                    const char* heroIdB, int pageNo);
    // The request takes over the one sub-message its type needs; the record stays the caller's.
    void sendHeroPracticeRequest(HttpDelegate* delegate, HeroPracticeRequestData* record);
    void sendStuntRequest(SkillEnum_SkillRequestType type, const std::string& skillId, HttpDelegate* delegate);
    void sendGodHeadRequest(GodHeadEnum_GodHeadRequestType type, const std::string& id, HttpDelegate* delegate);
    void sendGodHeadOneKeyRequest(GodHeadEnum_GodHeadRequestType type, HttpDelegate* delegate, int isOneKey,
                                  bool needUserInfo);
    void sendHeroInfoGodHeadRequest(const std::string& targetUserId, HttpDelegate* delegate);
    void sendGodHeadMoveRequest(GodHeadEnum_GodHeadRequestType type, const std::string& wearerId,
                                const std::string& sourceId, int placeIndex, int toPackage, HttpDelegate* delegate);
    void sendGodHeadUpgradeRequest(GodHeadEnum_GodHeadRequestType type, const std::string& wearerId,
                                   const std::string& sourceId, const std::string& targetId, HttpDelegate* delegate);
    void sendRealmRequest(HttpDelegate* delegate);
    void sendRealmTypeRequest(HttpDelegate* delegate, RealmEnum_RealmRequestType type, const std::string& roleId,
                              const std::string& helpRoleId);

    // Bag, equipment, shops and recharge
    void sendGoodsListRequest(StoreEnum_StoreRequestType type, StoreEnum_StoreGoodsType goodsType, int pageNo,
                              HttpDelegate* delegate);
    void sendTempStoreRequest(int pageNo, HttpDelegate* delegate);
    void sendGoodsCleanRequest(HttpDelegate* delegate);
    void sendGoodsExtendRequest(StoreEnum_StoreRequestType type, int times, HttpDelegate* delegate);
    void sendGoodsRequest(StoreEnum_StoreRequestType type, StoreEnum_GoodsTypeBuf goodsType, const std::string& goodsId,
                          int count, HttpDelegate* delegate);
    void sendStoreWithIDRequest(StoreEnum_StoreRequestType type, const std::string& id, int count,
                                HttpDelegate* delegate);
    void sendHeroPartnerEquipIndexRequest(HttpDelegate* delegate, StoreEnum_StoreRequestType type,
                                          StoreEnum_GoodsTypeBuf goodsType, const std::string& goodsId);
    void sendHeroCardStoreRequest(HttpDelegate* delegate, const std::string& id,
                                  const StoreEnum_StoreGoodsType& goodsType, const StoreEnum_StoreRequestType& type);
    // Sells every Equipment of the array and empties it: the selection is the request now.
    void sendEquipmentSaleRequest(engine::Array* equipments, HttpDelegate* delegate);
    void sendHeroPartnerEquitListRequest(HttpDelegate* delegate, EquipmentEnum_RequestType type,
                                         EquipmentEnum_EquipmentTypeBuf equipmentType, const std::string& equipmentId,
                                         const std::string& heroId, int pageNo);
    void sendEquipmentListRequest(HttpDelegate* delegate, bool needUserInfo, EquipmentEnum_EquipmentListType listType,
                                  int pageNo);
    void sendEquipmentInheriteTargetListRequest(HttpDelegate* delegate, bool needUserInfo,
                                                EquipmentEnum_EquipmentListType listType,
                                                const std::string& equipmentId, int pageNo);
    void sendEquipmentEnhanceListRequest(const std::string& equipmentId, HttpDelegate* delegate);
    void sendEquipmentEnhanceRequest(const std::string& equipmentId, int count, bool needUserInfo,
                                     HttpDelegate* delegate);
    void sendEquipmentSynthetizeRequest(const std::string& equipmentId, EquipmentSynthetizeEnum_RequestType type,
                                        HttpDelegate* delegate);
    void sendEquipmentInheriteIndexRequest(HttpDelegate* delegate);
    void sendEquipmentInheriteRequest(EquipmentInheriteEnum_RequestType type, const std::string& sourceId,
                                      const std::string& targetId, HttpDelegate* delegate);
    void sendMaterialIndexRequest(const std::string& goodsModelId, HttpDelegate* delegate);
    void sendSynthesisRequest(HttpDelegate* delegate, SythesisEnum_SythesisRequestType type,
                              SythesisEnum_SynthetizeTypeBuf synthetizeType, const std::string& synthesisId,
                              int pageNo);
    void sendShopListRequest(int shopItemType, HttpDelegate* delegate, int pageNo);
    void sendShopBuyRequest(const std::string& salesItemId, int count, bool needUserInfo, HttpDelegate* delegate);
    void sendShopBuyPowerRequest(ShopEnum_ShopRequestType type, int count, bool needUserInfo, HttpDelegate* delegate);
    // The main screen's background stamina poll: the slot keeps whichever screen holds it.
    void sendShopGetPowerRequestAsyn();
    void sendMysteryMallRequest(MysteriousShopEnum_MysteriousShopRequestType type, const std::string& salesItemId,
                                HttpDelegate* delegate);
    void sendChargeListRequest(HttpDelegate* delegate);
    void sendVipListRequest(HttpDelegate* delegate, VipEnum_VipRequestType type, const std::string& vipItemId);

    // Dungeons, formation, arena, boss, tower, duel and ranks
    void sendCopyMapNormalRequest(HttpDelegate* delegate, MapEnum_MapRequestType type);
    // first and second are the two ids, number a count or a page, each used as the type needs.
    void sendCopyMapNormalIndexRequest(HttpDelegate* delegate, MapEnum_MapRequestType type, const std::string& first,
                                       const std::string& second, int number);
    void sendCopyAutoBeginRequest(HttpDelegate* delegate, MapEnum_MapRequestType type, int armyId, bool autoBegin);
    void sendCopyMapKickRequest(HttpDelegate* delegate, MapEnum_MapRequestType type, const std::string& armyId,
                                const std::string& playerId);
    void sendEmBattleIndexRequest(HttpDelegate* delegate);
    // Sends the placed heroes of an array of EmBattleIndex; the array is left as it is.
    void sendEmBattleRequest(HttpDelegate* delegate, engine::Array* heroes);
    void sendArenaRequest(ArenaEnum_ArenaRequestType type, HttpDelegate* delegate);
    void sendArenaRankRequest(ArenaEnum_ArenaRequestType type, int pageNo, HttpDelegate* delegate);
    void sendArenaFightRequest(const std::string& rivalId, HttpDelegate* delegate, bool needUserInfo);
    void sendMatchRequest(MatchEnum_MatchRequestType type, HttpDelegate* delegate);
    void sendMatchFightRequest(const std::string& rivalId, HttpDelegate* delegate);
    void sendBossIndexRequest(HttpDelegate* delegate);
    void sendBossFightRequest(HttpDelegate* delegate);
    void sendBossRevivalRequest(HttpDelegate* delegate);
    void sendBossRebirthRequest(HttpDelegate* delegate);
    void sendBossHarmAwardDetailRequest(HttpDelegate* delegate);
    void sendTakeBossHarmAwardRequest(HttpDelegate* delegate);
    void sendClimbTowerRequest(HttpDelegate* delegate, ClimbTowerEnum_ClimbTowerRequestType type, const std::string& id,
                               int pageNo);
    void sendRankRequest(RankEnum_RankRequestType type, int pageNo, HttpDelegate* delegate);
    // A battle-round test: one fixed unit instead of a request message.
    void sendBattleRequest(HttpDelegate* delegate);

    // Friends, mail, chat, announcements, guild and customer service
    void sendFriendListRequest(HttpDelegate* delegate, int pageNo);
    void sendFriendBlackListRequest(HttpDelegate* delegate, int pageNo);
    void sendFriendAddByIDRequest(int serialId, HttpDelegate* delegate);
    void sendFriendAddByUserIdRequest(const std::string& userId, HttpDelegate* delegate);
    void sendFriendAddByListRequest(const std::vector<std::string>& userIds, HttpDelegate* delegate);
    void sendFriendRecommendListRequest(HttpDelegate* delegate);
    void sendFriendInfoByUserID(const std::string& userId, HttpDelegate* delegate);
    void sendRankUserInfoRequest(const std::string& userId, HttpDelegate* delegate);
    void sendBlackListByUserIdRequest(const std::string& userId, HttpDelegate* delegate);
    void sendCancelBlackListByUserIdRequest(const std::string& userId, HttpDelegate* delegate);
    void sendDeleteFriendByUserIdRequest(const std::string& userId, HttpDelegate* delegate);
    void sendSignatureChangeRequest(const std::string& signature, HttpDelegate* delegate);
    void sendFlowerRankRequest(FriendEnum_FriendRequestType type, int pageNo, HttpDelegate* delegate);
    void sendFlowerSelectRoleRequest(const std::string& userId, HttpDelegate* delegate);
    void sendFlowerGiveRequest(FriendEnum_FriendRequestType type, const std::string& userId,
                               const std::string& flowerId, HttpDelegate* delegate);
    void sendMessageHandleRequest(FriendEnum_FriendRequestType type, int mailId, HttpDelegate* delegate);
    void sendMessageAddRequest(FriendEnum_FriendRequestType type, const std::string& userId, HttpDelegate* delegate);
    void sendMessageListRequest(MessageEnum_RequestType type, MessageEnum_MessageType messageType, int pageNo,
                                HttpDelegate* delegate);
    void sendMessageListWithOneRequest(MessageEnum_RequestType type, MessageEnum_MessageType messageType,
                                       const std::string& id, HttpDelegate* delegate);
    void sendMessageGetRequest(MessageEnum_RequestType type, MessageEnum_MessageType messageType,
                               const std::string& id, HttpDelegate* delegate);
    void sendMessageReadRequest(MessageEnum_RequestType type, MessageEnum_MessageType messageType,
                                const std::string& id, HttpDelegate* delegate);
    void sendMessageBattleRequest(MessageEnum_RequestType type, MessageEnum_MessageType messageType,
                                  const std::string& id, HttpDelegate* delegate);
    void sendMessageSaveRequest(MessageEnum_RequestType type, MessageEnum_MessageType messageType,
                                const std::string& senderId, const std::string& receiver, const std::string& content,
                                HttpDelegate* delegate);
    void sendMessageDeleteRequest(MessageEnum_RequestType type, MessageEnum_MessageType messageType,
                                  const std::string& id, HttpDelegate* delegate);
    void sendChatListRequest(ChatEnum_ChatType chatType, long long fromTime, HttpDelegate* delegate);
    void sendChatSaveRequest(ChatEnum_ChatType chatType, const std::string& nickName, const std::string& content,
                             long long time, HttpDelegate* delegate);
    // The text is accepted and not sent; at login the list comes from the pre-login service.
    void sendAnnouncementRequest(const std::string& text, HttpDelegate* delegate, bool atLogin);
    void sendAnnouncementDetailRequest(const std::string& announcementId, HttpDelegate* delegate);
    // Sets every field on every call; screens pass placeholders for what the type does not use.
    void sendCliqueRequest(HttpDelegate* delegate, CliqueEnum_CliqueRequestType type,
                           CliqueEnum_CliqueExploitType exploitType, CliqueEnum_CliqueMammonType mammonType,
                           CliqueEnum_CliqueRankTypeBuf rankType, CliqueEnum_CliqueSoulBuildingBuf soulBuildingType,
                           const std::string& id, const std::string& content, int count, int pageNo);
    void sendCliqueUpgradeRequest(HttpDelegate* delegate, CliqueEnum_CliqueRequestType type);
    void sendCliquePositionRequest(HttpDelegate* delegate, CliqueEnum_CliqueRequestType type,
                                   CliqueEnum_CliquePositionTypeBuf positionType, const std::string& memberId);
    // The request takes over the message its type needs; the record stays the caller's.
    void sendCustomerSymRequest(HttpDelegate* delegate, CustomerSymReqData* record);

    // Activities, gifts and tasks
    void sendActivityRequest(ActivityEnum_ActivityRequestType type, HttpDelegate* delegate);
    void sendMoneyCharmRequest(MoneyCharmEnum_MoneyCharmRequestType type, HttpDelegate* delegate, bool needUserInfo);
    void sendGiftListRequest(HttpDelegate* delegate);
    void sendGiftTakeRequest(const std::string& keyId, GiftEnum_GiftType giftType, GiftEnum_GiftRequestType type,
                             HttpDelegate* delegate);
    void sendRushLevelGiftDetailRequest(const std::string& giftCfgId, HttpDelegate* delegate);
    void sendRushLevelGiftRequest(GeneralActivityEnum_GeneralActivityRequestType type, const std::string& activityCfgId,
                                  HttpDelegate* delegate);
    void sendActivityGiftRequest(GeneralActivityEnum_GeneralActivityRequestType type, const std::string& activityCfgId,
                                 HttpDelegate* delegate);
    // The main screen's background online-gift request: the slot keeps whichever screen holds it.
    // The flag is accepted and not used.
    void sendActivityGiftRequestAsyn(GeneralActivityEnum_GeneralActivityRequestType type,
                                     const std::string& activityCfgId, bool flag);
    void sendReChargeActivityRequest(HttpDelegate* delegate, RechargeActivityEnum_RechargeActivityRequestType type,
                                     int giftId);
    void sendConsumeActivityRequest(HttpDelegate* delegate, ConsumeActivityEnum_ConsumeActivityRequestType type,
                                    int consumeIndex);
    void sendFirstChargeRequest(HttpDelegate* delegate, FirstRechargeGiftEnum_FirstRechargeGiftRequestType type);
    void sendTreasureBowlRequest(RebateEnum_RebateRequestType type, const std::string& rebateId,
                                 HttpDelegate* delegate);
    // Asks for the player's values only with the task list.
    void sendTaskRequest(HttpDelegate* delegate, TaskEnum_TaskRequestType type, TaskEnum_TaskTypeBuf taskType,
                         const std::string& taskId, int pageNo);

private:
    HttpConnectManager();
    ~HttpConnectManager();
    // Names the delegate as the receiver before posting, so a stored reply reached inside the
    // post goes to it.
    void post(HttpMessage* message, HttpDelegate* delegate);
    // A background request leaves the slot to whichever screen holds it.
    void postInBackground(HttpMessage* message);

    HttpConnector* m_connector;
    std::unique_ptr<HttpMessageManager> m_encoder;
};
