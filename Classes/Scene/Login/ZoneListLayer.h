#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/ui/WidgetKinds.h"

#include <array>
#include <string>

namespace engine {
class Array;
class SpriteFrame;
class Touch;
} // namespace engine

class CUITableView;
class Zone;

// The zone list pop-up: up to two zones last played as fixed rows, and a table of every zone.
// Choosing a zone sends the zone selection; a confirmed one opens a fresh enter-game layer.
// Opened by the enter-game layer through the navigator; closed by its return item or a touch
// outside it. Read from its layout file (kLayoutPath); main thread only.
class ZoneListLayer : public SubLayer,
                      public engine::LayoutBound,
                      public engine::LayoutNodeLoadedListener,
                      public CUITableViewDataSource,
                      public CUITableViewDelegate,
                      public HttpDelegate {
public:
    // The file it is read from, and the class name that file records.
    static constexpr const char* kLayoutPath = "Layer/LoginScene_05.ccbi";
    static constexpr const char* kLayoutClass = "ZoneListLayer";
    // Rows are 55 points apart for 50-high items.
    static constexpr float kRowWidth = 300.0f;
    static constexpr float kRowHeight = 55.0f;

    static ZoneListLayer* create();
    bool init() override;

    // The last-played rows: row i shows zone i of the list, with the badges of its first two
    // statuses; rows beyond the list are hidden.
    void UpdateZone(const engine::Array* lastZones);

    // The table of every zone.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Touch: a touch outside closes the pop-up (this goes at the end of the frame) and is taken,
    // so nothing beneath acts on it; inside, the first last-played row under it is chosen.
    bool touchBegan(engine::Touch* touch) override;
    // The return item: closes the pop-up (this goes at the end of the frame).
    void onReturnMenu(engine::Ref* sender);
    // The table and the menu go one priority ahead of the pop-up.
    void onSubItemsPriorityUpdate(float dt) override;
    // A message box with the text over the running scene; no path of the pop-up opens it.
    void showTips(const char* text);

    // Replies: a selection answered SUCCESS or LOGIN_LUCK_DRAW saves the account record and
    // opens a fresh enter-game layer (this goes with the replaced scene); any other result the
    // host's login view. A failure shows its text.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the badge frames live while the pop-up is shown; the reply slot is given back on
    // leaving.
    void onEnter() override;
    void onExit() override;

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;
    // Builds the table in the place of m_BG.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    CUITableView* getTableView() const { return m_table; }

protected:
    ZoneListLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    static constexpr std::size_t kLastZoneRows = 2;
    // The widgets of one last-played row.
    struct LastZoneRow {
        engine::Label* name;
        engine::Sprite* firstBadge;
        engine::Sprite* secondBadge;
        engine::Sprite* background;
    };

    std::array<LastZoneRow, kLastZoneRows> lastZoneRows() const;
    // The retained frame of a status badge; null for an unknown status.
    engine::SpriteFrame* badgeFrame(int status) const;
    // Loading overlay and the selection request.
    void selectZone(const Zone* zone);

    engine::Retained<engine::NineSliceSprite> m_BG;
    // The last-played rows' widgets, by row: the layout's m_BG0, m_Name0 and badges m_Status00
    // and m_Status01 for the first row.
    std::array<engine::Retained<engine::Sprite>, kLastZoneRows> m_RowBackground;
    std::array<engine::Retained<engine::Label>, kLastZoneRows> m_RowName;
    std::array<engine::Retained<engine::Sprite>, kLastZoneRows> m_RowFirstBadge;
    std::array<engine::Retained<engine::Sprite>, kLastZoneRows> m_RowSecondBadge;
    engine::Retained<engine::Menu> m_Menu;
    engine::Retained<engine::MenuItemImage> m_ReturnMenuItem;
    // A child of the pop-up, made once the layout is read.
    CUITableView* m_table = nullptr;
    // By status (HOT, RECOMANDED, NEW), while on stage.
    std::array<engine::Retained<engine::SpriteFrame>, 3> m_badgeFrames;
};

// Reads the zone list with a fresh loader registered under its class name.
class ZoneListLayerLoader : public engine::CustomNodeLoader<ZoneListLayer, engine::LayerLoader> {
public:
    static ZoneListLayerLoader* loader();
    // The pop-up; null when the file does not read as one.
    static ZoneListLayer* load();
};
