// The hub's decoders that only read a service reply and hand it to its holder's own binding.

#include "Data/GameDataManager.h"

#include "Data/ArenaData.h"
#include "Data/GoodsData.h"
#include "Data/HeroInheritanceData.h"
#include "Data/MoneyCharmData.h"
#include "Data/MysteryMallData.h"
#include "Data/RankData.h"
#include "Data/ServiceReply.h"
#include "Data/StuntData.h"

#include "ArenaService.pb.h"
#include "HeroInheritService.pb.h"
#include "MoneyCharmService.pb.h"
#include "MysteriousShopService.pb.h"
#include "RankService.pb.h"
#include "SkillService.pb.h"
#include "storeService.pb.h"

namespace {

// The skill and inheritance decoders log the same two lines.
constexpr const char* kSkillGroupEmptyLine = "[GameDataManager] decodeStuntProtoData List date = NULL";
constexpr const char* kSkillGroupUnreadableLine = "[GameDataManager] decode skill List ProtoData list fail!";

// Every Store row logs the same two lines.
bool parseStoreReply(const std::string& content, StoreResponse& reply)
{
    // The four store decoders below share this step and its log lines, so a logged failure does
    // not tell which of them was running.
    return parseServiceReply(content, reply, "[GameDataManager] decodeGoodsProtoData List date = NULL",
                             "[GameDataManager] decode Goods List ProtoData list fail!");
}

// The money-tree row and every arena row log the same two lines.
bool parseArenaReply(const std::string& content, google::protobuf::MessageLite& reply)
{
    // The reply comes in as the protobuf base class because the callers pass two different message
    // types, MoneyCharmResponse and ArenaResponse.
    return parseServiceReply(content, reply, "[GameDataManager] decodeArenaData List date = NULL",
                             "[GameDataManager] decode Arena Data list fail!");
}

} // namespace

bool GameDataManager::decodeStuntProtoData(std::string content)
{
    // Cleared before the parse, so a reply that can't be read does not leave the reason of an
    // earlier one behind.
    stuntData->reason.clear();
    SkillResponse reply;
    if (!parseServiceReply(content, reply, kSkillGroupEmptyLine, kSkillGroupUnreadableLine)) return false;
    return stuntData->bindingStuntProtoData(reply);
}

// Returns a number where its neighbours return a bool: 0 for an unreadable reply, otherwise
// whatever the holder's decoder gives. A caller can't tell an unreadable reply from a 0 that the
// holder returned.
int GameDataManager::decodeHeroInheritanceProtoData(std::string content)
{
    HeroInheritResponse reply;
    // Uses the skill texts, so a log line naming decodeStuntProtoData may come from an inheritance
    // reply.
    if (!parseServiceReply(content, reply, kSkillGroupEmptyLine, kSkillGroupUnreadableLine)) return 0;
    return heroInheritData->decodeHeroInheritanceProtoData(reply);
}

bool GameDataManager::decodeMysteryMallProtoData(std::string content)
{
    MysteriousShopResponse reply;
    if (!parseServiceReply(content, reply, "[GameDataManager] decodeMysteryMallProtoData List date = NULL",
                           "[GameDataManager] decode Mystery ProtoData list fail!")) {
        return false;
    }
    // The result is the holder's own verdict, so false may mean an unreadable reply or one that
    // the binding turned down.
    return mysteryMallData->bindingMysteryMallProtoData(reply);
}

bool GameDataManager::decodeRankProtoData(std::string content)
{
    RankResponse reply;
    // The && matters: the binding runs only after a successful parse, so a bad reply never reaches
    // rankData. The one-line decoders below rely on the same order.
    return parseServiceReply(content, reply, "[GameDataManager] decodeRankProtoData List date = NULL",
                             "[GameDataManager] decode Rank ProtoData list fail!") &&
           rankData->bindingRankData(reply);
}

bool GameDataManager::decodeGoodsProtoData(std::string content)
{
    StoreResponse reply;
    // All four store decoders read the same StoreResponse type and differ only in the goodsData
    // method they call. Nothing in the reply is inspected to choose between them, so the caller
    // has to pick the decoder that matches its request.
    return parseStoreReply(content, reply) && goodsData->decodeGameGoodsdata(reply);
}

bool GameDataManager::decodeGoodsGetDetailsProtoData(std::string content)
{
    StoreResponse reply;
    return parseStoreReply(content, reply) && goodsData->decodeGetGoodsDetaildata(reply);
}

bool GameDataManager::decodeStoreExpandData(std::string content)
{
    StoreResponse reply;
    return parseStoreReply(content, reply) && goodsData->decodeStoreExpandData(reply);
}

bool GameDataManager::decodeStoreResultData(std::string content)
{
    StoreResponse reply;
    // Passes the outcome of a store action to its own binding, apart from the ones used for the
    // list, the details and the expansion.
    return parseStoreReply(content, reply) && goodsData->decodeStoreResultData(reply);
}

bool GameDataManager::decodeMoneyCharmData(std::string content)
{
    // A reply that does not read leaves no older text to show.
    moneyCharmData->clearResultContent();
    MoneyCharmResponse reply;
    // Goes through the arena helper, so a money charm reply that fails to parse is logged under
    // decodeArenaData.
    return parseArenaReply(content, reply) && moneyCharmData->bindingGameData(reply);
}

bool GameDataManager::decodeArenaData(std::string content)
{
    ArenaResponse reply;
    // The six arena decoders repeat this pattern with one ArenaResponse type. As with the store,
    // the choice of decoder alone decides which part of arenaData is updated, so a new arena
    // request needs its own binding and its own row here.
    return parseArenaReply(content, reply) && arenaData->bindingArenaProtoData(reply);
}

bool GameDataManager::decodeArenaRankData(std::string content)
{
    ArenaResponse reply;
    return parseArenaReply(content, reply) && arenaData->bindingArenaRankData(reply);
}

bool GameDataManager::decodeArenaRankAwardsData(std::string content)
{
    ArenaResponse reply;
    return parseArenaReply(content, reply) && arenaData->bindingArenaRankAwardsData(reply);
}

bool GameDataManager::decodeArenaFightData(std::string content)
{
    ArenaResponse reply;
    return parseArenaReply(content, reply) && arenaData->bindingArenaFightDataData(reply);
}

bool GameDataManager::decodeArenaBuyFightCountData(std::string content)
{
    ArenaResponse reply;
    return parseArenaReply(content, reply) && arenaData->bindingArenaBuyFightCountData(reply);
}

bool GameDataManager::decodeArenaCoolTimeData(std::string content)
{
    ArenaResponse reply;
    // Buying off the cool time and buying fights, just above, are answered by the same message
    // type but bound separately, so the two calls can't be swapped.
    return parseArenaReply(content, reply) && arenaData->bindingArenaBuyCoolTimeData(reply);
}
