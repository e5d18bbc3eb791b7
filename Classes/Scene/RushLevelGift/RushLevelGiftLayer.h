#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/Activity/BossIndexScene.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"
#include "Scene/UI/SwipeTrackingLayer.h"

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"

#include <string>

class CUITableView;
class TopMenuView;

// The level-rush gifts under the activity bar, two to a row of a table laid in the layout's list
// frame, each drawn by a RushLevelGiftItem from the holder's gift list. A touch on a row goes to
// the gift under it. The content of the game main scene, opened after a level-rush index reply;
// the contents dialog reopens it to show a take's effect. Main thread only.
class RushLevelGiftLayer : public SwipeTrackingLayer,
                           public engine::LayoutBound,
                           public engine::LayoutMemberAssigner,
                           public HttpDelegate,
                           public CUITableViewDataSource,
                           public CUITableViewDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/XinShouMuBiao.ccbi";
    static constexpr const char* kLayoutClass = "RushLevelGiftLayer";
    // The tags of a row's left and right gift.
    static constexpr int kLeftGiftTag = 777;
    static constexpr int kRightGiftTag = 888;
    using Swipe = BossIndexScene::Swipe;

    static RushLevelGiftLayer* create();
    bool init() override;

    TopMenuView* getTopMenu() const { return m_TopMenu; }
    CUITableView* getGiftTable() const { return m_Table; }
    // The gesture the last ended touch made; no neighbour opens on it.
    Swipe getLastSwipe() const { return m_LastSwipe; }

    // The neighbouring activities, which no touch opens: the world-boss card (this is replaced),
    // and the worship screen through its index.
    void showBossNeighbour();
    void requestWorshipNeighbour();

    // The worship index reply (after the bar is reloaded at the shared offset): accepted, the
    // worship screen replaces this one; refused, its reason is toasted. Another command is
    // ignored; an error shows the box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Table: (gifts + 1) / 2 rows of 430 x 220, fresh gift places on every fill; a touched row
    // hands the touch to the gift on its side of the screen's x 240.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size cellSizeForTable(CUITableView* table) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Stage: the bar and, once, the table; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // Custom properties are accepted and ignored.
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;

protected:
    RushLevelGiftLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The gesture of a touch ended is kept; where it ended picks a touched row's gift.
    void onTouchFollowed(const engine::Point& began, const engine::Point& ended) override;

    // A child of the screen once entered.
    TopMenuView* m_TopMenu = nullptr;
    CUITableView* m_Table = nullptr;
    Swipe m_LastSwipe = Swipe::None;

    engine::Retained<engine::Layer> mListBg;
};

// Reads the screen with a fresh loader registered under its class name.
class RushLevelGiftLayerLoader : public engine::CustomNodeLoader<RushLevelGiftLayer, engine::LayerLoader> {
public:
    static RushLevelGiftLayerLoader* loader();
    // The screen; null when the file does not read as one.
    static RushLevelGiftLayer* load();
};
