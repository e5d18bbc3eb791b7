// The hub's decoders that only read a service reply and hand it to its holder's own binding.

#include "Data/GameDataManager.h"

#include "Data/ServiceReply.h"
#include "Data/StuntData.h"

#include "SkillService.pb.h"

bool GameDataManager::decodeStuntProtoData(std::string content)
{
    SkillResponse reply;
    if (!parseServiceReply(content, reply, "[GameDataManager] decodeStuntProtoData List date = NULL",
                           "[GameDataManager] decode skill List ProtoData list fail!")) {
        return false;
    }
    return stuntData->bindingStuntProtoData(reply);
}
