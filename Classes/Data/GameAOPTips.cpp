/*
 * Builds a tip with all its parts at once, so after a successful init a reader can use any part
 * whatever the tip's type. Each part is retained once in init and released once in the destructor.
 * Cleaning empties the goods and opened functions but keeps the part objects for reuse.
 */
#include "Data/GameAOPTips.h"

#include "engine/base/Array.h"

namespace {

// A part created with its tip: the tip keeps the creator's reference.
template <class Owned>
Owned* createOwned()
{
    Owned* part = Owned::create();
    // Without this the autorelease pool would free the part while the tip still points to it.
    if (part) part->retain();
    return part;
}

void releaseOwned(engine::Ref* object)
{
    // A part is null when its creation failed or init never ran.
    if (object) object->release();
}

} // namespace

GameTipsGoods* GameTipsGoods::create()
{
    return engine::createAutoreleased<GameTipsGoods>();
}

GameTipsUpgrade* GameTipsUpgrade::create()
{
    return engine::createAutoreleased<GameTipsUpgrade>();
}

GameTipsCombatPower* GameTipsCombatPower::create()
{
    return engine::createAutoreleased<GameTipsCombatPower>();
}

GameTipsFunctionOpen* GameTipsFunctionOpen::create()
{
    return engine::createAutoreleased<GameTipsFunctionOpen>();
}

GameTipsVIPUpgrade* GameTipsVIPUpgrade::create()
{
    return engine::createAutoreleased<GameTipsVIPUpgrade>();
}

GameAOPTips* GameAOPTips::create()
{
    return engine::createAutoreleased<GameAOPTips>();
}

bool GameAOPTips::init()
{
    goodsList = createOwned<engine::Array>();
    upgrade = createOwned<GameTipsUpgrade>();
    combatPower = createOwned<GameTipsCombatPower>();
    functionOpen = createOwned<GameTipsFunctionOpen>();
    vipUpgrade = createOwned<GameTipsVIPUpgrade>();
    // All five are attempted before this test, so a failed init can leave some parts made; the
    // destructor releases those.
    return goodsList && upgrade && combatPower && functionOpen && vipUpgrade;
}

GameAOPTips::~GameAOPTips()
{
    if (goodsList) goodsList->removeAllObjects();
    releaseOwned(goodsList);
    releaseOwned(upgrade);
    releaseOwned(combatPower);
    releaseOwned(functionOpen);
    releaseOwned(vipUpgrade);
}

void GameAOPTips::cleanTipsGoodsList()
{
    goodsList->removeAllObjects();
    // Only the opened functions go; the part's desc and the other parts keep their values until
    // overwritten.
    functionOpen->functionOpen.clear();
}

void GameAOPTips::cleanAOPTips()
{
    cleanTipsGoodsList();
}
