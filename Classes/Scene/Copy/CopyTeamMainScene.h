#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/scene/Layer.h"

class CopyDataManager;
class CUITableView;
class TopMenuView;

// The list of team dungeons, one row each, built in code as the game main scene's content layer
// by CopySceneManager. A row tap chooses that dungeon and asks for the first page of its teams;
// the reply opens them. Main thread only.
class CopyTeamMainScene : public engine::Layer,
                          public CUITableViewDataSource,
                          public CUITableViewDelegate,
                          public HttpDelegate {
public:
    static constexpr const char* kBackgroundPath = "Texture/NEW/UI_back_01.png";

    static CopyTeamMainScene* create();
    bool init() override;

    CUITableView* getListTable() const { return m_ListTable; }

    // Table: record 0 is the lowest row.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    // The row tap: the dungeon becomes the holder's teamMapId and its first page is asked for.
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Replies: only the page a row tap asked for is read; its success replaces this screen.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the table and the activity bar are built on the first entry; the background is added
    // on every entry.
    // Leaving lets the list of team dungeons go and gives back the reply slot.
    void onEnter() override;
    void onExit() override;

protected:
    CopyTeamMainScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void initListTable();

    // Children of this screen once built.
    CUITableView* m_ListTable = nullptr;
    TopMenuView* m_TopMenu = nullptr;
    CopyDataManager* m_CopyData = nullptr;
    int m_PendingRequestType = 0;
};
