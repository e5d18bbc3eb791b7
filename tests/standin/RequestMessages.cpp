#include "RequestMessages.h"

#include "requestheader.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <map>
#include <string>

namespace standin {

const google::protobuf::Descriptor* requestMessageOf(int command)
{
    // Read off the request encoders: the message each command's requests are filled into.
    static const std::map<int, std::string> kMessages = {
        {RequestEnum_Command_SelectCareer, "SelectCareerRequest"},
        {RequestEnum_Command_BattleRound, "UnitList"},
        {RequestEnum_Command_Login, "LoginRequest"},
        {RequestEnum_Command_GetAnnouncement, "AnnouncementRequest"},
        {RequestEnum_Command_Message, "MessageRequest"},
        {RequestEnum_Command_Chat, "ChatRequest"},
        {RequestEnum_Command_Gift, "GiftRequest"},
        {RequestEnum_Command_Store, "StoreRequest"},
        {RequestEnum_Command_Hero, "HeroRequest"},
        {RequestEnum_Command_HeroTrain, "HeroTrainRequest"},
        {RequestEnum_Command_HeroDrug, "HeroDrugRequest"},
        {RequestEnum_Command_Equipment, "EquipmentRequest"},
        {RequestEnum_Command_EquipmentEnhance, "EquipmentEnhanceRequest"},
        {RequestEnum_Command_EquipmentSynthetize, "EquipmentSynthetizeRequest"},
        {RequestEnum_Command_EquipmentInherite, "EquipmentInheriteRequest"},
        {RequestEnum_Command_GodHead, "GodHeadRequest"},
        {RequestEnum_Command_Embattle, "EmbattleRequest"},
        {RequestEnum_Command_MapService, "MapRequest"},
        {RequestEnum_Command_MatchService, "MatchRequest"},
        {RequestEnum_Command_ArenaService, "ArenaRequest"},
        {RequestEnum_Command_RealmService, "RealmRequest"},
        {RequestEnum_Command_SynthesisService, "SythesisRequest"},
        {RequestEnum_Command_MoneyCharmService, "MoneyCharmRequest"},
        {RequestEnum_Command_FriendSerivice, "FriendRequest"},
        {RequestEnum_Command_RankService, "RankRequest"},
        {RequestEnum_Command_GodSoulService, "GodSoulRequest"},
        {RequestEnum_Command_ChargeService, "ChargeRequest"},
        {RequestEnum_Command_VipService, "VipRequest"},
        {RequestEnum_Command_ShopService, "ShopRequest"},
        {RequestEnum_Command_PreLoginService, "PreLoginRequest"},
        {RequestEnum_Command_TaskService, "TaskRequest"},
        {RequestEnum_Command_ActivityService, "ActivityRequest"},
        {RequestEnum_Command_MaterialService, "MaterialRequest"},
        {RequestEnum_Command_SkillService, "SkillRequest"},
        {RequestEnum_Command_HeroInheritService, "HeroInheritRequest"},
        {RequestEnum_Command_PlatformService, "PlatformRequest"},
        {RequestEnum_Command_DebugService, "DebugRequest"},
        {RequestEnum_Command_MysteriousShopService, "MysteriousShopRequest"},
        {RequestEnum_Command_BossService, "BossRequest"},
        {RequestEnum_Command_SessionService, "SessionRequest"},
        {RequestEnum_Command_RechargeActivity, "RechargeActivityRequest"},
        {RequestEnum_Command_GeneralActivityService, "GeneralActivityRequest"},
        {RequestEnum_Command_FirstRechargeGiftService, "FirstRechargeGiftRequest"},
        {RequestEnum_Command_RebateService, "RebateRequest"},
        {RequestEnum_Command_ConsumeActivityService, "ConsumeActivityRequest"},
        {RequestEnum_Command_CliqueService, "CliqueRequest"},
        {RequestEnum_Command_HeroPracticeService, "HeroPracticeRequest"},
        {RequestEnum_Command_ClimbTowerService, "ClimbTowerRequest"},
        {RequestEnum_Command_CustomerService, "CustomerServiceSystemRequest"},
    };
    const auto found = kMessages.find(command);
    if (found == kMessages.end()) return nullptr;
    return google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(found->second);
}

std::unique_ptr<google::protobuf::Message> decodeRequest(int command, const std::string& content)
{
    const google::protobuf::Descriptor* type = requestMessageOf(command);
    if (!type) return nullptr;
    std::unique_ptr<google::protobuf::Message> request(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
    // The game leaves no required field out, but a partial request still tells what it asks.
    if (!request->ParsePartialFromString(content)) return nullptr;
    return request;
}

} // namespace standin
