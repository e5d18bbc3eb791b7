#pragma once

#include "Scene/CommonItem/SubLayer.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"

class CUITableView;
class ChargeActivitySceneBLL;

namespace engine {
class Label;
class Menu;
class NineSliceSprite;
} // namespace engine

// What a recharge tier holds, over the recharge screen after its contents reply: the tier's line
// and the gift items of the gift list in a table laid in the frame. Registered with the recharge
// navigator while shown; leaving lets the gift list go. Main thread only.
class ChargeActivityScenePartMsg : public SubLayer,
                                   public engine::LayoutBound,
                                   public CUITableViewDataSource,
                                   public CUITableViewDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ChonZhiHuoDong_03.ccbi";
    static constexpr const char* kLayoutClass = "ChargeActivityScenePartMsg";

    static ChargeActivityScenePartMsg* create();
    bool init() override;

    // The line of the tier at the position.
    void updateMessage(int position);
    engine::NineSliceSprite* getTableViewContentBG() const { return m_ContentBG; }
    CUITableView* getPartMsgTableView() const { return m_Table; }

    // Removes this (freed at the end of the frame).
    void onCloseMenu(engine::Ref* sender);

    // Table: one 330 x 105 gift row per gift item; a touched row sounds.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Stage: the table once, then the scale-in over a half-dark backdrop; leaving makes the
    // navigator forget this and lets the logic and the gift list go.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    ChargeActivityScenePartMsg() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Label> m_Desc;
    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::NineSliceSprite> m_ContentBG;
    engine::Retained<ChargeActivitySceneBLL> m_Logic;
    // A child of the dialog once entered.
    CUITableView* m_Table = nullptr;
};

class ChargeActivityScenePartMsgLoader
    : public engine::CustomNodeLoader<ChargeActivityScenePartMsg, engine::LayerLoader> {
public:
    static ChargeActivityScenePartMsgLoader* loader();
    // The dialog; null when the file does not read as one.
    static ChargeActivityScenePartMsg* load();
};
