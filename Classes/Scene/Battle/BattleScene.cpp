/*
 * Carries a fight from loading to the finish call-back as a chain of timed and call-back driven
 * hand-offs. After onEnter, a scheduled step machine builds the layers, status bar, cards and
 * effects; startBattle then leads through the black fade, the two entrances and the start
 * animation to battleStartPlayEnd, which opens playback. There startStep hands combos to the
 * cards, which report back through simuUnitActionFinish, and m_FinishedUnitActions against
 * m_StepSize decides when the next step begins. When the steps run out or the player skips,
 * roundFinish brings in the next queued battle or plays the result, which ends in battleEnd. The
 * current battle lives in the hub and changes between battles, so methods fetch it anew instead of
 * keeping a pointer.
 */
#include "Scene/Battle/BattleScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/BattleActionStep.h"
#include "Data/BattleField.h"
#include "Data/BattleUnitAction.h"
#include "Data/BattleUnitData.h"
#include "Data/GameBattle.h"
#include "Data/GameDataManager.h"
#include "Scene/Battle/BattleBGLayer.h"
#include "Scene/Battle/BattleLoadingLayer.h"
#include "Scene/Battle/BattleStatusBar.h"
#include "Scene/Battle/BattleUnit.h"
#include "Scene/CommonItem/CUIShake.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Layer.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/TextureCache.h"

#include "battleService.pb.h"

#include <cmath>
#include <string>

using engine::LogPriority;

namespace {

constexpr float kScreenWidth = 480.0f;
constexpr float kScreenHeight = 720.0f;
constexpr float kLoadingDelay = 0.07f;
constexpr float kLoadingInterval = 0.1f;
constexpr float kBlackFade = 0.5f;
constexpr float kEntranceGap = 0.2f;
// Both "after" values count from the last card's turn, not from the start of the entrance;
// runEntrance adds the gaps before it.
constexpr float kEnemyEntranceAfter = 0.9f;
constexpr float kBattleStartAfter = 0.6f;
constexpr float kShakeDuration = 0.7f;
constexpr float kShakeStrength = 10.0f;
// Sprite ids outside this inclusive range leave the card's picture untouched in showCardPicture.
constexpr int kFirstCardPicture = 10000;
constexpr int kLastCardPicture = 11999;
// A width in pixels, inclusive: 200 still counts as small and 201 does not. It is compared with
// the texture's width for cards and with the frame's original width for picture effects.
constexpr int kSmallPicture = 200;
constexpr const char* kBattleStartFile = "Animation/BattleStart.ccbi";
constexpr const char* kBattleStartTimeline = "Start";
constexpr const char* kResultFile = "Animation/ShengLiYuShiBai.ccbi";
constexpr const char* kSoundFolder = "Audio/";
constexpr const char* kSoundExtension = ".wav";

// The effect types the scene loads while it prepares the battle, by loading step 3-8.
constexpr int kPreloadedTypes[] = {
    BattleUnit::kEffectOnSelf,   BattleUnit::kEffectOnTargets, BattleUnit::kFlyingEffect,
    BattleUnit::kScreenEffectTop, BattleUnit::kStatusLasting,  BattleUnit::kPictureEffect,
};

// Dereferences the manager without a check, so it must exist whenever the scene runs, the
// destructor's path included if that ever comes to use it.
GameDataManager& hub()
{
    return *GameDataManager::shareManager();
}

DataInfoFile& tables()
{
    return *hub().getDataInfo();
}

// The cast is unchecked, so the array may hold nothing but BattleUnit objects. A null array or an
// index past the end gives null.
BattleUnit* cardAt(const engine::Array* cards, std::size_t index)
{
    return cards && index < cards->count() ? static_cast<BattleUnit*>(cards->objectAtIndex(index)) : nullptr;
}

// Keeps the same array object when there is one, so a pointer obtained earlier through
// getPlayerCards or getEnemyCards still refers to the live list.
engine::Array* emptiedArray(engine::Retained<engine::Array>& array)
{
    if (!array) array = engine::Array::create();
    array->removeAllObjects();
    return array;
}

// The layer joins the parent only when it is created here, so a second call for the same member
// does not add it twice.
engine::Layer* addedLayer(engine::Retained<engine::Layer>& layer, engine::Node* parent)
{
    if (!layer) {
        layer = engine::Layer::create();
        parent->addChild(layer, 0);
    }
    return layer;
}

// Takes a played animation off the scene; its call-back is cleared first, so the timeline no
// longer holds the scene.
void removeFinishedAnimation(engine::Retained<engine::Node>& animation)
{
    if (animation) {
        if (engine::LayoutAnimationManager* animations = BattleUnit::animationsOf(animation)) {
            animations->setCompletedCallback(nullptr, nullptr);
        }
        animation->removeFromParent();
    }
    animation = nullptr;
}

} // namespace

// A null target or selector does not stop creation: the scene plays as usual and battleEnd then
// has nobody to call.
BattleScene* BattleScene::create(engine::Ref* target, engine::CallFuncSelector selector)
{
    BattleScene* scene = engine::createAutoreleased<BattleScene>();
    if (!scene) return nullptr;
    engine::log("[BattleScene] init");
    scene->setBattleFinishEvent(target, selector);
    return scene;
}

// The cards and effect nodes are let go before the cache is cleaned, so this scene's lists no
// longer hold them at that point.
BattleScene::~BattleScene()
{
    engine::log("[BattleScene] Destroy");
    Clear();
    ScenesManager::shareManage()->cleanUICache();
}

// The small-picture test comes first and overrides the boss flag: a boss 200 pixels wide gets
// 0.65, one 400 wide gets 0.7, and a normal fighter 400 wide gets 0.35. The flag has no effect on
// a player's card.
float BattleScene::pictureScale(int pixelsWide, bool isPlayer, bool isBoss)
{
    if (pixelsWide <= kSmallPicture) return 0.65f;
    return !isPlayer && isBoss ? 0.7f : 0.35f;
}

// The arguments of atan2 are x first, then y, which measures the angle from the vertical instead
// of from the x axis. From (0, 0) to (100, 100) gives 45 and to (100, 0) gives 90. With equal x
// the side alone decides, whatever the two y values are.
float BattleScene::flyingRotation(const engine::Point& from, const engine::Point& to, bool isPlayer)
{
    if (from.x == to.x) return isPlayer ? 0.0f : 180.0f;
    return static_cast<float>(std::atan2(to.x - from.x, to.y - from.y) * 180.0 / 3.1415926);
}

// The win level matters only for a win. Level 3 and any unexpected value, 0 included, share the
// last timeline, so the result is never null.
const char* BattleScene::resultTimelineOf(BattleEnum_BattleResultType result, int winLevel)
{
    if (result != BattleEnum_BattleResultType_WIN) return "ShiBai";
    if (winLevel == 1) return "ShengLi_01";
    if (winLevel == 2) return "ShengLi_02";
    return "ShengLi_03";
}

// An incomplete pair leaves an earlier, complete one in place; it does not clear it.
void BattleScene::setBattleFinishEvent(engine::Ref* target, engine::CallFuncSelector selector)
{
    if (!target || !selector) return;
    m_FinishTarget = target;
    m_FinishSelector = selector;
}

// The site number picks the camp: anything up to PlayerSite_6 is looked up among the player cards,
// the rest among the enemies. It needs the cards built by buildCampCards and returns the first
// match.
BattleUnit* BattleScene::getBattleUnitAtSiteID(SiteID site) const
{
    if (site == NoneSite) return nullptr;
    const engine::Array* cards = site <= PlayerSite_6 ? m_PlayerCards.get() : m_EnemyCards.get();
    if (!cards) return nullptr;
    for (engine::Ref* entry : *cards) {
        auto* card = static_cast<BattleUnit*>(entry);
        if (card->getUnitSiteID() == site) return card;
    }
    return nullptr;
}

// Each card calls this once its combo is over, and the call that brings the count level with
// m_StepSize moves the battle on. The test is for equality, so a report beyond that number does
// not finish the step a second time.
void BattleScene::simuUnitActionFinish()
{
    ++m_FinishedUnitActions;
    engine::logTagged(LogPriority::Info, engine::kGameLogTag, "[BattleBGLayer] simuUnitActionFinish, simu : %d, size : %d",
                      m_FinishedUnitActions, m_StepSize);
    // While startStep is still handing out combos, m_StepSize is provisional, so an early end is
    // counted here and judged by startStep afterwards. After a skip the battle is already over and
    // late reports must not advance it.
    if (m_StartingStep || m_IsSkipBattle) return;
    if (m_FinishedUnitActions == m_StepSize) stepFinish();
}

// Common end of a battle, reached from the skip button, from the last step or from a battle
// without steps. The finished battle is released before the queue is consulted, so nothing after
// that line may use a GameBattle pointer taken earlier.
void BattleScene::roundFinish(bool skip)
{
    engine::logTagged(LogPriority::Warn, engine::kGameLogTag, "[BattleBGLayer] roundFinish!");
    m_IsRunning = false;
    if (m_StatusBar) m_StatusBar->disableSkipBttleButton();
    disableLoopStatusEffect();
    hub().releaseBattle();
    BattleField* field = hub().getBattleField();
    if (skip) {
        // Raised before the result starts, so that cards still acting can report their ends
        // without starting another step.
        setIsSkipBattle(true);
        // The skipped fight's other battles go with it, so no later fight plays them.
        field->deleteQueuedBattles();
        playBattleResultAnimation();
        return;
    }
    if (field->getGameBattleSize() > 0) {
        arrivalNextBattle();
        return;
    }
    playBattleResultAnimation();
}

// Returns false before touching the node when the effect, its timeline or the card is missing. In
// that case no end has been arranged on the card, so the caller must deal with the action itself.
// On true, the card is told to end after a wait worked out from the timeline's length and
// forwardTime.
bool BattleScene::playSingleAction(BattleUnit* card, const char* timeline, const engine::Point& point, int key, int type,
                                   float forwardTime)
{
    engine::Node* node = getActionAniAt(key, type);
    engine::LayoutAnimationManager* animations = BattleUnit::animationsOf(node);
    float duration = 0.0f;
    // getAnimationId also fills in duration, which stays 0 when there is no animation manager to
    // ask.
    const int id = animations ? BattleUnit::getAnimationId(&animations->getSequences(), timeline, duration) : -1;
    if (id < 0 || !card) return false;
    engine::logTagged(LogPriority::Debug, engine::kGameLogTag, "[BattleScene] playSingleAction duration:%f, forwardTime:%f",
                      duration, forwardTime);
    node->setPosition(point);
    node->setVisible(true);
    // A picture effect shows the acting fighter itself: the card's current frame is copied into
    // the effect's tagged sprite. The scale follows the boss flag first, then the frame's original
    // width: 0.5 for a boss, 1.2 up to 200 wide, 0.55 above. A missing frame counts as width 0 and
    // so gets 1.2.
    if (type == BattleUnit::kPictureEffect) {
        auto* effectSprite = dynamic_cast<engine::Sprite*>(node->getChildByTag(BattleUnit::kPictureTag));
        engine::Sprite* picture = card->getUnitSprite();
        if (effectSprite && picture) {
            effectSprite->setDisplayFrame(picture->displayFrame());
            const engine::SpriteFrame* frame = picture->displayFrame();
            const float width = frame ? frame->getOriginalSize().width : 0.0f;
            effectSprite->setScale(card->getBoss() ? 0.5f : (width <= kSmallPicture ? 1.2f : 0.55f));
        }
    }
    animations->runSequence(id, 0.0f);
    // The end waits on the card, which the call keeps alive.
    card->endActionAfter(BattleUnit::waitTime(duration, forwardTime), type);
    // The screen effects are recognised as a range, so this relies on the type constants from
    // kScreenEffectTop to kScreenEffectBottom being consecutive. A type added between them would
    // shake the scene too.
    if (type >= BattleUnit::kScreenEffectTop && type <= BattleUnit::kScreenEffectBottom) {
        // The running shake is stopped before its replacement is created, because two shakes at
        // once would both move this scene.
        if (m_Shake) stopAction(m_Shake);
        m_Shake = CUIShake::create(kShakeDuration, kShakeStrength);
        runAction(m_Shake);
    }
    return true;
}

// Sends an effect from one point to another, turned towards its goal. The same early return as in
// playSingleAction applies: false means nothing was started and no end was arranged on the card.
bool BattleScene::playStartToTargetAction(BattleUnit* card, const char* timeline, const engine::Point& from,
                                          const engine::Point& to, int key, int type, float forwardTime)
{
    engine::Node* node = getActionAniAt(key, type);
    engine::LayoutAnimationManager* animations = BattleUnit::animationsOf(node);
    float duration = 0.0f;
    const int id = animations ? BattleUnit::getAnimationId(&animations->getSequences(), timeline, duration) : -1;
    if (id < 0 || !card) return false;
    node->setPosition(from);
    node->setVisible(true);
    node->setRotation(flyingRotation(from, to, card->isPlayer()));
    animations->runSequence(id, 0.0f);
    // The flight lasts as long as the timeline, so the effect reaches its goal as the animation
    // ends. The card's wait is worked out separately with forwardTime and need not match the
    // arrival.
    node->runAction(engine::MoveTo::create(duration, to));
    engine::logTagged(LogPriority::Debug, engine::kGameLogTag, "[BattleScene] playStartToTargetAction duration:%f, forwardTime:%f",
                      duration, forwardTime);
    card->endAttackEffectAfter(BattleUnit::waitTime(duration, forwardTime), type);
    return true;
}

// Turns a status effect on or off. A one-time effect ends on the card after its timeline; a
// lasting one, and any switching off, is reported as ended at once, since the battle must not wait
// for an effect that stays. When false is returned, nothing has been reported to the card.
bool BattleScene::playStatusAction(BattleUnit* card, const char* timeline, const engine::Point& point, int key, int type, bool on)
{
    engine::logTagged(LogPriority::Debug, engine::kGameLogTag, "[BattleScene] playStatusAction Unit-%d Action",
                      card ? static_cast<int>(card->getUnitSiteID()) : 0);
    engine::Node* node = getActionAniAt(key, type);
    if (!node || !card) return false;
    if (on) {
        engine::LayoutAnimationManager* animations = BattleUnit::animationsOf(node);
        float duration = 0.0f;
        const int id = animations ? BattleUnit::getAnimationId(&animations->getSequences(), timeline, duration) : -1;
        if (id < 0) return false;
        node->setPosition(point);
        node->setVisible(true);
        animations->runSequence(id, 0.0f);
        if (type == BattleUnit::kStatusOnce) {
            // Ends with its timeline, counted on the card even if the node is dropped meanwhile.
            card->endAttackEffectAfter(duration, type);
            return true;
        }
    } else {
        // The node is only hidden, not removed; taking it away is the job of removeStatusEffect.
        node->setVisible(false);
    }
    card->comboActionEnd(BattleUnit::kStatusLasting);
    return true;
}

void BattleScene::playeBattleSound(const char* name)
{
    if (!name) return;
    // The sound table may come from a downloaded pack: only plain package names are played.
    if (!engine::FileUtils::isSafeRelativeName(name)) {
        engine::logTagged(LogPriority::Warn, engine::kGameLogTag, "[BattleScene] refused battle sound %s", name);
        return;
    }
    engine::AudioEngine::instance().playEffect(kSoundFolder + std::string(name) + kSoundExtension);
}

// Sites above PlayerSite_6 go to the enemy side; the two helpers then check their own range, so a
// site of neither camp gives a default point.
engine::Point BattleScene::getUnitOrgPosition(SiteID site) const
{
    return site > PlayerSite_6 ? getEnemyOrgPosition(site) : getPlayerOrgPosition(site);
}

engine::Point BattleScene::getPlayerOrgPosition(SiteID site) const
{
    // Places are stored from 0 while sites start at the camp's first one, hence the subtraction
    // below: PlayerSite_1 reads entry 0 and PlayerSite_6 entry 5. The range check keeps the index
    // inside the array.
    if (!m_BGLayer || site < PlayerSite_1 || site > PlayerSite_6) return engine::Point();
    return m_BGLayer->m_PlayerPlaces[static_cast<std::size_t>(site - PlayerSite_1)].origin;
}

engine::Point BattleScene::getEnemyOrgPosition(SiteID site) const
{
    if (!m_BGLayer || site < EnemySite_1 || site > EnemySite_6) return engine::Point();
    return m_BGLayer->m_EnemyPlaces[static_cast<std::size_t>(site - EnemySite_1)].origin;
}

// Touches are refused until battleStartPlayEnd and again from roundFinish on, which covers
// loading, entrances and the result.
bool BattleScene::touchBegan(engine::Touch*)
{
    if (!m_IsRunning) return false;
    const BattleEnum_SkipType skip = hub().getBattleField()->getBattleSkipType();
    // A skip button that is already shown makes the tap count under any skip type, so it can still
    // be hidden by tapping.
    const bool taken = skip == BattleEnum_SkipType_SKIP_ALL || skip == BattleEnum_SkipType_HALF_SKIP ||
                       (m_StatusBar && m_StatusBar->isSkipShown());
    if (taken) engine::logTagged(LogPriority::Debug, engine::kGameLogTag, "[BattleScene] touch began");
    return taken;
}

// Toggles the skip button; whether the tap may do so was settled in touchBegan.
void BattleScene::touchEnded(engine::Touch*)
{
    engine::logTagged(LogPriority::Debug, engine::kGameLogTag, "[BattleScene] touch ended");
    if (!m_StatusBar) return;
    if (m_StatusBar->isSkipShown()) {
        m_StatusBar->disableSkipBttleButton();
    } else {
        m_StatusBar->enableSkipBattleButton();
    }
}

// Puts up the loading view first and starts the preparation a moment later through the scheduler,
// so the heavier loading does not run inside this call.
void BattleScene::onEnter()
{
    engine::Scene::onEnter();
    engine::log("[BattleScene] onEnter");
    engine::TouchDispatcher::instance().addTargetedDelegate(this, 0, false);
    engine::log("[BattleScene] showBattleLoadingView");
    if (!m_LoadingLayer) {
        m_LoadingLayer = BattleLoadingLayerLoader::load();
        if (m_LoadingLayer) addChild(m_LoadingLayer, kLoadingZOrder);
    }
    scheduleOnce(engine::scheduleSelector(&BattleScene::loadingViewShowed), kLoadingDelay);
}

void BattleScene::onExit()
{
    engine::log("[BattleScene] onExit");
    // The table is released only if this scene's own load succeeded, and the flag is lowered so
    // that a second exit does not release it again.
    if (m_LoadedSoundTable) tables().releaseBattleSoundInfoData();
    m_LoadedSoundTable = false;
    engine::TouchDispatcher::instance().removeDelegate(this);
    // A timeline that runs holds its call-back's target, this scene: the hold goes with the stage.
    for (engine::Node* animation : {m_BattleStartAnimation.get(), m_ResultAnimation.get()}) {
        // The call-back is cleared before the timeline is stopped, so stopping cannot call back
        // into a scene that is leaving.
        if (engine::LayoutAnimationManager* animations = BattleUnit::animationsOf(animation)) {
            animations->setCompletedCallback(nullptr, nullptr);
            animations->stopSequence();
        }
    }
    ScenesManager::shareManage()->cleanUICache();
    engine::Scene::onExit();
}

void BattleScene::loadingViewShowed(float)
{
    engine::log("[BattleScene] loadingViewShowed");
    m_LoadingStep = 0;
    schedule(engine::scheduleSelector(&BattleScene::loadingBattleData), kLoadingInterval);
}

// One tick does one piece of the preparation, so the percentage can move between pieces. The order
// matters: the cards of step 2 need the layers of step 0, and step 9 reads names and VP from those
// cards. Steps 0 to 9 show 10 to 100 percent; the tick after that starts the battle.
void BattleScene::loadingBattleData(float)
{
    engine::log("[BattleScene] loadingBattleData step : %d", m_LoadingStep);
    const int step = m_LoadingStep++;
    if (step == 0) {
        addLayers();
    } else if (step == 1) {
        addStatusBar();
    } else if (step == 2) {
        buildBattlefield();
    } else if (step >= 3 && step <= 8) {
        // Step 3 takes entry 0 of the table and step 8 entry 5. Adding or removing a type means
        // moving this range, the steps after it and the percentage together.
        getActionAniAt(0, kPreloadedTypes[step - 3]);
    } else if (step == 9) {
        fillStatusBar();
        if (tables().loadBattleSoundInfoData()) m_LoadedSoundTable = true;
    } else {
        // Must come before the battle starts: the repeating schedule would otherwise enter this
        // branch again at the next tick and call startBattle once more.
        unscheduleAllSelectors();
        MusicUtil::shareManager()->playVarBattleBackgroundMusic();
        startBattle();
        return;
    }
    if (m_LoadingLayer) m_LoadingLayer->updatePercent((step + 1) * 10);
}

void BattleScene::addLayers()
{
    if (!m_BGLayer) {
        m_BGLayer = BattleBGLayerLoader::load();
        if (m_BGLayer) {
            m_BGLayer->setAnchorPoint(engine::Point(0.0f, 0.0f));
            m_BGLayer->setPosition(0.0f, 0.0f);
            addChild(m_BGLayer, 0);
        }
    }
    // The background and these three layers share z-order 0, so only the order in which they are
    // added tells them apart; keep it when inserting another layer.
    addedLayer(m_UnitBgLayer, this);
    addedLayer(m_UnitLayer, this);
    addedLayer(m_EffectLayer, this);
    // The effect pool needs both layers, so it is connected once they exist.
    m_Effects.setLayers(m_EffectLayer, m_UnitBgLayer);
}

// Does nothing when the bar exists already. A missing battle shows round 0.
void BattleScene::addStatusBar()
{
    if (m_StatusBar) return;
    m_StatusBar = BattleStatusBarNodeLoader::load();
    if (!m_StatusBar) return;
    GameBattle* battle = hub().getBattle();
    m_StatusBar->setCurrentRound(battle ? battle->getCurrentRound() : 0);
    m_StatusBar->setAnchorPoint(engine::Point(0.0f, 0.0f));
    // With the anchor at the lower left, subtracting the height puts the bar's top edge at the top
    // of the screen: a bar 100 high sits at y 620.
    m_StatusBar->setPosition(0.0f, kScreenHeight - m_StatusBar->getContentSize().height);
    m_StatusBar->setBattleScene(this);
    addChild(m_StatusBar, 0);
}

// Creates or empties the card lists and resets the playback state before any card is built. The
// lists must exist by then, because buildCampCards adds to them without a check.
void BattleScene::buildBattlefield()
{
    emptiedArray(m_PlayerCards);
    emptiedArray(m_EnemyCards);
    m_StepSize = 0;
    m_FinishedUnitActions = 0;
    m_IsSkipBattle = false;
    m_IsRunning = false;
    if (m_BGLayer) {
        BattleBGLayer& bg = *m_BGLayer;
        // The first place of each camp is the base from which that camp's places are derived,
        // using the card offsets; the enemy side passes false as its direction flag. The cards
        // read these places, so this precedes buildCampCards.
        bg.m_PlayerPlaces = BattleBGLayer::derivePlaces(bg.m_PlayerPlaces[0], bg.m_CardOffX, bg.m_CardOffY, true);
        bg.m_EnemyPlaces = BattleBGLayer::derivePlaces(bg.m_EnemyPlaces[0], bg.m_CardOffX, bg.m_CardOffY, false);
    }
    buildCampCards(true);
    buildCampCards(false);
}

// Turns one camp's unit data into hidden cards. It serves the first set-up for both camps and, in
// arrivalNextBattle, the enemies of each later battle. Without a battle, background or unit layer
// it builds nothing, and the entrance then runs with an empty camp.
void BattleScene::buildCampCards(bool isPlayer)
{
    GameBattle* battle = hub().getBattle();
    if (!battle || !m_BGLayer || !m_UnitLayer) return;
    // showCardPicture reads the image table, so it is loaded around the loop. The result is kept
    // so that the table is released at the end only if this call loaded it.
    const bool loadedImages = tables().loadImageInfoData();
    engine::Array* units = isPlayer ? battle->getPlayerUnits() : battle->getEnemyUnits();
    engine::Array* cards = isPlayer ? m_PlayerCards.get() : m_EnemyCards.get();
    const BattleBGLayer::Places& places = isPlayer ? m_BGLayer->m_PlayerPlaces : m_BGLayer->m_EnemyPlaces;
    const int firstSite = isPlayer ? PlayerSite_1 : EnemySite_1;
    for (engine::Ref* entry : *units) {
        auto* unit = static_cast<BattleUnitData*>(entry);
        const int index = static_cast<int>(unit->getSiteID()) - firstSite;
        // A unit whose site belongs to the other camp or lies outside the places is left out. It
        // gets no card, so its actions are later logged and passed over by startStep.
        if (index < 0 || index >= BattleBGLayer::kPlaceCount) continue;
        BattleUnit* card = BattleCardNodeLoader::load();
        if (!card) continue;
        card->setBattleScene(this);
        card->setUnitSiteID(unit->getSiteID());
        card->setHP(unit->getHp());
        card->setMaxHP(unit->getMaxHp());
        card->setVP(unit->getVP());
        card->setName(unit->getName());
        // The boss flag has to be set before showCardPicture, which uses it to choose the scale.
        if (!isPlayer) card->setBoss(unit->getBoss());
        card->setPosition(places[static_cast<std::size_t>(index)].origin);
        card->setPlayer(isPlayer);
        card->initLiftProgress();
        showCardPicture(card, unit->getSpriteID(), isPlayer);
        // The card stays hidden until its turn in runEntrance, where fadeIn brings it up.
        card->setVisible(false);
        cards->addObject(card);
        // The first place gets z-order 5 and the sixth 0, so cards at earlier places are drawn
        // over later ones where they overlap.
        m_UnitLayer->addChild(card, 5 - index);
    }
    // The battle's units are cleaned only after the loop has read them; from here on the cards
    // carry the fighters' state.
    if (isPlayer) {
        battle->cleanPlayerUnit();
    } else {
        battle->cleanEnemyUnit();
    }
    if (loadedImages) tables().releaseImageInfoData();
}

// Leaves the card's present picture alone whenever a check fails: an id out of range, no table
// entry, no sprite, a name that is refused or a texture that does not load.
void BattleScene::showCardPicture(BattleUnit* card, int spriteId, bool isPlayer)
{
    if (spriteId < kFirstCardPicture || spriteId > kLastCardPicture) return;
    const char* name = tables().getImageNameAtKey(std::to_string(spriteId));
    engine::Sprite* picture = card->getUnitSprite();
    // Table values may come from a downloaded pack: only plain package names are opened.
    if (!name || !picture || !engine::FileUtils::isSafeRelativeName(name)) return;
    engine::Texture2D* texture = engine::TextureCache::instance().addImage(ToolsUtil::spriteIdToReadImageName(spriteId, name));
    if (!texture) return;
    picture->setTexture(texture);
    picture->setScale(pictureScale(texture->getPixelsWide(), isPlayer, card->getBoss()));
}

// Fills both sides from the cards at the sites the battle names for its initial VP. A side without
// a card gets a null name and 0.
void BattleScene::fillStatusBar()
{
    GameBattle* battle = hub().getBattle();
    if (!m_StatusBar || !battle) return;
    BattleUnit* player = getBattleUnitAtSiteID(battle->getInitPlayerVPSite());
    BattleUnit* enemy = getBattleUnitAtSiteID(battle->getInitEnemyVPSite());
    // The names are held in local strings so that the c_str pointers stay valid for the whole
    // initBarValue call.
    const std::string playerName = player ? player->getName() : "";
    const std::string enemyName = enemy ? enemy->getName() : "";
    m_StatusBar->initBarValue(player ? playerName.c_str() : nullptr, player ? player->getVP() : 0,
                              enemy ? enemyName.c_str() : nullptr, enemy ? enemy->getVP() : 0, battle->getMaxRound());
}

void BattleScene::startBattle()
{
    if (m_LoadingLayer) m_LoadingLayer->removeFromParent();
    m_LoadingLayer = nullptr;
    m_IsRunning = false;
    // An opaque black cover takes the loading view's place and fades out over 0.5 s; the entrances
    // wait for its end.
    m_BlackLayer = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 255));
    addChild(m_BlackLayer, 0);
    m_BlackLayer->runAction(engine::Sequence::create(
        {engine::FadeOut::create(kBlackFade), engine::CallFunc::create(this, engine::callFuncSelector(&BattleScene::blackFadeEnd))}));
}

void BattleScene::blackFadeEnd()
{
    if (m_BlackLayer) m_BlackLayer->removeFromParent();
    m_BlackLayer = nullptr;
    playerEntrance();
}

void BattleScene::playerEntrance()
{
    runEntrance(m_PlayerCards, kEnemyEntranceAfter, engine::callFuncSelector(&BattleScene::enemyEntrance));
}

void BattleScene::enemyEntrance()
{
    runEntrance(m_EnemyCards, kBattleStartAfter, engine::callFuncSelector(&BattleScene::playBattleStart));
}

// Card k fades in after k gaps, counted from 1. Three player cards appear at 0.2, 0.4 and 0.6 s,
// and the enemies follow at 2 * 0.2 + 0.9 = 1.3 s. An empty camp still passes the turn on, after
// 0.9 - 0.2 = 0.7 s, so the chain never stalls.
void BattleScene::runEntrance(engine::Array* cards, float nextAfter, engine::CallFuncSelector next)
{
    const std::size_t count = cards ? cards->count() : 0;
    for (std::size_t k = 1; k <= count; ++k) {
        BattleUnit* card = cardAt(cards, k - 1);
        card->runAction(engine::Sequence::create({engine::DelayTime::create(kEntranceGap * static_cast<float>(k)),
                                                  engine::CallFunc::create(card, engine::callFuncSelector(&BattleUnit::fadeIn))}));
    }
    // The next part starts a fixed time after the last card's turn, (count - 1) gaps in.
    const float after = (static_cast<float>(count) - 1.0f) * kEntranceGap + nextAfter;
    runAction(engine::Sequence::create({engine::DelayTime::create(after), engine::CallFunc::create(this, next)}));
}

// Runs before each battle of the fight, since arrivalNextBattle comes back here through
// enemyEntrance.
void BattleScene::playBattleStart()
{
    m_BattleStartAnimation = LayoutLoader::loadLayoutToNode(kBattleStartFile);
    engine::LayoutAnimationManager* animations = BattleUnit::animationsOf(m_BattleStartAnimation);
    if (!animations || !m_EffectLayer) {
        // Without its animation the battle starts at once.
        battleStartPlayEnd();
        return;
    }
    m_BattleStartAnimation->setPosition(kScreenWidth / 2.0f, kScreenHeight / 2.0f);
    m_EffectLayer->addChild(m_BattleStartAnimation);
    // Registered before the sequence starts, because this call-back is what carries the battle on.
    animations->setCompletedCallback(this, engine::callFuncSelector(&BattleScene::battleStartPlayEnd));
    animations->runSequence(kBattleStartTimeline);
}

// Opens playback, both as the animation's call-back and as a direct call when there was no
// animation.
void BattleScene::battleStartPlayEnd()
{
    engine::log("[BattleBGLayer] battleStartPlayEnd!");
    removeFinishedAnimation(m_BattleStartAnimation);
    m_IsRunning = true;
    if (m_IsSkipBattle) return;
    for (engine::Array* cards : {m_PlayerCards.get(), m_EnemyCards.get()}) {
        if (!cards) continue;
        for (engine::Ref* entry : *cards) {
            auto* card = static_cast<BattleUnit*>(entry);
            // In later battles the player cards are carried over, so some may belong to fallen
            // fighters; those get no HP bar or shadow.
            if (card->isAlive()) card->showLifeBarAndShadow();
        }
    }
    if (m_StatusBar) m_StatusBar->enableSkipBattleButton();
    GameBattle* battle = hub().getBattle();
    if (!battle || battle->getBattleStepSize() == 0) {
        engine::log("[BattleBGLayer] init current actions step fail");
        // A battle without steps has nothing to wait for: it ends as a played one does.
        roundFinish(false);
        return;
    }
    battleCardAction();
}

// Ends when a step is left with actions still running, in which case simuUnitActionFinish resumes
// through stepFinish, or when the battle has no further step.
void BattleScene::battleCardAction()
{
    // Steps that end as they start are followed in this loop, not by recursion.
    while (startStep()) {
        if (!advanceToNextStep()) return;
    }
}

// False has two meanings: cards are still acting and will report later, or there is no battle, no
// step or a skip, and nothing follows from here.
bool BattleScene::startStep()
{
    GameBattle* battle = hub().getBattle();
    if (!battle) return false;
    engine::logTagged(LogPriority::Info, engine::kGameLogTag,
                      "=============== [BattleBGLayer] battleCardAction curStep :[%d], totalStep :[%d] ==============",
                      battle->getCurrentStep(), static_cast<int>(battle->getBattleStepSize()));
    BattleActionStep* step = battle->getBattleStepsAtIndex(battle->getCurrentStep());
    if (!step) {
        engine::logTagged(LogPriority::Error, engine::kGameLogTag, "[BattleBGLayer] battleCardAction error get step null~~");
        return false;
    }
    const int actions = static_cast<int>(step->getUnitSimuStepActionSize());
    // A round end without actions only moves the round display and counts as finished at once. A
    // round end that has actions takes the normal path below, which does not add a round.
    if (step->isRoundEnd && actions == 0) {
        engine::log("----> Add round no action");
        if (m_StatusBar) m_StatusBar->addRound();
        return true;
    }
    // Provisional: the size may shrink to the number actually started once the loop is done. Both
    // counters are set before the first combo runs, since a card may report its end from inside
    // unitRunActions.
    m_StepSize = actions;
    m_FinishedUnitActions = 0;
    engine::log(">>>>>>> [BattleBGLayer] CurrentStep all action Unit count :[%d] <<<<<<<", actions);
    m_StartingStep = true;
    int started = 0;
    for (int i = 0; i < actions; ++i) {
        BattleUnitAction* unitAction = step->getUnitComboActionAt(i);
        engine::Array* combo = unitAction ? unitAction->getComboActions() : nullptr;
        BattleUnit* card = unitAction ? getBattleUnitAtSiteID(unitAction->getUnitSiteID()) : nullptr;
        if (combo && combo->count() > 0 && !card) {
            engine::logTagged(LogPriority::Error, engine::kGameLogTag, "[BattleBGLayer] battleCardAction Error no this Unit! site id : %d",
                              static_cast<int>(unitAction->getUnitSiteID()));
        }
        if (!combo || combo->count() == 0 || !card) {
            engine::logTagged(LogPriority::Error, engine::kGameLogTag, "[BattleBGLayer] battleCardAction run simu action[%d] error", i);
            continue;
        }
        card->unitRunActions(combo);
        ++started;
    }
    m_StartingStep = false;
    // Only the unit actions that started are waited for; a step that started none ends at once.
    m_StepSize = started;
    // Catches the ends that were only counted during the loop. With three actions, one lacking a
    // card, two start; if one of them ends at once, 1 >= 2 fails and the other card's later report
    // completes the step. If both end at once, 2 >= 2 tells the loop to go on.
    return !m_IsSkipBattle && m_FinishedUnitActions >= m_StepSize;
}

void BattleScene::stepFinish()
{
    if (advanceToNextStep()) battleCardAction();
}

// The caller must stop on false, because the battle has then been skipped or roundFinish has
// already led on to the next battle or the result.
bool BattleScene::advanceToNextStep()
{
    engine::logTagged(LogPriority::Info, engine::kGameLogTag, "[BattleBGLayer] stepFinish!");
    if (m_IsSkipBattle) return false;
    GameBattle* battle = hub().getBattle();
    if (battle && battle->goToNextStep()) return true;
    roundFinish(false);
    return false;
}

// Only the enemies are replaced. The player cards stay with the state they had and return to idle,
// so they are not built or faded in again.
void BattleScene::arrivalNextBattle()
{
    BattleField* field = hub().getBattleField();
    // The first battle is handed to the hub before it leaves the queue; in the other order
    // getFirstBattle would yield the one after it.
    hub().setBattle(field->getFirstBattle());
    field->removeFirstBattle();
    removeEnemyCards();
    engine::log("[BattleScene] arrivalBattleSite~~");
    if (m_PlayerCards) {
        for (engine::Ref* entry : *m_PlayerCards) static_cast<BattleUnit*>(entry)->idle();
    }
    buildCampCards(false);
    enemyEntrance();
}

void BattleScene::removeEnemyCards()
{
    if (!m_EnemyCards || m_EnemyCards->count() == 0) return;
    for (engine::Ref* entry : *m_EnemyCards) {
        auto* card = static_cast<BattleUnit*>(entry);
        // A card still standing takes its HP bar and shadow with it.
        card->removeLifeBarAndShadow();
        // The card leaves the layer while the list still holds it, so it stays alive for the rest
        // of the loop; the list is emptied last.
        if (m_UnitLayer) m_UnitLayer->removeChild(card);
    }
    m_EnemyCards->removeAllObjects();
}

// The flag lets the result play once, even if the battle is ended again while it runs.
void BattleScene::playBattleResultAnimation()
{
    if (m_ResultPlayed) return;
    m_ResultPlayed = true;
    BattleField* field = hub().getBattleField();
    engine::log("[BattleBGLayer] playBattleResultAnimation result : %d", static_cast<int>(field->getBattleResult()));
    m_ResultAnimation = LayoutLoader::loadLayoutToNode(kResultFile);
    engine::LayoutAnimationManager* animations = BattleUnit::animationsOf(m_ResultAnimation);
    if (!animations) {
        // Without its animation the fight ends at once.
        battleEnd();
        return;
    }
    m_ResultAnimation->setPosition(0.0f, kScreenHeight - m_ResultAnimation->getContentSize().height);
    addChild(m_ResultAnimation, 0);
    animations->setCompletedCallback(this, engine::callFuncSelector(&BattleScene::battleEnd));
    // If the timeline cannot run, no completion would come, so the fight is ended directly.
    if (!animations->runSequence(resultTimelineOf(field->getBattleResult(), field->getWinLevel()))) battleEnd();
}

void BattleScene::battleEnd()
{
    if (m_FinishCalled) return;
    // Raised before anything else, so a second end, for instance from within the finish call-back,
    // returns at once and the target is called a single time.
    m_FinishCalled = true;
    engine::logTagged(LogPriority::Info, engine::kGameLogTag, "[BattleBGLayer] ==== Battle End ====");
    removeFinishedAnimation(m_ResultAnimation);
    MusicUtil::shareManager()->playMainBackgroundMusic();
    engine::log("[BattleBGLayer] pre to launch finish event");
    if (m_FinishTarget && m_FinishSelector) {
        // The call-back usually replaces this scene; the target is held for the call.
        engine::Retained<engine::Ref> target;
        target = m_FinishTarget.get();
        (target.get()->*m_FinishSelector)();
    }
}

// Run by the destructor. It empties the card lists and the effect pool and resets playback, but
// leaves m_ResultPlayed and m_FinishCalled alone, so it does not make the scene ready for another
// fight.
void BattleScene::Clear()
{
    engine::log("[BattleScene] Clear");
    if (m_PlayerCards) m_PlayerCards->removeAllObjects();
    if (m_EnemyCards) m_EnemyCards->removeAllObjects();
    m_Effects.clear();
    m_StepSize = 0;
    m_FinishedUnitActions = 0;
    m_IsSkipBattle = false;
    m_IsRunning = false;
}
