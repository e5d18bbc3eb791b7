#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <functional>
#include <memory>
#include <string>

class CUITableView;
class GodHead;
class GodHeadData;
class GodHeadPackage;
class GodHeadRole;
class SubSceneRoleGodHead;

// The god-head backpack screen: the backpack grid by pages, the hero strip that selects a hero,
// the hero's eight slots, one-key devour and the way back to hunting. Stones are moved, inlaid,
// taken out and devoured by dragging them; every drop is one god-head request whose reply
// redraws both halves. The game main scene's content, shown by GodHeadSceneManager; runs steps
// 7 to 11 of guide type 13. Main thread only.
class GodHeadSubScene : public engine::Layer,
                        public engine::LayoutBound,
                        public engine::LayoutMemberAssigner,
                        public engine::LayoutNodeLoadedListener,
                        public CUITableViewDelegate,
                        public CUITableViewDataSource,
                        public HttpDelegate,
                        public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/GodHead_02";
    static constexpr const char* kLayoutClass = "GodHeadSubScene";
    static constexpr float kHeroCellSize = 200.0f;

    static GodHeadSubScene* create();
    bool init() override;

    // Paging and the page count that covers every stone.
    int calculatePageCount() const;
    void updateUpDownMenu(int pageCount);
    int getCurrentPage() const { return m_CurrentPage; }
    int getSelectedHero() const { return m_SelectedHero; }
    int getPendingRequestType() const { return m_PendingRequestType; }
    // The upgrade dialog sends on the screen's behalf.
    void setPendingRequestType(int type) { m_PendingRequestType = type; }
    GodHeadPackage* getPackage() const { return m_Package; }
    SubSceneRoleGodHead* getRoleGodHead() const { return m_RoleGodHead; }
    CUITableView* getHeroStrip() const { return m_HeroStrip; }
    engine::Sprite* getDragSprite() const { return m_DragSprite; }

    // Requests: the confirmed devour of the whole backpack, and the Upgrade after the preview
    // (only while the preview is what was sent last).
    void sendOneKeyUpgradeMsg();
    void sendRequest();

    // Handlers: each plays its sound first.
    void onUpPressed(engine::Ref* sender);
    void onDownPressed(engine::Ref* sender);
    // Both ask for the hunting screen, whose reply replaces this screen.
    void onReturnPressed(engine::Ref* sender);
    void onHuntLifePressed(engine::Ref* sender, unsigned int controlEvent);
    void onOneKeyMixturePressed(engine::Ref* sender, unsigned int controlEvent);

    // Drag and drop: claimed, never swallowed. A drop sends one request; a tap or a drop on the
    // stone it came from opens its description.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    // Place kinds: 1 backpack stone, 2 backpack slot, 3 hero stone, 4 hero slot, 0 none.
    int checkComeFrom(const engine::Ref* sprite) const;
    engine::Sprite* getSpriteByTouchPoint(const engine::Point& point) const;
    engine::Sprite* getBGSpriteByTouchPoint(const engine::Point& point) const;

    // The hero strip: a cell of 200 x 200 per hero, hero 0 leftmost; scrolling a page selects.
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    void scrollViewDidScroll(CUIScrollView* view) override;

    // Replies of the god-head service; another command or unreadable content is not read and
    // only puts a dragged stone back. A HuntIndex reply replaces this screen.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide type 13: touch off and the check on the next frame.
    void checkPlayerGuideInTheFuture() override;
    void checkPlayerGuide(float dt);

    // Stage: both halves from the data on entering; leaving gives back the reply slot and
    // makes the boxes' call-backs into this screen do nothing.
    void onEnter() override;
    void onExit() override;

    // Layout binding: the halves' widgets are bound into them.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    GodHeadSubScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void createHeroStrip();
    void sendOneKey(int type, const char* loadingText);
    void redrawHalves();
    // Takes the drag picture off and shows the dragged stone again.
    void putBack();
    void drop();
    void openDescription();
    void toastOpenLevel();
    // A call-back into this screen that does nothing once it has left the stage.
    std::function<void()> whileOnStage(void (GodHeadSubScene::*operation)());

    GodHeadData* m_Data = nullptr;
    int m_PendingRequestType = 0;
    int m_CurrentPage = 0;
    int m_SelectedHero = 0;
    engine::Retained<GodHeadPackage> m_Package;
    engine::Retained<SubSceneRoleGodHead> m_RoleGodHead;
    engine::Retained<CUITableView> m_HeroStrip;
    // Lives while the screen is on stage; the boxes hold it weakly.
    std::shared_ptr<bool> m_OnStage;

    // The drag: its picture, whether the finger moved, where it came from and went.
    engine::Retained<engine::Sprite> m_DragSprite;
    bool m_Moved = false;
    engine::Retained<engine::Sprite> m_Source;
    engine::Retained<engine::Sprite> m_Destination;
    int m_SourceKind = 0;
    int m_DestinationKind = 0;
    engine::Point m_TouchBegan;
    // Of the last request sent by a drop, for the Upgrade after the preview.
    engine::Retained<GodHead> m_DropGodHead;
    engine::Retained<GodHead> m_DragGodHead;
    engine::Retained<GodHeadRole> m_Role;

    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::MenuItemImage> m_ReturnMenuItem;
    engine::Retained<engine::Sprite> m_RoleContentBG;
    engine::Retained<engine::Label> m_GodHeadName;
    engine::Retained<engine::ControlButton> m_HuntLife;
    engine::Retained<engine::ControlButton> m_OneKeyMixture;
    engine::Retained<engine::MenuItemImage> m_Up;
    engine::Retained<engine::MenuItemImage> m_Down;
    // Accepted from the layout; nothing shows it.
    std::string m_LowLevelTips;
};

class GodHeadSubLayerLoader : public engine::CustomNodeLoader<GodHeadSubScene, engine::LayerLoader> {
public:
    static GodHeadSubLayerLoader* loader();
    // The screen; null when the file does not read as one.
    static GodHeadSubScene* load();
};
