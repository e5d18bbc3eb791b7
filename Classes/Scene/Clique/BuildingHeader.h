#pragma once

#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/scene/Layer.h"

class CUITableView;
class HttpDelegate;

namespace engine {
class MenuItemImage;
class NineSliceSprite;
} // namespace engine

// The building screen's header: a horizontal strip of two tabs, the guild hall and the soul
// pavilion, over a panel. The tab of the building the guild data describes shows selected; the
// other asks for its building's index for the screen given at creation. Main thread only.
class BuildingHeader : public engine::Layer, public CUITableViewDataSource, public CUITableViewDelegate {
public:
    static constexpr int kTabCount = 2;

    // `delegate` receives the tabs' replies; it is borrowed.
    static BuildingHeader* create(HttpDelegate* delegate);
    bool init(HttpDelegate* delegate);

    // The image button of tab `index`, not selected.
    static engine::MenuItemImage* createMenuItem(int index);
    CUITableView* getTableView() const { return m_TableView; }
    // Shows the tabs anew, the selected one following the guild data.
    void reloadTabs();

    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    // The tab not selected asks for its building's index; the selected one sends nothing.
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

protected:
    BuildingHeader() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    HttpDelegate* m_Delegate = nullptr;
    engine::Retained<engine::NineSliceSprite> m_Background;
    CUITableView* m_TableView = nullptr;
};
