#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"

#include <string>

class CUITableView;
class GodHeadData;
class GodHeadRole;
class SubSceneRoleGodHead;

namespace engine {
class Sprite;
class Touch;
} // namespace engine

// The god-head page of the hero-info viewer: another player's hero in a paged strip of
// portraits, with his name and level, god power and eight god-head slots, read only. Paging the
// strip shows another hero; a stone opens its description and a lock tells its open level. It
// reads the god-head list the viewer's reply decoded and sends nothing. A child of the viewer,
// made by HeroInfoSceneManager. Main thread only.
class HeroInfoGodHeadLayer : public engine::Layer,
                             public engine::LayoutBound,
                             public engine::LayoutMemberAssigner,
                             public engine::LayoutNodeLoadedListener,
                             public CUITableViewDataSource,
                             public CUITableViewDelegate,
                             public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ChaKanJueSeXinXi_02.ccbi";
    static constexpr const char* kLayoutClass = "HeroInfoGodHeadLayer";
    // Touches are the page's only inside this band of window heights (bounds excluded).
    static constexpr float kTouchBandBottom = 160.0f;
    static constexpr float kTouchBandTop = 566.0f;

    static HeroInfoGodHeadLayer* create();
    bool init() override;

    // Showing a hero. The id forms act on the first role of that hero and do nothing when none
    // has it; the index forms on the role at that place of the list.
    void scrollTo(const std::string& heroId);
    void updateGodHead(const std::string& heroId);
    // The title, the god power and the slots of role `index`; a role outside the list changes
    // only which role the page stands on.
    void updateGodHead(int index);
    void updateList(int index);
    // The role whose slots were drawn last, or null.
    GodHeadRole* getRole() const;
    int getSelectedRoleIndex() const { return m_selectedRoleIndex; }
    SubSceneRoleGodHead* getRoleGodHead() const { return m_RoleGodHead; }
    CUITableView* getRoleStrip() const { return m_RoleStrip; }

    // Touches: claimed and swallowed at priority 0 inside the band, whatever the x.
    bool isTouch(const engine::Touch* touch) const;
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // The portrait strip: a 200 x 200 cell per role, role 0 at the left end; a page settled on
    // another role shows it.
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    void scrollViewDidScroll(CUIScrollView* view) override;

    // Replies decode nothing here: the loading overlay goes; an error's text shows in a message box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: entering shows the hero the viewer has selected and lets paging follow from then on.
    void onEnter() override;
    void onExit() override;

    // Layout binding; custom properties are accepted and ignored.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;
    // Builds the strip and starts the stones turning.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    HeroInfoGodHeadLayer() = default;
    ~HeroInfoGodHeadLayer() override;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The first role of the hero, or -1.
    int roleIndexOf(const std::string& heroId) const;
    // The role the strip's offset shows, kept inside the list even when the strip is pulled past an end.
    int roleShownAt(float offsetX) const;

    GodHeadData* m_Data = nullptr;
    engine::Retained<SubSceneRoleGodHead> m_RoleGodHead;
    engine::Retained<engine::Sprite> m_RoleContentBG;
    engine::Retained<CUITableView> m_RoleStrip;
    // -1 until the first drawing.
    int m_selectedRoleIndex = -1;
    // Paging changes the shown hero only once the page has entered the stage.
    bool m_FollowPaging = false;
};

// Reads the god-head page with a fresh loader registered under its class name.
class HeroInfoGodHeadLayerLoader : public engine::CustomNodeLoader<HeroInfoGodHeadLayer, engine::LayerLoader> {
public:
    static HeroInfoGodHeadLayerLoader* loader();
    // The page; null when the file does not read as one.
    static HeroInfoGodHeadLayer* load();
};
