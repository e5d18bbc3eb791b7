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
class CustomerSymCheckDescItem;
struct CustomerSymCheckDescProObj;

// The thread of the question opened from the list, the game main scene's content: its title and
// time over one bubble per message, the server's order from the top, further pages paged in
// when the thread is pulled past its end. An answerable message opens the follow-up box, the
// evaluate button the evaluation screen, back the list. Shown by CustomerSymSceneManager. Main
// thread only.
class CustomerSymCheckDesc : public engine::Layer,
                             public engine::LayoutBound,
                             public CUITableViewDataSource,
                             public CUITableViewDelegate,
                             public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/GM_03.ccbi";
    static constexpr const char* kLayoutClass = "CustomerSymCheckDesc";

    static CustomerSymCheckDesc* create();
    bool init() override;

    // The opened question's title and time; nothing changes when its row is outside the list.
    void updateMessage();
    // After a further page came (`rowsBefore` messages before it): the bubbles seen stay where
    // they were and the new ones lie below them; the thread may page again.
    void setTableViewOffset(int rowsBefore);

    CUITableView* getTableView() const { return m_TableView; }
    bool isPaging() const { return m_Paging; }

    // Handlers. Back asks for the list's first page, whose answer replaces this screen; evaluate
    // shows the evaluation screen in place of this one.
    void onCloseMenu(engine::Ref* sender);
    void onHowButton(engine::Ref* sender, unsigned int controlEvent);

    // The table: one bubble per message, as tall as it measures. A tap on an answerable message
    // opens the follow-up box; a pull past the end, while no page is out and more may come,
    // asks for the next page.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    void scrollViewDidScroll(CUIScrollView* view) override;

    // Replies go to the shared logic (the list's page replaces this screen); a further page
    // answered or failed in any way lets the thread page again.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the table is built on the first entry; leaving forgets the screen unless a newer
    // thread took its place.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CustomerSymCheckDesc() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The size of the bubble of the message at the row, measured off the stage.
    engine::Size measuredSize(int row);

    engine::Retained<CustomerSymCheckDescProObj> m_Widgets;
    // Off the stage; made at the first size asked.
    engine::Retained<CustomerSymCheckDescItem> m_Measure;
    // A child of the screen once made.
    CUITableView* m_TableView = nullptr;
    // Set while the table is first filled and while a further page is out.
    bool m_Paging = false;
    CustomerSYm_Check_Req_Type m_Pending = CHECK_REQ_DESC_ADD;
};

// Reads the thread screen with a fresh loader registered under its class name.
class CustomerSymCheckDescLoader : public engine::CustomNodeLoader<CustomerSymCheckDesc, engine::LayerLoader> {
public:
    static CustomerSymCheckDescLoader* loader();
    // The screen; null when the file does not read as one.
    static CustomerSymCheckDesc* load();
};
