/*
 * Stages two fighter cards and an attack effect to try out battle timelines. init loads the battle
 * ground, derives its card places, puts one card on each side and at once plays the effect from
 * the enemy card to the player card. Later calls to showActionEffect reuse the same effect node,
 * moving and turning it before its timeline runs. The ground is held only as the source of the
 * place rectangles, which must be derived before a card is placed.
 */
#if GAME_DEVELOPER_TOOLS

#include "Scene/Demo/BTDemoLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "Data/GameDataManager.h"
#include "Scene/Battle/BattleBGLayer.h"
#include "Scene/Battle/BattleScene.h"
#include "Scene/Battle/BattleUnit.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ColorLayer.h"

#include <cmath>

namespace {

constexpr const char* kAttackEffect = "Animation/Battle_Attack_Ani_3.ccbi";
constexpr const char* kDemoTimeline = "05_Eff_105_1";
constexpr float kMarkerSize = 5.0f;
constexpr int kPlayerPlace = 0;
constexpr int kEnemyPlace = 2;
// The fighters' card pictures: the first role against a partner's figure.
constexpr int kPlayerPicture = 10001;
constexpr int kEnemyPicture = 11006;

} // namespace

BTDemoLayer* BTDemoLayer::create()
{
    return engine::createAutoreleased<BTDemoLayer>();
}

bool BTDemoLayer::init()
{
    if (!engine::Layer::init()) return false;
    m_battleBackground = BattleBGLayerLoader::load();
    if (!m_battleBackground) return false;
    BattleBGLayer* ground = m_battleBackground;
    // Only entry 0 and the two card offsets go in, and the result replaces the whole set. This has
    // to come before addCard, because the enemy stands on entry 2.
    ground->m_PlayerPlaces = BattleBGLayer::derivePlaces(ground->m_PlayerPlaces[0], ground->m_CardOffX,
                                                         ground->m_CardOffY, true);
    ground->m_EnemyPlaces = BattleBGLayer::derivePlaces(ground->m_EnemyPlaces[0], ground->m_CardOffX,
                                                        ground->m_CardOffY, false);
    m_playerCard = addCard(ground->m_PlayerPlaces[kPlayerPlace], kPlayerPicture, true);
    m_enemyCard = addCard(ground->m_EnemyPlaces[kEnemyPlace], kEnemyPicture, false);
    if (!m_playerCard || !m_enemyCard) return false;
    showActionEffect(kDemoTimeline, m_enemyCard->getPosition(), m_playerCard->getPosition());
    return true;
}

BattleUnit* BTDemoLayer::addCard(const engine::Rect& place, int spriteId, bool isPlayer)
{
    BattleUnit* card = BattleCardNodeLoader::load();
    if (!card) return nullptr;
    card->setPlayer(isPlayer);
    // The image table is needed only while the picture is chosen. It is released below only when
    // this call reports having loaded it, so a table already in use elsewhere stays loaded.
    const bool loadedImages = GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    BattleScene::showCardPicture(card, spriteId, isPlayer);
    if (loadedImages) GameDataManager::shareManager()->getDataInfo()->releaseImageInfoData();
    card->setPosition(place.origin);
    addChild(card);
    engine::ColorLayer* marker = engine::ColorLayer::create(engine::Color4B(255, 0, 0, 255), kMarkerSize, kMarkerSize);
    marker->setPosition(place.origin);
    addChild(marker);
    return card;
}

float BTDemoLayer::rotationTowards(const engine::Point& from, const engine::Point& to)
{
    // Equal x values take a fixed half turn and skip the arctangent. Otherwise the angle is
    // measured from the upward axis, growing clockwise: (0,0) to (100,100) gives 45, and (0,0) to
    // (100,-100) gives 135.
    if (from.x == to.x) return 180.0f;
    return static_cast<float>(std::atan2(to.x - from.x, to.y - from.y) * 180.0 / 3.1415926);
}

void BTDemoLayer::showActionEffect(const char* name, const engine::Point& from, const engine::Point& to)
{
    if (!m_attackEffect) {
        m_attackEffect = LayoutLoader::loadLayoutToNode(kAttackEffect);
        if (!m_attackEffect) return;
        addChild(m_attackEffect);
    }
    engine::LayoutAnimationManager* timelines = BattleUnit::animationsOf(m_attackEffect);
    float duration = 0.0f;
    // Without an animation manager the id is -1 and the duration stays 0, so the effect is still
    // placed, turned and logged but no timeline runs.
    const int id = timelines ? BattleUnit::getAnimationId(&timelines->getSequences(), name, duration) : -1;
    m_attackEffect->setPosition(from);
    m_attackEffect->setVisible(true);
    const float rotation = rotationTowards(from, to);
    m_attackEffect->setRotation(rotation);
    engine::log("[BTDemoLayer] showActionEffect seqID:%d, seqDuration:%f radians:%f", id, static_cast<double>(duration),
                static_cast<double>(rotation));
    if (timelines && id >= 0) timelines->runSequence(id, 0.0f);
}

#endif
