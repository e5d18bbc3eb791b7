#pragma once

#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

class HeroPartnerDataManager;

// The partner attribute page: every value of one partner under the strip of partner heads, whose
// touch shows another partner. It asks nothing: it reads the partner list the partner screen
// left. Its return item opens the partner screen on the partner shown. Shown as the game main
// scene's content by the navigator. Main thread only.
class HeroPartnerMessage : public engine::Layer,
                           public engine::LayoutBound,
                           public CUITableViewDataSource,
                           public CUITableViewDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/HuoBan_03.ccbi";
    static constexpr const char* kLayoutClass = "RoleMessage";

    static HeroPartnerMessage* create();
    bool init() override;

    // The partner shown, set before the page enters the stage.
    void setSelectHero(int index) { m_SelectHero = index; }
    int getSelectHero() const { return m_SelectHero; }
    // Writes the labels for partner `index`; nothing outside the list.
    void setHeroMessage(int index);
    CUITableView* getHeadTable() const { return m_HeadTable; }

    // The return item: the partner screen on the partner shown, which keeps the list.
    void OnReturnMenu(engine::Ref* sender);

    // Head strip.
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Stage. A selection outside the list goes home on the next frame, once the strip is built.
    // Leaving releases the list unless the return item was pressed.
    void onEnter() override;
    void onExit() override;

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    HeroPartnerMessage() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void showGameMainScene(float dt);

    int m_SelectHero = 0;
    engine::Retained<engine::Label> m_RoleLevel;
    engine::Retained<engine::Label> m_RoleJob;
    engine::Retained<engine::Label> m_RoleExperience;
    engine::Retained<engine::Label> m_RoleTactics;
    engine::Retained<engine::Label> m_RoleLife;
    engine::Retained<engine::Label> m_NormalAttack;
    engine::Retained<engine::Label> m_NormalDefense;
    engine::Retained<engine::Label> m_TrickAttack;
    engine::Retained<engine::Label> m_TrickDefense;
    engine::Retained<engine::Label> m_SpellAttack;
    engine::Retained<engine::Label> m_SpellDefense;
    engine::Retained<engine::Label> m_RoleHit;
    engine::Retained<engine::Label> m_RoleCrit;
    engine::Retained<engine::Label> m_RoleBlock;
    engine::Retained<engine::Label> m_RoleDodge;
    engine::Retained<engine::Label> m_RoleOppVio;
    engine::Retained<engine::Label> m_RoleTenacity;
    engine::Retained<engine::Label> m_RoleVigour;
    engine::Retained<engine::Label> m_First;
    engine::Retained<engine::Sprite> m_ReturnBG;
    engine::Retained<engine::Menu> m_OnReturnMenu;
    engine::Retained<engine::NineSliceSprite> m_ShowHeadTar;
    CUITableView* m_HeadTable = nullptr;
    HeroPartnerDataManager* m_PartnerData = nullptr;
    bool m_Returning = false;
};

// Reads the attribute page with a fresh loader registered under its class name.
class HeroPartnerMessageLoader : public engine::CustomNodeLoader<HeroPartnerMessage, engine::LayerLoader> {
public:
    static HeroPartnerMessageLoader* loader();
    // The page; null when the file does not read as one.
    static HeroPartnerMessage* load();
};
