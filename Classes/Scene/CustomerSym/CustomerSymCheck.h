#pragma once

#include "Business/CustomerSymBLL/CustomerSymCheckBLL.h"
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
struct CustomerSymCheckProObj;

// The player's customer-service questions, the game main scene's content: one row per question,
// the first of the server's order on top and further pages below, paged in when the list is
// pulled past its end; a row opens its thread, the submit tab the submit screen, close the
// settings after the bind state. Shown by CustomerSymSceneManager. Main thread only.
class CustomerSymCheck : public engine::Layer,
                         public engine::LayoutBound,
                         public CUITableViewDataSource,
                         public CUITableViewDelegate,
                         public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/GM_02.ccbi";
    static constexpr const char* kLayoutClass = "CustomerSymCheck";

    static CustomerSymCheck* create();
    bool init() override;

    // After a further page came (`rowsBefore` questions before it): the rows seen stay where they
    // were and the new ones lie below them; the list may page again.
    void setTableViewOffset(int rowsBefore);

    CUITableView* getTableView() const { return m_TableView; }
    bool isPaging() const { return m_Paging; }

    // Handlers. Submit shows the submit screen (replacing this one); the my-questions tab only
    // shows itself chosen; close asks for the bind state, whose answer shows the settings.
    void onSubmitMenu(engine::Ref* sender);
    void onCheckMenu(engine::Ref* sender);
    void onCloseMenu(engine::Ref* sender);

    // The table: one 330 x 95 row per question. A row asks for its thread's first page; a pull
    // past the end, while no page is out and more may come, asks for the next page.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    void scrollViewDidScroll(CUIScrollView* view) override;

    // Replies go to the shared logic (a thread page replaces this screen); a further page answered
    // or failed in any way lets the list page again.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the table is built on the first entry; leaving forgets the screen and lets the
    // shared logic go.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CustomerSymCheck() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<CustomerSymCheckProObj> m_Widgets;
    // A child of the screen once made.
    CUITableView* m_TableView = nullptr;
    // Set while the table is first filled and while a further page is out.
    bool m_Paging = false;
    CustomerSYm_Check_Req_Type m_Pending = CHECK_REQ_INDEX_ADD;
};

// Reads the question list with a fresh loader registered under its class name.
class CustomerSymCheckLoader : public engine::CustomNodeLoader<CustomerSymCheck, engine::LayerLoader> {
public:
    static CustomerSymCheckLoader* loader();
    // The screen; null when the file does not read as one.
    static CustomerSymCheck* load();
};
