#pragma once

#include "Business/ConsumeActivityBLL/ConsumeActivityRequestType.h"
#include "Scene/ChargeActivity/ActivityScreenWith.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

class ConsumeActivitySceneBLL;

namespace engine {
class Label;
class NineSliceSprite;
} // namespace engine

// The consume activity under the activity bar: the time left counting down each second, the own
// consume total, the reward tiers one row each in a vertical table and the ranking. The content
// of the game main scene, opened by the consume navigator after an index reply; its logic lives in
// its ConsumeActivitySceneBLL. Main thread only.
class ConsumeActivityScene
    : public ActivityScreenWith<ConsumeActivityScene, ConsumeActivitySceneBLL, ConsumeActivity_Request_type> {
public:
    static constexpr const char* kLayoutPath = "Layer/XiaoFeiHuoDong.ccbi";
    static constexpr const char* kLayoutClass = "ConsumeActivityScene";

    void changeTime(float elapsed) override;

    // Asks for the ranking under the empty overlay, without a sound; its reply goes to the logic.
    void onRankButton(engine::Ref* sender, unsigned int controlEvent);

    // Table: one 456 x 135 tier row per tier of the index, built for the tier the cursor names.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;

    // Only the removal makes the navigator forget this and lets the logic and the index go: a
    // scene pushed over the screen just covers it.
    void cleanup() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

private:
    CUITableView* makeTierTable() override;
    // The bar once and the own total.
    void showActivity() override;

    engine::Retained<engine::Label> m_ActivityTime;
    engine::Retained<engine::Label> m_ChargeCount;
    engine::Retained<engine::NineSliceSprite> m_ContentBG;
};

class ConsumeActivitySceneLoader : public engine::CustomNodeLoader<ConsumeActivityScene, engine::LayerLoader> {
public:
    static ConsumeActivitySceneLoader* loader();
    // The screen; null when the file does not read as one.
    static ConsumeActivityScene* load();
};
