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
class CopyPlayer;
class CopyTeam;
class CopyTeamCell;
class CUITableView;
class TopMenuView;

// The room of the player's own team (the holder's teamMemberList): its members, kept up to date
// by a poll every 5.0 s, the captain's begin and automatic-start switch, and the team battle
// when the server reports it running or finished. Shown by CopySceneManager as the game main
// scene's content; its member rows send their own requests. Main thread only.
class CopyTeamScene : public engine::Layer,
                      public engine::LayoutBound,
                      public CUITableViewDataSource,
                      public CUITableViewDelegate,
                      public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/FuBen_07";
    static constexpr const char* kLayoutClass = "CopyTeamScene";
    static constexpr float kPollInterval = 5.0f;

    static CopyTeamScene* create();
    bool init() override;

    // The poll: skipped while a room or row request is out, and with no team to ask for.
    void checkTeamMember(float dt);
    // Back to the first page of teams once the player is no longer a member.
    void sendRequest(float dt);
    void changeButonByHeader(CopyTeam* team);
    void initTableViewForCopyTeamItem();
    CopyTeamCell* initTableViewCell(CopyTeam* team, int index);
    void checkHeader(CopyPlayer* member, CopyTeamCell* row, CopyTeam* team);
    engine::Size getCopyTeamSize() const;
    // True when the status was a running or finished fight.
    bool dealWithBattleStatus(CopyTeam* team, const std::string& content);
    void dealWithMembersStatus(CopyTeam* team);
    void updateMessage();

    // Shared with the member rows: one request of the room or a row at a time.
    bool isRequestBusy() const { return m_RequestBusy; }
    void setRequestBusy(bool busy) { m_RequestBusy = busy; }
    // Refreshes the visible rows; the rows are rebuilt.
    void refreshMemberTable();
    CUITableView* getMemberTable() const { return m_MemberTable; }

    // Handlers (captain only but replay): each plays the touch sound but replay.
    void onBeginPressed(engine::Ref* sender, unsigned int controlEvent);
    void onAutoBeginMenu(engine::Ref* sender);
    // Replaces the scene, and this room with it, when there is a fight to play.
    void onViewPressed(engine::Ref* sender, unsigned int controlEvent);
    // Back to the team dungeons' entry card, which replaces this room; no request.
    void onReturnItemPressed(engine::Ref* sender);

    // Table: the first member of the held list is the lowest row; taps are ignored.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;

    // Replies, routed by the kind sent last: the automatic-start switch first, then fight, poll
    // and list of teams.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;
    void onExecuteAutoBeginRequest(ResponseHeader header, const std::string& content);
    void onExecuteRefrestArmyRequest(ResponseHeader header, const std::string& content);
    void onExecuteFightRequest(ResponseHeader header, const std::string& content);
    void onExecuteCopyIndexRequest(ResponseHeader header, const std::string& content);

    // Stage: the first poll on the next frame and the repeating poll from entering; leaving
    // stops every schedule, lets the member list go and gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CopyTeamScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void checkTeamMemberOnEntering(float dt);
    // An empty team list on entering: the main screen, on the next frame so the room has entered.
    void showGameMainSceneInstead(float dt);
    void playTeamBattle();
    bool isPlayerCaptain(const CopyTeam* team) const;

    engine::Retained<engine::Sprite> m_ReturnBG;
    engine::Retained<engine::Sprite> m_SelectTrue;
    engine::Retained<engine::Label> m_TeamAmount;
    engine::Retained<engine::Label> m_AutoBeginTips;
    engine::Retained<engine::Menu> m_OnBeginAutoMenu;
    engine::Retained<engine::Menu> m_TReturnMenu;
    engine::Retained<engine::NineSliceSprite> m_ContentBG;
    engine::Retained<engine::ControlButton> m_OnBeginPressed;
    engine::Retained<engine::ControlButton> m_OnViewPressed;

    // Children of this room once built.
    CUITableView* m_MemberTable = nullptr;
    TopMenuView* m_TopMenu = nullptr;
    engine::Size m_MemberCellSize;
    CopyDataManager* m_CopyData = nullptr;
    int m_PendingRequestType = 0;
    bool m_RequestBusy = false;
    bool m_FirstRefresh = true;
    bool m_AutoBeginPending = false;
    int m_ShownMemberCount = 0;
};

class CopyTeamSceneLoader : public engine::CustomNodeLoader<CopyTeamScene, engine::LayerLoader> {
public:
    static CopyTeamSceneLoader* loader();
    // The room; null when the file does not read as one.
    static CopyTeamScene* load();
};
