#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/Common/FightResultFighters.h"
#include "Scene/CommonItem/SubLayer.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"

#include "engine/base/Array.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/ui/WidgetKinds.h"

#include <array>
#include <cstddef>
#include <memory>

class MatchData;

namespace engine {
class SpriteFrame;
} // namespace engine

// The pop-up that ends every duel fight, over the battle scene: both fighters with their heads,
// names, levels and VIP pictures, the outcome, up to three stars, the gains counting up and up to
// five goods, from the duel data's last fight. Continue fights the same opponent again, replay
// plays the battles again, confirm asks for a new list of the last kind and opens it. Shown by
// the navigator when a duel playback ends. Main thread only.
class MatchResult : public SubLayer,
                    public engine::LayoutBound,
                    public engine::LayoutNodeLoadedListener,
                    public HttpDelegate,
                    public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ZhanDouJieSu_DF";
    static constexpr const char* kLayoutClass = "MatchResult";
    static constexpr const char* kDefeatTitleFrame = FightResultFighters::kDefeatTitleFrame;
    static constexpr const char* kDefeatBackgroundFrame = FightResultFighters::kDefeatBackgroundFrame;
    // What the request out asks for; a list is asked by its request type.
    static constexpr int kFightAgain = 2;
    static constexpr std::size_t kGoodsSlots = 5;

    static MatchResult* create();
    bool init() override;

    // Content
    void updateResult();
    void updateGoodsBar();
    // The picture of a VIP level from 0 to 10; an empty sprite for any other level.
    static engine::Sprite* getVIPSpriteFromLevel(int level);
    int getPendingRequest() const { return m_PendingRequest; }

    // Handlers: each plays the touch sound. Replay replaces the scene (and this pop-up).
    void onContinueButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onReplayButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onConfirmButtonPressed(engine::Ref* sender, unsigned int controlEvent);

    // A won continue plays again (this pop-up goes with the scene); a list reply opens the list
    // (this pop-up closes); a refusal toasts its reason and the pop-up stays.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide type 0 step 22: the tip bubble over confirm, with touch off until the check has run.
    void checkPlayerGuideInTheFuture() override;

    // Entering fills the screen from the last fight and plays the held tips; leaving gives back
    // the reply slot.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // The three goods arrays, in slot order.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    MatchResult() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void playBattles();
    void countUp(engine::Label* place, int amount);
    void showStrengthenTips(float dt);
    void checkPlayerGuide(float dt);
    bool checkPlayerGuideStep(int step);

    MatchData* m_MatchData = nullptr;
    // Both fighters, the outcome and the stars.
    std::unique_ptr<FightResultFighters> m_Fighters = std::make_unique<FightResultFighters>();
    int m_PendingRequest = 0;
    engine::Retained<engine::Array> m_GoodsBackgrounds;
    engine::Retained<engine::Array> m_GoodsPictures;
    engine::Retained<engine::Array> m_GoodsCounts;

    engine::Retained<engine::Label> m_MatchPower;
    engine::Retained<engine::Label> m_MatchCoupon;
    engine::Retained<engine::Label> m_MatchExp;
    engine::Retained<engine::ControlButton> m_ContinueButton;
    engine::Retained<engine::ControlButton> m_ReplayButton;
    engine::Retained<engine::ControlButton> m_ConfirmButton;
    // m_GoodsImageBG0 to m_GoodsImageBG4 and the pictures and counts over them, by slot.
    std::array<engine::Retained<engine::Sprite>, kGoodsSlots> m_GoodsImageBG;
    std::array<engine::Retained<engine::Sprite>, kGoodsSlots> m_GoodsImage;
    std::array<engine::Retained<engine::Label>, kGoodsSlots> m_GoodsCount;
    engine::Retained<engine::NineSliceSprite> m_MatchCouponBG;
    engine::Retained<engine::Sprite> m_MatchCouponIcon;
};

class MatchResultLayerLoader : public engine::CustomNodeLoader<MatchResult, engine::LayerLoader> {
public:
    static MatchResultLayerLoader* loader();
    // The result; null when the file does not read as one.
    static MatchResult* load();
};
