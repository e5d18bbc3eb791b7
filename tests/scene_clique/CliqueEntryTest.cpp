/*
 * Tests the way from the hub into the guild: pressing the guild item in the main frame asks the
 * server for the index, and the reply decides which screen opens. A member gets the map and a
 * player without a guild the hall, while a refusal, a reply of another service or a server error
 * leaves the hub in place. Each test starts from showFrame() and sets its reply before the press.
 */
#include "scene_clique/CliqueFixture.h"

#include "Scene/Clique/CliqueHallScene.h"
#include "Scene/Clique/CliqueIndexScene.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/MainScene/MainLayer.h"

#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

namespace {

class CliqueEntryTest : public CliqueFixture {
protected:
    // Waits until the request is answered and the overlay is gone, so the reply has to be set
    // before this is called.
    void pressGuildItem(GameMainScene* frame)
    {
        pressAndAwaitReply([&] { tap(member<engine::MenuItemImage>(frame, "m_Clique")); });
    }
    // A missing sprite counts as unlit, the same as a hidden one.
    static bool guildLit(GameMainScene* frame)
    {
        auto* lit = member<engine::Sprite>(frame, "m_CliqueBG");
        return lit && lit->isVisible();
    }
};

TEST_F(CliqueEntryTest, TheGuildItemAsksForTheIndexWithTheNeutralFields)
{
    GameMainScene* frame = showFrame();
    ASSERT_NE(nullptr, frame);
    replyWith(kClique, hallPage(1));
    // Tapped directly, not through pressGuildItem(), which would return only after the loading
    // overlay checked next has gone.
    tap(member<engine::MenuItemImage>(frame, "m_Clique"));
    EXPECT_TRUE(loadingShown());
    const CliqueRequest sent = requestOf<CliqueRequest>(kClique, 0);
    // Only the request type carries meaning here; the other fields have to go out with these fixed
    // values, zeros and empty strings.
    EXPECT_EQ(CliqueEnum_CliqueRequestType_INDEX, sent.requesttype());
    EXPECT_EQ(CliqueEnum_CliqueExploitType_NORMAL, sent.exploittype());
    EXPECT_EQ(CliqueEnum_CliqueMammonType_LOWER, sent.mammontype());
    EXPECT_EQ(CliqueEnum_CliqueRankTypeBuf_POSITION_RANK, sent.cliqueranktype());
    EXPECT_EQ(CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE, sent.soulbuildingtype());
    EXPECT_EQ(0, sent.count());
    EXPECT_EQ(0, sent.pageno());
    EXPECT_EQ("", sent.id());
    EXPECT_EQ("", sent.content());
    EXPECT_EQ(GameMainScene::kCliquePage, frame->getSelectPage());
}

// A member's index opens the map, anyone else's the hall; either way the guild item is lit and
// the sub-screens lead back to the map.
TEST_F(CliqueEntryTest, TheIndexOpensTheMapForAMemberElseTheHall)
{
    struct Case {
        const char* name;
        CliqueEnum_CliqueUserCliqueStatusBuf status;
        bool map;
    };
    for (const Case& c : {Case{"member", CliqueEnum_CliqueUserCliqueStatusBuf_FULL_MEMBER, true},
                          Case{"no guild", CliqueEnum_CliqueUserCliqueStatusBuf_IDLE, false}}) {
        SCOPED_TRACE(c.name);
        GameMainScene* frame = showFrame();
        ASSERT_NE(nullptr, frame);
        // Starts from the other return type, so that finding Index afterwards proves the press has
        // set it.
        guild().setReturnType(Clique_Return_Scene_More);
        // Both cases get the same two guilds; only the player's status differs, so it alone picks
        // the screen.
        CliqueResponse index = hallPage(2);
        index.add_cliqueuser()->set_status(c.status);
        replyWith(kClique, index);
        pressGuildItem(frame);
        if (c.map) {
            EXPECT_NE(nullptr, awaitContent<CliqueIndexScene>());
        } else {
            CliqueHallScene* hall = awaitContent<CliqueHallScene>();
            ASSERT_NE(nullptr, hall);
            EXPECT_EQ(hall, CliqueSceneManager::shareManager()->getCliqueHallScene());
        }
        EXPECT_EQ(c.map, guild().IsInClique());
        EXPECT_EQ(Clique_Return_Scene_Index, guild().getReturnTypeNotReSet());
        EXPECT_TRUE(guildLit(frame));
    }
}

TEST_F(CliqueEntryTest, ARefusalAnotherCommandOrAFailureLeaveTheHub)
{
    // Replies are kept as raw bytes because two of the cases differ in their header, not in their
    // content.
    const struct {
        const char* name;
        std::string reply;
        const char* toast;
        bool messageBox;
    } cases[] = {
        {"refused", bytesOf(reply(CliqueEnum_CliqueRequestType_INDEX, CliqueEnum_CliqueResulttType_FAIL, "稍后再来")),
         "稍后再来", false},
        {"another command", otherCommand(hallPage(1)), nullptr, false},
        {"server error", serverError(), nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameMainScene* frame = showFrame();
        ASSERT_NE(nullptr, frame);
        // The frame outlives the case: the last case's toast fades first, however few frames
        // its reply took on a loaded machine.
        ASSERT_TRUE(stepUntil([&] { return toasts(frame).empty(); }));
        // Remembered so that the check after the press can tell the same hub from a newly built
        // one.
        MainLayer* hub = awaitContent<MainLayer>();
        replyWithBytes(kClique, c.reply);
        pressGuildItem(frame);
        m_engine.stepFrames(2);
        EXPECT_EQ(hub, mainSceneContent<MainLayer>());
        EXPECT_FALSE(guildLit(frame));
        // Compares the whole list: one toast for the refusal, none in the other two cases.
        EXPECT_EQ(c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{}, toasts(frame));
        EXPECT_EQ(c.messageBox, newestOnRunningScene<WindowsTips>() != nullptr);
        EXPECT_EQ(GameMainScene::kNoPage, frame->getSelectPage()) << "the item may be pressed again";
        // Takes the server error's message box away, so that it does not outlive its case.
        ScenesManager::shareManage()->removeAllSubLayer();
    }
}

} // namespace
