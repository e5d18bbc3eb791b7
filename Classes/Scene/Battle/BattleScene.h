#pragma once

#include "Scene/Battle/BattleEffectPool.h"

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Scene.h"
#include "engine/touch/TouchDelegate.h"

#include <string>

class Battle;
class BattleBGLayer;
class BattleLoadingLayer;
class BattleStatusBar;
class BattleUnit;
enum BattleEnum_BattleResultType : int;
enum SiteID : int;

namespace engine {
class Action;
class Array;
class ColorLayer;
class Layer;
} // namespace engine

// Plays the battles of one fight from the hub's current battle and the battle field's queue:
// staged loading, the entrance of both camps, the steps (every unit action of a step starting in
// one frame), skip, the next battles of the fight, the result animation and finally the finish
// call-back the feature gave. It owns the layers, cards and effect nodes, never the battle model.
// Created by the navigator; main thread only.
class BattleScene : public engine::Scene, public engine::TouchDelegate {
public:
    static constexpr int kLoadingZOrder = 99;
    static constexpr int kLastLoadingStep = 10;

    static BattleScene* create(engine::Ref* target, engine::CallFuncSelector selector);
    ~BattleScene() override;

    // The card picture's scale by the texture's pixel width.
    static float pictureScale(int pixelsWide, bool isPlayer, bool isBoss);
    // Shows the fighter's picture on the card when its sprite id is a card picture's; the image
    // table must be loaded.
    static void showCardPicture(BattleUnit* card, int spriteId, bool isPlayer);
    // The turn of a flying effect, clockwise from straight up; straight up or down when the two
    // points share their x (down for an enemy).
    static float flyingRotation(const engine::Point& from, const engine::Point& to, bool isPlayer);
    // The result timeline of a result and win level.
    static const char* resultTimelineOf(BattleEnum_BattleResultType result, int winLevel);

    // Finish call-back: ignored when either is null; the target is retained while set.
    void setBattleFinishEvent(engine::Ref* target, engine::CallFuncSelector selector);
    virtual bool getIsSkipBattle() const { return m_IsSkipBattle; }
    virtual void setIsSkipBattle(bool skip) { m_IsSkipBattle = skip; }

    // Pieces, for the cards (and tests)
    BattleStatusBar* getStatusBar() const { return m_StatusBar; }
    engine::Layer* getUnitBgLayer() const { return m_UnitBgLayer; }
    engine::Layer* getUnitLayer() const { return m_UnitLayer; }
    engine::Layer* getEffectLayer() const { return m_EffectLayer; }
    BattleBGLayer* getBGLayer() const { return m_BGLayer; }
    BattleLoadingLayer* getLoadingLayer() const { return m_LoadingLayer; }
    engine::Node* getResultAnimation() const { return m_ResultAnimation; }
    engine::Node* getBattleStartAnimation() const { return m_BattleStartAnimation; }
    engine::Array* getPlayerCards() const { return m_PlayerCards; }
    engine::Array* getEnemyCards() const { return m_EnemyCards; }
    bool isRunningBattle() const { return m_IsRunning; }
    // Null for site 0 or a site without a card.
    BattleUnit* getBattleUnitAtSiteID(SiteID site) const;

    // Playback
    // A card's whole combo has ended.
    void simuUnitActionFinish();
    // Ends the battle: skip true from the skip button, false when the last step has ended.
    void roundFinish(bool skip);

    // Effects
    static const char* getAnimationPath(int type) { return BattleEffectPool::getAnimationPath(type); }
    engine::Node* getActionAniAt(int key, int type) { return m_Effects.getActionAniAt(key, type); }
    const BattleEffectPool& getEffects() const { return m_Effects; }
    bool playSingleAction(BattleUnit* card, const char* timeline, const engine::Point& point, int key, int type,
                          float forwardTime);
    bool playStartToTargetAction(BattleUnit* card, const char* timeline, const engine::Point& from, const engine::Point& to,
                                 int key, int type, float forwardTime);
    bool playStatusAction(BattleUnit* card, const char* timeline, const engine::Point& point, int key, int type, bool on);
    void removeStatusEffect(int key) { m_Effects.removeStatusEffect(key); }
    void disableLoopStatusEffect() { m_Effects.disableLoopStatusEffect(); }
    void disableSTTEffect() { m_Effects.disableSTTEffect(); }
    // Plays "Audio/<name>.wav" once; nothing for a null name or one that is not a plain name.
    void playeBattleSound(const char* name);
    engine::Point getUnitOrgPosition(SiteID site) const;
    engine::Point getPlayerOrgPosition(SiteID site) const;
    engine::Point getEnemyOrgPosition(SiteID site) const;

    // Touch: a tap while the battle runs shows or hides the skip button; never swallowed.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // Stage
    void onEnter() override;
    void onExit() override;

protected:
    BattleScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Preparation
    void loadingViewShowed(float dt);
    void loadingBattleData(float dt);
    void addLayers();
    void addStatusBar();
    void buildBattlefield();
    void buildCampCards(bool isPlayer);
    void fillStatusBar();
    // Start sequence
    void startBattle();
    void blackFadeEnd();
    void playerEntrance();
    void enemyEntrance();
    // Each card fades in at its turn, every 0.2 s; the next part follows the last turn.
    void runEntrance(engine::Array* cards, float nextAfter, engine::CallFuncSelector next);
    void playBattleStart();
    void battleStartPlayEnd();
    // Steps: plays the current step and every following one that ends as it starts.
    void battleCardAction();
    // Starts the current step; true when it has ended by the time it started.
    bool startStep();
    void stepFinish();
    // Whether the step loop may go on: the next step exists (advanced), or the battle ended.
    bool advanceToNextStep();
    void arrivalNextBattle();
    void removeEnemyCards();
    // End
    void playBattleResultAnimation();
    void battleEnd();
    void Clear();

    bool m_IsSkipBattle = false;
    engine::Retained<BattleBGLayer> m_BGLayer;
    engine::Retained<engine::Layer> m_UnitLayer;
    engine::Retained<engine::Layer> m_UnitBgLayer;
    engine::Retained<engine::Layer> m_EffectLayer;
    engine::Retained<BattleStatusBar> m_StatusBar;
    engine::Retained<engine::Node> m_ResultAnimation;
    engine::Retained<BattleLoadingLayer> m_LoadingLayer;
    engine::Retained<engine::Array> m_PlayerCards;
    engine::Retained<engine::Array> m_EnemyCards;
    int m_StepSize = 0;
    int m_FinishedUnitActions = 0;
    BattleEffectPool m_Effects;
    engine::Retained<engine::Node> m_BattleStartAnimation;
    engine::Retained<engine::Ref> m_FinishTarget;
    engine::CallFuncSelector m_FinishSelector = nullptr;
    engine::Retained<engine::ColorLayer> m_BlackLayer;
    bool m_IsRunning = false;
    int m_LoadingStep = 0;
    // Set while a step starts its unit actions: ends that come at once are only counted.
    bool m_StartingStep = false;
    bool m_ResultPlayed = false;
    bool m_FinishCalled = false;
    // The battle sound table, when this scene's load loaded it.
    bool m_LoadedSoundTable = false;
    // The running screen shake: a new one first puts the scene back where the last one started.
    engine::Retained<engine::Action> m_Shake;
};
