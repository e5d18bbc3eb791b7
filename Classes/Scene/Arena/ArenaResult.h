#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"

#include <array>
#include <cstddef>

class ArenaData;

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

// The dialog that ends an arena fight: the verdict with three stars, both fighters' heads, VIP
// badges, names and levels, the gold and prestige won counting up, the level-up effect when the
// fight raised the player's level, and replay, back to the arena and compare. Laid by the
// navigator over the battle scene when the playback ends; reads the arena data the FIGHT reply
// filled. Main thread only.
class ArenaResult : public SubLayer, public engine::LayoutBound, public HttpDelegate, public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ZhanDouJieSu_PVP";
    static constexpr const char* kLayoutClass = "ArenaResult";
    static constexpr int kCompareTag = 15;
    static constexpr int kLevelUpZOrder = 1000;
    static constexpr std::size_t kFighters = 2;

    static ArenaResult* create();

    // Plays the arena data's battles from the start, with this dialog shown at their end; false,
    // with nothing shown, when none of them plays. The challenge and the replay both start here.
    static bool playArenaBattles();

    // Content, from the arena data: the level-up effect first, then every view.
    void updateFightResultState();
    // The level-up effect when the fight raised the level; the same result shown again shows none.
    void upgrateLevel();
    // The strength comparison as this dialog's child (no button opens it).
    void showArenaStrengthCompareScene();

    // Handlers; each plays the touch sound. Replay replaces the scene (and this dialog); sure asks
    // for the arena index, whose reply brings the arena back; compare only toasts.
    void onReplayButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onSureButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onCompareButtonPressed(engine::Ref* sender, unsigned int controlEvent);

    // The index reply opens the arena when it is the arena's and decodes (this goes); otherwise
    // the dialog stays. An error shows its box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide type 7 step 6: the bubble on the next frame, and the type ends; touch is off until the
    // check has run.
    void checkPlayerGuideInTheFuture() override;

    // Touches outside the buttons pass on to what lies beneath.
    bool touchBegan(engine::Touch* touch) override;
    // Stage: entering fills the dialog, lets the held tips play, starts the main tune, checks the
    // guide and pops the dialog up; leaving gives back the reply slot; the buttons go one priority
    // ahead.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    ArenaResult();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void showVerdict();
    void showFighters();
    void showAwards();
    // Hides the label and counts up to the amount in its font at its place.
    void countUp(engine::Label* label, int amount);
    void checkPlayerGuide(float dt);
    void showStrengthenTips(float dt);

    ArenaData* m_ArenaData = nullptr;
    engine::Retained<engine::Sprite> m_ResultSprite;
    // Of the player and of his rival: the layout's m_Player1 and m_Player2, and so on.
    std::array<engine::Retained<engine::Sprite>, kFighters> m_Player;
    std::array<engine::Retained<engine::Sprite>, kFighters> m_VipPlayer;
    engine::Retained<engine::Sprite> m_FirstStar;
    engine::Retained<engine::Sprite> m_SecondStar;
    engine::Retained<engine::Sprite> m_ThirdStar;
    engine::Retained<engine::Label> m_Prestige;
    engine::Retained<engine::Label> m_Gold;
    std::array<engine::Retained<engine::Label>, kFighters> m_NamePlayer;
    std::array<engine::Retained<engine::Label>, kFighters> m_LevelPlayer;
    engine::Retained<engine::ControlButton> m_ReplayButton;
    engine::Retained<engine::ControlButton> m_SureButton;
    engine::Retained<engine::ControlButton> m_CompareButton;
};

class ArenaResultLoader : public engine::CustomNodeLoader<ArenaResult, engine::LayerLoader> {
public:
    static ArenaResultLoader* loader();
    // The dialog; null when the file does not read as one.
    static ArenaResult* load();
};
