#include "Data/MainData.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"

#include "HeroService.pb.h"

MainData* MainData::create()
{
    return engine::createAutoreleased<MainData>();
}

bool MainData::init()
{
    engine::assignRetained(partners, engine::Array::create());
    return partners != nullptr;
}

MainData::~MainData()
{
    engine::assignRetained<engine::Array>(partners, nullptr);
}

bool MainData::bindingMainDetailsProtoData(HeroResponse response)
{
    engine::log("bindingMainDetailsProtoData result : %d", static_cast<int>(response.result()));
    if (response.result() == HeroEnum_HeroResulttType_FAIL) return false;
    if (!response.has_roledetail()) return true;
    const RoleDetailBuf& source = response.roledetail();
    RoleDetails& details = *roleDetails;
    if (source.has_id()) details.id = source.id();
    if (source.has_nick()) details.nick = source.nick();
    if (source.has_vipspriteid()) details.vipSpriteId = source.vipspriteid();
    if (source.has_level()) details.level = source.level();
    if (source.has_combatpower()) details.combatPower = source.combatpower();
    if (source.has_exp()) details.exp = source.exp();
    if (source.has_maxexp()) details.maxExp = source.maxexp();
    if (source.has_reputation()) details.reputation = source.reputation();
    if (source.has_maxreputation()) details.maxReputation = source.maxreputation();
    if (source.has_reputationlevel()) details.reputationLevel = source.reputationlevel();
    if (source.has_upembattle()) details.upEmbattle = source.upembattle();
    if (source.has_maxembattle()) details.maxEmbattle = source.maxembattle();
    if (source.has_starsoul()) details.starSoul = source.starsoul();
    if (source.has_godsoul()) details.godSoul = source.godsoul();
    if (source.has_purse()) details.purse = source.purse();
    if (source.has_coupon()) details.coupon = source.coupon();
    if (source.has_currentpower()) details.currentPower = source.currentpower();
    if (source.has_maxpower()) details.maxPower = source.maxpower();
    if (source.has_nextrecoverpowertime()) details.nextRecoverPowerTime = source.nextrecoverpowertime();
    if (source.has_allrecoverpowertime()) details.allRecoverPowerTime = source.allrecoverpowertime();
    return true;
}

void MainData::cleanMainScenePartner()
{
    partners->removeAllObjects();
}
