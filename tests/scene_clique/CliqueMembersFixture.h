#pragma once

#include "scene_clique/CliqueHomeFixture.h"

#include "Data/CliquePositionData.h"
#include "Data/CliqueUserData.h"
#include "Scene/Clique/CliqueAppointPart.h"
#include "Scene/Clique/CliqueAppointScene.h"
#include "Scene/Clique/CliqueAppointSelectScene.h"
#include "Scene/Clique/CliqueDeclarationScene.h"
#include "Scene/Clique/CliqueMemberApprovalScene.h"
#include "Scene/Clique/CliqueMemberScene.h"

#include "engine/base/Array.h"

#include <string>
#include <vector>

// The guild's member-management tabs over the guild the home fixture describes: replies of member
// pages and position charts, and the verbs to open each tab as its opener does.
class CliqueMembersFixture : public CliqueHomeFixture {
protected:
    // One seat of a position reply.
    struct Seat {
        CliqueEnum_CliquePositionTypeBuf type;
        std::string userId;
        std::string nick;
        CliquePositionDetailBuf_CliqueOperateType operate;
    };

    // A page of `count` members "<prefix><first>"...: nick "nick <id>", level 30 + i, combat power
    // 1000 + i, total contribution 100 + i, numeric id 9000 + i; the guild's counts 12 of 30.
    static CliqueResponse memberPage(int count, const std::string& prefix = "m",
                                     CliqueEnum_CliqueResulttType result = CliqueEnum_CliqueResulttType_SUCCESS,
                                     CliqueEnum_CliqueRequestType type = CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK,
                                     int first = 0)
    {
        CliqueResponse page = reply(type, result);
        for (int i = first; i < first + count; ++i) addMember(page, prefix + std::to_string(i), i);
        CliqueBuf* clique = page.add_clique();
        clique->set_membership(12);
        clique->set_maxmembership(30);
        return page;
    }
    static CliqueUserBuf* addMember(CliqueResponse& page, const std::string& id, int i = 0)
    {
        CliqueUserBuf* user = page.add_cliqueuser();
        user->set_userid(id);
        user->set_nick("nick " + id);
        user->set_level(30 + i);
        user->set_combatpower(1000 + i);
        user->set_totalcontribution(100 + i);
        user->set_contribution(50 + i);
        user->set_id(9000 + i);
        return user;
    }
    static CliqueResponse positions(const std::vector<Seat>& seats,
                                    CliqueEnum_CliqueRequestType type = CliqueEnum_CliqueRequestType_POSITION_INDEX,
                                    CliqueEnum_CliqueResulttType result = CliqueEnum_CliqueResulttType_SUCCESS,
                                    const std::string& reason = "")
    {
        CliqueResponse chart = reply(type, result, reason);
        for (const Seat& seat : seats) {
            CliquePositionDetailBuf* entry = chart.add_cliquepositiondetail();
            entry->set_cliquepositiontypebuf(seat.type);
            entry->set_userid(seat.userId);
            entry->set_nick(seat.nick);
            entry->set_cliqueoperate(seat.operate);
        }
        return chart;
    }

    // The player in the guild (the home's BUILDING_INDEX decoded), in a running game main scene.
    void enterGuild(const Guild& g = Guild())
    {
        if (!ScenesManager::shareManage()->getGameMainScene()) showFrame();
        GameDataManager::shareManager()->getPlayerInfo()->userId = kPlayer;
        EXPECT_TRUE(guild().decodeCliqueBuildIndex(testsupport::contentOf(buildingIndex(g))));
    }
    // The member list as a tab's first page leaves it.
    static void holdFirstPage(const CliqueResponse& page, bool applicants = false)
    {
        guild().resetPageData();
        const std::string content = testsupport::contentOf(page);
        EXPECT_TRUE(applicants ? guild().decodeCliqueMemberApplyFirstPage(content)
                               : guild().decodeCliqueMemberFirstPage(content));
    }
    // A list tab over its first page, once its rows have slid in.
    template <class Tab>
    Tab* awaitList()
    {
        Tab* tab = awaitContent<Tab>();
        if (tab && tab->getTableView()) stepUntil([&] { return !tab->getTableView()->isShowInPending(); });
        return tab;
    }
    CliqueMemberScene* openMembers(const CliqueResponse& page, const Guild& g = Guild())
    {
        enterGuild(g);
        holdFirstPage(page);
        ScenesManager::shareManage()->showCliqueMemberScene();
        return awaitList<CliqueMemberScene>();
    }
    CliqueMemberApprovalScene* openApplicants(const CliqueResponse& page)
    {
        enterGuild();
        holdFirstPage(page, true);
        ScenesManager::shareManage()->showCliqueMemberApprovalScene();
        return awaitList<CliqueMemberApprovalScene>();
    }
    CliqueAppointScene* openChart(const CliqueResponse& chart)
    {
        enterGuild();
        EXPECT_TRUE(guild().decodeCliquePosition(testsupport::contentOf(chart)));
        ScenesManager::shareManage()->showCliqueAppointScene();
        return awaitContent<CliqueAppointScene>();
    }
    CliqueDeclarationScene* openDeclaration()
    {
        enterGuild();
        ScenesManager::shareManage()->showCliqueDeclarationScene();
        return awaitContent<CliqueDeclarationScene>();
    }

    // The row of kind Row in cell `index` of the table.
    template <class Row>
    static Row* rowIn(CUITableView* table, unsigned int index)
    {
        CUITableViewCell* cell = table ? table->cellAtIndex(index) : nullptr;
        return cell ? dynamic_cast<Row*>(cell->getFirstChild()) : nullptr;
    }
    static unsigned int rows(CliqueMemberListScreen* tab) { return tab->numberOfCellsInTableView(tab->getTableView()); }
    // The list pulled past its end.
    static void pull(CliqueMemberListScreen* tab) { tab->getTableView()->setContentOffset(engine::Point(0.0f, 20.0f), false); }
    static std::string memberIdAt(int index)
    {
        return static_cast<CliqueMember*>(guild().memberList->objectAtIndex(static_cast<std::size_t>(index)))->userId;
    }
};
