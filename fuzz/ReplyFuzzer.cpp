// Feeds arbitrary bytes to the reply handling as a reply from the network: parse, status, reply
// cache (on a budget of a few hundred bytes, which it must hold), header application, delivery
// and tips; a reply the cache kept is then served again. The same bytes then go to the battle
// decoder as a battle report, and to every decoder of the data holders as a reply's content, as
// does the content of a reply that parses. 550 to 1,100 inputs a second on a loaded machine. Its
// memory is AddressSanitizer's quarantine (256 MB, full after a few thousand inputs) and what grows
// with the coverage (the corpus, the sanitizer's stack records): the holders, the tip queue and the
// reply cache are emptied after every input, and replaying a corpus of 2,900 inputs six times
// grows the live heap (25 MB) by under 3 MB, the fuzzer's own list of the replayed files included.

#include "FuzzSupport.h"

#include "Net/HttpConnector.h"
#include "Net/HttpDataBuffer.h"
#include "Net/HttpDelegate.h"
#include "Net/HttpMessage.h"
#include "Net/HttpReplyViews.h"

#include "Data/ActivityGiftData.h"
#include "Data/ChargeActivityDataManager.h"
#include "Data/ChatData.h"
#include "Data/CliqueDataManager.h"
#include "Data/BossDataManager.h"
#include "Data/ClimbTowerDataManager.h"
#include "Data/ConsumeActivityDataManager.h"
#include "Data/Equipment.h"
#include "Data/FirstChargeDataManager.h"
#include "Data/GameBattle.h"
#include "Data/GameDataManager.h"
#include "Data/RankData.h"
#include "Data/GiftDataManager.h"
#include "Data/HeaderData.h"
#include "Data/MallData.h"
#include "Data/MatchData.h"
#include "Data/MessageData.h"
#include "Data/PlatformData.h"
#include "Data/RushLevelGiftDataManager.h"
#include "Data/SessionData.h"
#include "Data/TreasureBowlData.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include "ChargeService.pb.h"
#include "EquipmentService.pb.h"
#include "FriendService.pb.h"
#include "LoginService.pb.h"
#include "ShopService.pb.h"
#include "chatService.pb.h"
#include "response.pb.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Small enough that a fuzzed reply may not fit.
constexpr std::size_t kCacheBudget = 512;

class QuietScreen : public HttpDelegate {
public:
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override
    {
        m_seen += content.size() + static_cast<std::size_t>(header.command());
    }
    void onExecuteHttpError(int code, const char* text) override
    {
        m_seen += static_cast<std::size_t>(code) + (text ? 1u : 0u);
    }

private:
    std::size_t m_seen = 0;
};

class QuietViews : public HttpReplyViews {
public:
    void dimissLoading() override {}
    void showReloginBox(const char*) override {}
    void showResourcePackBox(const char*) override {}
    void showPopMessage(const char*) override {}
};

// The game as it runs: package tables, a writable directory, a running scene, the cache and a
// connector with a screen in its slot.
struct Game {
    Game()
    {
        fuzzsupport::quietLog();
        engine::FileUtils::instance().setResourceRoot(PACKAGE_RES_DIR);
        engine::FileUtils::instance().setWritablePath(fuzzsupport::scratchFolder("reply_fuzzer"));
        engine::Director::instance().runWithScene(engine::Scene::create());
        engine::Director::instance().mainLoop();
        HttpDataBuffer::create();
        HttpDataBuffer::setCapacity(kCacheBudget);
        HttpConnector::setReplyViews(&views);
        connector = HttpConnector::create();
        connector->retain();
        connector->setHttpDelegate(&screen);
    }

    QuietScreen screen;
    QuietViews views;
    HttpConnector* connector = nullptr;
};

// The content as every guild reply; the guild's lists and records are let go after.
void decodeAsGuildContent(const std::string& content)
{
    CliqueDataManager* guild = GameDataManager::shareManager()->getCliqueDataManager();
    guild->decodeGetCliqueHallIndex(content);
    guild->decodeGetCliqueHallIndexInClique(content);
    guild->decodeGetCliqueHallMoreIndex(content);
    guild->decodeGetCliqueHallFind(content);
    guild->decodeGetCliqueHallCreateIndex(content);
    guild->decodeGetCliqueHallCreateResult(content);
    guild->decodeGetCliqueHallApplication(content);
    guild->decodeGetCliqueHallCancel(content);
    guild->decodeGetCliqueMountainIndex(content);
    guild->decodeGetCliqueMountainNormalOre(content);
    guild->decodeGetCliqueMountainSuperOre(content);
    guild->decodeGetCliqueMountainAddOre(content);
    guild->decodeGetCliqueTempleIndexData(content);
    guild->decodeGetCliqueTempleMammonincense(content);
    guild->decodeGetCliqueSoulMagicData(content);
    guild->decodeGetCliqueSoulKnackData(content);
    guild->decodeGetCliqueSoulPRAResult(content);
    guild->decodeCliqueIndex(content);
    guild->decodeCliqueBuildIndex(content);
    guild->decodeCliqueAnnouncementChange(content);
    guild->decodeCliqueDeclarationChange(content);
    guild->decodeCliqueContribute(content);
    guild->decodeCliqueExitResult(content);
    guild->decodeCliqueMemberList(content);
    guild->decodeCliqueMemberApplyList(content);
    guild->decodeCliqueMemberApproval(content);
    guild->decodeCliqueMemberFire(content);
    guild->decodeCliquePosition(content);
    guild->decodeCliqueUpgradeProtoData(content);
    guild->clearMemberList();
    guild->clearPositionList();
    // Twice each: the first release after a refreshing clean keeps the data.
    guild->releaseHallItemList();
    guild->releaseHallItemList();
    guild->releaseGiftItemList();
    guild->releaseGiftItemList();
    guild->releaseHallCondition();
    guild->releaseHallCondition();
    guild->releaseMountainData();
    guild->releaseMountainData();
    guild->releaseTempleData();
    guild->releaseTempleData();
    guild->releaseSoulIndexData();
    guild->releaseSoulIndexData();
}

// The content as the reply of every service whose decoder a data holder or the hub keeps.
void decodeAsEveryContent(const std::string& content)
{
    GameDataManager* hub = GameDataManager::shareManager();
    hub->decodeLoginProtoData(content);
    hub->decodeInviteCodeProtoData(content);
    hub->decodeSelectCareerProtoData(content);
    LoginEnum_LoginResulttType bindingResult = LoginEnum_LoginResulttType_SUCCESS;
    hub->decodeBindingData(content, bindingResult);
    hub->decodePreLoginProtoData(content);
    hub->decodeAnnoucementProtoData(content, true);
    hub->decodeAnnoucementProtoData(content, false);
    hub->getPlatformData()->decodePlatformProtoData(content);
    hub->getSessionData()->decodeSessionProtoData(content);
    hub->decodeMainScenePartnerData(content);
    hub->decodeMainDetailsData(content);
    hub->decodeActivityProtoData(content);
    hub->decodeArenaData(content);
    hub->decodeArenaRankData(content);
    hub->decodeArenaRankAwardsData(content);
    hub->decodeArenaFightData(content);
    hub->decodeArenaBuyFightCountData(content);
    hub->decodeArenaCoolTimeData(content);
    hub->getMatchData()->decodeMatchProtoData(content);
    std::string reason;
    ShopEnum_ShopResultTypeBuf shopResult = ShopEnum_ShopResultTypeBuf_SUCCESS;
    ChargeEnum_ChargeResultTypeBuf chargeResult = ChargeEnum_ChargeResultTypeBuf_SUCCESS;
    hub->decodeShopListData(content);
    hub->decodeShopBuyData(content, shopResult, reason);
    hub->decodeShopBuyIndexData(content);
    hub->decodeShopGetPowerData(content);
    hub->decodeVipGetAwardData(content, &reason);
    hub->decodeChargeListData(content);
    hub->decodeChargeData(content, chargeResult, reason);
    FriendEnum_FriendResultTypeBuf friendResult = FriendEnum_FriendResultTypeBuf_SUCCESS;
    std::vector<std::string> addedIds;
    hub->decodeFriendProtoData(content);
    hub->decodeFriendInfoAtIndex(content, reason);
    hub->decodeRankUserInfoData(content, reason);
    hub->decodeBlackListAddProtoData(content, friendResult, reason);
    hub->decodeFriendAddData(content, addedIds, friendResult, reason);
    hub->decodeFriendAddResultData(content);
    hub->decodeSignatureChangeProtoData(content);
    hub->decodeFriendRecommendListProtoData(content);
    hub->decodeFlowerGiveInfoData(content);
    hub->decodeFlowerProtoData(content);
    hub->decodeRankProtoData(content);
    hub->getRankData()->releaseRankData();
    ChatEnum_ChatResulttType chatResult = ChatEnum_ChatResulttType_Success;
    hub->decodeChatListProtoData(content);
    hub->decodeChatSaveProtoData(content);
    hub->decodeChatProtoData(content, chatResult);
    hub->getChatData()->releaseChatData();
    MessageData* mail = hub->getMessageData();
    mail->decodeMessageListProtoData(content);
    mail->decodeMessageListPrivateProtoData(content);
    mail->decodeMessageDeleteProtoData(content);
    mail->decodeMessageBattleProtoData(content);
    GiftDataManager* gifts = hub->getGiftDataManager();
    gifts->decodeGiftListProtoData(content);
    gifts->decodeGiftDescProtoData(content);
    gifts->decodeGiftTakeProtoData(content);
    gifts->decodeGiftTakeCDKey(content);
    gifts->releaseGiftData();
    gifts->releaseGiftDescData();
    hub->getActivityGiftData()->decodeActivityGiftProtoData(content);
    hub->getActivityGiftData()->decodeWorshipGiftProtoData(content);
    RushLevelGiftDataManager* rushLevel = hub->getRushLevelGiftDataManager();
    rushLevel->decodeRushLevelGiftIndex(content);
    rushLevel->decodeRushLevelGiftTake(content);
    rushLevel->decodeRushLevelGiftDetail(content);
    decodeAsGuildContent(content);
    hub->getTreasureBowlData()->decodeTreasureBowlData(content);
    FirstChargeDataManager* firstCharge = hub->getFirstChargeDataManager();
    firstCharge->decodeFirstChargeIndex(content);
    firstCharge->decodeFirstChargeGetGift(content);
    hub->decodeMoneyCharmData(content);
    ClimbTowerDataManager* tower = hub->getClimbTowerDataManager();
    tower->decodeTowerIndex(content);
    tower->decodeTowerFight(content);
    tower->decodeTowerBox(content);
    tower->decodeTowerNode(content);
    tower->decodeTowerBuyToken(content);
    BossDataManager* boss = hub->getBossDataManager();
    boss->decodeGetBossIndexData(content);
    boss->decodeGetBossRankData(content);
    boss->decodeGetBossFightResult(content);
    boss->decodeRevival(content);
    boss->decodeRebirth(content);
    boss->decodeHarmAwardDetail(content);
    boss->decodeGetHarmAward(content);
    ChargeActivityDataManager* recharge = hub->getChargeActivityDataManager();
    recharge->decodeGetReChargeIndex(content);
    recharge->decodeGetRankList(content);
    recharge->decodeGetGiftDetail(content);
    recharge->decodeGetGiftAward(content);
    ConsumeActivityDataManager* consume = hub->getConsumeActivityDataManager();
    consume->decodeGetConsumeIndex(content);
    consume->decodeGetRankList(content);
    consume->decodeGetRankGiftAward(content);
    consume->decodeGetGiftAward(content);
    EquipmentBuf equipment;
    if (equipment.ParsePartialFromString(content)) hub->decodeEquipment(equipment, Equipment::create());
    int command = 0;
    std::string inner;
    hub->decodeResponse(command, content, inner);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Game game;
    const char* bytes = reinterpret_cast<const char*>(data);
    const int length = static_cast<int>(size);
    game.connector->handleResponseData(bytes, length, false, &game.screen);
    fuzzsupport::require(HttpDataBuffer::storedBytes() <= kCacheBudget);

    Response response;
    if (response.ParseFromArray(bytes, length) && response.header().has_clientcache()) {
        const ResponseHeader& header = response.header();
        const std::string& key = header.clientcache().cachekey();
        // Only a stored reply is sent again: it is answered inside the send, never posted.
        if (HttpDataBuffer::getDataBuffer(header.command(), key.data(), static_cast<int>(key.size()), header.asynchronous())) {
            HttpMessage* message = HttpMessage::create();
            message->setMessageKey(key.data(), static_cast<int>(key.size()), header.command());
            message->setAsynchronous(header.asynchronous());
            game.connector->sendHttpPostMessage(message);
        }
    }
    delete GameBattle::createBattleByProto(std::string(bytes, size));
    decodeAsEveryContent(std::string(bytes, size));
    if (response.has_serialized_content()) decodeAsEveryContent(response.serialized_content());

    // Each input starts from an empty cache, tip queue, sales list, activity gift lists, tower
    // floors, bowls and first-recharge awards (pages, failed gift replies and bowl takes append).
    HttpDataBuffer::cleanAllBuffers();
    GameDataManager* hub = GameDataManager::shareManager();
    hub->getHeaderData()->tipsList->removeAllObjects();
    hub->getMallData()->cleanMallData();
    hub->getMessageData()->cleanMessageData();
    hub->getActivityGiftData()->cleanActivityGiftData();
    hub->getClimbTowerDataManager()->clearNodeListData();
    hub->getTreasureBowlData()->clearData();
    hub->getFirstChargeDataManager()->releaseGiftItemListData();
    hub->getFirstChargeDataManager()->releaseGiftItemListData();
    engine::AutoreleasePool::current().drain();
    return 0;
}
