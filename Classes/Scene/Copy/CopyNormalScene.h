#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"
#include "Scene/UI/CUIScrollViewDelegate.h"

#include "engine/base/Array.h"
#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/scene/Layer.h"

#include <string>

class CopyDataManager;
class CopyItem;
class CopyMapNormal;
class CopySceneBLL;
class CUIScrollView;

namespace engine {
class Menu;
class NineSliceSprite;
} // namespace engine

// The normal dungeon map: the checkpoints of the held normal map as a scrolling grid, three to a
// row, index 0 at the top left. A tap opens the enter dialog or sends the fight, whose reply goes
// on to the drama or the battle. The hub's child; runs the guide steps that point at its nodes.
// Main thread only.
class CopyNormalScene : public engine::Layer,
                        public engine::LayoutBound,
                        public engine::LayoutMemberAssigner,
                        public CUIScrollViewDelegate,
                        public HttpDelegate,
                        public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/FuBen_13";
    static constexpr const char* kLayoutClass = "CopyNormalScene";
    static constexpr float kCellSide = 160.0f;

    static CopyNormalScene* create();
    bool init() override;

    // The nodes in checkpoint order, and the list that holds them; the list and the logic object
    // go when the map leaves the stage, which it never enters again.
    engine::Array* getCopyItems() const { return m_CopyItems; }
    CopySceneBLL* getSceneLogic() const { return m_SceneLogic; }
    CUIScrollView* getNodeScrollView() const { return m_NodeScrollView; }

    // The world map's pass list, whose reply opens its first page.
    void onReturnMapListMenu(engine::Ref* sender);

    // Touches: a tap on an open node, unless the list moved more than 10 points.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void scrollViewDidScroll(CUIScrollView* view) override;
    void scrollViewDidZoom(CUIScrollView* view) override;

    // Replies: the fight goes to the drama before it or to the battle (either replaces the scene).
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide: touches off and the check on the next frame.
    void checkPlayerGuideInTheFuture() override;

    // Stage
    void onEnter() override;
    void onExit() override;

    // Layout binding: the grid's four size properties are accepted and unused.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;

protected:
    CopyNormalScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    // Where the normal and the elite map differ in their grid.
    struct GridLook {
        // The background of a closed checkpoint, and of an open one where the map changes it.
        const char* closedBackground;
        const char* openBackground;
        // The band of the window in which nodes can be tapped.
        float lowestTapY;
        float highestTapY;
        // The guide hand scrolls the list for nodes past this index.
        int nodesOnFirstScreen;
    };
    virtual const GridLook& gridLook() const;
    // A tap on an open checkpoint: the enter dialog, or the fight at once.
    virtual void onOpenCheckPointTapped(int index, CopyMapNormal* record);
    // The guide steps of the player's guide type that point at this map.
    virtual void showGuideSteps();
    // Guide type 10's steps over a map, the same on both maps.
    void showChapterGuide();

    void buildGrid();
    // Empties the grid, which the next buildGrid makes anew.
    void dropGrid();

    int m_PendingRequestType = 0;
    CopyDataManager* m_CopyData = nullptr;
    engine::Retained<CopySceneBLL> m_SceneLogic;
    bool m_TaskTargetPending = false;
    engine::Retained<engine::NineSliceSprite> m_ContentBG;

private:
    void addNode(int index, int row, int column);
    void decorate(CopyMapNormal* record, CopyItem* node, int index);
    bool isOpen(CopyMapNormal* record);
    void handleFightReply(const std::string& content);
    void checkPlayerGuide(float dt);
    bool checkPlayerGuideStep(int step);

    engine::Retained<engine::Menu> m_OnReturnMapListMenu;
    engine::Retained<engine::Array> m_CopyItems;
    engine::Retained<engine::Layer> m_NodeLayer;
    CUIScrollView* m_NodeScrollView = nullptr;
    engine::Point m_TouchBeganOffset;
    bool m_GuideHandShown = false;
};

class CopyNormalSceneLoader : public engine::CustomNodeLoader<CopyNormalScene, engine::LayerLoader> {
public:
    static CopyNormalSceneLoader* loader();
    // The map; null when the file does not read as one.
    static CopyNormalScene* load();
};
