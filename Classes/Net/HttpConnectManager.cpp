/*
 * Offers screens a send method for each kind of server request. Each one lets the encoder build a
 * message from its arguments and passes the result to post or postInBackground. post gives the
 * caller's delegate to the connector and then sends; the background path sends without naming a
 * delegate. The single instance is made on first use and holds both the encoder and a retained
 * connector. Replies are not decoded at this level, but checkCommandForHeader lets a receiver test
 * whether a reply header belongs to the request it expects.
 */
#include "Net/HttpConnectManager.h"

#include "Net/HttpConnector.h"
#include "Net/HttpMessage.h"
#include "Net/HttpMessageManager.h"

#include "engine/base/Log.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

// Null until the first shareConnectManager call. Nothing in this code resets it, so callers get
// the same instance from then on.
HttpConnectManager* s_manager = nullptr;

} // namespace

HttpConnectManager* HttpConnectManager::shareConnectManager()
{
    // The test and the assignment take no lock, so the first call must not run on two threads at
    // once.
    if (!s_manager) s_manager = new HttpConnectManager();
    return s_manager;
}

// Tells whether a reply header answers the expected command. The header comes by value, so the
// caller's own copy is not touched.
bool HttpConnectManager::checkCommandForHeader(RequestEnum_Command expected, ResponseHeader header)
{
    // Logged before the test, so a mismatch leaves both numbers in the log. The first is the
    // received command, the second the expected one; for a header without a command, the first is
    // the schema's default.
    engine::log("header.command=%d, reqestComd = %d", static_cast<int>(header.command()), static_cast<int>(expected));
    // A header that lost its command would otherwise read as the schema's first command.
    return header.has_command() && header.command() == expected;
}

// Account, login and session

void HttpConnectManager::sendQuickLoginRequest(HttpDelegate* delegate)
{
    // The encoder call is an argument of post, so the message is finished before post hands the
    // delegate to the connector. The send methods below keep this order.
    post(m_encoder->encodeQuickLoginRequest(), delegate);
}

// Neither string is checked or changed at this level; an empty one reaches the encoder as it is.
void HttpConnectManager::sendAccountLoginRequest(const std::string& account, const std::string& password,
                                                 HttpDelegate* delegate)
{
    post(m_encoder->encodeAccountLoginRequest(account, password), delegate);
}

// Three strings in a row: swapped arguments still compile, so keep the order account, password,
// phone number here and in the encoder call.
void HttpConnectManager::sendRegisterRequest(const std::string& account, const std::string& password,
                                             const std::string& phoneNo, HttpDelegate* delegate)
{
    post(m_encoder->encodeRegisterRequest(account, password, phoneNo), delegate);
}

// The current password comes before the new one, and the compiler cannot tell them apart.
void HttpConnectManager::sendPassChangeRequest(const std::string& account, const std::string& password,
                                               const std::string& newPassword, HttpDelegate* delegate)
{
    post(m_encoder->encodePassChangeRequest(account, password, newPassword), delegate);
}

// phoneBuf is passed on without a null test and is not freed here. It has to stay valid at least
// until the encoder returns.
void HttpConnectManager::sendBindingRequest(const std::string& channelId, const std::string& account,
                                            const std::string& newAccount, const std::string& newPassword,
                                            PlatformPhoneBuf* phoneBuf, HttpDelegate* delegate)
{
    post(m_encoder->encodeBindingRequest(channelId, account, newAccount, newPassword, phoneBuf), delegate);
}

void HttpConnectManager::sendPlatformIsBindRequest(const std::string& account, HttpDelegate* delegate)
{
    post(m_encoder->encodePlatformIsBindRequest(account), delegate);
}

// Six strings stand side by side before the flag, in the same order as the encoder takes them. A
// new field has to go into the same place in both lists, or values land in the wrong fields
// without a compile error.
void HttpConnectManager::sendOpenLoginRequest(const std::string& loginAccount, const std::string& userId,
                                              const std::string& token, const std::string& oid,
                                              const std::string& sid, const std::string& channelId, bool isIphone,
                                              LoginPhoneBuf* phoneBuf, HttpDelegate* delegate)
{
    post(m_encoder->encodeOpenLoginRequest(loginAccount, userId, token, oid, sid, channelId, isIphone, phoneBuf),
         delegate);
}

// The user id and token come from the caller on each call, here and in sendZoneSelectRequest;
// neither method reads them from a stored session.
void HttpConnectManager::sendZoneListRequest(const std::string& userId, const std::string& token,
                                             HttpDelegate* delegate)
{
    post(m_encoder->encodeZoneListRequest(userId, token), delegate);
}

// zoneId is passed on without a check against the zones that sendZoneListRequest asks for.
void HttpConnectManager::sendZoneSelectRequest(const std::string& userId, const std::string& token, int zoneId,
                                               bool isIphone, HttpDelegate* delegate)
{
    post(m_encoder->encodeZoneSelectRequest(userId, token, zoneId, isIphone), delegate);
}

void HttpConnectManager::sendInviteCodeVerificationRequest(const std::string& userId, const std::string& inviteCode,
                                                           HttpDelegate* delegate)
{
    post(m_encoder->encodeInviteCodeVerificationRequest(userId, inviteCode), delegate);
}

#if GAME_DEVELOPER_TOOLS
// Exists only when GAME_DEVELOPER_TOOLS is nonzero; an undefined macro counts as 0 in the
// preprocessor test. Callers need the same switch, or a build without the tools fails.
void HttpConnectManager::sendCSLoginRequest(const std::string& userId, const std::string& csAccount,
                                            const std::string& csPassword, HttpDelegate* delegate)
{
    post(m_encoder->encodeCSLoginProtoData(userId, csAccount, csPassword), delegate);
}
#endif

// Takes no user id or token, unlike the zone requests, so the caller needs neither to ask for an
// update check.
void HttpConnectManager::sendCheckUpdateRequest(int versionId, const std::string& channelId, bool isIphone,
                                                PreLoginPhoneBuf* phoneBuf, HttpDelegate* delegate)
{
    post(m_encoder->encodeCheckUpdateRequest(versionId, channelId, isIphone, phoneBuf), delegate);
}

// pub, oid and sid are passed to the encoder whatever the type is, so a caller gives a value for
// each of them even when its session type has no use for one.
void HttpConnectManager::sendSessionRequest(SessionEnum_SessionRequestType type, const std::string& pub,
                                            const std::string& oid, const std::string& sid, HttpDelegate* delegate)
{
    post(m_encoder->encodeSessionRequest(type, pub, oid, sid), delegate);
}

// The career is a schema enum that the compiler checks, while gender is a bare int that takes any
// number, so its range is up to the caller.
void HttpConnectManager::sendCareerSelectRequest(int gender, const std::string& nick,
                                                 SelectCareerEnum_SelectCareerTypeBuf career, HttpDelegate* delegate)
{
    post(m_encoder->encodeCareerSelectRequest(gender, nick, career), delegate);
}

void HttpConnectManager::sendLoginLuckRequest(HttpDelegate* delegate)
{
    // The encoder knows this request under a longer name, encodeLoginLuckDrawPartnerRequest;
    // search for that one to follow the message.
    post(m_encoder->encodeLoginLuckDrawPartnerRequest(), delegate);
}

#if GAME_DEVELOPER_TOOLS
// Under the same switch as sendCSLoginRequest. It names a user, where sendBattleRequest takes
// nothing but the delegate.
void HttpConnectManager::sendBattleDebugRequest(const std::string& userId, HttpDelegate* delegate)
{
    post(m_encoder->encodeBattleDebugRequest(userId), delegate);
}
#endif

// Heroes, skills, god heads and realm

void HttpConnectManager::sendMainScenePartnerRequest(HttpDelegate* delegate)
{
    post(m_encoder->encodeMainScenePartnerRequest(), delegate);
}

void HttpConnectManager::sendMainDetailsRequest(HttpDelegate* delegate)
{
    post(m_encoder->encodeMainDetailsRequest(), delegate);
}

void HttpConnectManager::sendHeroPartnerListRequest(HttpDelegate* delegate)
{
    post(m_encoder->encodeGetHeroPartnerListRequest(), delegate);
}

// The request for the player's own list is a separate encoder call. An empty otherUserId is not
// turned into that request here.
void HttpConnectManager::sendHeroPartnerListByOtherRequest(HttpDelegate* delegate, const std::string& otherUserId)
{
    post(m_encoder->encodeGetHeroPartnerByOtherListRequest(otherUserId), delegate);
}

void HttpConnectManager::sendHeroDropOutRequest(const std::string& heroId, HttpDelegate* delegate)
{
    post(m_encoder->encodeHeroDropOutRequest(heroId), delegate);
}

// The request type selects the action, so this one method serves several of them. heroId goes
// along for each type.
void HttpConnectManager::sendHeroPartnerIndexRequest(HttpDelegate* delegate, HeroEnum_HeroRequestType type,
                                                     const std::string& heroId)
{
    post(m_encoder->encodeHeroPartnerIndexRequest(type, heroId), delegate);
}

// Shares its request type enum with sendHeroPartnerIndexRequest but uses another encoder method. A
// type meant for the other method compiles here too, so pick the method by the fields the message
// needs, here an id and a page.
void HttpConnectManager::sendHeroSoulRequest(HttpDelegate* delegate, HeroEnum_HeroRequestType type,
                                             const std::string& id, int pageNo)
{
    post(m_encoder->encodeHeroSoulRequest(type, id, pageNo), delegate);
}

// tenTimes is a field of one message: true still makes a single post, not ten, so the caller gets
// the outcome of the whole batch through one request.
void HttpConnectManager::sendHeroSoulGetSoulRequest(HttpDelegate* delegate, GodSoulEnum_RequestType type,
                                                    GodSoulEnum_InvinationType invinationType, bool tenTimes)
{
    post(m_encoder->encodeHeroSoulGetSoulRequest(type, invinationType, tenTimes), delegate);
}

void HttpConnectManager::sendHeroTrainListRequest(HttpDelegate* delegate, HeroTrainEnum_HeroTrainRequestType type,
                                                  const std::string& heroId)
{
    post(m_encoder->encodeHeroTrainListRequest(type, heroId), delegate);
}

// Uses the same request type enum as sendHeroTrainListRequest and adds the training type. A
// request that has to name a training type goes through this method, since the list request has no
// place for it.
void HttpConnectManager::sendHeroTrainRequest(HttpDelegate* delegate, HeroTrainEnum_HeroTrainRequestType type,
                                              HeroTrainEnum_TrainType trainType, const std::string& heroId)
{
    post(m_encoder->encodeHeroTrainRequest(type, trainType, heroId), delegate);
}

void HttpConnectManager::sendHeroPartnerDrugListRequest(HttpDelegate* delegate, HeroDrugEnum_HeroDrugType drugType,
                                                        const std::string& heroId)
{
    post(m_encoder->encodeHeroPartnerDrugListRequest(drugType, heroId), delegate);
}

// Besides the drug type and hero of the list request, this one carries the request type and a
// quality level. The two enums that start the encoder call differ only by the word Request in
// their names, but they are distinct types, so a swap does not compile.
void HttpConnectManager::sendHeroDrugUseRequest(HttpDelegate* delegate, HeroDrugEnum_HeroDrugRequestType type,
                                                HeroDrugEnum_HeroDrugType drugType,
                                                HeroDrugEnum_QualityLevel qualityLevel, const std::string& heroId)
{
    post(m_encoder->encodeHeroDrugUseRequest(type, drugType, qualityLevel, heroId), delegate);
}

// The two hero ids are raw C strings, unlike the ids of the other send methods. They are handed on
// untouched, so a null pointer arrives at the encoder as null and not as an empty string. Their
// order matters too, as the compiler cannot tell A from B.
void HttpConnectManager::sendHeroInheritanceRequest(HttpDelegate* delegate, HeroInheritEnum_HeroInheritRequestType type,
                                                    HeroInheritEnum_HeroInheritTyep inheritType, const char* heroIdA,
                                                    const char* heroIdB, int pageNo)
{
    post(m_encoder->encodeHeroInheritanceProtoData(type, inheritType, heroIdA, heroIdB, pageNo), delegate);
}

// The record carries the whole request. It is neither tested nor freed here and has to be valid
// while the encoder reads it.
void HttpConnectManager::sendHeroPracticeRequest(HttpDelegate* delegate, HeroPracticeRequestData* record)
{
    post(m_encoder->encodeHeroPracticeRequest(record), delegate);
}

void HttpConnectManager::sendStuntRequest(SkillEnum_SkillRequestType type, const std::string& skillId,
                                          HttpDelegate* delegate)
{
    post(m_encoder->encodeStuntRequest(type, skillId), delegate);
}

// One enum, GodHeadEnum_GodHeadRequestType, serves four methods: this one with an id, the one-key
// form, the move and the upgrade. The type alone does not decide which fields are sent; the chosen
// method does. A new type therefore belongs in the method whose fields it needs.
void HttpConnectManager::sendGodHeadRequest(GodHeadEnum_GodHeadRequestType type, const std::string& id,
                                            HttpDelegate* delegate)
{
    post(m_encoder->encodeGodHeadRequest(type, id), delegate);
}

// isOneKey is an int and is not reduced to 0 or 1, so a 2 arrives at the encoder as 2. Because int
// and bool convert to each other, swapping it with needUserInfo compiles and changes both values.
void HttpConnectManager::sendGodHeadOneKeyRequest(GodHeadEnum_GodHeadRequestType type, HttpDelegate* delegate,
                                                  int isOneKey, bool needUserInfo)
{
    post(m_encoder->encodeGodHeadOneKeyRequest(type, isOneKey, needUserInfo), delegate);
}

// Takes no request type, unlike its neighbours; the message depends on the target user alone.
void HttpConnectManager::sendHeroInfoGodHeadRequest(const std::string& targetUserId, HttpDelegate* delegate)
{
    post(m_encoder->encodeHeroInfoGodHeadRequest(targetUserId), delegate);
}

// placeIndex and toPackage are both ints, and the wearer and source ids are both strings, so a
// mix-up within either pair goes unnoticed by the compiler.
void HttpConnectManager::sendGodHeadMoveRequest(GodHeadEnum_GodHeadRequestType type, const std::string& wearerId,
                                                const std::string& sourceId, int placeIndex, int toPackage,
                                                HttpDelegate* delegate)
{
    post(m_encoder->encodeGodHeadMoveOrInOrOutlayRequest(type, wearerId, sourceId, placeIndex, toPackage), delegate);
}

// Source comes before target. Swapping them compiles and asks for the upgrade the other way round.
void HttpConnectManager::sendGodHeadUpgradeRequest(GodHeadEnum_GodHeadRequestType type, const std::string& wearerId,
                                                   const std::string& sourceId, const std::string& targetId,
                                                   HttpDelegate* delegate)
{
    post(m_encoder->encodeGodHeadUpgradeRequest(type, wearerId, sourceId, targetId), delegate);
}

void HttpConnectManager::sendRealmRequest(HttpDelegate* delegate)
{
    post(m_encoder->encodeRealmRequest(), delegate);
}

// The form with a type and two role ids. sendRealmRequest has an encoder method of its own, so it
// is not this call with default values.
void HttpConnectManager::sendRealmTypeRequest(HttpDelegate* delegate, RealmEnum_RealmRequestType type,
                                              const std::string& roleId, const std::string& helpRoleId)
{
    post(m_encoder->encodeRealmTypeRequest(type, roleId, helpRoleId), delegate);
}

// Bag, equipment, shops and recharge

void HttpConnectManager::sendGoodsListRequest(StoreEnum_StoreRequestType type, StoreEnum_StoreGoodsType goodsType,
                                              int pageNo, HttpDelegate* delegate)
{
    // pageNo goes through unchanged, as in the other paged requests, so the caller must already
    // count pages the way the server does. The goods type here is StoreEnum_StoreGoodsType, a
    // different enum from the StoreEnum_GoodsTypeBuf that sendGoodsRequest takes.
    post(m_encoder->encodeStoreProtoListRequest(type, goodsType, pageNo), delegate);
}

void HttpConnectManager::sendTempStoreRequest(int pageNo, HttpDelegate* delegate)
{
    post(m_encoder->encodeTempStoreRequest(pageNo), delegate);
}

void HttpConnectManager::sendGoodsCleanRequest(HttpDelegate* delegate)
{
    post(m_encoder->encodeStoreCleanRequest(), delegate);
}

// times travels in one message, so extending by 3 is one post with 3 in it and not three posts.
void HttpConnectManager::sendGoodsExtendRequest(StoreEnum_StoreRequestType type, int times, HttpDelegate* delegate)
{
    post(m_encoder->encodeStoreExtendRequest(type, times), delegate);
}

// count is not range checked here: zero or a negative number is passed on like any other.
void HttpConnectManager::sendGoodsRequest(StoreEnum_StoreRequestType type, StoreEnum_GoodsTypeBuf goodsType,
                                          const std::string& goodsId, int count, HttpDelegate* delegate)
{
    post(m_encoder->encodeStoreMsgRequest(type, goodsType, goodsId, count), delegate);
}

// Same request type enum as sendGoodsRequest but without a goods type, for callers that know only
// the id.
void HttpConnectManager::sendStoreWithIDRequest(StoreEnum_StoreRequestType type, const std::string& id, int count,
                                                HttpDelegate* delegate)
{
    post(m_encoder->encodeStoreWithIDRequest(type, id, count), delegate);
}

// Takes the type, goods type and id of sendGoodsRequest but no count, and has its own encoder
// method.
void HttpConnectManager::sendHeroPartnerEquipIndexRequest(HttpDelegate* delegate, StoreEnum_StoreRequestType type,
                                                          StoreEnum_GoodsTypeBuf goodsType, const std::string& goodsId)
{
    post(m_encoder->encodeHeroPartnerEquipIndexRequest(type, goodsType, goodsId), delegate);
}

// The goods type stands before the request type here, the reverse of sendGoodsListRequest. They
// are different enums, so the wrong order fails to compile.
void HttpConnectManager::sendHeroCardStoreRequest(HttpDelegate* delegate, const std::string& id,
                                                  const StoreEnum_StoreGoodsType& goodsType,
                                                  const StoreEnum_StoreRequestType& type)
{
    post(m_encoder->encodeHeroCardStoreRequest(id, goodsType, type), delegate);
}

// engine::Array does not name its element type, so the compiler cannot check what the caller put
// in. The elements have to be of the class that encodeEquipmentSaleRequest reads, and the array
// goes out as one message however many pieces it holds.
void HttpConnectManager::sendEquipmentSaleRequest(engine::Array* equipments, HttpDelegate* delegate)
{
    post(m_encoder->encodeEquipmentSaleRequest(equipments), delegate);
}

// equipmentId and heroId are neighbouring strings; keep equipment first, as in the encoder call.
void HttpConnectManager::sendHeroPartnerEquitListRequest(HttpDelegate* delegate, EquipmentEnum_RequestType type,
                                                         EquipmentEnum_EquipmentTypeBuf equipmentType,
                                                         const std::string& equipmentId, const std::string& heroId,
                                                         int pageNo)
{
    post(m_encoder->encodeGetHeroPartnerEquitListRequest(type, equipmentType, equipmentId, heroId, pageNo), delegate);
}

void HttpConnectManager::sendEquipmentListRequest(HttpDelegate* delegate, bool needUserInfo,
                                                  EquipmentEnum_EquipmentListType listType, int pageNo)
{
    post(m_encoder->encodeEquipmentListRequest(needUserInfo, listType, pageNo), delegate);
}

// The fields of sendEquipmentListRequest plus the equipment the targets are meant for. The id sits
// between the list type and the page.
void HttpConnectManager::sendEquipmentInheriteTargetListRequest(HttpDelegate* delegate, bool needUserInfo,
                                                                EquipmentEnum_EquipmentListType listType,
                                                                const std::string& equipmentId, int pageNo)
{
    post(m_encoder->encodeEquipmentInheriteTargetListRequest(needUserInfo, listType, equipmentId, pageNo), delegate);
}

void HttpConnectManager::sendEquipmentEnhanceListRequest(const std::string& equipmentId, HttpDelegate* delegate)
{
    post(m_encoder->encodeEquipmentEnhanceListRequest(equipmentId), delegate);
}

// count is part of the message, so several enhancement steps cost one request. No limit is applied
// to it here.
void HttpConnectManager::sendEquipmentEnhanceRequest(const std::string& equipmentId, int count, bool needUserInfo,
                                                     HttpDelegate* delegate)
{
    post(m_encoder->encodeEquipmentEnhanceRequest(equipmentId, count, needUserInfo), delegate);
}

// The id comes before the request type, while most neighbours put the type first; the encoder call
// keeps the same order.
void HttpConnectManager::sendEquipmentSynthetizeRequest(const std::string& equipmentId,
                                                        EquipmentSynthetizeEnum_RequestType type,
                                                        HttpDelegate* delegate)
{
    post(m_encoder->encodeEquipmentSynthetizeRequest(equipmentId, type), delegate);
}

void HttpConnectManager::sendEquipmentInheriteIndexRequest(HttpDelegate* delegate)
{
    post(m_encoder->encodeEquipmentInheriteIndexRequest(), delegate);
}

// Source and target are both strings. The order decides which piece gives and which one receives,
// and a swap would compile.
void HttpConnectManager::sendEquipmentInheriteRequest(EquipmentInheriteEnum_RequestType type,
                                                      const std::string& sourceId, const std::string& targetId,
                                                      HttpDelegate* delegate)
{
    post(m_encoder->encodeEquipmentInheriteRequest(type, sourceId, targetId), delegate);
}

void HttpConnectManager::sendMaterialIndexRequest(const std::string& goodsModelId, HttpDelegate* delegate)
{
    post(m_encoder->encodeMaterialIndexRequest(goodsModelId), delegate);
}

// synthetizeType and the id are sent for each request type, so a caller that only wants a list
// still has to pass a value for them.
void HttpConnectManager::sendSynthesisRequest(HttpDelegate* delegate, SythesisEnum_SythesisRequestType type,
                                              SythesisEnum_SynthetizeTypeBuf synthetizeType,
                                              const std::string& synthesisId, int pageNo)
{
    post(m_encoder->encodeSynthesisRequest(type, synthetizeType, synthesisId, pageNo), delegate);
}

// The item type and the page are both ints on either side of the delegate. Swapping them compiles:
// type 2, page 1 would go out as type 1, page 2.
void HttpConnectManager::sendShopListRequest(int shopItemType, HttpDelegate* delegate, int pageNo)
{
    post(m_encoder->encodeShopListRequest(shopItemType, pageNo), delegate);
}

void HttpConnectManager::sendShopBuyRequest(const std::string& salesItemId, int count, bool needUserInfo,
                                            HttpDelegate* delegate)
{
    post(m_encoder->encodeShopBuyRequest(salesItemId, count, needUserInfo), delegate);
}

// Names what is bought by the request type and not by an item id, which is the difference from
// sendShopBuyRequest.
void HttpConnectManager::sendShopBuyPowerRequest(ShopEnum_ShopRequestType type, int count, bool needUserInfo,
                                                 HttpDelegate* delegate)
{
    post(m_encoder->encodeShopBuyPowerRequest(type, count, needUserInfo), delegate);
}

// Takes no delegate and uses the background path, so it can be sent while a screen waits for its
// own answer without naming another receiver.
void HttpConnectManager::sendShopGetPowerRequestAsyn()
{
    postInBackground(m_encoder->encodeShopGetPowerRequestAsyn());
}

void HttpConnectManager::sendMysteryMallRequest(MysteriousShopEnum_MysteriousShopRequestType type,
                                                const std::string& salesItemId, HttpDelegate* delegate)
{
    post(m_encoder->encodeMysteryMallRequest(type, salesItemId), delegate);
}

void HttpConnectManager::sendChargeListRequest(HttpDelegate* delegate)
{
    // The encoder method is spelt encodeChargeLitRequest, so a search for the full word "List"
    // does not find it.
    post(m_encoder->encodeChargeLitRequest(), delegate);
}

// For a gift request vipItemId is the id of the level's VipInfo. The parameter is passed on for
// each type, so a plain list request carries whatever the caller gives, such as an empty string.
void HttpConnectManager::sendVipListRequest(HttpDelegate* delegate, VipEnum_VipRequestType type,
                                            const std::string& vipItemId)
{
    post(m_encoder->encodeVipListRequest(type, vipItemId), delegate);
}

// Dungeons, formation, arena, boss, tower, duel and ranks

void HttpConnectManager::sendCopyMapNormalRequest(HttpDelegate* delegate, MapEnum_MapRequestType type)
{
    // Only the type is sent. The three methods after this one use the same MapEnum_MapRequestType
    // with more fields, so the fields a type needs decide which of the four to call.
    post(m_encoder->encodeCopyMapNormalRequest(type), delegate);
}

// first, second and number have no fixed meaning at this level and are matched by position alone.
// Check the encoder before changing their order.
void HttpConnectManager::sendCopyMapNormalIndexRequest(HttpDelegate* delegate, MapEnum_MapRequestType type,
                                                       const std::string& first, const std::string& second, int number)
{
    post(m_encoder->encodeCopyMapNormalIndexRequest(type, first, second, number), delegate);
}

// armyId is an int here but a string in sendCopyMapKickRequest, so a caller that uses both has to
// convert it.
void HttpConnectManager::sendCopyAutoBeginRequest(HttpDelegate* delegate, MapEnum_MapRequestType type, int armyId,
                                                  bool autoBegin)
{
    post(m_encoder->encodeCopyAutoBeginRequest(type, armyId, autoBegin), delegate);
}

void HttpConnectManager::sendCopyMapKickRequest(HttpDelegate* delegate, MapEnum_MapRequestType type,
                                                const std::string& armyId, const std::string& playerId)
{
    post(m_encoder->encodeCopyMapKickRequest(type, armyId, playerId), delegate);
}

void HttpConnectManager::sendEmBattleIndexRequest(HttpDelegate* delegate)
{
    post(m_encoder->encodeEmBattleIndexRequest(), delegate);
}

// The heroes travel in one untyped array, so their class has to match what encodeEmBattleRequest
// reads. The array is not tested for null or for being empty before the encoder gets it.
void HttpConnectManager::sendEmBattleRequest(HttpDelegate* delegate, engine::Array* heroes)
{
    post(m_encoder->encodeEmBattleRequest(heroes), delegate);
}

// Shares its encoder method with sendArenaRankRequest and fills the page with 0.
// sendArenaRequest(type, d) therefore makes the same encoder call as sendArenaRankRequest(type, 0,
// d).
void HttpConnectManager::sendArenaRequest(ArenaEnum_ArenaRequestType type, HttpDelegate* delegate)
{
    post(m_encoder->encodeArenaRequest(type, 0), delegate);
}

void HttpConnectManager::sendArenaRankRequest(ArenaEnum_ArenaRequestType type, int pageNo, HttpDelegate* delegate)
{
    post(m_encoder->encodeArenaRequest(type, pageNo), delegate);
}

// Takes the rival but no request type, although the other arena requests take one, so this action
// cannot be changed from the caller's side.
void HttpConnectManager::sendArenaFightRequest(const std::string& rivalId, HttpDelegate* delegate, bool needUserInfo)
{
    post(m_encoder->encodeArenaFightRequest(rivalId, needUserInfo), delegate);
}

void HttpConnectManager::sendMatchRequest(MatchEnum_MatchRequestType type, HttpDelegate* delegate)
{
    post(m_encoder->encodeMatchRequest(type), delegate);
}

// As with the arena fight, the rival's id is the only choice the caller has; the match request
// type belongs to sendMatchRequest.
void HttpConnectManager::sendMatchFightRequest(const std::string& rivalId, HttpDelegate* delegate)
{
    post(m_encoder->encodeMatchFightRequest(rivalId), delegate);
}

// The six boss requests from here on take only a delegate. What is asked depends entirely on which
// method is called, so calling the wrong one compiles without a warning.
void HttpConnectManager::sendBossIndexRequest(HttpDelegate* delegate)
{
    post(m_encoder->encodeBossIndexDataRequest(), delegate);
}

void HttpConnectManager::sendBossFightRequest(HttpDelegate* delegate)
{
    post(m_encoder->encodeBossFightRequest(), delegate);
}

void HttpConnectManager::sendBossRevivalRequest(HttpDelegate* delegate)
{
    post(m_encoder->encodeBossRevivalRequest(), delegate);
}

// Not the same as sendBossRevivalRequest above: the names are close, but each has its own encoder
// method.
void HttpConnectManager::sendBossRebirthRequest(HttpDelegate* delegate)
{
    post(m_encoder->encodeBossRebirthRequest(), delegate);
}

void HttpConnectManager::sendBossHarmAwardDetailRequest(HttpDelegate* delegate)
{
    post(m_encoder->encodeBossHarmAwardDetailRequest(), delegate);
}

// The detail request before this one and this one are sent separately; asking for the details does
// not also take the award.
void HttpConnectManager::sendTakeBossHarmAwardRequest(HttpDelegate* delegate)
{
    post(m_encoder->encodeTakeBossHarmAwardRequest(), delegate);
}

void HttpConnectManager::sendClimbTowerRequest(HttpDelegate* delegate, ClimbTowerEnum_ClimbTowerRequestType type,
                                               const std::string& id, int pageNo)
{
    post(m_encoder->encodeClimbTowerRequest(type, id, pageNo), delegate);
}

void HttpConnectManager::sendRankRequest(RankEnum_RankRequestType type, int pageNo, HttpDelegate* delegate)
{
    post(m_encoder->encodeRankRequest(type, pageNo), delegate);
}

// Names no battle and no user, so the caller cannot choose one through this method.
void HttpConnectManager::sendBattleRequest(HttpDelegate* delegate)
{
    post(m_encoder->encodeBattleMsgRequest(), delegate);
}

// Friends, mail, chat, announcements, guild and customer service

void HttpConnectManager::sendFriendListRequest(HttpDelegate* delegate, int pageNo)
{
    post(m_encoder->encodeFriendListRequest(pageNo), delegate);
}

void HttpConnectManager::sendFriendBlackListRequest(HttpDelegate* delegate, int pageNo)
{
    post(m_encoder->encodeFriendBlackListRequest(pageNo), delegate);
}

// serialId is a number and not the string user id that sendFriendAddByUserIdRequest takes. The two
// identify a player in different ways and have separate encoder methods.
void HttpConnectManager::sendFriendAddByIDRequest(int serialId, HttpDelegate* delegate)
{
    post(m_encoder->encodeFriendAddByIDRequest(serialId), delegate);
}

void HttpConnectManager::sendFriendAddByUserIdRequest(const std::string& userId, HttpDelegate* delegate)
{
    post(m_encoder->encodeFriendAddByUserIdRequest(userId), delegate);
}

// The whole list goes into one message, so three ids make one post. An empty list is not filtered
// out here and still reaches the encoder.
void HttpConnectManager::sendFriendAddByListRequest(const std::vector<std::string>& userIds, HttpDelegate* delegate)
{
    post(m_encoder->encodeFriendAddByListRequest(userIds), delegate);
}

void HttpConnectManager::sendFriendRecommendListRequest(HttpDelegate* delegate)
{
    post(m_encoder->encodeFriendRecommendListRequest(), delegate);
}

void HttpConnectManager::sendFriendInfoByUserID(const std::string& userId, HttpDelegate* delegate)
{
    post(m_encoder->encodeFriendInfoByUserID(userId), delegate);
}

// Has the same parameters as sendFriendInfoByUserID but its own encoder method, so the two are not
// interchangeable.
void HttpConnectManager::sendRankUserInfoRequest(const std::string& userId, HttpDelegate* delegate)
{
    post(m_encoder->encodeRankUserInfoRequest(userId), delegate);
}

// This method and the two after it differ only in the encoder method they call. Since each takes
// just a user id and a delegate, the compiler cannot notice a call to the wrong one.
void HttpConnectManager::sendBlackListByUserIdRequest(const std::string& userId, HttpDelegate* delegate)
{
    post(m_encoder->encodeBlackListByUserIdRequest(userId), delegate);
}

void HttpConnectManager::sendCancelBlackListByUserIdRequest(const std::string& userId, HttpDelegate* delegate)
{
    post(m_encoder->encodeCancelBlackListByUserIdRequest(userId), delegate);
}

void HttpConnectManager::sendDeleteFriendByUserIdRequest(const std::string& userId, HttpDelegate* delegate)
{
    post(m_encoder->encodeDeleteFriendByUserIdRequest(userId), delegate);
}

void HttpConnectManager::sendSignatureChangeRequest(const std::string& signature, HttpDelegate* delegate)
{
    post(m_encoder->encodeSignatureChangeRequest(signature), delegate);
}

// Uses the friend request type enum, which the mail handling methods below take as well. The
// caller supplies the type here, while sendFlowerSelectRoleRequest takes none.
void HttpConnectManager::sendFlowerRankRequest(FriendEnum_FriendRequestType type, int pageNo, HttpDelegate* delegate)
{
    post(m_encoder->encodeFlowerRankRequest(type, pageNo), delegate);
}

void HttpConnectManager::sendFlowerSelectRoleRequest(const std::string& userId, HttpDelegate* delegate)
{
    post(m_encoder->encodeFlowerSelectRoleRequest(userId), delegate);
}

// The receiver comes before the flower. Both are strings, so a swap compiles.
void HttpConnectManager::sendFlowerGiveRequest(FriendEnum_FriendRequestType type, const std::string& userId,
                                               const std::string& flowerId, HttpDelegate* delegate)
{
    post(m_encoder->encodeFlowerGiveRequest(type, userId, flowerId), delegate);
}

// mailId is an int, while the message methods below identify an entry by a string id.
void HttpConnectManager::sendMessageHandleRequest(FriendEnum_FriendRequestType type, int mailId,
                                                  HttpDelegate* delegate)
{
    post(m_encoder->encodeMessageHandleRequest(type, mailId), delegate);
}

void HttpConnectManager::sendMessageAddRequest(FriendEnum_FriendRequestType type, const std::string& userId,
                                               HttpDelegate* delegate)
{
    post(m_encoder->encodeMessageAddRequest(type, userId), delegate);
}

void HttpConnectManager::sendMessageListRequest(MessageEnum_RequestType type, MessageEnum_MessageType messageType,
                                                int pageNo, HttpDelegate* delegate)
{
    post(m_encoder->encodeMessageListRequest(type, messageType, pageNo), delegate);
}

// Has an id where sendMessageListRequest has a page number; the rest of the fields are the same.
void HttpConnectManager::sendMessageListWithOneRequest(MessageEnum_RequestType type,
                                                       MessageEnum_MessageType messageType, const std::string& id,
                                                       HttpDelegate* delegate)
{
    post(m_encoder->encodeMessageListWithOneRequest(type, messageType, id), delegate);
}

void HttpConnectManager::sendMessageGetRequest(MessageEnum_RequestType type, MessageEnum_MessageType messageType,
                                               const std::string& id, HttpDelegate* delegate)
{
    post(m_encoder->encodeMessageGetRequest(type, messageType, id), delegate);
}

// Calls encodeMessageGetRequest, the same encoder method as sendMessageGetRequest. With equal
// arguments both make the same call, so the request type passed in is what tells reading from
// getting. A change to that encoder method affects both.
void HttpConnectManager::sendMessageReadRequest(MessageEnum_RequestType type, MessageEnum_MessageType messageType,
                                                const std::string& id, HttpDelegate* delegate)
{
    post(m_encoder->encodeMessageGetRequest(type, messageType, id), delegate);
}

void HttpConnectManager::sendMessageBattleRequest(MessageEnum_RequestType type, MessageEnum_MessageType messageType,
                                                  const std::string& id, HttpDelegate* delegate)
{
    post(m_encoder->encodeMessageBattleRequest(type, messageType, id), delegate);
}

// Sender, receiver and content are three strings in a row, and their order has to match the
// encoder's.
void HttpConnectManager::sendMessageSaveRequest(MessageEnum_RequestType type, MessageEnum_MessageType messageType,
                                                const std::string& senderId, const std::string& receiver,
                                                const std::string& content, HttpDelegate* delegate)
{
    post(m_encoder->encodeMessageSaveRequest(type, messageType, senderId, receiver, content), delegate);
}

void HttpConnectManager::sendMessageDeleteRequest(MessageEnum_RequestType type, MessageEnum_MessageType messageType,
                                                  const std::string& id, HttpDelegate* delegate)
{
    post(m_encoder->encodeMessageDeleteRequest(type, messageType, id), delegate);
}

// fromTime is passed on without a change of unit, so the caller has to give it in the unit the
// server uses for chat times.
void HttpConnectManager::sendChatListRequest(ChatEnum_ChatType chatType, long long fromTime, HttpDelegate* delegate)
{
    post(m_encoder->encodeChatListRequest(chatType, fromTime), delegate);
}

// The time is the caller's value; no clock is read here. The name comes before the text, both as
// plain strings.
void HttpConnectManager::sendChatSaveRequest(ChatEnum_ChatType chatType, const std::string& nickName,
                                             const std::string& content, long long time, HttpDelegate* delegate)
{
    post(m_encoder->encodeChatSaveRequest(chatType, nickName, content, time), delegate);
}

void HttpConnectManager::sendAnnouncementRequest(const std::string& text, HttpDelegate* delegate, bool atLogin)
{
    // The announcement encoders are spelt encodeAnnoucement, without the second "n", here and in
    // the detail request; search for that form.
    post(m_encoder->encodeAnnoucementRequest(text, atLogin), delegate);
}

void HttpConnectManager::sendAnnouncementDetailRequest(const std::string& announcementId, HttpDelegate* delegate)
{
    post(m_encoder->encodeAnnoucementDetailRequest(announcementId), delegate);
}

// Nine values besides the delegate go into each request, whatever its type, so callers pass
// fillers for those their type does not use. id and content are neighbouring strings, and count
// and pageNo neighbouring ints; a swap within either pair compiles. Count the arguments against
// the encoder when adding one.
void HttpConnectManager::sendCliqueRequest(HttpDelegate* delegate, CliqueEnum_CliqueRequestType type,
                                           CliqueEnum_CliqueExploitType exploitType,
                                           CliqueEnum_CliqueMammonType mammonType,
                                           CliqueEnum_CliqueRankTypeBuf rankType,
                                           CliqueEnum_CliqueSoulBuildingBuf soulBuildingType, const std::string& id,
                                           const std::string& content, int count, int pageNo)
{
    post(m_encoder->encodeCliqueRequest(type, exploitType, mammonType, rankType, soulBuildingType, id, content, count,
                                       pageNo),
         delegate);
}

// Sends only a type from the same enum as sendCliqueRequest, for requests that need none of its
// other fields.
void HttpConnectManager::sendCliqueUpgradeRequest(HttpDelegate* delegate, CliqueEnum_CliqueRequestType type)
{
    post(m_encoder->encodeCliqueUpgradeRequest(type), delegate);
}

// Carries a position type and a member, two fields that sendCliqueRequest does not name.
void HttpConnectManager::sendCliquePositionRequest(HttpDelegate* delegate, CliqueEnum_CliqueRequestType type,
                                                   CliqueEnum_CliquePositionTypeBuf positionType,
                                                   const std::string& memberId)
{
    post(m_encoder->encodeCliquePositionRequest(type, positionType, memberId), delegate);
}

// The record holds the whole request and stays the caller's concern: it is not freed here, and it
// must be valid while it is encoded.
void HttpConnectManager::sendCustomerSymRequest(HttpDelegate* delegate, CustomerSymReqData* record)
{
    post(m_encoder->encodeCustomerSymRequest(record), delegate);
}

// Activities, gifts and tasks

void HttpConnectManager::sendActivityRequest(ActivityEnum_ActivityRequestType type, HttpDelegate* delegate)
{
    post(m_encoder->encodeActivityRequest(type), delegate);
}

void HttpConnectManager::sendMoneyCharmRequest(MoneyCharmEnum_MoneyCharmRequestType type, HttpDelegate* delegate,
                                               bool needUserInfo)
{
    post(m_encoder->encodeMoneyCharmRequest(type, needUserInfo), delegate);
}

void HttpConnectManager::sendGiftListRequest(HttpDelegate* delegate)
{
    post(m_encoder->encodeGiftListRequest(), delegate);
}

// The kind of gift comes before the kind of request, and the key comes first.
void HttpConnectManager::sendGiftTakeRequest(const std::string& keyId, GiftEnum_GiftType giftType,
                                             GiftEnum_GiftRequestType type, HttpDelegate* delegate)
{
    post(m_encoder->encodeGiftTakeRequest(keyId, giftType, type), delegate);
}

void HttpConnectManager::sendRushLevelGiftDetailRequest(const std::string& giftCfgId, HttpDelegate* delegate)
{
    post(m_encoder->encodeRushLevelGiftDetailRequest(giftCfgId), delegate);
}

// Takes the id of an activity, while sendRushLevelGiftDetailRequest takes the id of a gift. Both
// are strings, so passing one for the other compiles.
void HttpConnectManager::sendRushLevelGiftRequest(GeneralActivityEnum_GeneralActivityRequestType type,
                                                  const std::string& activityCfgId, HttpDelegate* delegate)
{
    post(m_encoder->encodeRushLevelGiftRequest(type, activityCfgId), delegate);
}

// Has the same parameters as sendRushLevelGiftRequest and differs only in the encoder method, so
// the choice between them rests with the caller.
void HttpConnectManager::sendActivityGiftRequest(GeneralActivityEnum_GeneralActivityRequestType type,
                                                 const std::string& activityCfgId, HttpDelegate* delegate)
{
    post(m_encoder->encodeActivityGiftRequest(type, activityCfgId), delegate);
}

// The background form of sendActivityGiftRequest. It has an encoder method of its own, takes an
// extra flag and names no delegate, so the caller is not told through this method how it went.
void HttpConnectManager::sendActivityGiftRequestAsyn(GeneralActivityEnum_GeneralActivityRequestType type,
                                                     const std::string& activityCfgId, bool flag)
{
    postInBackground(m_encoder->encodeActivityGiftRequestAsyn(type, activityCfgId, flag));
}

// giftId is an int here, while the gift and activity ids of the methods above are strings.
void HttpConnectManager::sendReChargeActivityRequest(HttpDelegate* delegate,
                                                     RechargeActivityEnum_RechargeActivityRequestType type, int giftId)
{
    post(m_encoder->encodeReChargeActivityRequest(type, giftId), delegate);
}

// Selects by position and not by id. The index is not checked here.
void HttpConnectManager::sendConsumeActivityRequest(HttpDelegate* delegate,
                                                    ConsumeActivityEnum_ConsumeActivityRequestType type,
                                                    int consumeIndex)
{
    post(m_encoder->encodeConsumeActivityRequest(type, consumeIndex), delegate);
}

void HttpConnectManager::sendFirstChargeRequest(HttpDelegate* delegate,
                                                FirstRechargeGiftEnum_FirstRechargeGiftRequestType type)
{
    post(m_encoder->encodeFirstChargeRequest(type), delegate);
}

void HttpConnectManager::sendTreasureBowlRequest(RebateEnum_RebateRequestType type, const std::string& rebateId,
                                                 HttpDelegate* delegate)
{
    post(m_encoder->encodeTreasureBowlRequest(type, rebateId), delegate);
}

// The task type and id go along for each request type, so a list request needs values for them
// too.
void HttpConnectManager::sendTaskRequest(HttpDelegate* delegate, TaskEnum_TaskRequestType type,
                                         TaskEnum_TaskTypeBuf taskType, const std::string& taskId, int pageNo)
{
    post(m_encoder->encodeTaskRequest(type, taskType, taskId, pageNo), delegate);
}

// Neither initialiser uses the other member, so their declaration order does not matter.
HttpConnectManager::HttpConnectManager()
    : m_connector(HttpConnector::create()),
      m_encoder(std::make_unique<HttpMessageManager>())
{
    // Gives the manager a reference of its own, so the connector lives on when the one behind
    // create is dropped.
    m_connector->retain();
}

// Defined here, where the encoder's header is included: deleting what make_unique built needs the
// complete type.
HttpConnectManager::~HttpConnectManager() = default;

// The common way out for requests with a delegate. The delegate is handed over as given, null
// included.
void HttpConnectManager::post(HttpMessage* message, HttpDelegate* delegate)
{
    // Without a message nothing is sent, and returning first leaves the connector's present
    // delegate in place. The new delegate gets no call from here, so a screen cannot count on an
    // answer in this case.
    if (!message) return;
    // Has to come before the send: an outcome reported while sending would otherwise go to the
    // delegate of the previous request.
    m_connector->setHttpDelegate(delegate);
    m_connector->sendHttpPostMessage(message);
}

// Does not call setHttpDelegate, so a background request never takes the slot from a screen that
// is waiting for its answer.
void HttpConnectManager::postInBackground(HttpMessage* message)
{
    m_connector->sendHttpPostMessage(message);
}
