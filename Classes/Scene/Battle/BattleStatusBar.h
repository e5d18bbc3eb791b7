#pragma once

#include "engine/base/Retained.h"
#include "engine/base/Size.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Node.h"
#include "engine/ui/WidgetKinds.h"

#include <cstdint>
#include <string>

class BattleScene;
class BattleUnit;

// The band over the battle: the round counter, each side's name and vigour bar with its glow at
// full vigour, and the skip button. Animates a card's vigour change over 8 frames and then reports
// the end of the card's action; the skip button ends the battle through the scene. Built by the
// battle scene from its layout file; main thread only.
class BattleStatusBar : public engine::Node,
                        public engine::LayoutBound,
                        public engine::LayoutMemberAssigner,
                        public engine::LayoutNodeLoadedListener {
public:
    static constexpr const char* kLayoutPath = "Part/ZhanDouPart.ccbi";
    static constexpr const char* kLayoutClass = "BattleStatusBar";
    static constexpr int kVpFrames = 8;

    static BattleStatusBar* create();
    // The change per frame of a vigour animation: d / 8, truncated toward zero.
    static int vpStepOf(int delta) { return delta / kVpFrames; }

    // Filling
    void setBattleScene(BattleScene* scene) { m_BattleScene = scene; }
    void setCurrentRound(int round);
    void addRound();
    int getRoundCount() const { return m_RoundCount; }
    // Null names keep the labels as the layout has them.
    void initBarValue(const char* playerName, int playerVp, const char* enemyName, int enemyVp, int maxRound);

    // Vigour: one animation a side; a new one on a side first ends the running one's action.
    void showVpChange(BattleUnit* card, const std::string& name, int vp, int deltaVp, bool isPlayer);
    void updateVigourProgress(int vp, bool isPlayer);
    int getShownVp(bool isPlayer) const { return isPlayer ? m_PlayerVp : m_EnemyVp; }
    bool isVpChanging(bool isPlayer) const { return isPlayer ? m_IsPlayerVpChanging : m_IsEnemyVpChanging; }

    // Skip button
    void enableSkipBattleButton();
    void disableSkipBttleButton();
    bool isSkipShown() const { return m_SkipShown; }
    // Ends the battle at once (the scene plays the result).
    void onSkipButtonPressed(engine::Ref* sender, unsigned int controlEvent);

    // Widgets, for tests.
    engine::NineSliceSprite* getVpBar(bool isPlayer) const { return isPlayer ? m_LeftVpBar : m_RightVpBar; }
    engine::ControlButton* getSkipButton() const { return m_SkipButton; }

    // Stage: the per-frame update runs the vigour animations.
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;
    // Builds the two vigour bars and the skip button.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    BattleStatusBar() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // One frame of a side's animation.
    void vpChange(int& vp, int& step, int& repeat, BattleUnit* card, bool isPlayer, bool& changing);
    // Ends the side's animation and reports the end of its card's action.
    void endVpChange(bool isPlayer);
    engine::NineSliceSprite* makeVpBar(float anchorX, int x) const;

    bool m_SkipShown = false;
    int m_RoundCount = 0;
    engine::Retained<engine::NineSliceSprite> m_LeftVpBar;
    engine::Retained<engine::NineSliceSprite> m_RightVpBar;
    engine::Retained<engine::Label> m_PlayerName;
    engine::Retained<engine::Label> m_EnemyName;
    engine::Retained<engine::Sprite> m_LMaxEffect;
    engine::Retained<engine::Sprite> m_RMaxEffect;
    engine::Size m_VpSize;
    int m_VpLX = 0;
    int m_VpRX = 0;
    int m_VpY = 0;
    int m_PlayerVpRepeat = 0;
    int m_PlayerVpStep = 0;
    int m_PlayerVp = 0;
    engine::Retained<BattleUnit> m_PlayerVpUnit;
    int m_PlayerVpCombo = 0;
    int m_EnemyVpRepeat = 0;
    int m_EnemyVpStep = 0;
    int m_EnemyVp = 0;
    engine::Retained<BattleUnit> m_EnemyVpUnit;
    int m_EnemyVpCombo = 0;
    engine::Retained<engine::Label> m_MaxRound;
    engine::Retained<engine::Label> m_CurRound;
    engine::Retained<engine::ControlButton> m_SkipButton;
    BattleScene* m_BattleScene = nullptr;
    bool m_IsPlayerVpChanging = false;
    bool m_IsEnemyVpChanging = false;
};

// Reads the status bar with a fresh loader registered under the class name its file records.
class BattleStatusBarNodeLoader : public engine::CustomNodeLoader<BattleStatusBar> {
public:
    static BattleStatusBarNodeLoader* loader();
    // The bar; null when the file does not read as one.
    static BattleStatusBar* load();
};
