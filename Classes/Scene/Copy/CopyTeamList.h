#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/base/Size.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

class CopyDataManager;
class CUITableView;
class TopMenuView;

// The open teams of the chosen team dungeon (the holder's teamMapId), a page at a time, with
// today's entries: create a team, quick join, join a listed team, buy award times, or go back to
// the list of team dungeons. Shown by CopySceneManager as the game main scene's content once the
// first page is in the holder. Main thread only.
class CopyTeamList : public engine::Layer,
                     public engine::LayoutBound,
                     public CUITableViewDataSource,
                     public CUITableViewDelegate,
                     public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/FuBen_02";
    static constexpr const char* kLayoutClass = "CopyTeamList";

    static CopyTeamList* create();
    bool init() override;

    // Today's entries and the daily maximum.
    void updateMessage();
    // "entries/maximum" of the player record, which the room shows too.
    static std::string teamAmountText();
    CUITableView* getTeamTable() const { return m_TeamTable; }
    int getCurrentPage() const { return m_CurrentPage; }

    // Handlers. Create, quick join and buy fall back to the first listed team's map id and do
    // nothing at all without one.
    void onCreateTeamPressed(engine::Ref* sender, unsigned int controlEvent);
    void onFastInTeamPressed(engine::Ref* sender, unsigned int controlEvent);
    void onBuyMenu(engine::Ref* sender);
    void onReturnItemPressed(engine::Ref* sender);

    // Table: the first listed team is the lowest row. A row tap joins that team; pulling the
    // list up past its lowest row asks for the next page, one request at a time.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    void scrollViewDidScroll(CUIScrollView* view) override;

    // Replies: a page lands below the rows shown, the offset kept; every other reply is routed
    // by the kind sent last, and its success opens the next screen.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the table is laid out and scrolled to its top without asking for a page. Leaving
    // lets the team list go and gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CopyTeamList() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // False when no map id is chosen and no team is listed to take it from.
    bool chooseTeamMapId();
    void sendForTeamMap(int type);
    void initTeamTable();
    void onPageReply(const std::string& content);
    void onRequestReply(const std::string& content);

    engine::Retained<engine::Sprite> m_ReturnBG;
    engine::Retained<engine::Label> m_TeamAmount;
    engine::Retained<engine::Label> m_SearchTeam;
    engine::Retained<engine::Menu> m_TReturnMenu;
    engine::Retained<engine::NineSliceSprite> m_ContentBG;
    engine::Retained<engine::ControlButton> m_OnCreateTeamPressed;
    engine::Retained<engine::ControlButton> m_OnFastInTeamPressed;
    engine::Retained<engine::ControlButton> m_OnBuyEnterButton;

    // A child of this screen once built.
    CUITableView* m_TeamTable = nullptr;
    // The activity bar, a child once entered.
    TopMenuView* m_TopMenu = nullptr;
    CopyDataManager* m_CopyData = nullptr;
    // Measured on a freshly read team row when entering the stage.
    engine::Size m_RowSize;
    int m_CurrentPage = 1;
    int m_PendingRequestType = 0;
    bool m_PagingBlocked = false;
    bool m_NoMorePages = false;
    bool m_PageReplyPending = false;
};

class CopyTeamListLoader : public engine::CustomNodeLoader<CopyTeamList, engine::LayerLoader> {
public:
    static CopyTeamListLoader* loader();
    // The screen; null when the file does not read as one.
    static CopyTeamList* load();
};
