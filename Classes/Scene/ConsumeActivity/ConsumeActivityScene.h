#pragma once

#include "Business/ConsumeActivityBLL/ConsumeActivityRequestType.h"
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
class ConsumeActivitySceneBLL;

namespace engine {
class Label;
class NineSliceSprite;
} // namespace engine

// The consume activity under the activity bar: the time left counting down each second, the own
// consume total, the reward tiers one row each in a vertical table and the ranking. The content
// of the game main scene, opened by the consume navigator after an index reply; its logic lives in
// its ConsumeActivitySceneBLL. Main thread only.
class ConsumeActivityScene : public engine::Layer,
                             public engine::LayoutBound,
                             public CUITableViewDataSource,
                             public CUITableViewDelegate,
                             public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/XiaoFeiHuoDong.ccbi";
    static constexpr const char* kLayoutClass = "ConsumeActivityScene";

    static ConsumeActivityScene* create();
    bool init() override;

    ConsumeActivitySceneBLL* getLogic() const { return m_Logic; }
    CUITableView* getTierTable() const { return m_Table; }
    // The timer: one second off the time left, whatever time passed.
    void changeTime(float elapsed);

    // Asks for the ranking under the empty overlay, without a sound.
    void onRankButton(engine::Ref* sender, unsigned int controlEvent);

    // The ranking's reply goes to the logic; an error toasts its text over the screen.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Table: one 456 x 135 tier row per tier of the index, built for the tier the cursor names; a
    // touched row sounds.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Stage: the table and the bar once, the own total and the one-second timer; leaving gives
    // back the slot and stops the timer. Only the removal makes the navigator forget this and
    // lets the logic and the index go: a scene pushed over the screen just covers it.
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    ConsumeActivityScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Label> m_ActivityTime;
    engine::Retained<engine::Label> m_ChargeCount;
    engine::Retained<engine::NineSliceSprite> m_ContentBG;
    engine::Retained<ConsumeActivitySceneBLL> m_Logic;
    // A child of the screen once entered.
    CUITableView* m_Table = nullptr;
    ConsumeActivity_Request_type m_Pending = ConsumeActivity_Request_type::RankList;
};

class ConsumeActivitySceneLoader : public engine::CustomNodeLoader<ConsumeActivityScene, engine::LayerLoader> {
public:
    static ConsumeActivitySceneLoader* loader();
    // The screen; null when the file does not read as one.
    static ConsumeActivityScene* load();
};
