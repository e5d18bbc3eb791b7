#pragma once

#include "Business/CliqueBLL/CliqueHallRequestType.h"
#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <string>

class CUIEditBox;
class CUITableView;
class CliqueHallFindBLL;

namespace engine {
class ColorLayer;
class ControlButton;
class NineSliceSprite;
} // namespace engine

// The guild search: the id box, the search button and the found guilds as hall rows, on which
// the player applies or cancels as in the hall. Not paged. Back opens a new hall. Owns its logic
// object. Main thread only.
class CliqueHallFind : public engine::Layer,
                       public engine::LayoutBound,
                       public CUITableViewDataSource,
                       public CUITableViewDelegate,
                       public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/BangPai_03";
    static constexpr const char* kLayoutClass = "CliqueHallFind";

    static CliqueHallFind* create();
    bool init() override;

    // Shows the hall list anew.
    void updateTableView();
    CUITableView* getTableView() const { return m_TableView; }
    CUIEditBox* getIdBox() const { return m_IdBox; }
    Clique_Hall_Request_Type getPendingRequest() const { return m_Pending; }

    // Handlers: search sends the typed id (nothing for an empty one); back asks for the hall's
    // first page, whose reply replaces this screen.
    void onFindButton(engine::Ref* sender, unsigned int controlEvent);
    void onReturnMenu(engine::Ref* sender);

    // The table: one 456 x 105 row per guild of the hall list.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the first entering builds the table and the id box; leaving is forgotten by the
    // guild navigator.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueHallFind() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<CliqueHallFindBLL> m_Logic;
    engine::Retained<engine::ColorLayer> m_ContentBG;
    engine::Retained<engine::NineSliceSprite> m_InputBoxBG;
    engine::Retained<engine::ControlButton> m_OnFindButton;
    CUITableView* m_TableView = nullptr;
    CUIEditBox* m_IdBox = nullptr;
    Clique_Hall_Request_Type m_Pending = Clique_Hall_Request_Search;
};

class CliqueHallFindLoader : public engine::CustomNodeLoader<CliqueHallFind, engine::LayerLoader> {
public:
    static CliqueHallFindLoader* loader();
    // The search; null when the file does not read as one.
    static CliqueHallFind* load();
};
