#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Array.h"
#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"

#include <array>

class ClimbTowerDataManager;
class TowerNode;
class TowerNodeDetail;

namespace engine {
class Sprite;
class Touch;
} // namespace engine

// The map of the climb tower, the content layer of the game main scene: the loaded floors as a
// zig-zag column in a vertical scroll view over a background that follows the finger slowly. A
// tapped floor opens the floor detail; scrolling towards floors not yet loaded asks for the next
// page. Opened by the navigator once the first page is decoded; it reads the tower data and
// changes nothing in it. Main thread only.
class ClimbTowerScene : public engine::Layer,
                        public engine::LayoutNodeLoadedListener,
                        public engine::ScrollViewDelegate,
                        public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ShiLianChang_04";
    static constexpr const char* kLayoutClass = "ClimbTowerScene";
    static constexpr int kRowHeight = 35;
    // Rows laid out above and below the row under the lower part of the view.
    static constexpr int kRowsAround = 20;
    static constexpr int kScrollViewZOrder = 20;
    static constexpr int kDetailZOrder = 30;
    static constexpr int kBackgroundZOrder = 10;
    // A touch that moves less than this in both directions is a tap.
    static constexpr float kTapDistance = 5.0f;

    static ClimbTowerScene* create();
    bool init() override;

    // Content. Lays the floors out around the current scroll position.
    void resetScrollView();
    // Moves the backgrounds after the scroll position.
    void bgMove();
    // The first shown floor node under the touch, or null.
    TowerNode* getTowerNode(engine::Touch* touch) const;
    // Where a floor node of list index i stands among N floors.
    static engine::Point floorPosition(int index, int total);

    // What tests and the play-through read.
    engine::ScrollView* getScrollView() const { return m_ScrollView; }
    engine::Array* getShownFloors() const { return m_ShownFloors; }
    TowerNodeDetail* getNodeDetail() const { return m_NodeDetail; }
    bool isRequestInFlight() const { return m_RequestInFlight; }

    // Touches: taken, never swallowed; a tap opens a floor, a drag lays the floors out again.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // Paging while the player scrolls.
    void scrollViewDidScroll(engine::ScrollView* view) override;

    // Replies: the next page of floors, shown at the next layout.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage
    void onEnter() override;
    void onExit() override;

    // Layout: the detail and the backgrounds are made once the file is read.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ClimbTowerScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The first and last list index laid out, around the row under the content offset.
    std::pair<int, int> shownRows() const;

    engine::Retained<engine::Layer> m_Container;
    engine::Retained<engine::ScrollView> m_ScrollView;
    engine::Retained<engine::Array> m_ShownFloors;
    engine::Retained<TowerNodeDetail> m_NodeDetail;
    std::array<engine::Retained<engine::Sprite>, 3> m_Backgrounds;
    engine::Point m_ContentOffset;
    engine::Point m_TouchStart;
    engine::Point m_TouchLast;
    ClimbTowerDataManager* m_TowerData = nullptr;
    bool m_RequestInFlight = false;
};

class ClimbTowerSceneLoader : public engine::CustomNodeLoader<ClimbTowerScene, engine::LayerLoader> {
public:
    static ClimbTowerSceneLoader* loader();
    // The map; null when the file does not read as one.
    static ClimbTowerScene* load();
};
