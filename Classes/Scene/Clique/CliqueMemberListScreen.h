#pragma once

#include "Scene/Clique/CliqueMemberTabScreen.h"
#include "Scene/UI/CUIScrollView.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

class CUITableView;
class CUITableViewCell;

// A member-management tab that lists the guild data's member list (members or applicants, 10 a
// page) in a table of 460-wide rows 105 high, made on the first entering. A pull past the list's
// end while no page is out and more may come asks for the next page without the overlay; once it
// is in, the rows seen before keep their places. Main thread only.
class CliqueMemberListScreen : public CliqueMemberTabScreen,
                               public CUITableViewDataSource,
                               public CUITableViewDelegate {
public:
    static constexpr float kRowHeight = 105.0f;

    CUITableView* getTableView() const { return m_TableView; }
    bool isLoading() const { return m_Loading; }

    // After the member list changed under the rows (a page appended, a member removed, with the
    // count before kept in memberCountBeforePage): the rows refreshed, the offset moved so the
    // rows seen before stay where they were.
    void updateTableView();
    // A reply that reached a row or dialog of this list but says it answers this list's page.
    bool takeStrayPage(const ResponseHeader& header, const std::string& content);

    // The table: one row per member.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size cellSizeForTable(CUITableView* table) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void scrollViewDidScroll(CUIScrollView* view) override;

    // Stage: the table is made once; no page is out on entering.
    void onEnter() override;

protected:
    CliqueMemberListScreen(Tab ownTab, float listHeight, CliqueEnum_CliqueRequestType pageType);

    // A new row filled for the member at the index; null when the file gives none.
    virtual engine::Node* makeRow(int index) = 0;
    // The list changed: what else the screen shows of it.
    virtual void onListChanged();

    void onOwnReply(PendingRequest pending, const std::string& content) override;
    void onRequestFailed() override;

private:
    void sendNextPage();

    float m_ListHeight;
    CliqueEnum_CliqueRequestType m_PageType;
    // A child of the screen once made.
    CUITableView* m_TableView = nullptr;
    bool m_Loading = false;
};
