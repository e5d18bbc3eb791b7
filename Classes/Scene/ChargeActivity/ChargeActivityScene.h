#pragma once

#include "Business/ChargeActivityBLL/ChargeActivityRequestType.h"
#include "Scene/ChargeActivity/ActivityScreenWith.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

#include <string>

class ChargeActivitySceneBLL;
struct ChargeActivitySceneLabelObject;
struct ChargeActivitySceneScale9SpriteObject;

// The recharge activity under the activity bar: the time left counting down each second, the own
// recharge total, the reward tiers in a horizontal table (a touched tier asks for its contents),
// the ranking, the recharge list and the activity's description. The content of the game main
// scene, opened by the recharge navigator after an index reply; its logic lives in its
// ChargeActivitySceneBLL. Main thread only.
class ChargeActivityScene : public ActivityScreenWith<ChargeActivityScene, ChargeActivitySceneBLL, RequestType> {
public:
    static constexpr const char* kLayoutPath = "Layer/ChonZhiHuoDong_01.ccbi";
    static constexpr const char* kLayoutClass = "ChargeActivityScene";

    // The holders, then the logic.
    bool init() override;

    ChargeActivitySceneLabelObject* getLabelObject() const { return m_Labels; }
    ChargeActivitySceneScale9SpriteObject* getScale9SpriteObject() const { return m_Frames; }
    int getSelectGiftItem() const { return m_SelectGiftItem; }
    // A toast with the text over the screen; nothing for an empty text.
    void showPopView(const std::string& text);
    void changeTime(float elapsed) override;

    // Handlers. Each asks under the empty overlay: the ranking, the recharge list; the menu item
    // opens the description.
    void onRankButton(engine::Ref* sender, unsigned int controlEvent);
    void onGoToChargeButton(engine::Ref* sender, unsigned int controlEvent);
    void onActivityDescMenu(engine::Ref* sender);

    // Table: one 120 x 155 tier row per tier of the index. The recharge list's reply replaces
    // this screen.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

private:
    CUITableView* makeTierTable() override;
    // The labels, the bar, and the reply slot taken.
    void showActivity() override;
    // A touched tier becomes the selected one and asks for its contents (a drawn one too).
    void onTierTouched(int position) override;
    // The holders, the logic and the index go, and the navigator forgets this.
    void leaveActivity() override;
    void send(RequestType pending);

    engine::Retained<ChargeActivitySceneLabelObject> m_Labels;
    engine::Retained<ChargeActivitySceneScale9SpriteObject> m_Frames;
    int m_SelectGiftItem = 0;
};

class ChargeActivitySceneLoader : public engine::CustomNodeLoader<ChargeActivityScene, engine::LayerLoader> {
public:
    static ChargeActivitySceneLoader* loader();
    // The screen; null when the file does not read as one.
    static ChargeActivityScene* load();
};
