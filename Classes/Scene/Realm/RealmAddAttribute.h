#pragma once

#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/scene/Node.h"

class CUITableView;
class RealmAddProperty;
class RealmCfgList;

namespace engine {
class ColorLayer;
}

// The realm screen's list of what one realm raises: a row per attribute gain of the shown
// configuration, its name and amount. It reads the realm data, sends nothing and takes no
// touch. A child of the realm screen; main thread only.
class RealmAddAttribute : public engine::Node, public CUITableViewDataSource, public CUITableViewDelegate {
public:
    static constexpr float kRowWidth = 200.0f;
    static constexpr float kRowHeight = 37.0f;

    static RealmAddAttribute* create();
    bool init() override;

    // Makes the list once over the area, when the realm data holds a realm list.
    void initTableView(engine::ColorLayer* area);
    // Shows the gains of the configuration at the index of the realm list, keeping the scroll
    // position; an index past the configurations keeps the rows shown.
    void updateTableViewMessage(int index);
    // One row's content.
    engine::Node* createCellNode(RealmAddProperty* gain);

    CUITableView* getTableView() const { return m_TableView; }
    RealmCfgList* getShownConfig() const { return m_Config; }

    // Table; a touch on a row does nothing.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;

protected:
    RealmAddAttribute() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A child of this node.
    CUITableView* m_TableView = nullptr;
    // Held by the realm data's list record.
    RealmCfgList* m_Config = nullptr;
    int m_ConfigIndex = -1;
};
