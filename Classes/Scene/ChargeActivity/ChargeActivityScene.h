#pragma once

#include "Business/ChargeActivityBLL/ChargeActivityRequestType.h"
#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <string>

class CUITableView;
class ChargeActivitySceneBLL;
struct ChargeActivitySceneLabelObject;
struct ChargeActivitySceneScale9SpriteObject;

// The recharge activity under the activity bar: the time left counting down each second, the own
// recharge total, the reward tiers in a horizontal table (a touched tier asks for its contents),
// the ranking, the recharge list and the activity's description. The content of the game main
// scene, opened by the recharge navigator after an index reply; its logic lives in its
// ChargeActivitySceneBLL. Main thread only.
class ChargeActivityScene : public engine::Layer,
                            public engine::LayoutBound,
                            public CUITableViewDataSource,
                            public CUITableViewDelegate,
                            public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ChonZhiHuoDong_01.ccbi";
    static constexpr const char* kLayoutClass = "ChargeActivityScene";

    static ChargeActivityScene* create();
    bool init() override;

    ChargeActivitySceneLabelObject* getLabelObject() const { return m_Labels; }
    ChargeActivitySceneScale9SpriteObject* getScale9SpriteObject() const { return m_Frames; }
    ChargeActivitySceneBLL* getLogic() const { return m_Logic; }
    CUITableView* getTierTable() const { return m_Table; }
    int getSelectGiftItem() const { return m_SelectGiftItem; }
    RequestType getPending() const { return m_Pending; }
    // A toast with the text over the screen; nothing for an empty text.
    void showPopView(const std::string& text);
    // The timer: one second off the time left, whatever time passed.
    void changeTime(float elapsed);

    // Handlers. Each asks under the empty overlay: the ranking, the recharge list; the menu item
    // opens the description.
    void onRankButton(engine::Ref* sender, unsigned int controlEvent);
    void onGoToChargeButton(engine::Ref* sender, unsigned int controlEvent);
    void onActivityDescMenu(engine::Ref* sender);

    // Replies go to the logic with the pending code (the recharge list replaces this screen); an
    // error toasts its text over the screen.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Table: one 120 x 155 tier row per tier of the index. A touched tier sounds, becomes the
    // selected one and asks for its contents (a drawn one too).
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Stage: the table once, the labels, the bar and the one-second timer; leaving lets the
    // holders, the logic and the index go, makes the navigator forget this and gives back the slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    ChargeActivityScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void send(RequestType pending);

    engine::Retained<ChargeActivitySceneLabelObject> m_Labels;
    engine::Retained<ChargeActivitySceneScale9SpriteObject> m_Frames;
    engine::Retained<ChargeActivitySceneBLL> m_Logic;
    // A child of the screen once entered.
    CUITableView* m_Table = nullptr;
    int m_SelectGiftItem = 0;
    RequestType m_Pending = RequestType::Rank;
};

class ChargeActivitySceneLoader : public engine::CustomNodeLoader<ChargeActivityScene, engine::LayerLoader> {
public:
    static ChargeActivitySceneLoader* loader();
    // The screen; null when the file does not read as one.
    static ChargeActivityScene* load();
};
