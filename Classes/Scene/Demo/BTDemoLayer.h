#pragma once

#if GAME_DEVELOPER_TOOLS

#include "engine/base/Retained.h"
#include "engine/scene/Layer.h"

class BattleBGLayer;
class BattleUnit;

// The battle-effect demo: two fighter cards on the battle ground's places (the player's first,
// the enemy's third) and an attack effect played from the enemy towards the player. The battle
// background is read only for its places and is not shown. Developer builds only; held by
// BTDemoScene. Main thread only.
class BTDemoLayer : public engine::Layer {
public:
    static BTDemoLayer* create();
    bool init() override;

    // Plays the effect's timeline `name` at `from`, turned to point at `to` (180 degrees when both
    // share their x); an unknown name runs nothing (id -1, duration 0).
    void showActionEffect(const char* name, const engine::Point& from, const engine::Point& to);

    BattleUnit* getPlayerCard() const { return m_playerCard; }
    BattleUnit* getEnemyCard() const { return m_enemyCard; }
    engine::Node* getAttackEffect() const { return m_attackEffect; }

    // The effect's turn in degrees, pointing from `from` at `to`.
    static float rotationTowards(const engine::Point& from, const engine::Point& to);

protected:
    BTDemoLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A card showing the fighter's picture at the lower-left corner of the place, with a red marker
    // at its position.
    BattleUnit* addCard(const engine::Rect& place, int spriteId, bool isPlayer);

    // Children of the layer once added.
    BattleUnit* m_playerCard = nullptr;
    BattleUnit* m_enemyCard = nullptr;
    engine::Node* m_attackEffect = nullptr;
    engine::Retained<BattleBGLayer> m_battleBackground;
};

#endif
