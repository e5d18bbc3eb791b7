#pragma once

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/base/Size.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/layout/LayoutSequence.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>
#include <vector>

class BattleScene;
class SingleAction;
enum SiteID : int;

namespace engine {
class Array;
class BitmapLabel;
class LayoutAnimationManager;
class NineSliceSprite;
class Sprite;
} // namespace engine

// The end of one action, boxed for a delayed call-back: the action type (for the log) and the
// combo it belongs to, so an end that comes after its combo was replaced counts nowhere.
class BattleActionEnd : public engine::Ref {
public:
    static BattleActionEnd* create(int type, int combo);
    bool init(int type, int combo);

    int getType() const { return m_type; }
    int getCombo() const { return m_combo; }

protected:
    BattleActionEnd() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    int m_type = 0;
    int m_combo = 0;
};

// One unit standing on the battle scene: its picture and timelines, the HP bar and shadow under
// it (children of the scene's unit background layer), the floating HP text, and the combo of
// actions it plays in one step. It counts the ends its combo will receive and tells the scene once
// they have all come. Built by the battle scene from its layout file; main thread only.
class BattleUnit : public engine::Node, public engine::LayoutMemberAssigner, public engine::LayoutNodeLoadedListener {
public:
    static constexpr const char* kLayoutPath = "Animation/BattleCard.ccbi";
    static constexpr const char* kLayoutClass = "BattleUnit";
    static constexpr int kPictureHolderTag = 100;
    static constexpr int kPictureTag = 101;

    // Action types by effect id; kWait is the 60001 pause.
    enum ActionType : int {
        kWait = 0,
        kUnitTimeline = 1,
        kEffectOnSelf = 2,
        kEffectOnTargets = 3,
        kFlyingEffect = 4,
        kFlyingEffect2 = 5,
        kValueChange = 6,
        kScreenEffectTop = 7,
        kScreenEffectCentre = 8,
        kScreenEffectBottom = 9,
        kPictureEffect = 10,
        kStatusOnce = 11,
        kStatusLasting = 12,
        kSound = 13,
        kComboEnd = 14,
    };
    static constexpr int kDeathEffect = 40005;
    static constexpr int kIdleEffect = 40009;
    static constexpr int kWalkEffect = 40010;
    static constexpr int kEnemyEntranceEffect = 40016;
    static constexpr int kPlayerEntranceEffect = 40017;
    static constexpr int kHpChangeEffect = 49001;
    static constexpr int kVigourChangeEffect = 49002;
    static constexpr int kWaitEffect = 60001;

    static BattleUnit* create();
    // The action type of an effect id, by the inclusive bounds of the action table.
    static ActionType actionTypeOf(std::int32_t effectId);
    // The floating text of an HP change: the crit or block prefix, the sign, the unclamped size.
    static std::string hpChangeText(const SingleAction& action);
    // The timelines a layout file's root keeps; null for a node without.
    static engine::LayoutAnimationManager* animationsOf(engine::Node* node);
    // The id of the named timeline with its duration; -1 when the list or the name is missing.
    static int getAnimationId(const std::vector<engine::LayoutSequence>* timelines, const char* name, float& duration);
    // What an action reports its end after: the duration, less the forward time when that lies
    // strictly between 0 and the duration.
    static float waitTime(float duration, float forwardTime);

    // Unit values, set by the scene before initLiftProgress
    virtual SiteID getUnitSiteID() const { return m_UnitSiteID; }
    virtual void setUnitSiteID(SiteID site) { m_UnitSiteID = site; }
    virtual std::int32_t getVP() const { return m_VP; }
    virtual void setVP(std::int32_t vp) { m_VP = vp; }
    virtual std::int64_t getHP() const { return m_HP; }
    virtual void setHP(std::int64_t hp) { m_HP = hp; }
    virtual std::int64_t getMaxHP() const { return m_MaxHP; }
    virtual void setMaxHP(std::int64_t maxHp) { m_MaxHP = maxHp; }
    virtual std::string getName() const { return m_UnitName; }
    virtual void setName(const std::string& name) { m_UnitName = name; }
    virtual bool getBoss() const { return m_IsBoss; }
    virtual void setBoss(bool boss) { m_IsBoss = boss; }
    virtual BattleScene* getBattleScene() const { return m_BattleScene; }
    virtual void setBattleScene(BattleScene* scene) { m_BattleScene = scene; }
    void setPlayer(bool isPlayer) { m_IsPlayer = isPlayer; }
    bool isPlayer() const { return m_IsPlayer; }
    bool isAlive() const { return m_IsAlive; }
    const engine::Size& getUnitSize() const { return m_UnitSize; }
    // The picture sprite (child 101 of child 100); null when the layout has none.
    engine::Sprite* getUnitSprite() const;

    // HP bar and shadow: made when missing, filled from HP over maximum HP.
    void initLiftProgress();
    float getHpPercent() const { return m_HpPercent; }
    engine::NineSliceSprite* getLifeBar() const { return m_LifeBar; }
    engine::NineSliceSprite* getLifeBarBg() const { return m_LifeBarBg; }
    engine::Sprite* getShadow() const { return m_Shadow; }
    engine::BitmapLabel* getHpLabel() const { return m_HpLabel; }
    // Shows the HP frame and the shadow (the battle has started), or takes them off the unit
    // background layer (the unit died, or its card leaves).
    void showLifeBarAndShadow();
    void removeLifeBarAndShadow();

    // Combos. A timeline of the card played as a combo's action reports its end to the combo;
    // one played as a move outside any combo (walk, idle, the entrances) reports none, so it
    // cannot count into a combo that has ended.
    enum class ComboEnd { kReported, kNone };
    void unitRunActions(engine::Array* actions);
    void runSingleAction(SingleAction* action);
    bool playUnitAction(const char* name, std::int32_t effectId, float forwardTime, ComboEnd end = ComboEnd::kReported);
    bool playSingleAction(std::int32_t effectId, float forwardTime);
    void walk();
    void idle();
    void fadeIn();
    // The combo the ends of actions started now belong to.
    int getComboTag() const { return m_ComboTag; }
    int getComboIndex() const { return m_ComboIndex; }
    int getComboSize() const { return m_ComboSize; }

    // HP change
    void showHpChange(SingleAction* action);
    void showHpAdd(float percent);
    void showHpReduce(float percent);
    void hpChange(float dt);
    void updateLifeProgress();
    void showHpTextAni(const std::string& text, bool positive);
    void hpTextPlayEnd();

    // Ends. Each names its combo; the forms without one belong to the running combo. The boxed
    // forms take a BattleActionEnd.
    void comboActionEnd(int type, int combo);
    void comboActionEnd(int type);
    void comboActionEnd();
    void comboActionEndO(engine::Ref* end);
    // The end of a flying or status effect: the scene first stops the flying effects.
    void attackEffectActionEnd();
    void attackEffectActionEndO(engine::Ref* end);
    void hurtActionEnd();
    void unitDead();
    // Runs on this card: wait `seconds`, then the end of an action of `type` in the running combo.
    void endActionAfter(float seconds, int type);
    // The same, through attackEffectActionEndO.
    void endAttackEffectAfter(float seconds, int type);

    // Hurt effect at a point of the scene; false when its file or timeline is missing.
    bool playHurtEffect(const char* name, const engine::Point& point, const std::vector<engine::Point>& points, int unused);

    // Stage: a per-frame update runs the HP bar while it moves.
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Layout: any member name is taken and ignored; the unit size comes from two properties.
    bool assignMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    BattleUnit();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Plays what an action of a scene-effect type asks for; returns the number of plays started.
    int playSceneEffect(SingleAction* action, ActionType type, const char* name, float forwardTime);
    void showVigourChange(SingleAction* action);
    // Ends the running HP animation's action, for a new change or the death.
    void finishHpChange();

    SiteID m_UnitSiteID;
    std::int32_t m_VP = 0;
    // Kept in 64 bits as the report sends them.
    std::int64_t m_HP = 0;
    std::int64_t m_MaxHP = 0;
    std::string m_UnitName;
    bool m_IsBoss = false;
    BattleScene* m_BattleScene = nullptr;
    engine::Retained<engine::NineSliceSprite> m_LifeBar;
    engine::Retained<engine::NineSliceSprite> m_LifeBarBg;
    engine::Retained<engine::Sprite> m_Shadow;
    bool m_IsAlive = true;
    engine::Retained<engine::Node> m_HurtEffect;
    engine::Size m_UnitSize;
    engine::Retained<engine::BitmapLabel> m_HpLabel;
    int m_ComboIndex = 0;
    int m_ComboSize = 0;
    // The running combo; 0 before the first. Ends of other combos are strays.
    int m_ComboTag = 0;
    // Set while a combo starts its actions: ends that come at once are counted, not acted on.
    bool m_StartingCombo = false;
    bool m_ComboReported = false;
    bool m_IsPlayer = true;
    bool m_IsHpChanging = false;
    int m_HpChangeCombo = 0;
    float m_HpDeltaPercent = 0.0f;
    int m_HpRepeat = 0;
    float m_HpPercent = 0.0f;
    engine::Size m_LifeBarSize;
};

// Reads a fighter card with a fresh loader registered under the class name its file records.
class BattleCardNodeLoader : public engine::CustomNodeLoader<BattleUnit> {
public:
    static BattleCardNodeLoader* loader();
    // The card; null when the file does not read as one.
    static BattleUnit* load();
};
