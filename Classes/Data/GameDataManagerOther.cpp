// The hub's operations for replies with no holder of their own: the stamina-meal activity, the
// equipment filler, the envelope splitter and the fixed test battle.

#include "Data/GameDataManager.h"

#include "Data/ActivityData.h"
#include "Data/EquipmentData.h"
#include "Data/ServiceReply.h"

#include "engine/base/Log.h"

#include "ActivityService.pb.h"
#include "battleService.pb.h"
#include "response.pb.h"
#include "responseheader.pb.h"

namespace {

void addUnit(google::protobuf::RepeatedPtrField<CampSite>& camp, SiteID site, const char* id, int spriteId)
{
    CampSite* place = camp.Add();
    place->set_site(site);
    place->mutable_unit()->set_id(id);
    place->mutable_unit()->set_spriteid(spriteId);
}

} // namespace

bool GameDataManager::decodeActivityProtoData(std::string content)
{
    ActivityResponse reply;
    if (!parseServiceReply(content, reply, "[GameDataManager] decodeActivityProtoData = NULL",
                           "[GameDataManager] decodeActivityProtoData Parse ActivityResponse fail")) {
        return false;
    }
    if (reply.has_reason()) activityData->reason = reply.reason();
    if (reply.has_result() && reply.result() == ActivityEnum_ActivityResultType_FAIL) return false;
    if (reply.has_recoverypower()) {
        const RecoveryPowerBuf& meals = reply.recoverypower();
        if (meals.has_evening()) activityData->evening = meals.evening();
        if (meals.has_noon()) activityData->noon = meals.noon();
    }
    return true;
}

void GameDataManager::decodeEquipment(EquipmentBuf& source, Equipment* equipment)
{
    getEquipmentData()->decodeEquipment(source, equipment);
}

bool GameDataManager::decodeResponse(int& command, std::string data, std::string& content)
{
    if (data.empty()) {
        engine::log("[GameDataManager] decodeResponse data is NULL!");
        return false;
    }
    // Read partially, so an envelope without its header is told apart from bytes that are none.
    Response response;
    if (!response.ParsePartialFromString(data)) {
        engine::log("[GameDataManager] decodeResponse response fail!");
        return false;
    }
    if (!response.has_header()) {
        engine::log("[GameDataManager] decodeResponse data response head is NULL!");
        return false;
    }
    command = response.header().command();
    if (response.has_serialized_content()) content = response.serialized_content();
    return true;
}

std::string GameDataManager::mockBattle()
{
    Battle battle;
    auto& players = *battle.mutable_troop()->mutable_playercamp();
    addUnit(players, PlayerSite_1, "001", 1);
    addUnit(players, PlayerSite_2, "003", 3);
    addUnit(players, PlayerSite_3, "005", 5);
    auto& enemies = *battle.mutable_troop()->mutable_enemycamp();
    addUnit(enemies, EnemySite_1, "002", 2);
    addUnit(enemies, EnemySite_2, "004", 4);
    addUnit(enemies, EnemySite_3, "006", 6);
    battle.mutable_result()->set_resulttype(BattleEnum_BattleResultType_WIN);
    // The battle has no rounds, which the schema requires: it is written as it stands.
    std::string bytes = battle.SerializePartialAsString();
    engine::log("mockBattle End");
    return bytes;
}
