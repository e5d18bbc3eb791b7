#pragma once

#include "Business/CliqueBLL/CliqueSoulBLL.h"
#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <string>

class CUITableView;
struct CliqueSoulMenuObj;

namespace engine {
class ColorLayer;
class Label;
} // namespace engine

// The guild soul screen: the souls of one kind, magic or knack, a row each with its picture,
// level, bonuses, the contribution the next level needs and one button by its state; the two
// tabs, the player's contribution and the way back. A row's button opens the detail dialog. Its
// logic lives in the soul logic object of CliqueSceneManager. Opened by
// CliqueSceneManager::showCliqueSoul or showCliqueSoulKnack; main thread only.
class CliqueSoul : public engine::Layer,
                   public engine::LayoutBound,
                   public CUITableViewDataSource,
                   public CUITableViewDelegate,
                   public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/BangPai_12";
    static constexpr const char* kLayoutClass = "CliqueSoul";

    static CliqueSoul* create();
    bool init() override;

    // Any kind but 0 shows the knack souls; set before the screen is placed.
    void setShowCliqueSoulType(int type);
    // The kind whose souls are shown: Clique_Soul_Magic_Index or Clique_Soul_Knack_Index.
    Clique_Soul_Request_Type getShownKind() const { return m_ShownKind; }
    Clique_Soul_Request_Type getPendingRequest() const { return m_Pending; }
    CUITableView* getTableView() const { return m_TableView; }

    // Handlers. A tab asks for its kind's souls, shown with the tab once the server gives them;
    // back asks for the more menu or the guild map, whose reply replaces this screen.
    void onMagicMenu(engine::Ref* sender);
    void onKnackMenu(engine::Ref* sender);
    void onReturnMenu(engine::Ref* sender);

    // Called through the navigator: a list the server gave is shown where the table was scrolled
    // to, with its kind's tab; after an accepted practise the shown kind is asked again on the next
    // frame, under the practise's overlay.
    void updateTableView();
    void sendCilqueSoulIndexRequest();

    // The table: one 456 x 105 row per soul.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Replies go to the soul logic; a way back replaces this screen.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    // Dismisses the overlay and toasts the error over the screen.
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the first entering builds the table; every entering marks the shown kind's tab and
    // writes the contribution; leaving lets the soul logic, the navigator's slot and the record go.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueSoul() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A tab pressed: its kind's souls are asked for under the overlay.
    void onTab(Clique_Soul_Request_Type kind);
    void sendList(Clique_Soul_Request_Type kind);
    void sendShownKind(float dt);
    void showTab();

    engine::Retained<CliqueSoulMenuObj> m_Tabs;
    engine::Retained<engine::Label> m_Contribution;
    engine::Retained<engine::ColorLayer> m_ContentBG;
    // A child of the screen once built.
    CUITableView* m_TableView = nullptr;
    // The shown kind changes only with a list the server gave, so a refused tab leaves the tab,
    // the rows and the practise's refresh on the kind still shown.
    Clique_Soul_Request_Type m_ShownKind = Clique_Soul_Magic_Index;
    Clique_Soul_Request_Type m_Pending = Clique_Soul_Magic_Index;
};

class CliqueSoulLoader : public engine::CustomNodeLoader<CliqueSoul, engine::LayerLoader> {
public:
    static CliqueSoulLoader* loader();
    // A new soul screen; null when the file does not read as one.
    static CliqueSoul* load();
};
