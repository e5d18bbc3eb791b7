/*
 * Builds, hands out and tears down the single hub through which game data is reached. The first
 * shareManager call runs the constructor, which fills the holder slots in a fixed order; the
 * getters then return those slots, some of them refilling an empty one. Holders come in two kinds,
 * plain objects that the destructor deletes and reference-counted ones that it releases, and the
 * two must not be mixed up. The battle and its field are different: they come and go with fights,
 * and battles reach back into the hub while they are destroyed, which fixes the order of the
 * teardown.
 */
#include "Data/GameDataManager.h"

#include "AppShell/DataInfoFile.h"
#include "Data/ActivityData.h"
#include "Data/ActivityGiftData.h"
#include "Data/AnnounceInfo.h"
#include "Data/ArenaData.h"
#include "Data/BattleField.h"
#include "Data/CareerSelect.h"
#include "Data/ChargeActivityDataManager.h"
#include "Data/ChatData.h"
#include "Data/CliqueDataManager.h"
#include "Data/BossDataManager.h"
#include "Data/ClimbTowerDataManager.h"
#include "Data/ConsumeActivityDataManager.h"
#include "Data/CopyDataManager.h"
#include "Data/CustomerSymDataManager.h"
#include "Data/EmBattleDataManager.h"
#include "Data/EquipmentData.h"
#include "Data/FirstChargeDataManager.h"
#include "Data/FlowerGiveInfo.h"
#include "Data/FlowerStore.h"
#include "Data/FriendData.h"
#include "Data/GameBattle.h"
#include "Data/GiftDataManager.h"
#include "Data/GodHeadData.h"
#include "Data/GoodsData.h"
#include "Data/HeaderData.h"
#include "Data/HeroInheritanceData.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/HeroPracticeDataManager.h"
#include "Data/HeroSoulDataManager.h"
#include "Data/LoginInfo.h"
#include "Data/MainData.h"
#include "Data/MallData.h"
#include "Data/MatchData.h"
#include "Data/MessageData.h"
#include "Data/MaterialData.h"
#include "Data/MoneyCharmData.h"
#include "Data/MysteryMallData.h"
#include "Data/PlatformData.h"
#include "Data/PreLoginData.h"
#include "Data/RankData.h"
#include "Data/RealmDataManager.h"
#include "Data/RushLevelGiftDataManager.h"
#include "Data/SessionData.h"
#include "Data/StuntData.h"
#include "Data/SynthesisDataManager.h"
#include "Data/TaskDataManager.h"
#include "Data/TreasureBowlData.h"
#include "Data/UserInfo.h"

#include "engine/base/MainThread.h"

namespace {

// A reference-counted holder kept by the hub beyond the frame that made it.
template <class Holder>
Holder* createKept()
{
    // The retain is the hub's own reference, which the destructor gives back with release(). A
    // holder made here must never be deleted directly.
    Holder* holder = Holder::create();
    holder->retain();
    return holder;
}

// A bare pointer, so no static destructor tears the hub down when the process exits.
GameDataManager* theHub = nullptr;

} // namespace

GameDataManager* GameDataManager::shareManager()
{
    // Every read and change of the hub comes through here.
    ENGINE_ASSERT_MAIN_THREAD();
    // The pointer is assigned only after the constructor has returned, so a holder's constructor
    // must not call shareManager: it would still find null and start building another hub.
    if (!theHub) theHub = new GameDataManager();
    return theHub;
}

void GameDataManager::resetForTests()
{
    ENGINE_ASSERT_MAIN_THREAD();
    // The delete has to come before the pointer is cleared. A battle destroyed with the hub calls
    // shareManager to give back the action table, and with the pointer already null that call
    // would create a second hub.
    delete theHub;
    theHub = nullptr;
}

UserInfo* GameDataManager::getPlayerInfo() const
{
    return playerInfo;
}

// The destructor deletes whichever record is set last, so the object must come from new and must
// not be deleted elsewhere while it is set.
void GameDataManager::setPlayerInfo(UserInfo* info)
{
    playerInfo = info;
}

DataInfoFile* GameDataManager::getDataInfo() const
{
    return dataInfo;
}

// Battles load and release their action table through the object set at that moment, so a swap
// belongs at a time when no decoded battle is alive. As with the player record, the hub deletes
// the last one set.
void GameDataManager::setDataInfo(DataInfoFile* info)
{
    dataInfo = info;
}

// Like the other getters without a null check, this relies on the constructor having filled the
// slot.
HeroInheritanceData* GameDataManager::getHeroInheritData()
{
    return heroInheritData;
}

ActivityData* GameDataManager::getActivityData()
{
    return activityData;
}

ArenaData* GameDataManager::getArenaData()
{
    return arenaData;
}

AnnounceInfo* GameDataManager::getAnnounceInfo()
{
    return announceInfo;
}

MainData* GameDataManager::getMainData()
{
    return mainData;
}

RankData* GameDataManager::getRankData()
{
    return rankData;
}

GoodsData* GameDataManager::getGoodsData()
{
    return goodsData;
}

EquipmentData* GameDataManager::getEquipmentData()
{
    return equipmentData;
}

MallData* GameDataManager::getMallData()
{
    return mallData;
}

MysteryMallData* GameDataManager::getMysteryMallData()
{
    return mysteryMallData;
}

PreLoginData* GameDataManager::getPreLoginData()
{
    return preLoginData;
}

MatchData* GameDataManager::getMatchData()
{
    return matchData;
}

GodHeadData* GameDataManager::getGodHeadData()
{
    return godHeadData;
}

GodHeadData* GameDataManager::getGodHeadInfo()
{
    return godHeadData;
}

HeaderData* GameDataManager::getHeaderData()
{
    return headerData;
}

TaskDataManager* GameDataManager::getTaskDataManager()
{
    // The constructor has already filled this slot, so the check acts only if it was emptied
    // since. The replacement carries the same retained reference, which keeps the destructor's
    // release() balanced. The other getters with this check work the same way.
    if (!taskDataManager) taskDataManager = createKept<TaskDataManager>();
    return taskDataManager;
}

CopyDataManager* GameDataManager::getCopyDataManager()
{
    if (!copyDataManager) copyDataManager = createKept<CopyDataManager>();
    return copyDataManager;
}

HeroPartnerDataManager* GameDataManager::getHeroPartnerDataManager()
{
    if (!heroPartnerDataManager) heroPartnerDataManager = createKept<HeroPartnerDataManager>();
    return heroPartnerDataManager;
}

HeroSoulDataManager* GameDataManager::getHeroSoulDataManager()
{
    if (!heroSoulDataManager) heroSoulDataManager = createKept<HeroSoulDataManager>();
    return heroSoulDataManager;
}

SynthesisDataManager* GameDataManager::getSynthesisDataManager()
{
    if (!synthesisDataManager) synthesisDataManager = createKept<SynthesisDataManager>();
    return synthesisDataManager;
}

GiftDataManager* GameDataManager::getGiftDataManager()
{
    if (!giftDataManager) giftDataManager = createKept<GiftDataManager>();
    return giftDataManager;
}

EmBattleDataManager* GameDataManager::getEmBattleDataManager()
{
    if (!emBattleDataManager) emBattleDataManager = createKept<EmBattleDataManager>();
    return emBattleDataManager;
}

RealmDataManager* GameDataManager::getRealmDataManager()
{
    if (!realmDataManager) realmDataManager = createKept<RealmDataManager>();
    return realmDataManager;
}

MaterialData* GameDataManager::getMaterialData()
{
    if (!materialData) materialData = createKept<MaterialData>();
    return materialData;
}

PlatformData* GameDataManager::getPlatformData()
{
    return platformData;
}

SessionData* GameDataManager::getSessionData()
{
    return sessionData;
}

ActivityGiftData* GameDataManager::getActivityGiftData()
{
    return activityGiftData;
}

CliqueDataManager* GameDataManager::getCliqueDataManager()
{
    if (!cliqueDataManager) cliqueDataManager = createKept<CliqueDataManager>();
    return cliqueDataManager;
}

HeroPracticeDataManager* GameDataManager::getHeroPracticeDataManager()
{
    if (!heroPracticeDataManager) heroPracticeDataManager = createKept<HeroPracticeDataManager>();
    return heroPracticeDataManager;
}

ClimbTowerDataManager* GameDataManager::getClimbTowerDataManager()
{
    if (!climbTowerDataManager) climbTowerDataManager = createKept<ClimbTowerDataManager>();
    return climbTowerDataManager;
}

CustomerSymDataManager* GameDataManager::getCustomerSymDataManager()
{
    if (!customerSymDataManager) customerSymDataManager = createKept<CustomerSymDataManager>();
    return customerSymDataManager;
}

StuntData* GameDataManager::getStuntData()
{
    return stuntData;
}

FlowerStore* GameDataManager::getFlowerStore()
{
    return flowerStore;
}

MessageData* GameDataManager::getMessageData()
{
    return messageData;
}

FriendData* GameDataManager::getFriendData()
{
    return friendData;
}

ChargeActivityDataManager* GameDataManager::getChargeActivityDataManager()
{
    if (!chargeActivityDataManager) chargeActivityDataManager = createKept<ChargeActivityDataManager>();
    return chargeActivityDataManager;
}

ConsumeActivityDataManager* GameDataManager::getConsumeActivityDataManager()
{
    if (!consumeActivityDataManager) consumeActivityDataManager = createKept<ConsumeActivityDataManager>();
    return consumeActivityDataManager;
}

RushLevelGiftDataManager* GameDataManager::getRushLevelGiftDataManager()
{
    if (!rushLevelGiftDataManager) rushLevelGiftDataManager = createKept<RushLevelGiftDataManager>();
    return rushLevelGiftDataManager;
}

BossDataManager* GameDataManager::getBossDataManager()
{
    if (!bossDataManager) bossDataManager = createKept<BossDataManager>();
    return bossDataManager;
}

MoneyCharmData* GameDataManager::getMoneyCharmData()
{
    return moneyCharmData;
}

FirstChargeDataManager* GameDataManager::getFirstChargeDataManager()
{
    if (!firstChargeDataManager) firstChargeDataManager = createKept<FirstChargeDataManager>();
    return firstChargeDataManager;
}

TreasureBowlData* GameDataManager::getTreasureBowlData()
{
    return treasureBowlData;
}

// The pointer is lent: it dangles once setBattle replaces the battle or releaseBattle deletes it,
// so fetch it again rather than keep it.
GameBattle* GameDataManager::getBattle() const
{
    return battle;
}

void GameDataManager::setBattle(GameBattle* given)
{
    // Without this check, handing over the held battle would delete it and then store the dead
    // pointer.
    if (given == battle) return;
    // The old battle goes only now, when a given one that was decoded beforehand already has its
    // share of the action table. With just these two alive the count falls from 2 to 1, and the
    // table is not released and loaded again.
    releaseBattle();
    battle = given;
}

void GameDataManager::releaseBattle()
{
    if (!battle) return;
    // The destructor clears as well; on lists already emptied that second pass does nothing.
    battle->Clear();
    delete battle;
    battle = nullptr;
}

// Decoding a battle writes its scene and result through this getter, so a decode alone is enough
// to bring the field into being.
BattleField* GameDataManager::getBattleField()
{
    if (!battleField) battleField = new BattleField();
    return battleField;
}

// Deleting null does nothing, so a call without a field is harmless; the cleared pointer is what
// lets getBattleField build a new one.
void GameDataManager::releaseBattleField()
{
    delete battleField;
    battleField = nullptr;
}

// Leaves the battle and its field null, since those are made on demand. The way each slot is
// filled here, by new or by createKept, must match its delete or release() in the destructor.
GameDataManager::GameDataManager()
{
    // Holders are created in their fixed order, which is not the order of the members; each
    // new holder goes in at its own place.
    heroInheritData = new HeroInheritanceData();
    activityData = new ActivityData();
    announceInfo = new AnnounceInfo();
    stuntData = new StuntData();
    mainData = createKept<MainData>();
    rankData = new RankData();
    chatData = new ChatData();
    playerInfo = new UserInfo();
    dataInfo = new DataInfoFile();
    arenaData = new ArenaData();
    goodsData = new GoodsData();
    loginInfo = createKept<LoginInfo>();
    careerSelect = new CareerSelect();
    moneyCharmData = createKept<MoneyCharmData>();
    mysteryMallData = new MysteryMallData();
    flowerStore = new FlowerStore();
    flowerGiveInfo = new FlowerGiveInfo();
    friendData = createKept<FriendData>();
    equipmentData = createKept<EquipmentData>();
    messageData = createKept<MessageData>();
    mallData = createKept<MallData>();
    preLoginData = createKept<PreLoginData>();
    matchData = createKept<MatchData>();
    godHeadData = new GodHeadData();
    headerData = createKept<HeaderData>();
    // Made here although its getter could make it, so that the creation order does not depend on
    // which getter is called first.
    taskDataManager = createKept<TaskDataManager>();
    copyDataManager = createKept<CopyDataManager>();
    heroPartnerDataManager = createKept<HeroPartnerDataManager>();
    heroSoulDataManager = createKept<HeroSoulDataManager>();
    synthesisDataManager = createKept<SynthesisDataManager>();
    giftDataManager = createKept<GiftDataManager>();
    emBattleDataManager = createKept<EmBattleDataManager>();
    realmDataManager = createKept<RealmDataManager>();
    materialData = createKept<MaterialData>();
    platformData = createKept<PlatformData>();
    sessionData = createKept<SessionData>();
    chargeActivityDataManager = createKept<ChargeActivityDataManager>();
    bossDataManager = createKept<BossDataManager>();
    rushLevelGiftDataManager = createKept<RushLevelGiftDataManager>();
    firstChargeDataManager = createKept<FirstChargeDataManager>();
    activityGiftData = createKept<ActivityGiftData>();
    treasureBowlData = createKept<TreasureBowlData>();
    consumeActivityDataManager = createKept<ConsumeActivityDataManager>();
    cliqueDataManager = createKept<CliqueDataManager>();
    heroPracticeDataManager = createKept<HeroPracticeDataManager>();
    climbTowerDataManager = createKept<ClimbTowerDataManager>();
    customerSymDataManager = createKept<CustomerSymDataManager>();
}

// Runs the constructor's order backwards with two exceptions: the package tables and the player
// record outlive most holders and go just before the inheritance data. A new holder needs its line
// here at the mirrored place.
GameDataManager::~GameDataManager()
{
    // The held battle and the field with its queued battles go first, because a decoded battle's
    // destructor may ask dataInfo to release the action table, and dataInfo is deleted further
    // down.
    releaseBattle();
    releaseBattleField();
    // The release() calls have no null check, so each of these slots must still be filled. They
    // drop only the hub's reference; a holder retained elsewhere lives on.
    customerSymDataManager->release();
    climbTowerDataManager->release();
    heroPracticeDataManager->release();
    cliqueDataManager->release();
    consumeActivityDataManager->release();
    treasureBowlData->release();
    activityGiftData->release();
    firstChargeDataManager->release();
    rushLevelGiftDataManager->release();
    bossDataManager->release();
    chargeActivityDataManager->release();
    sessionData->release();
    platformData->release();
    materialData->release();
    realmDataManager->release();
    emBattleDataManager->release();
    giftDataManager->release();
    synthesisDataManager->release();
    heroSoulDataManager->release();
    heroPartnerDataManager->release();
    copyDataManager->release();
    taskDataManager->release();
    headerData->release();
    // One object behind two getters, made with new and therefore deleted once.
    delete godHeadData;
    matchData->release();
    preLoginData->release();
    mallData->release();
    messageData->release();
    equipmentData->release();
    friendData->release();
    delete flowerGiveInfo;
    delete flowerStore;
    delete mysteryMallData;
    moneyCharmData->release();
    delete careerSelect;
    loginInfo->release();
    delete goodsData;
    delete arenaData;
    delete chatData;
    delete rankData;
    mainData->release();
    delete stuntData;
    delete announceInfo;
    delete activityData;
    // Must stay below the release of the battles at the top, which still use these tables.
    delete dataInfo;
    delete playerInfo;
    delete heroInheritData;
}
